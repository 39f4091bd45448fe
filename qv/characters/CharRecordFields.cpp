/*
 * Binds the shared character fields of an NPC record or a player record to one set of references,
 * so code holding the result reads and writes the record itself. Nothing is copied, so the record
 * has to outlive the result.
 */
#include "qv/characters/CharRecordFields.h"

#include "qv/characters/NPCData.h"
#include "qv/save/records/PlayerData.h"

namespace QV {

CharRecordFields CharRecordFields::Of(NPCData& d) {
    // The values bind by position, so this order has to match the declaration order in the struct.
    // Swapping two neighbours of one type, such as walkSound and runSound, would still compile and
    // would cross their data.
    return {d.walkSound,
            d.runSound,
            d.portraitGraphic,
            d.speechLabel,
            d.displayLineID,
            d.walkSpeed,
            d.runSpeed,
            d.lockDirection,
            d.spriteDirection,
            d.lockScale,
            d.spriteScale,
            d.lockSorting,
            d.sortingOrder,
            d.sortingLayer,
            d.isHeadTurning,
            d.headTargetID,
            d.headTargetX,
            d.headTargetY,
            d.headTargetZ,
            d.followSortingMap,
            d.customSortingMapID,
            d.followTargetID,
            d.followTargetIsPlayer,
            d.followFrequency,
            d.followDistance,
            d.followDistanceMax,
            d.followFaceWhenIdle,
            d.followRandomDirection};
}

CharRecordFields CharRecordFields::Of(PlayerData& d) {
    // Same order as the NPC version; the head-turn and follow fields carry no player prefix in
    // this record.
    return {d.playerWalkSound,      d.playerRunSound,       d.playerPortraitGraphic,
            d.playerSpeechLabel,    d.playerDisplayLineID,  d.playerWalkSpeed,
            d.playerRunSpeed,       d.playerLockDirection,  d.playerSpriteDirection,
            d.playerLockScale,      d.playerSpriteScale,    d.playerLockSorting,
            d.playerSortingOrder,   d.playerSortingLayer,   d.isHeadTurning,
            d.headTargetID,         d.headTargetX,          d.headTargetY,
            d.headTargetZ,          d.followSortingMap,     d.customSortingMapID,
            d.followTargetID,       d.followTargetIsPlayer, d.followFrequency,
            d.followDistance,       d.followDistanceMax,    d.followFaceWhenIdle,
            d.followRandomDirection};
}

}  // namespace QV
