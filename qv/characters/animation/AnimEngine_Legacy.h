#pragma once
// Animates a 3D character through the legacy clip player: idle, walk, run, talk, turn and jump
// clips assigned on the character, head turning by look clips frozen on their last frame as
// additive layers, and custom clips played by actions on layers with a mixing bone.

#include <string>
#include <unordered_map>

#include "engine/animation/AnimationClip.h"
#include "qv/characters/animation/AnimEngine.h"
#include "qv/core/AnimLayer.h"

namespace engine {
class Animation;
class Transform;
}  // namespace engine

namespace QV {

class AnimEngine_Legacy : public AnimEngine {
public:
    // The name last given by NonAllocAnimationClipName.
    static std::string lastClipName;
    // Clip names by instance ID, so that asking every frame makes no new text.
    static std::unordered_map<int, std::string> animationStateDict;

    // "" for no clip or a negative instance ID.
    static const std::string& NonAllocAnimationClipName(const engine::AnimationClip* clip);

    void Declare(Char* _character) override;
    PlayerData& SavePlayerData(PlayerData& playerData, Player* player) override;
    void LoadPlayerData(PlayerData& playerData, Player* player) override;
    NPCData& SaveNPCData(NPCData& npcData, NPC* npc) override;
    void LoadNPCData(NPCData& npcData, NPC* npc) override;
    void ActionCharAnimAssignValues(ActionCharAnim* action,
                                    std::vector<ActionParameter>* parameters) override;
    float ActionCharAnimRun(ActionCharAnim* action) override;
    void ActionCharAnimSkip(ActionCharAnim* action) override;
    std::string ActionAnimLabel(ActionAnim* action) override;
    void ActionAnimAssignValues(ActionAnim* action,
                                std::vector<ActionParameter>* parameters) override;
    float ActionAnimRun(ActionAnim* action) override;
    void ActionAnimSkip(ActionAnim* action) override;
    float ActionCharRenderRun(ActionCharRender* action) override;
    void PlayIdle() override;
    void PlayWalk() override;
    void PlayRun() override;
    void PlayTalk() override;
    void PlayJump() override;
    void PlayTurnLeft() override;
    void PlayTurnRight() override;
    void TurnHead(engine::Vector2 angles) override;
    void OnSetExpression() override;
    void ActionSpeechRun(ActionSpeech* action) override;
    void ActionSpeechSkip(ActionSpeech* action) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(AnimEngine);
    }

private:
    engine::Animation* ClipPlayer() const;
    // Nothing when the clip already plays.
    void PlayStandardAnim(engine::AnimationClip* clip, bool loop, bool reverse);
    engine::Transform* MixingBone(AnimLayer layer) const;
    // The look clip shown still on its last frame with a weight.
    void Freeze(engine::Animation& player, int layer, engine::AnimationClip* clip, float weight);
    // The method's immediate work: everything but the waits (StopCustom fades over fadeTime,
    // or at once when skipping).
    void ApplyMethod(ActionCharAnim& action, bool isSkipping);
    // The head and mouth clips of a speech line: played from the start, or at their end when
    // skipped.
    void PlaySpeechClips(ActionSpeech* action, bool isSkipping);
};

}  // namespace QV
