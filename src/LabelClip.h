#pragma once

#include "stage/Clip.h"

/// The words on a button: fills its field `tb` from the text table each time it shows its label frame. The art names
/// the text and the frame, as `data-label="PlayButton 2"`.
class LabelClip : public stage::Clip {
public:
    explicit LabelClip(const stage::Layout& layout);

private:
    void frameShown(int frame) override;

    std::string textId;
    int labelFrame = 1;
};
