/*
 * Holds a character's saved state as plain values, with other objects named by constant ID and
 * assets by ID text. NPC::SaveData fills most of it and LoadData reads it back, partly through
 * CharRecordFields. The fields depend on each other in groups, where an ID, a flag or a text
 * decides whether its neighbours mean anything.
 */
#pragma once
// The save record of a non-player character, filled by its remember component (on-state and
// transform) and by the character itself (the rest), after the remember records' two base
// fields.

#include <string>

#include "engine/core/Reflect.h"
#include "qv/save/records/RememberData.h"

namespace QV {

class NPCData : public RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.NPCData";

    bool isOn = false;
    // NPC::SaveData writes the rotation below but does not set the location or scale itself.
    float LocX = 0.0f;
    float LocY = 0.0f;
    float LocZ = 0.0f;
    // Euler angles in degrees, each in [0, 360).
    float RotX = 0.0f;
    float RotY = 0.0f;
    float RotZ = 0.0f;
    float ScaleX = 0.0f;
    float ScaleY = 0.0f;
    float ScaleZ = 0.0f;
    // NPC.cpp does not touch these four names directly; it passes the record to the animation
    // engine on both save and load.
    std::string idleAnim;
    std::string walkAnim;
    std::string talkAnim;
    std::string runAnim;
    std::string walkSound;
    std::string runSound;
    std::string portraitGraphic;
    // These are the character's speed scales, not its current speed.
    float walkSpeed = 0.0f;
    float runSpeed = 0.0f;
    bool lockDirection = false;
    // Applied on load only when lockDirection is set, just as spriteScale depends on lockScale,
    // and sortingOrder and sortingLayer on lockSorting.
    std::string spriteDirection;
    bool lockScale = false;
    float spriteScale = 0.0f;
    bool lockSorting = false;
    int sortingOrder = 0;
    std::string sortingLayer;
    // A scene path by constant ID, or the character's own route as text.
    int pathID = 0;
    // The node indices are checked against the path's node count on load; one out of range leaves
    // the path unset.
    int targetNode = 0;
    int prevNode = 0;
    std::string pathData;
    bool isRunning = false;
    bool pathAffectY = false;
    // 0 means there was no previous path, or that it had no constant ID, and the two node numbers
    // after it are then ignored.
    int lastPathID = 0;
    int lastTargetNode = 0;
    int lastPrevNode = 0;
    // The followed character's constant ID (0: the active player).
    int followTargetID = 0;
    bool followTargetIsPlayer = false;
    float followFrequency = 0.0f;
    float followDistance = 0.0f;
    float followDistanceMax = 0.0f;
    bool followFaceWhenIdle = false;
    bool followRandomDirection = false;
    bool inCustomCharState = false;
    bool isHeadTurning = false;
    int headTargetID = 0;
    // An offset that goes with the head target, not a position to look at by itself.
    float headTargetX = 0.0f;
    float headTargetY = 0.0f;
    float headTargetZ = 0.0f;
    bool followSortingMap = false;
    // Read only when followSortingMap is false; 0 then leads back to the scene's map.
    int customSortingMapID = 0;
    std::string speechLabel;
    int displayLineID = 0;
    std::string leftHandIKState;
    std::string rightHandIKState;
    std::string spriteDirectionData;

    // The visitor gets the base class first and then the fields in this order. A member added
    // above without a line here does not reach it.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(RememberData);
        QV_FIELD(isOn);
        QV_FIELD(LocX);
        QV_FIELD(LocY);
        QV_FIELD(LocZ);
        QV_FIELD(RotX);
        QV_FIELD(RotY);
        QV_FIELD(RotZ);
        QV_FIELD(ScaleX);
        QV_FIELD(ScaleY);
        QV_FIELD(ScaleZ);
        QV_FIELD(idleAnim);
        QV_FIELD(walkAnim);
        QV_FIELD(talkAnim);
        QV_FIELD(runAnim);
        QV_FIELD(walkSound);
        QV_FIELD(runSound);
        QV_FIELD(portraitGraphic);
        QV_FIELD(walkSpeed);
        QV_FIELD(runSpeed);
        QV_FIELD(lockDirection);
        QV_FIELD(spriteDirection);
        QV_FIELD(lockScale);
        QV_FIELD(spriteScale);
        QV_FIELD(lockSorting);
        QV_FIELD(sortingOrder);
        QV_FIELD(sortingLayer);
        QV_FIELD(pathID);
        QV_FIELD(targetNode);
        QV_FIELD(prevNode);
        QV_FIELD(pathData);
        QV_FIELD(isRunning);
        QV_FIELD(pathAffectY);
        QV_FIELD(lastPathID);
        QV_FIELD(lastTargetNode);
        QV_FIELD(lastPrevNode);
        QV_FIELD(followTargetID);
        QV_FIELD(followTargetIsPlayer);
        QV_FIELD(followFrequency);
        QV_FIELD(followDistance);
        QV_FIELD(followDistanceMax);
        QV_FIELD(followFaceWhenIdle);
        QV_FIELD(followRandomDirection);
        QV_FIELD(inCustomCharState);
        QV_FIELD(isHeadTurning);
        QV_FIELD(headTargetID);
        QV_FIELD(headTargetX);
        QV_FIELD(headTargetY);
        QV_FIELD(headTargetZ);
        QV_FIELD(followSortingMap);
        QV_FIELD(customSortingMapID);
        QV_FIELD(speechLabel);
        QV_FIELD(displayLineID);
        QV_FIELD(leftHandIKState);
        QV_FIELD(rightHandIKState);
        QV_FIELD(spriteDirectionData);
    }
};

}  // namespace QV
