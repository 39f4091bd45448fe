#pragma once
// Opens fonts with SDL2_ttf, measures text and renders lines of it. The built-in font is
// DejaVu Sans (Debian's fonts-dejavu-core), found in the system's font folders at run time.
// Without a font file text is measured by estimate and not drawn, with one error logged.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/gui/GUIStyle.h"
#include "engine/math/MathTypes.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Font;

class FontLibrary {
public:
    static constexpr int kMaxFontSize = 512;

    static FontLibrary& Instance();
    ~FontLibrary();

    // Width and line height of one line of text; null font means the built-in one.
    Vector2 Measure(std::string_view text, const Font* font, int size, FontStyle style);
    float LineHeight(const Font* font, int size, FontStyle style);
    // The line in white on transparent (ARGB, blended); null for empty text or no font. The
    // caller frees the surface.
    SDL_Surface* Render(std::string_view text, const Font* font, int size, FontStyle style);

    // The built-in font's file for a style, or empty when it is not installed.
    static std::filesystem::path BuiltInFile(FontStyle style);

private:
    FontLibrary();
    TTF_Font* Get(const Font* font, int size, FontStyle style);
    const char* Terminated(std::string_view text);

    std::map<std::tuple<int, int, int>, TTF_Font*> open_;
    std::string scratch_;
    bool ttfReady_ = false;
    bool reportedMissing_ = false;
};

}  // namespace engine
