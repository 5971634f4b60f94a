/*
 * Splits the label once, on construction, into a text key and a frame number, and fills the field
 * whenever that frame shows.
 */
#include "LabelClip.h"

#include <charconv>

#include "stage/TextField.h"
#include "tessark/Language.h"

LabelClip::LabelClip(const stage::Layout& layout) : Clip(layout) {
    const std::string& label = layout.label;
    const std::size_t space = label.find(' ');
    textId = label.substr(0, space);
    // Where no number can be read, labelFrame stays 1; "PlayButton 2" gives 2.
    if (space != std::string::npos) std::from_chars(label.data() + space + 1, label.data() + label.size(), labelFrame);
    LabelClip::frameShown(currentFrame());
}

void LabelClip::frameShown(int frame) {
    if (frame == labelFrame) child<stage::TextField>("tb").setText(tessark::Language::getText(textId));
}
