/*
 * Measures and draws lines of text with SDL_ttf, in a regular and a bold face. Each face opens its
 * file twice: one font stays at a fixed large size for measuring, the other is resized for each
 * drawing. Until a face is loaded, its widths are 0 and its drawings empty.
 */
#include <SDL_ttf.h>

#include "platform/Desktop.h"
#include "platform/sdl/Sdl.h"

namespace platform {
namespace {

/// Lines are measured this large, where rounding to pixels no longer shows, and scaled from there.
constexpr int MEASURING_SIZE = 256;

using Font = sdl::Owned<TTF_Font, TTF_CloseFont>;

/// One weight of the typeface.
struct Face {
    // The open fonts read from these bytes, which must neither change nor move meanwhile. Declared
    // first, they are destroyed after the fonts.
    std::string file;
    Font measuring;
    Font drawing;

    bool load(std::string bytes) {
        // The old fonts are closed before the bytes under them are replaced.
        measuring.reset();
        drawing.reset();
        file = std::move(bytes);
        measuring = open(TTF_HINTING_NONE);
        drawing = open(TTF_HINTING_LIGHT_SUBPIXEL);  // leaves the widths as they were measured
        return measuring && drawing;
    }

    Font open(int hinting) const {
        SDL_RWops* reader = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
        // The 1 hands the reader to SDL_ttf, which closes it even if opening fails.
        Font font(reader ? TTF_OpenFontRW(reader, 1, MEASURING_SIZE) : nullptr);
        if (font) TTF_SetFontHinting(font.get(), hinting);
        return font;
    }
};

struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    FontLibrary(const FontLibrary&) = delete;
    ~FontLibrary() { TTF_Quit(); }
};

class SdlTypesetter : public Typesetter {
public:
    bool load(std::string regular, std::string bold) override {
        return regular_.load(std::move(regular)) && bold_.load(std::move(bold));
    }

    double width(std::string_view line, double size, bool bold) override {
        int measured = 0;
        TTF_Font* font = face(bold).measuring.get();
        if (!font || TTF_SizeUTF8(font, std::string(line).c_str(), &measured, nullptr) != 0) return 0;
        return measured * size / MEASURING_SIZE;
    }

    double lineHeight(double size) override {
        // Bold lines get the regular face's height too.
        return regular_.measuring ? TTF_FontLineSkip(regular_.measuring.get()) * size / MEASURING_SIZE : 0;
    }

    Pixels draw(std::string_view line, int pixelSize, bool bold) override {
        TTF_Font* font = face(bold).drawing.get();
        if (!font || pixelSize < 1 || TTF_SetFontSize(font, pixelSize) != 0) return {};
        const sdl::Surface drawn(TTF_RenderUTF8_Blended(font, std::string(line).c_str(), {255, 255, 255, 255}));
        return drawn ? sdl::toPixels(*drawn) : Pixels{};
    }

private:
    Face& face(bool bold) { return bold ? bold_ : regular_; }

    // Declared before the faces, so that TTF_Quit runs only after their fonts are closed.
    FontLibrary library_;
    Face regular_;
    Face bold_;
};

}  // namespace

std::unique_ptr<Typesetter> makeTypesetter() {
    return std::make_unique<SdlTypesetter>();
}

}  // namespace platform
