/*
 * Describes who follows whom and how closely, and keeps the pair resolved for the current run. The
 * follower and the target each come from a player setting or from an object, its ID or a
 * parameter. AssignValues turns these into the two runtime references, which Run then uses. The
 * target and distance settings play no part when followType is StopFollowing.
 */
#pragma once
// Makes an NPC (or an inactive player) start or stop following another character.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "qv/actionlists/Action.h"

namespace QV {

class Char;
class NPC;

enum class FollowType { StartFollowing = 0, StopFollowing = 1 };
QV_ENUM_TABLE(FollowType, {FollowType::StartFollowing, "StartFollowing"},
              {FollowType::StopFollowing, "StopFollowing"})

class ActionCharFollow : public Action {
public:
    engine::Ref<NPC> npcToMove;
    int npcToMoveID = 0;
    int npcToMoveParameterID = -1;
    // Chooses the follower by movePlayerID instead of npcToMove, but only while the settings allow
    // player switching.
    bool movePlayer = false;
    int movePlayerID = -1;
    engine::Ref<Char> charToFollow;
    int charToFollowID = 0;
    int charToFollowParameterID = -1;
    bool followPlayer = false;
    int followPlayerID = -1;
    FollowType followType = FollowType::StartFollowing;
    // This and the settings below are handed to FollowAssign unchanged when following starts, so
    // editing them later has no effect until the action runs again.
    float updateFrequency = 2.0f;
    float followDistance = 1.0f;
    float followDistanceMax = 15.0f;
    bool faceWhenIdle = false;
    bool randomDirection = false;
    bool followAcrossScenes = false;

    // Null after AssignValues when no follower was found or the follower was refused, which makes
    // Run do nothing. Reflect omits both runtime references.
    engine::Ref<NPC> runtimeNpcToMove;
    engine::Ref<Char> runtimeCharToFollow;

    ActionCategory Category() const override { return ActionCategory::Character; }
    std::string Title() const override { return "NPC follow"; }
    std::string Description() const override {
        return "Makes an NPC follow another Character, whether it be a fellow NPC or the Player. "
               "If they exceed a maximum distance from their target, they will run towards them. "
               "Note that making an NPC move via another Action will make them stop following "
               "anyone.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(npcToMove);
        QV_FIELD(npcToMoveID);
        QV_FIELD(npcToMoveParameterID);
        QV_FIELD(movePlayer);
        QV_FIELD(movePlayerID);
        QV_FIELD(charToFollow);
        QV_FIELD(charToFollowID);
        QV_FIELD(charToFollowParameterID);
        QV_FIELD(followPlayer);
        QV_FIELD(followPlayerID);
        QV_FIELD(followType);
        QV_FIELD(updateFrequency);
        QV_FIELD(followDistance);
        QV_FIELD(followDistanceMax);
        QV_FIELD(faceWhenIdle);
        QV_FIELD(randomDirection);
        QV_FIELD(followAcrossScenes);
    }
};

}  // namespace QV
