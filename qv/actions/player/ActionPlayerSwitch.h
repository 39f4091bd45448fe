#pragma once
// Makes another player the active one: in its own scene (which may mean a scene change), or
// in the place of the current player. It runs normally while its list is skipped and waits
// until the new player has been brought into the scene.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "qv/actionlists/Action.h"
#include "qv/core/SettingsTypes.h"

namespace QV {

class Marker;
class NPC;
class Player;
class PlayerData;

enum class NewPlayerPosition {
    ReplaceCurrentPlayer = 0,
    ReplaceNPC = 1,
    AppearAtMarker = 2,
    AppearInOtherScene = 3,
    ReplaceAssociatedNPC = 4,
};
QV_ENUM_TABLE(NewPlayerPosition, {NewPlayerPosition::ReplaceCurrentPlayer, "ReplaceCurrentPlayer"},
              {NewPlayerPosition::ReplaceNPC, "ReplaceNPC"},
              {NewPlayerPosition::AppearAtMarker, "AppearAtMarker"},
              {NewPlayerPosition::AppearInOtherScene, "AppearInOtherScene"},
              {NewPlayerPosition::ReplaceAssociatedNPC, "ReplaceAssociatedNPC"})

// Older authored data: what became of the player being replaced.
enum class OldPlayer { RemoveFromScene = 0, ReplaceWithNPC = 1, ReplaceWithAssociatedNPC = 2 };
QV_ENUM_TABLE(OldPlayer, {OldPlayer::RemoveFromScene, "RemoveFromScene"},
              {OldPlayer::ReplaceWithNPC, "ReplaceWithNPC"},
              {OldPlayer::ReplaceWithAssociatedNPC, "ReplaceWithAssociatedNPC"})

class ActionPlayerSwitch : public Action {
public:
    int playerID = 0;
    int playerIDParameterID = -1;
    bool keepInventory = false;
    bool alwaysSnapCamera = true;
    bool assignScreenOverlay = false;
    bool stopOldMoving = false;
    bool stopNewMoving = false;
    bool takeOldPlayerPosition = false;
    // Older authored data: ReplaceCurrentPlayer becomes takeOldPlayerPosition. The others
    // are read so that older lists load without complaint; players now keep their own
    // records and scenes, so nothing else acts on them.
    NewPlayerPosition newPlayerPosition = NewPlayerPosition::ReplaceNPC;
    OldPlayer oldPlayer = OldPlayer::RemoveFromScene;
    bool restorePreviousData = false;
    ChooseSceneBy chooseNewSceneBy = ChooseSceneBy::Number;
    int newPlayerScene = 0;
    std::string newPlayerSceneName;
    engine::Ref<NPC> newPlayerNPC;
    int newPlayerNPC_ID = 0;
    engine::Ref<NPC> oldPlayerNPC;
    int oldPlayerNPC_ID = 0;
    engine::Ref<Marker> newPlayerMarker;
    int newPlayerMarker_ID = 0;

    bool hasSpawnedPlayer = false;
    bool isSkipping = false;

    ActionCategory Category() const override { return ActionCategory::Player; }
    std::string Title() const override { return "Switch"; }
    std::string Description() const override {
        return "Swaps the active Player with another. The new Player can appear in their own "
               "scene, or take the place of the current one.";
    }

    bool RunNormallyWhenSkip() const override { return true; }
    void Upgrade() override;
    void AssignParentList(ActionList* list) override;
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(playerID);
        QV_FIELD(playerIDParameterID);
        QV_FIELD(keepInventory);
        QV_FIELD(alwaysSnapCamera);
        QV_FIELD(assignScreenOverlay);
        QV_FIELD(stopOldMoving);
        QV_FIELD(stopNewMoving);
        QV_FIELD(takeOldPlayerPosition);
        QV_FIELD(newPlayerPosition);
        QV_FIELD(oldPlayer);
        QV_FIELD(restorePreviousData);
        QV_FIELD(chooseNewSceneBy);
        QV_FIELD(newPlayerScene);
        QV_FIELD(newPlayerSceneName);
        QV_FIELD(newPlayerNPC);
        QV_FIELD(newPlayerNPC_ID);
        QV_FIELD(oldPlayerNPC);
        QV_FIELD(oldPlayerNPC_ID);
        QV_FIELD(newPlayerMarker);
        QV_FIELD(newPlayerMarker_ID);
    }

private:
    // Starts the switch; false when it ends at once.
    bool Begin();
    bool SwitchInOwnScene(Player* oldPlayer);
    bool SwitchInPlace(Player* oldPlayer);
    void OnPlayerReady(Player* newPlayer);
    // Dropped when the action goes, so a late spawn callback finds nothing to tell.
    std::shared_ptr<ActionPlayerSwitch*> self_;
};

}  // namespace QV
