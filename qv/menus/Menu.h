#pragma once
// One authored menu of the menu manager. Only what the settings read so far is here.

#include <string>

#include "engine/core/ScriptableObject.h"

namespace QV {

class InvInstance;

enum class AppearType {
    Manual = 0,
    MouseOver = 1,
    DuringConversation = 2,
    OnInputKey = 3,
    OnInteraction = 4,
    OnHotspot = 5,
    WhenSpeechPlays = 6,
    DuringGameplay = 7,
    OnContainer = 8,
    WhileLoading = 9,
    DuringCutscene = 10,
    WhileInventorySelected = 11,
    ExceptWhenPaused = 12,
    DuringGameplayAndConversations = 13,
    OnViewDocument = 14
};
QV_ENUM_TABLE(AppearType, {AppearType::Manual, "Manual"}, {AppearType::MouseOver, "MouseOver"},
              {AppearType::DuringConversation, "DuringConversation"},
              {AppearType::OnInputKey, "OnInputKey"}, {AppearType::OnInteraction, "OnInteraction"},
              {AppearType::OnHotspot, "OnHotspot"},
              {AppearType::WhenSpeechPlays, "WhenSpeechPlays"},
              {AppearType::DuringGameplay, "DuringGameplay"},
              {AppearType::OnContainer, "OnContainer"}, {AppearType::WhileLoading, "WhileLoading"},
              {AppearType::DuringCutscene, "DuringCutscene"},
              {AppearType::WhileInventorySelected, "WhileInventorySelected"},
              {AppearType::ExceptWhenPaused, "ExceptWhenPaused"},
              {AppearType::DuringGameplayAndConversations, "DuringGameplayAndConversations"},
              {AppearType::OnViewDocument, "OnViewDocument"})

class Menu : public engine::ScriptableObject {
public:
    int id = 0;
    std::string title;
    std::string toggleKey;
    AppearType appearType = AppearType::Manual;

    // Fits the menu's interaction elements to an item's interactions. No elements exist yet.
    void MatchInteractions(InvInstance* invInstance, bool includeInventoryItems);
    // False while the menu cannot be shown; menus are never shown yet.
    bool TurnOn(bool doFade = true);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
        QV_FIELD(id);
        QV_FIELD(title);
        QV_FIELD(toggleKey);
        QV_FIELD(appearType);
    }
};

}  // namespace QV
