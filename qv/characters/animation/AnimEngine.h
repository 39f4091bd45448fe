#pragma once
// The base of the animation engines: the object a character hands its movement state to
// every frame, and to which four kinds of action hand their animation work. The base does
// nothing (its action operations report "done"); the engines animate in their own ways.
// Engines are made by class name from a closed list ("AnimEngine_" + the kind's name, or a
// custom class name).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "engine/math/MathTypes.h"
#include "qv/characters/animation/AnimActionTypes.h"

namespace engine {
class Animator;
}

namespace QV {

class Action;
class ActionAnim;
class ActionCharAnim;
class ActionCharRender;
class ActionParameter;
class ActionSpeech;
class Char;
class NPC;
class NPCData;
class Player;
class PlayerData;

enum class TurningStyle { Linear = 0, Script = 1, RootMotion = 2 };
QV_ENUM_TABLE(TurningStyle, {TurningStyle::Linear, "Linear"}, {TurningStyle::Script, "Script"},
              {TurningStyle::RootMotion, "RootMotion"})

class AnimEngine : public engine::ScriptableObject {
public:
    AnimEngine();

    TurningStyle turningStyle = TurningStyle::Script;
    bool isSpriteBased = false;
    engine::Ref<Char> character;

    // The engine registered under exactly this class name, or none (nothing is logged).
    static std::unique_ptr<AnimEngine> Create(std::string_view className);
    // The class name it was registered under.
    const std::string& ClassName() const;

    bool updateHeadAlways() const { return updateHeadAlways_; }
    void updateHeadAlways(bool value) { updateHeadAlways_ = value; }

    virtual void Declare(Char* _character);
    virtual bool IKEnabled() const;
    virtual PlayerData& SavePlayerData(PlayerData& playerData, Player* player);
    virtual void LoadPlayerData(PlayerData& playerData, Player* player);
    virtual NPCData& SaveNPCData(NPCData& npcData, NPC* npc);
    virtual void LoadNPCData(NPCData& npcData, NPC* npc);
    virtual void ActionCharAnimAssignValues(ActionCharAnim* action,
                                            std::vector<ActionParameter>* parameters);
    virtual float ActionCharAnimRun(ActionCharAnim* action);
    virtual void ActionCharAnimSkip(ActionCharAnim* action);
    virtual void ActionSpeechRun(ActionSpeech* action);
    virtual void ActionSpeechSkip(ActionSpeech* action);
    virtual std::string ActionAnimLabel(ActionAnim* action);
    virtual void ActionAnimAssignValues(ActionAnim* action,
                                        std::vector<ActionParameter>* parameters);
    virtual float ActionAnimRun(ActionAnim* action);
    virtual void ActionAnimSkip(ActionAnim* action);
    virtual float ActionCharRenderRun(ActionCharRender* action);
    virtual void PlayIdle();
    virtual void PlayWalk();
    virtual void PlayRun();
    virtual void PlayTalk();
    virtual void PlayVertical();
    virtual void PlayJump();
    virtual void PlayTurnLeft();
    virtual void PlayTurnRight();
    // The head's angles: x yaw / 60, y pitch / 30 (0 straight ahead, right and up positive).
    virtual void TurnHead(engine::Vector2 angles);
    virtual void OnSetExpression();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
        QV_FIELD(turningStyle);
        QV_FIELD(isSpriteBased);
    }

protected:
    // Sets an animator parameter from an action's float value by its type: an Int truncated
    // toward zero (clamped, NaN 0), a Bool when above 0, a Trigger not fired on skip when the
    // value is 1 or more.
    static void SetParameterValue(engine::Animator& animator, const std::string& parameterName,
                                  StateMachineParameterType type, float value, bool isSkipping);
    // The shared wait for an animator state: waits (defaultPauseTime) until the layer's current
    // state is the wanted one, then while it plays below a normalised time of 1; then clears
    // the action's isRunning and gives 0.
    static float WaitForState(Action& action, const engine::Animator& animator, int layer,
                              int stateHash, bool& enteredCorrectState);
    // With expressions mapped onto the character's blend shapes: the current expression's key
    // on, or every key off without one.
    void MapExpressionToShapeable();
    // The rendering action's scale lock: a sprite child takes it as spriteScale, else the
    // character's local scale.
    void ApplyScaleLock(const ActionCharRender& action);
    // The rendering action on a sprite character: scale, direction, sorting map, directions.
    void ApplySpriteRenderLocks(const ActionCharRender& action);
    // The four sprite animation names (idle, walk, run, talk) in and out of the save records.
    static void SaveSpriteAnimNames(PlayerData& playerData, const Char& c);
    static void LoadSpriteAnimNames(const PlayerData& playerData, Char& c);
    static void SaveSpriteAnimNames(NPCData& npcData, const Char& c);
    static void LoadSpriteAnimNames(const NPCData& npcData, Char& c);

private:
    bool updateHeadAlways_ = false;
};

}  // namespace QV
