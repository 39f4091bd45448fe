/*
 * Makes Font objects that only name a typeface: the file is neither opened nor checked here, and
 * an empty path marks the built-in font.
 */
#include "engine/render/Font.h"

namespace engine {

Font* Font::GetDefault() {
    static const std::unique_ptr<Font> font = [] {
        auto f = std::make_unique<Font>();
        f->name = "DejaVu Sans";
        return f;
    }();
    return font.get();
}

std::unique_ptr<Font> Font::LoadFromFile(const std::filesystem::path& file) {
    auto font = std::make_unique<Font>();
    font->name = file.stem().string();
    font->file = file;
    return font;
}

}  // namespace engine
