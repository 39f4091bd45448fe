#pragma once
// The fields that the NPC record and the player record both hold, each under the name its own
// record gives it, so that one piece of character code saves and loads them for either.

#include <string>

namespace QV {

class NPCData;
class PlayerData;

struct CharRecordFields {
    std::string& walkSound;
    std::string& runSound;
    std::string& portraitGraphic;
    std::string& speechLabel;
    int& displayLineID;
    float& walkSpeed;
    float& runSpeed;
    bool& lockDirection;
    std::string& spriteDirection;
    bool& lockScale;
    float& spriteScale;
    bool& lockSorting;
    int& sortingOrder;
    std::string& sortingLayer;
    bool& isHeadTurning;
    int& headTargetID;
    float& headTargetX;
    float& headTargetY;
    float& headTargetZ;
    bool& followSortingMap;
    int& customSortingMapID;
    int& followTargetID;
    bool& followTargetIsPlayer;
    float& followFrequency;
    float& followDistance;
    float& followDistanceMax;
    bool& followFaceWhenIdle;
    bool& followRandomDirection;

    static CharRecordFields Of(NPCData& data);
    static CharRecordFields Of(PlayerData& data);
};

}  // namespace QV
