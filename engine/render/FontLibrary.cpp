/*
 * Opens SDL_ttf fonts by typeface, size and style, and measures and renders text with them.
 * Measure and Render both ask Get, which returns the handle kept in open_ or opens the file and
 * stores the outcome. The handles belong to the library and are closed in its destructor, so
 * callers must not close them. If SDL_ttf did not start, Get gives null, Measure falls back to an
 * estimate and Render returns null.
 */
#include "engine/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/Font.h"

namespace engine {

namespace {

constexpr std::array<const char*, 4> kFolders = {"/usr/share/fonts/truetype/dejavu",
                                                 "/usr/share/fonts/dejavu",
                                                 "/usr/local/share/fonts", "/usr/share/fonts/TTF"};

const char* StyleFile(FontStyle style) {
    switch (style) {
        case FontStyle::Bold:
            return "DejaVuSans-Bold.ttf";
        case FontStyle::Italic:
            return "DejaVuSans-Oblique.ttf";
        case FontStyle::BoldAndItalic:
            return "DejaVuSans-BoldOblique.ttf";
        case FontStyle::Normal:
        default:
            return "DejaVuSans.ttf";
    }
}

int SynthesisedStyle(FontStyle style) {
    switch (style) {
        case FontStyle::Bold:
            return TTF_STYLE_BOLD;
        case FontStyle::Italic:
            return TTF_STYLE_ITALIC;
        case FontStyle::BoldAndItalic:
            return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
        case FontStyle::Normal:
        default:
            return TTF_STYLE_NORMAL;
    }
}

}  // namespace

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    ttfReady_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ttfReady_)
        Log::Error(std::string("Text drawing is off: SDL_ttf did not start (") + TTF_GetError() +
                   ")");
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : open_) {
        // Failed opens are stored as null entries, which have nothing to close.
        if (font) TTF_CloseFont(font);
    }
    open_.clear();
}

std::filesystem::path FontLibrary::BuiltInFile(FontStyle style) {
    std::error_code ec;
    for (const char* folder : kFolders) {
        const std::filesystem::path p = std::filesystem::path(folder) / StyleFile(style);
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

TTF_Font* FontLibrary::Get(const Font* font, int size, FontStyle style) {
    if (!ttfReady_) return nullptr;
    if (!font) font = Font::GetDefault();
    // Clamped before the key is made, so sizes 0 and 1 share one entry.
    size = std::clamp(size, 1, kMaxFontSize);
    const auto key = std::make_tuple(font->GetInstanceID(), size, static_cast<int>(style));
    if (auto it = open_.find(key); it != open_.end()) return it->second;

    std::filesystem::path file = font->file;
    int synthesised = SynthesisedStyle(style);
    if (font->isBuiltIn()) {
        file = BuiltInFile(style);
        if (!file.empty()) {
            // The file found already has the style in its outlines; synthesising it too would
            // embolden or slant the text twice.
            synthesised = TTF_STYLE_NORMAL;
        } else {
            // Without a file for the style, the regular one is opened and the synthesised style
            // stays on.
            file = BuiltInFile(FontStyle::Normal);
        }
    }
    TTF_Font* opened = file.empty() ? nullptr : TTF_OpenFont(file.string().c_str(), size);
    if (opened) {
        TTF_SetFontStyle(opened, synthesised);
    } else if (!reportedMissing_) {
        // Only the first failure is logged, whichever font it concerns.
        reportedMissing_ = true;
        Log::Error(file.empty()
                       ? std::string("The built-in font DejaVu Sans is not installed "
                                     "(fonts-dejavu-core); text is not drawn")
                       : file.string() + ": cannot open the font (" + TTF_GetError() + ")");
    }
    // A failure is stored as well, so the same key does not try the disk again on later calls.
    open_[key] = opened;
    return opened;
}

const char* FontLibrary::Terminated(std::string_view text) {
    // A string_view need not end in a zero byte, which SDL_ttf needs. The pointer holds only until
    // the next call, which overwrites the same buffer.
    scratch_.assign(text.data(), text.size());
    return scratch_.c_str();
}

Vector2 FontLibrary::Measure(std::string_view text, const Font* font, int size, FontStyle style) {
    TTF_Font* f = Get(font, size, style);
    if (!f) {
        // The same estimate GUIStyle falls back to.
        int count = 0;
        // Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx): a
        // two-byte "é" counts once. Three characters at size 10 come to about 18 pixels.
        for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return {0.6f * static_cast<float>(size) * static_cast<float>(count),
                std::ceil(1.2f * static_cast<float>(size))};
    }
    int w = 0;
    int h = 0;
    if (!text.empty()) TTF_SizeUTF8(f, Terminated(text), &w, &h);
    // The height is the font's line spacing whatever the text, so empty text is 0 wide but a full
    // line high; LineHeight relies on this.
    return {static_cast<float>(w), static_cast<float>(TTF_FontLineSkip(f))};
}

float FontLibrary::LineHeight(const Font* font, int size, FontStyle style) {
    return Measure({}, font, size, style).y;
}

SDL_Surface* FontLibrary::Render(std::string_view text, const Font* font, int size,
                                 FontStyle style) {
    if (text.empty()) return nullptr;
    TTF_Font* f = Get(font, size, style);
    if (!f) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    // White leaves the glyph shapes in the alpha channel, ready for tinting. The surface is not
    // kept here: the caller must free it.
    return TTF_RenderUTF8_Blended(f, Terminated(text), white);
}

}  // namespace engine
