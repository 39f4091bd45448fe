/*
 * Builds the fallback skin once, on first use, and hands out the same pointer afterwards. Its
 * backgrounds are small one-colour textures held in a static list beside the skin, so no image
 * asset is needed.
 */
#include "engine/gui/GUISkin.h"

#include <memory>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// The store owns the texture and the returned pointer only borrows it. Growing the vector moves
// the unique_ptrs, not the textures, so pointers handed out earlier stay valid.
Texture2D* Solid(std::vector<std::unique_ptr<Texture2D>>& store, const char* name, Color c) {
    auto t = std::make_unique<Texture2D>(4, 4);
    t->name = name;
    // 16 is the 4 by 4 texture's pixel count; change both together.
    std::vector<Color32> pixels(16, Color32(c));
    t->SetPixels32(pixels);
    store.push_back(std::move(t));
    return store.back().get();
}

}  // namespace

GUISkin* GUISkin::BuiltIn() {
    // Declared before the skin so that it is destroyed after it, because the styles point at these
    // textures.
    static std::vector<std::unique_ptr<Texture2D>> textures;
    static const std::unique_ptr<GUISkin> skin = [] {
        auto s = std::make_unique<GUISkin>();
        s->name = "BuiltIn";
        const Color text(0.9f, 0.9f, 0.9f, 1.0f);
        s->label.name = "label";
        s->label.normal.textColor = text;
        s->label.padding = {3, 3, 3, 3};
        s->box.name = "box";
        s->box.normal.background = Solid(textures, "box", {0.1f, 0.1f, 0.1f, 0.6f});
        s->box.normal.textColor = text;
        s->box.alignment = TextAnchor::UpperCenter;
        s->box.padding = {4, 4, 4, 4};
        s->button.name = "button";
        s->button.normal.background = Solid(textures, "button", {0.3f, 0.3f, 0.3f, 0.9f});
        s->button.hover.background = Solid(textures, "button hover", {0.4f, 0.4f, 0.4f, 0.9f});
        s->button.active.background = Solid(textures, "button active", {0.2f, 0.2f, 0.2f, 0.9f});
        s->button.normal.textColor = text;
        s->button.hover.textColor = Color::white();
        s->button.active.textColor = Color::white();
        s->button.alignment = TextAnchor::MiddleCenter;
        s->button.padding = {6, 6, 3, 3};
        s->window.name = "window";
        s->window.normal.background = Solid(textures, "window", {0.08f, 0.08f, 0.08f, 0.85f});
        s->window.normal.textColor = text;
        s->window.alignment = TextAnchor::UpperCenter;
        // The order is left, right, top, bottom, so 20 is the top inset.
        s->window.padding = {8, 8, 20, 8};
        return s;
    }();
    return skin.get();
}

}  // namespace engine
