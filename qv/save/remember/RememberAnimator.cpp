/*
 * Turns an animator's parameters, layer weights and playing states into texts of "|"-ended values
 * and back. Values are matched by position alone, so a load relies on the controller listing its
 * parameters and layers in the order they had at the save. SaveData fills the texts, and LoadData
 * applies them after the controller, if that is remembered too. Positions that only one side has
 * are ignored, and numbers that do not parse leave the animator's own value in place.
 */
#include "qv/save/remember/RememberAnimator.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/formats/FloatText.h"
#include "qv/core/AssetLoader.h"
#include "qv/save/remember/AnimatorData.h"

namespace QV {

namespace {

using ParameterType = engine::AnimatorControllerParameterType;

// The pieces are views into text, which must outlive them. Running i up to text.size() closes the
// last piece, so "3|1|" gives "3", "1" and an empty piece, and empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole piece must be a number: "12x" stops at the x and gives none, as does a value too
    // large for int.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    auto parsed = engine::FloatText::ParseFloat(text);
    if (!parsed) return std::nullopt;
    return *parsed;
}

// Past its end a looping state is as far into its next round; any other stays at its end.
float SavedTime(const engine::AnimatorStateInfo& info) {
    if (info.normalizedTime <= 1.0f) return info.normalizedTime;
    // At 2.25 a looping state saves 0.25, a quarter into its round, and any other state saves 1.
    return info.loop ? info.normalizedTime - std::floor(info.normalizedTime) : 1.0f;
}

std::string ParameterText(const engine::Animator& animator,
                          const engine::AnimatorControllerParameter& parameter) {
    switch (parameter.type) {
        case ParameterType::Float:
            return engine::FloatText::Format(animator.GetFloat(parameter.name));
        case ParameterType::Int:
            return std::to_string(animator.GetInteger(parameter.name));
        case ParameterType::Bool:
            return animator.GetBool(parameter.name) ? "1" : "0";
        // Other types still take up a piece so that later parameters stay at their positions: int
        // 3, a parameter of another type, then a true bool give "3|0|1|".
        default:
            return "0";
    }
}

void LoadParameters(engine::Animator& animator, std::string_view text) {
    const auto pieces = Split(text, '|');
    for (size_t i = 0; i < animator.parameters.size() && i < pieces.size(); ++i) {
        const std::string_view piece = pieces[i];
        if (piece.empty()) continue;
        const int index = static_cast<int>(i);
        switch (animator.parameters[i].type) {
            case ParameterType::Float:
                if (auto value = ParseFloat(piece)) animator.SetFloat(index, *value);
                break;
            case ParameterType::Int:
                if (auto value = ParseInt(piece)) animator.SetInteger(index, *value);
                break;
            case ParameterType::Bool:
                animator.SetBool(index, piece == "1");
                break;
            default:
                break;
        }
    }
}

void LoadLayerWeights(engine::Animator& animator, std::string_view text) {
    const auto pieces = Split(text, '|');
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Layer 0 has no saved weight, so piece 0 belongs to layer 1. With three layers the text
        // holds two weights, and the empty piece after the last "|" would be layer 3, which ends
        // the loop.
        const int layer = static_cast<int>(i) + 1;
        if (layer >= animator.layerCount()) break;
        if (auto weight = ParseFloat(pieces[i])) animator.SetLayerWeight(layer, *weight);
    }
}

void LoadStates(engine::Animator& animator, std::string_view text) {
    const auto pieces = Split(text, '|');
    for (int layer = 0; layer < animator.layerCount() && layer < static_cast<int>(pieces.size());
         ++layer) {
        const auto parts = Split(pieces[static_cast<size_t>(layer)], ',');
        // The empty piece after the last "|" splits into one part and is skipped here.
        if (parts.size() != 2) continue;
        const auto hash = ParseInt(parts[0]);
        const auto time = ParseFloat(parts[1]);
        if (hash && time) animator.Play(*hash, layer, *time);
    }
}

}  // namespace

engine::Animator* RememberAnimator::Target() {
    // The animator found is kept in animatorToSave, so later calls skip the lookup.
    if (!animatorToSave) animatorToSave = GetComponent<engine::Animator>();
    return animatorToSave.get();
}

void RememberAnimator::OnInitialiseScene() {
    engine::Animator* animator = Target();
    if (!animator || !setDefaultParameterValues) return;
    for (size_t i = 0; i < animator->parameters.size() && i < defaultAnimParameters.size(); ++i) {
        const DefaultAnimParameter& value = defaultAnimParameters[i];
        const int index = static_cast<int>(i);
        switch (animator->parameters[i].type) {
            case ParameterType::Float:
                animator->SetFloat(index, value.floatValue);
                break;
            case ParameterType::Int:
                animator->SetInteger(index, value.intValue);
                break;
            case ParameterType::Bool:
                // Bool defaults are held in intValue: 1 means true and any other number false.
                animator->SetBool(index, value.intValue == 1);
                break;
            default:
                break;
        }
    }
}

std::string RememberAnimator::SaveData() {
    engine::Animator* animator = Target();
    if (!animator) return {};
    AnimatorData data;
    if (saveController && animator->runtimeAnimatorController)
        data.controllerID =
            AssetLoader::GetAssetInstanceID(animator->runtimeAnimatorController.get());
    for (const auto& parameter : animator->parameters)
        data.parameterData += ParameterText(*animator, parameter) + "|";
    for (int layer = 1; layer < animator->layerCount(); ++layer)
        data.layerWeightData += engine::FloatText::Format(animator->GetLayerWeight(layer)) + "|";
    for (int layer = 0; layer < animator->layerCount(); ++layer) {
        // During a transition the state being entered is saved, so a load starts in it rather than
        // midway through the blend.
        const engine::AnimatorStateInfo info = animator->IsInTransition(layer)
                                                   ? animator->GetNextAnimatorStateInfo(layer)
                                                   : animator->GetCurrentAnimatorStateInfo(layer);
        data.stateData += std::to_string(info.shortNameHash) + "," +
                          engine::FloatText::Format(SavedTime(info)) + "|";
    }
    return SaveRecord(data);
}

void RememberAnimator::LoadData(const std::string& stringData) {
    engine::Animator* animator = Target();
    if (!animator) return;
    auto data = LoadRecord<AnimatorData>(stringData);
    if (!data) return;
    // The controller goes first because the parameters and layers set below are the ones it
    // defines.
    if (saveController && !data->controllerID.empty()) {
        animator->runtimeAnimatorController = AssetLoader::RetrieveAsset(
            animator->runtimeAnimatorController.get(), data->controllerID);
    }
    LoadParameters(*animator, data->parameterData);
    LoadLayerWeights(*animator, data->layerWeightData);
    LoadStates(*animator, data->stateData);
}

}  // namespace QV
