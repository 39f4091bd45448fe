#pragma once
// A character that the game moves by itself: along paths set by actions, after a follow
// target, or out of the player's way. Player derives from it, and an inactive player behaves
// as one.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "qv/characters/Char.h"

namespace engine {
class Renderer;
}

namespace QV {

class NPCData;
class Player;
struct CharRecordFields;

class NPC : public Char {
public:
    bool moveOutOfPlayersWay = false;
    float minPlayerDistance = 1.0f;
    bool isEvadingPlayer = false;

    engine::Ref<Char> followTarget;
    bool followTargetIsPlayer = false;
    // Seconds between re-paths.
    float followFrequency = 0.0f;
    float followUpdateTimer = 0.0f;
    float followDistance = 0.0f;
    // Walks below this distance, runs beyond followDistanceMax, keeps its gait between.
    float followDistanceMed = 0.0f;
    float followDistanceMax = 0.0f;
    bool followFaceWhenIdle = false;
    bool followRandomDirection = false;
    bool followAcrossScenes = false;

    // The hotspot and deactivated layers it switches between (taken from the settings).
    int LayerOn = 0;
    int LayerOff = 0;

    void Awake() override;
    void _Update() override;

    void FollowAssign(Char* target, bool followPlayer, float frequency, float distance,
                      float distanceMax, bool faceWhenIdle, bool randomDirection,
                      bool acrossScenes = false);
    void StopFollowing();
    Char* GetFollowTarget() const { return followTarget.get(); }
    // Moves far out of view; with a player, says it made way for that player.
    void HideFromView(Player* player = nullptr);
    void TurnOn();
    void TurnOff();
    std::string ToString() const;

    NPCData& SaveData(NPCData& data);
    void LoadData(NPCData& data);

    // The built-in messages that actions and designers' events reach it by.
    engine::MessageTable GetMessageTable() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Char);
        QV_FIELD(moveOutOfPlayersWay);
        QV_FIELD(minPlayerDistance);
    }

protected:
    // The look direction toward a point, as characters store it in the scene's plane.
    engine::Vector3 LookVectorTo(const engine::Vector3& point) const;

    // ---- Shared by the NPC and player records ----
    // In the Custom state with its animator remembered by the save system.
    bool InCustomStateToSave();
    // The renderer whose sorting is saved: the sprite child's, else its own.
    engine::Renderer* SortingRenderer() const;
    // A Manual head target by constant ID and offset (ID 0 and the warning without an ID).
    void SaveHeadTarget(const CharRecordFields& record, const std::string& ownerText);
    void LoadHeadTarget(const CharRecordFields& record);
    // The walk and run clips and the portrait texture as asset IDs, the name, the speeds, the
    // direction lock and direction (a mirrored one as the direction it mirrors), the scale
    // lock, and the sorting follower's lock with the renderer's sorting.
    void SaveLooks(const CharRecordFields& record);
    // An empty or unknown asset ID keeps what the character has; a blank name is kept too
    // unless renameWhenBlank (which reports it). Without a sorting lock the sorting is
    // released.
    void LoadLooks(const CharRecordFields& record, bool renameWhenBlank);
    // The sorting-map follower's flag and, when it follows a map of its own, that map's
    // constant ID (0 and the warning without one).
    void SaveSortingMapRecord(const CharRecordFields& record, const std::string& ownerText);
    // Every follower below: the flag, and the scene's map when following it or when the own
    // map is not found.
    void LoadSortingMapRecord(const CharRecordFields& record);
    void SaveLimbsAndDirections(std::string& leftHand, std::string& rightHand,
                                std::string& directions);
    // The hands only with IK on the engine.
    void LoadLimbsAndDirections(std::string_view leftHand, std::string_view rightHand,
                                std::string_view directions);
    // The follow settings without a target (no target, no player, all zero).
    static void ClearFollowSettings(const CharRecordFields& record);
    // The follow settings, apart from the target's constant ID.
    void SaveFollowSettings(const CharRecordFields& record) const;
    // Follows the saved target (by constant ID, or the active player) or stops following.
    void LoadFollowing(const CharRecordFields& record, bool acrossScenes);
    // Sets a saved scene path at its nodes; false (with a warning) for nodes outside it.
    bool RestorePath(Paths* path, int target, int previous, const bool* affectY = nullptr);
    // Rebuilds the own route from its text and walks it.
    bool RestoreOwnPath(const std::string& pathData, int target, int previous, bool affectY);

private:
    void FollowUpdate();
    float FollowCheckDistance();
    void FollowCheckDistanceMax();
    void FollowStop();
    void StayAwayFromPlayer();
    // A route away in the direction, or none when it is blocked or too short.
    bool TryNavPoint(const engine::Vector3& direction, float dist);
    void SavePathData(NPCData& data);
    void SaveFollowData(NPCData& data);
    void LoadPathData(NPCData& data);

    std::vector<engine::Vector3> route_;
};

}  // namespace QV
