/*
 * Awake collects the renderer's material, ChangeColor records where the fade starts and ends, and
 * Update moves the colour a little each frame until the time is up. SetHexColor only stores the
 * text, so it must come before ChangeColor to affect that fade.
 */
#include "game/ColorChanger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace Game {

void ColorChanger::Awake() {
    engine::Renderer* renderer = gameObject()->GetComponent<engine::Renderer>();
    if (!renderer) {
        engine::Log::Error("No renderer found on this object.", this);
        return;
    }
    instanceMaterials.clear();
    if (engine::Material* own = renderer->material()) instanceMaterials.push_back(own);
}

void ColorChanger::ChangeColor() {
    engine::Color parsed;
    if (!engine::Color::TryParseHtmlString(hexColor, parsed)) {
        engine::Log::Error("Invalid hex color value", this);
        return;
    }
    target_ = parsed;
    startColors_.clear();
    // The start is the colour shown now, so a call in mid-fade carries on from there without a
    // jump. Entries pair with instanceMaterials by index.
    for (const engine::Material* material : instanceMaterials)
        startColors_.push_back(material->color());
    elapsed_ = 0.0f;
    fading_ = true;
}

void ColorChanger::SetHexColor(const std::string& newHexColor) {
    engine::Color parsed;
    if (engine::Color::TryParseHtmlString(newHexColor, parsed)) {
        hexColor = newHexColor;
    } else {
        engine::Log::Error("Invalid hex color value", this);
    }
}

void ColorChanger::Update() {
    if (!fading_) return;
    elapsed_ += engine::Time::deltaTime();
    // Testing for the end first means a duration of zero finishes at once and is never divided by.
    // The last step sets the target exactly, whatever value the curve ends on. Before that, 0.5 s
    // into a 2 s fade evaluates the curve at 0.25.
    const bool done = elapsed_ >= transitionDuration;
    const float t = done ? 1.0f : transitionCurve.Evaluate(elapsed_ / transitionDuration);
    for (size_t i = 0; i < instanceMaterials.size() && i < startColors_.size(); ++i) {
        instanceMaterials[i]->color(done ? target_
                                         : engine::Color::Lerp(startColors_[i], target_, t));
    }
    fading_ = !done;
}

}  // namespace Game
