#pragma once
// Up to four on-screen arrows that run a list for the one the player chooses, by key or by
// click. At most one prompt is active at a time; input reading steers it through DoUp, DoDown,
// DoLeft and DoRight. When an arrow is chosen the prompt turns off, the chosen arrow grows
// and fades out, and the arrow's list runs.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/math/Rect.h"
#include "engine/routines/Routine.h"
#include "qv/actionlists/ActionListType.h"

namespace engine {
class Texture2D;
}

namespace QV {

class ActionListAsset;
class Cutscene;

enum class ArrowPromptType { KeyOnly = 0, ClickOnly = 1, KeyAndClick = 2 };
QV_ENUM_TABLE(ArrowPromptType, {ArrowPromptType::KeyOnly, "KeyOnly"},
              {ArrowPromptType::ClickOnly, "ClickOnly"},
              {ArrowPromptType::KeyAndClick, "KeyAndClick"})

enum class QV_Direction { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };
QV_ENUM_TABLE(QV_Direction, {QV_Direction::None, "None"}, {QV_Direction::Up, "Up"},
              {QV_Direction::Down, "Down"}, {QV_Direction::Left, "Left"},
              {QV_Direction::Right, "Right"})

// One direction of a prompt.
class Arrow {
public:
    bool isPresent = false;
    engine::Ref<Cutscene> linkedCutscene;
    engine::Ref<ActionListAsset> linkedActionList;
    engine::Ref<engine::Texture2D> texture;
    // Where the image is drawn (GUI coordinates), recomputed each GUI pass.
    engine::Rect rect{0.0f, 0.0f, 0.0f, 0.0f};

    void Run(ActionListSource source) const;
    void Draw() const;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(isPresent);
        QV_FIELD(linkedCutscene);
        QV_FIELD(linkedActionList);
        QV_FIELD(texture);
    }
};

class ArrowPrompt : public engine::Behaviour {
public:
    ActionListSource source = ActionListSource::InScene;
    ArrowPromptType arrowPromptType = ArrowPromptType::KeyAndClick;
    Arrow upArrow;
    Arrow downArrow;
    Arrow leftArrow;
    Arrow rightArrow;
    bool disableHotspots = true;
    float positionFactor = 1.0f;
    float scaleFactor = 1.0f;
    // Accepts a choice.
    bool isOn = false;
    QV_Direction directionToAnimate = QV_Direction::None;
    float alpha = 0.0f;
    float arrowSize = 0.05f;

    float LargeSize() const { return 2.0f * arrowSize * scaleFactor; }
    float SmallSize() const { return arrowSize * scaleFactor; }

    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void TurnOn();
    void TurnOff();
    void DoUp();
    void DoDown();
    void DoLeft();
    void DoRight();
    // The GUI pass.
    void DrawArrows();

    // The built-in messages that actions and designers' events reach it by.
    engine::MessageTable GetMessageTable() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(source);
        QV_FIELD(arrowPromptType);
        QV_FIELD(upArrow);
        QV_FIELD(downArrow);
        QV_FIELD(leftArrow);
        QV_FIELD(rightArrow);
        QV_FIELD(disableHotspots);
        QV_FIELD(positionFactor);
        QV_FIELD(scaleFactor);
    }

private:
    void Choose(Arrow& arrow, QV_Direction direction);
    void Disable();
    void SetRect(Arrow& arrow, QV_Direction direction, float size) const;
    Arrow& ArrowFor(QV_Direction direction);
    engine::Routine FadeIn();
    engine::Routine FadeOut(QV_Direction direction);

    int fadeInRoutine_ = 0;
};

}  // namespace QV
