// libFuzzer target for the characters' save texts: a hand's IK target ("ID:t,v#t,v") and a
// sprite character's direction flags. Any text is read or skipped, and what was read is
// written again and read back to the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "fuzz/FuzzGameFolder.h"
#include "qv/characters/IKLimbController.h"
#include "qv/characters/SpriteDirectionData.h"
#include "qv/core/ConstantID.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzGameFolder game;
    // A target the texts can name (Constant ID 5).
    static const bool target = [] {
        game.host().CreateGameObject("Target")->AddComponent<QV::ConstantID>()->SetManualID(5);
        return true;
    }();
    (void)target;
    const std::string text(reinterpret_cast<const char*>(data), size);

    QV::IKLimbController hand;
    hand.LoadData(text);
    const std::string saved = hand.CreateSaveData();
    QV::IKLimbController again;
    again.LoadData(saved);
    if (again.CreateSaveData() != saved) std::abort();

    QV::SpriteDirectionData directions(true, false);
    directions.LoadData(text);
    const std::string flags = directions.SaveData();
    QV::SpriteDirectionData reloaded(false, false);
    reloaded.LoadData(flags);
    if (reloaded.SaveData() != flags) std::abort();
    for (int angle = -360; angle <= 720; angle += 45) {
        (void)directions.GetDirectionalSuffix(static_cast<float>(angle) + 0.5f);
    }
    return 0;
}
