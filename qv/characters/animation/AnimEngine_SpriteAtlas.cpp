/*
 * Picks an animation name from the character and forwards it to the sprite package only when it
 * differs from the last one sent, so the Play methods can be called again and again. Declare has
 * to come first, because without a character they do nothing. Save and load go through the shared
 * sprite-name helpers and leave the record untouched when there is no character to copy from or
 * to.
 */
#include "qv/characters/animation/AnimEngine_SpriteAtlas.h"

#include "qv/characters/Char.h"
#include "qv/characters/Player.h"
#include "qv/characters/animation/SpriteAtlasIntegration.h"

namespace QV {

void AnimEngine_SpriteAtlas::Declare(Char* _character) {
    character = _character;
    turningStyle = TurningStyle::Linear;
    isSpriteBased = true;
}

PlayerData& AnimEngine_SpriteAtlas::SavePlayerData(PlayerData& playerData, Player* player) {
    if (player) SaveSpriteAnimNames(playerData, *player);
    return playerData;
}

void AnimEngine_SpriteAtlas::LoadPlayerData(PlayerData& playerData, Player* player) {
    if (player) LoadSpriteAnimNames(playerData, *player);
}

NPCData& AnimEngine_SpriteAtlas::SaveNPCData(NPCData& npcData, NPC* npc) {
    if (npc) SaveSpriteAnimNames(npcData, *npc);
    return npcData;
}

void AnimEngine_SpriteAtlas::LoadNPCData(NPCData& npcData, NPC* npc) {
    if (npc) LoadSpriteAnimNames(npcData, *npc);
}

void AnimEngine_SpriteAtlas::Play(const std::string& animationName) {
    Char* c = character.get();
    // An empty name also leaves playing_ as it was: asking for "walk", then "", then "walk"
    // reaches the package once.
    if (!c || animationName.empty() || animationName == playing_) return;
    playing_ = animationName;
    SpriteAtlasIntegration::PlayAnimation(c, animationName);
}

void AnimEngine_SpriteAtlas::PlayIdle() {
    if (character) Play(character->idleAnimSprite);
}

void AnimEngine_SpriteAtlas::PlayWalk() {
    if (character) Play(character->walkAnimSprite);
}

void AnimEngine_SpriteAtlas::PlayRun() {
    if (character)
        Play(character->runAnimSprite.empty() ? character->walkAnimSprite
                                              : character->runAnimSprite);
}

void AnimEngine_SpriteAtlas::PlayTalk() {
    if (character) Play(character->talkAnimSprite);
}

float AnimEngine_SpriteAtlas::ActionCharRenderRun(ActionCharRender* action) {
    if (action) ApplySpriteRenderLocks(*action);
    return 0.0f;
}

}  // namespace QV
