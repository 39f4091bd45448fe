#pragma once
// One authored menu of the menu manager. Only what the settings read so far is here.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "qv/menus/MenuElement.h"

namespace QV {

class ActionListAsset;
class InvInstance;
class MenuElement;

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

// Who draws a menu.
enum class MenuSource { Quelvane = 0, EngineUiPrefab = 1, EngineUiInScene = 2 };
QV_ENUM_TABLE(MenuSource, {MenuSource::Quelvane, "Quelvane"},
              {MenuSource::EngineUiPrefab, "EngineUiPrefab"},
              {MenuSource::EngineUiInScene, "EngineUiInScene"})

// Which lines a subtitle menu shows: by speaker, by blocking, and by distance.
enum class SpeechMenuType {
    All = 0,
    CharactersOnly = 1,
    NarrationOnly = 2,
    SpecificCharactersOnly = 3,
    AllExceptSpecificCharacters = 4
};
QV_ENUM_TABLE(SpeechMenuType, {SpeechMenuType::All, "All"},
              {SpeechMenuType::CharactersOnly, "CharactersOnly"},
              {SpeechMenuType::NarrationOnly, "NarrationOnly"},
              {SpeechMenuType::SpecificCharactersOnly, "SpecificCharactersOnly"},
              {SpeechMenuType::AllExceptSpecificCharacters, "AllExceptSpecificCharacters"})

enum class SpeechMenuLimit { All = 0, BlockingOnly = 1, BackgroundOnly = 2 };
QV_ENUM_TABLE(SpeechMenuLimit, {SpeechMenuLimit::All, "All"},
              {SpeechMenuLimit::BlockingOnly, "BlockingOnly"},
              {SpeechMenuLimit::BackgroundOnly, "BackgroundOnly"})

enum class SpeechProximityLimit {
    NoLimit = 0,
    LimitByDistanceToPlayer = 1,
    LimitByDistanceToCamera = 2
};
QV_ENUM_TABLE(SpeechProximityLimit, {SpeechProximityLimit::NoLimit, "NoLimit"},
              {SpeechProximityLimit::LimitByDistanceToPlayer, "LimitByDistanceToPlayer"},
              {SpeechProximityLimit::LimitByDistanceToCamera, "LimitByDistanceToCamera"})

class Menu : public engine::ScriptableObject {
public:
    int id = 0;
    std::string title;
    std::string toggleKey;
    AppearType appearType = AppearType::Manual;
    MenuSource menuSource = MenuSource::Quelvane;
    // An OnHotspot or WhenSpeechPlays menu is copied per hotspot or per line.
    bool oneMenuPerSpeech = false;
    SpeechMenuType speechMenuType = SpeechMenuType::All;
    SpeechMenuLimit speechMenuLimit = SpeechMenuLimit::All;
    // Character names between ";" marks.
    std::string limitToCharacters;
    SpeechProximityLimit speechProximityLimit = SpeechProximityLimit::NoLimit;
    float speechProximityDistance = 10.0f;

    bool GetsDuplicated() const {
        return menuSource != MenuSource::EngineUiInScene && oneMenuPerSpeech &&
               (appearType == AppearType::OnHotspot || appearType == AppearType::WhenSpeechPlays);
    }

    // Fits the menu's interaction elements to an item's interactions. No elements exist yet.
    void MatchInteractions(InvInstance* invInstance, bool includeInventoryItems);
    // False while the menu cannot be shown; menus are never shown yet.
    bool TurnOn(bool doFade = true);
    // The element with that title; none while menus hold no elements.
    MenuElement* GetElementWithName(const std::string& elementName) const;

    // A locked menu stays off.
    bool isLocked = false;
    // The elements, in order.
    std::vector<std::unique_ptr<MenuElement>> elements;
    // Run when the menu turns off.
    engine::Ref<ActionListAsset> actionListOnTurnOff;

    bool IsEnabled() const { return isEnabled_; }
    // Shown and hidden only when asked: Manual, OnInputKey, OnContainer and OnViewDocument.
    bool IsManualControlled() const;
    // A manually controlled menu with a saves list is off after every load.
    bool ShouldTurnOffWhenLoading() const;
    bool TurnOff(bool doFade = true);
    // Off at once; the turn-off list runs unless ignored.
    void ForceOff(bool ignoreTurnOffList = false);
    MenuElement* GetElementWithID(int elementID) const;
    void ResetVisibleElements() {}
    void Recalculate() {}

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
        QV_FIELD(id);
        QV_FIELD(title);
        QV_FIELD(toggleKey);
        QV_FIELD(appearType);
        QV_FIELD(menuSource);
        QV_FIELD(oneMenuPerSpeech);
        QV_FIELD(speechMenuType);
        QV_FIELD(speechMenuLimit);
        QV_FIELD(limitToCharacters);
        QV_FIELD(speechProximityLimit);
        QV_FIELD(speechProximityDistance);
        QV_FIELD(isLocked);
        QV_FIELD(actionListOnTurnOff);
    }

private:
    bool isEnabled_ = false;
};

}  // namespace QV
