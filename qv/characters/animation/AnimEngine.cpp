#include "qv/characters/animation/AnimEngine.h"

#include <typeinfo>

#include "engine/core/TypeRegistry.h"
#include "qv/characters/Char.h"

namespace QV {

AnimEngine::AnimEngine() {
    turningStyle = TurningStyle::Script;
}

std::unique_ptr<AnimEngine> AnimEngine::Create(std::string_view className) {
    const engine::TypeInfo* info = engine::TypeRegistry::Find(className);
    if (!info || !engine::TypeRegistry::IsA<AnimEngine>(*info)) return nullptr;
    return engine::TypeRegistry::CreateAs<AnimEngine>(className);
}

const std::string& AnimEngine::ClassName() const {
    return engine::TypeRegistry::NameOf(typeid(*this));
}

void AnimEngine::Declare(Char* _character) {
    character = _character;
    turningStyle = TurningStyle::Script;
    isSpriteBased = false;
}

bool AnimEngine::IKEnabled() const {
    return false;
}
PlayerData& AnimEngine::SavePlayerData(PlayerData& playerData, Player*) {
    return playerData;
}
void AnimEngine::LoadPlayerData(PlayerData&, Player*) {}
NPCData& AnimEngine::SaveNPCData(NPCData& npcData, NPC*) {
    return npcData;
}
void AnimEngine::LoadNPCData(NPCData&, NPC*) {}
void AnimEngine::ActionCharAnimAssignValues(ActionCharAnim*, std::vector<ActionParameter>*) {}
float AnimEngine::ActionCharAnimRun(ActionCharAnim*) {
    return 0.0f;
}
void AnimEngine::ActionCharAnimSkip(ActionCharAnim* action) {
    ActionCharAnimRun(action);
}
void AnimEngine::ActionSpeechRun(ActionSpeech*) {}
void AnimEngine::ActionSpeechSkip(ActionSpeech* action) {
    ActionSpeechRun(action);
}
std::string AnimEngine::ActionAnimLabel(ActionAnim*) {
    return {};
}
void AnimEngine::ActionAnimAssignValues(ActionAnim*, std::vector<ActionParameter>*) {}
float AnimEngine::ActionAnimRun(ActionAnim*) {
    return 0.0f;
}
void AnimEngine::ActionAnimSkip(ActionAnim* action) {
    ActionAnimRun(action);
}
float AnimEngine::ActionCharRenderRun(ActionCharRender*) {
    return 0.0f;
}
void AnimEngine::PlayIdle() {}
void AnimEngine::PlayWalk() {}
void AnimEngine::PlayRun() {}
void AnimEngine::PlayTalk() {}
void AnimEngine::PlayVertical() {}
void AnimEngine::PlayJump() {
    PlayIdle();
}
void AnimEngine::PlayTurnLeft() {
    PlayIdle();
}
void AnimEngine::PlayTurnRight() {
    PlayIdle();
}
void AnimEngine::TurnHead(engine::Vector2) {}
void AnimEngine::OnSetExpression() {}

}  // namespace QV
