#pragma once
// An input module driven by pointers: for each pointer a record of its position, press and
// drag, the ray-cast hit under it, and the press, release, click, drag, drop and scroll
// events it causes. Subclasses decide where the pointer data comes from by overriding
// GetMousePointerEventData.

#include <memory>
#include <unordered_map>

#include "engine/ui/BaseInputModule.h"

namespace engine {

class PointerInputModule : public BaseInputModule {
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    struct MouseButtonEventData {
        PointerEventData::FramePressState buttonState =
            PointerEventData::FramePressState::NotChanged;
        PointerEventData* buttonData = nullptr;
        bool PressedThisFrame() const;
        bool ReleasedThisFrame() const;
    };

    struct ButtonState {
        PointerEventData::InputButton button = PointerEventData::InputButton::Left;
        MouseButtonEventData eventData;
    };

    class MouseState {
    public:
        bool AnyPressesThisFrame() const;
        bool AnyReleasesThisFrame() const;
        ButtonState& GetButtonState(PointerEventData::InputButton button);
        void SetButtonState(PointerEventData::InputButton button,
                            PointerEventData::FramePressState state, PointerEventData* data);

    private:
        ButtonState states_[3] = {{PointerEventData::InputButton::Left, {}},
                                  {PointerEventData::InputButton::Right, {}},
                                  {PointerEventData::InputButton::Middle, {}}};
    };

    bool IsPointerOverGameObject(int pointerId) const override;

protected:
    // The record of a pointer; created (and created reported) when asked.
    bool GetPointerData(int id, PointerEventData*& data, bool create);
    void RemovePointerData(int id);
    // The three mouse buttons' records for this frame, ray cast at the input's pointer.
    virtual MouseState& GetMousePointerEventData(int id = 0);
    PointerEventData::FramePressState StateForMouseButton(int buttonId) const;
    // Press, release and click of one pointer (mouse button or touch).
    void ProcessPress(PointerEventData& data, bool pressed, bool released);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void ProcessMouseEvent(int id = 0);
    // Each touch as its own pointer; false when there are none.
    bool ProcessTouchEvents();
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent);
    void CopyFromTo(const PointerEventData& from, PointerEventData& to) const;

    std::unordered_map<int, std::unique_ptr<PointerEventData>> m_PointerData;
    MouseState m_MouseState;
};

}  // namespace engine
