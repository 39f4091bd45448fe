#pragma once
// A typeface for text: a TrueType file of the resource store (.ttf, .otf), or the built-in
// DejaVu Sans. Bold and italic take the family's own files where the built-in font has
// them and are synthesised otherwise.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace engine {

class Font : public Object {
public:
    // The font file; empty for the built-in font.
    std::filesystem::path file;

    bool isBuiltIn() const { return file.empty(); }

    // The built-in DejaVu Sans, shared for the run.
    static Font* GetDefault();
    static std::unique_ptr<Font> LoadFromFile(const std::filesystem::path& file);

    template <class V>
    void Reflect(V&) {}
};

}  // namespace engine
