#pragma once
// Decides which hotspot is under the pointer or near the player, selects it, turns the frame's
// clicks into one of its buttons by the interaction method, walks the player there and runs
// the button's interaction.

#include <array>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "engine/routines/Routine.h"
#include "qv/control/Hotspot.h"
#include "qv/control/HotspotLabelData.h"
#include "qv/control/PlayerInput.h"

namespace QV {

class ActionListAsset;
class Char;
class InvInstance;
class Marker;
class Menu;
class Player;

class PlayerInteraction : public engine::Behaviour {
public:
    static constexpr int MaxRaycastHits = 5;

    PlayerInteraction();
    ~PlayerInteraction() override;

    bool hotspotsPreventCameraDragging = false;
    // The player walks to or turns toward a hotspot for a blocking button.
    bool inPreInteractionCutscene = false;
    engine::Ref<Hotspot> hotspotMovingTo;
    engine::Ref<Hotspot> hotspot;
    // The button being run; it belongs to its hotspot.
    Button* button = nullptr;
    engine::Ref<Hotspot> lastHotspot;
    // The position in the cycle of interactions offered for the hotspot or item in focus.
    int interactionIndex = -1;
    engine::Ref<Hotspot> manualHotspot;
    std::string movingToHotspotLabel;
    bool ignoreInputThisFrame = false;
    int lastClickedCursorID = -1;
    // What the hotspot label shows this frame.
    std::string hotspotLabel;
    int hotspotLayerMask = 0;
    // What the hotspot label names this frame (rewritten by UpdateInteractionLabel).
    HotspotLabelData hotspotLabelData;

    void OnEnable() override;
    void OnDisable() override;

    // ---- The per-frame passes ----
    void UpdateInteraction();
    void UpdateInteractionLabel();
    void UpdateInteractionLabel(int language);
    // Drops the selected inventory item when a click asks for it.
    void UpdateInventory();

    // ---- Properties ----
    int InteractionIndex() const { return interactionIndex; }
    void InteractionIndex(int value) { interactionIndex = value; }
    const std::string& MovingToHotspotLabel() const { return movingToHotspotLabel; }
    bool InPreInteractionCutscene() const { return inPreInteractionCutscene; }
    const std::string& InteractionLabel() const { return hotspotLabel; }
    int HotspotLayerMask();
    Hotspot* GetActiveHotspot() const { return hotspot.get(); }
    Hotspot* GetHotspotMovingTo() const { return hotspotMovingTo.get(); }
    Hotspot* GetLastOrActiveHotspot();
    // The component whose player walks to the hotspot, or none.
    static PlayerInteraction* WalkingTo(const Hotspot* _hotspot);

    // ---- Starting interactions ----
    void UseHotspot(Hotspot* _hotspot, int iconID);
    void UseHotspot(Hotspot* _hotspot, Button* _button);
    void ExamineHotspot(Hotspot* _hotspot);
    void UseInventoryOnHotspot(Hotspot* _hotspot, const std::shared_ptr<InvInstance>& invInstance,
                               bool requireCarrying);
    void ClickButton(InteractionType interactionType, int selectedCursorID,
                     const std::shared_ptr<InvInstance>& invInstance,
                     Hotspot* clickedHotspot = nullptr);
    // Cancels a walk to a hotspot and drops the pending interaction.
    void StopMovingToHotspot();
    void StopInteraction();
    void RunUnhandledHotspotInteraction(ActionListAsset* actionListAsset, Hotspot* _hotspot,
                                        bool passHotspotAsParameter);

    // ---- Selection ----
    void DeselectHotspot(bool isInstant = false);
    void SetActiveHotspot(Hotspot* _hotspot);
    void IgnoreInputThisFrame() { ignoreInputThisFrame = true; }

    // ---- Queries ----
    bool IsMouseOverHotspot();
    engine::Vector2 GetHotspotScreenCentre() const;
    engine::Vector2 GetLastHotspotScreenCentre();
    int GetActiveUseButtonIconID();
    bool DoesHotspotHaveInventoryInteraction() const;
    bool IsDroppingInventory() const;
    bool RequireTwoTaps() const;
    bool IsInvokingDefaultInteraction() const;

    // ---- Cycling ----
    void SetNextInteraction() { OffsetInteraction(true); }
    void SetPreviousInteraction() { OffsetInteraction(false); }
    void PreAutoCycle();
    void ResetInteractionIndex();
    void ClickInteractionIcon(Menu* _menu, int iconID);

    virtual bool EngineUIBlocksClick() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(hotspotsPreventCameraDragging);
    }

private:
    // ---- Click rules ----
    void HandleInteractionMenu(MouseState mouseState);
    void CustomScriptPass();
    void ContextSensitiveClick(MouseState mouseState);
    void HotspotThenInteractionClick(MouseState mouseState, bool doubleTap);
    void SelectionStep(MouseState mouseState, bool doubleTap);
    void ReplaceSelected(Hotspot* found, bool restoreInteraction);
    void HandleInteraction(MouseState mouseState);
    void ClickHotspotToInteract(Hotspot* _hotspot);
    void ClickHotspotToWalk(Marker* marker);
    void RightClickWithItem();
    void FaceHotspots();
    void HeadTurnToHotspot();
    void ClearHotspotHeadTurn();
    void OffsetInteraction(bool next);

    // ---- Finding hotspots ----
    Hotspot* CheckForHotspots();
    Hotspot* RayTest();
    Hotspot* CheckHotspotValid(Hotspot* _hotspot) const;
    engine::Vector3 PointerWorldPoint2D() const;

    // ---- Walking and running ----
    void UseObject(const std::shared_ptr<InvInstance>& invInstance, Button* _button);
    engine::Routine UseObjectCo(engine::Ref<Hotspot> _hotspot, Button* _button, bool doRun,
                                bool doSnap, std::shared_ptr<InvInstance> invInstance);
    // The steps of a use: the player stops short, or turns to the hotspot and carries out the
    // button's player action (turning, walking to the marker or to the hotspot), then the
    // interaction runs.
    void StopBeforeHotspot(Player* player) const;
    static engine::Vector3 LookVectorTo(const Player* player, const Hotspot* _hotspot);
    engine::Routine ApproachHotspot(Player* player, Hotspot* _hotspot, Button* _button, bool doRun,
                                    bool doSnap);
    engine::Routine WalkToMarker(Player* player, Hotspot* _hotspot, Marker* marker, Button* _button,
                                 bool doRun, bool doSnap);
    engine::Routine WalkToHotspot(Player* player, Hotspot* _hotspot, Button* _button, bool doRun,
                                  bool doSnap);
    // Ends the walk and turns to the look direction; with snapping the turn is instant unless
    // skipSnapping.
    engine::Routine TurnAfterWalking(Player* player, engine::Vector3 lookVector, bool doSnap,
                                     bool skipSnapping);
    void FinishUse(Hotspot* _hotspot, Button* _button,
                   const std::shared_ptr<InvInstance>& invInstance);
    void RunButton(Hotspot* _hotspot, Button* _button,
                   const std::shared_ptr<InvInstance>& invInstance);
    void RunUnhandledUse(Hotspot* _hotspot);
    void RunWithoutButton(Hotspot* _hotspot, const std::shared_ptr<InvInstance>& invInstance);
    void CallCustomScript(Button* _button, const std::shared_ptr<InvInstance>& invInstance);
    engine::Vector3 WalkTarget(const Hotspot* _hotspot) const;
    float Proximity(const Button* _button) const;
    void OnInventoryUse();
    void OnRecalculatePathfind(Char* character, engine::Vector3& destination);

    std::array<engine::RaycastHit2D, MaxRaycastHits> results2D{};
    // IsMouseOverHotspot is asked by several passes of a frame: it is worked out once.
    int mouseOverFrame_ = -1;
    bool mouseOverAnswer_ = false;
    engine::ScopedConnection initialiseConnection_;
    engine::ScopedConnection inventoryInteractConnection_;
    engine::ScopedConnection inventoryCombineConnection_;
    engine::ScopedConnection enterStateConnection_;
    engine::ScopedConnection recalculateConnection_;
};

}  // namespace QV
