#pragma once
// Animates a 2D sprite character by playing animator states named after its animation names and
// its direction ("walk" + "_L"), optionally with a separate head layer that talks and turns.
// Turns the character linearly.

#include <string>
#include <string_view>
#include <vector>

#include "qv/characters/animation/AnimEngine.h"

namespace QV {

class AnimEngine_SpritesNative : public AnimEngine {
public:
    // The direction suffix (with its "_") the head layer uses, set by TurnHead.
    std::string headDirection;
    // The state an action plays on the head layer to hide the head.
    static constexpr const char* hideHeadClip = "HideHead";

    void Declare(Char* _character) override;
    PlayerData& SavePlayerData(PlayerData& playerData, Player* player) override;
    void LoadPlayerData(PlayerData& playerData, Player* player) override;
    NPCData& SaveNPCData(NPCData& npcData, NPC* npc) override;
    void LoadNPCData(NPCData& npcData, NPC* npc) override;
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
    void TurnHead(engine::Vector2 angles) override;
    void ActionSpeechRun(ActionSpeech* action) override;

    // The state of a name and direction suffix (empty, or with its "_") on a layer: played
    // (from its start when it is not already playing), or cross-faded to with cross-fading on.
    void PlayCharAnim(const std::string& animationName, std::string_view suffix, int layer);
    void PlayStandardAnim(const std::string& animationName, bool isDirectional);
    void PlayHeadAnim(const std::string& animationName, bool isDirectional);
    void PlaySeparateHead();
    // The lip-sync frame shown as a still of the talk state.
    void PlayLipSync(bool onHead);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(AnimEngine);
    }

private:
    struct StateName {
        std::string name;
        std::string suffix;
        int hash = 0;
    };

    engine::Animator* CharacterAnimator() const;
    bool IsDirectional() const;
    // The hash of name + suffix, from a cache so that a frame builds no text.
    int StateHash(const std::string& animationName, std::string_view suffix);
    // The suffix of the character's own direction ("_" + its letters).
    std::string_view SpriteSuffix();
    // The separate head plays while a custom animation waits on the base layer.
    bool HeadFollowsCustom(const ActionCharAnim& action) const;

    std::vector<StateName> stateNames_;
    std::string spriteSuffix_;
};

}  // namespace QV
