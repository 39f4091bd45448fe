#pragma once
// Animates a 2D sprite character through an outside sprite-animation package. The package is
// not part of this build, so playing reports that once per animation asked for; the engine is
// reached only by its class name (a custom engine).

#include <string>

#include "qv/characters/animation/AnimEngine.h"

namespace QV {

class AnimEngine_SpriteAtlas : public AnimEngine {
public:
    void Declare(Char* _character) override;
    PlayerData& SavePlayerData(PlayerData& playerData, Player* player) override;
    void LoadPlayerData(PlayerData& playerData, Player* player) override;
    NPCData& SaveNPCData(NPCData& npcData, NPC* npc) override;
    void LoadNPCData(NPCData& npcData, NPC* npc) override;
    float ActionCharRenderRun(ActionCharRender* action) override;
    void PlayIdle() override;
    void PlayWalk() override;
    void PlayRun() override;
    void PlayTalk() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(AnimEngine);
    }

private:
    // Hands an animation to the package when it differs from the one playing.
    void Play(const std::string& animationName);

    std::string playing_;
};

}  // namespace QV
