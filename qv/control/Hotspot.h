/*
 * Gathers what one scene object offers the player and the queries other code uses to decide how to
 * treat it. The Has and Is queries are const and can be asked at will; the Get methods hand out
 * Button pointers, which RunInteraction and SetButtonState take back. PlayerCursor picks a cursor
 * from HasContextUse, HasContextLook, IsSingleInteraction and HasInventoryInteraction, while
 * HotspotLabelData places menus by the icon position. Settings and run-time state sit side by side
 * as public fields, and Reflect visits the settings but not the run-time block.
 */
#pragma once
// A clickable object of the scene: a display name, the interactions the player can run on it
// (use buttons by cursor icon, one examine button, inventory buttons by item, unhandled
// fall-backs), a walk-to marker, a centre point, a highlight and an icon. Picking hotspots and
// running their buttons belong to PlayerInteraction; this is the hotspot's own data.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"
#include "qv/cameras/_Camera.h"
#include "qv/characters/Marker.h"
#include "qv/control/Button.h"
#include "qv/core/FloatLerp.h"
#include "qv/cursors/CursorIcon.h"
#include "qv/cursors/CursorIconBase.h"
#include "qv/inventory/MatchingInvInteractionData.h"
#include "qv/sceneobjects/Highlight.h"
#include "qv/sceneobjects/InteractiveBoundary.h"
#include "qv/speech/Conversation.h"

namespace engine {
class Collider;
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace QV {

// Forward declarations are enough here because these types appear in this header as pointers. Code
// that calls into them has to include their own headers.
class DetectHotspots;
class InvItem;
class Menu;

enum class InteractionType { Use = 0, Examine = 1, Inventory = 2 };
// The text for each enumerator is listed by hand, so a new enumerator needs its own entry here as
// well. The same holds for the other enum tables below.
QV_ENUM_TABLE(InteractionType, {InteractionType::Use, "Use"}, {InteractionType::Examine, "Examine"},
              {InteractionType::Inventory, "Inventory"})

enum class HotspotInteractionType {
    // NotFound takes 0, which shifts the kinds up by one against InteractionType: Use is 0 there
    // and 1 here. A plain cast would turn InteractionType::Examine (1) into
    // HotspotInteractionType::Use (1), so convert case by case.
    NotFound = 0,
    Use = 1,
    Examine = 2,
    Inventory = 3,
    UnhandledInventory = 4,
    UnhandledUse = 5,
};
QV_ENUM_TABLE(HotspotInteractionType, {HotspotInteractionType::NotFound, "NotFound"},
              {HotspotInteractionType::Use, "Use"}, {HotspotInteractionType::Examine, "Examine"},
              {HotspotInteractionType::Inventory, "Inventory"},
              {HotspotInteractionType::UnhandledInventory, "UnhandledInventory"},
              {HotspotInteractionType::UnhandledUse, "UnhandledUse"})

enum class DoubleClickingHotspot {
    MakesPlayerRun = 0,
    TriggersInteractionInstantly = 1,
    DoesNothing = 2,
    IsRequiredToUse = 3,
};
QV_ENUM_TABLE(DoubleClickingHotspot, {DoubleClickingHotspot::MakesPlayerRun, "MakesPlayerRun"},
              {DoubleClickingHotspot::TriggersInteractionInstantly, "TriggersInteractionInstantly"},
              {DoubleClickingHotspot::DoesNothing, "DoesNothing"},
              {DoubleClickingHotspot::IsRequiredToUse, "IsRequiredToUse"})

enum class CentrePointOverrides {
    FacingAndIconPosition = 0,
    FacingPositionOnly = 1,
    IconPositionOnly = 2
};
QV_ENUM_TABLE(CentrePointOverrides,
              {CentrePointOverrides::FacingAndIconPosition, "FacingAndIconPosition"},
              {CentrePointOverrides::FacingPositionOnly, "FacingPositionOnly"},
              {CentrePointOverrides::IconPositionOnly, "IconPositionOnly"})

class Hotspot : public engine::Behaviour {
public:
    Hotspot();
    ~Hotspot() override;

    InteractionSource interactionSource = InteractionSource::InScene;
    // Read and set through the limitToCamera pair below; the field itself is public so that
    // Reflect's visitor and the rest of the class can reach it by name.
    engine::Ref<_Camera> _limitToCamera;
    engine::Ref<InteractiveBoundary> interactiveBoundary;
    std::string hotspotName;
    int lineID = -1;
    // Unlike lineID, this is not visited by Reflect, so it starts at -1 on a new hotspot and has
    // to be filled at run time.
    int displayLineID = -1;
    engine::Ref<Highlight> highlight;
    engine::Ref<Marker> walkToMarker;
    engine::Ref<engine::Transform> centrePoint;
    CentrePointOverrides centrePointOverrides = CentrePointOverrides::FacingAndIconPosition;

    bool provideUseInteraction = false;
    // The legacy single use button, moved into useButtons when the hotspot wakes.
    Button useButton;
    // The buttons are held by value. Adding or erasing one can move the others, so a Button* into
    // this vector must not be kept across such a change; the same goes for invButtons.
    std::vector<Button> useButtons;
    bool oneClick = false;
    bool provideLookInteraction = false;
    Button lookButton;
    bool provideInvInteraction = false;
    std::vector<Button> invButtons;
    bool provideUnhandledUseInteraction = false;
    bool provideUnhandledInvInteraction = false;
    Button unhandledUseButton;
    Button unhandledInvButton;

    bool canBeLowerCase = false;
    bool drawGizmos = true;
    // Not visited by Reflect either, although it stands among the settings.
    int lastInteractionIndex = 0;
    std::string iconSortingLayer;
    int iconSortingOrder = 0;
    DoubleClickingHotspot doubleClickingHotspot = DoubleClickingHotspot::MakesPlayerRun;
    bool playerTurnsHead = true;

    // Run-time state.
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Collider2D> _collider2D;
    bool isOn = true;
    float iconAlpha = 0.0f;
    engine::Ref<engine::SpriteRenderer> iconRenderer;
    // Owned here, unlike the Ref links above. The unique_ptr members also mean that a Hotspot
    // cannot be copied.
    std::unique_ptr<CursorIcon> mainIcon;
    CursorIconBase hotspotIcon;
    FloatLerp iconAlphaLerp{true};
    // Starts at the same 5.0 that SetIconVisibility takes as its default speed.
    float manualShowIconSpeed = 5.0f;
    bool manuallyShowIcon = false;
    bool tooFarAway = false;
    std::unique_ptr<MatchingInvInteractionData> matchingInvInteractionData;
    std::string cachedLabel;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // ---- Translation ----
    virtual std::string ToString() const;
    virtual std::string GetTranslatableString(int index = 0) const;
    virtual int GetTranslationID(int index = 0) const;

    // ---- Running ----
    void RunInteraction(Button* button);
    void RunUseInteraction(int iconID = -1);
    void RunExamineInteraction();
    void RunInventoryInteraction(int invID = -1);
    // A literal nullptr picks this overload, since a raw pointer is a closer match than the
    // shared_ptr one. Pass a typed null to reach the other.
    void RunInventoryInteraction(InvItem* invItem);
    void RunInventoryInteraction(const std::shared_ptr<InvInstance>& invInstance);

    // ---- On and off ----
    void TurnOn() { TurnOn(true); }
    void TurnOff() { TurnOff(true); }
    // The forms without an argument forward here with manualSet true, so a subclass overrides just
    // this one to change both. An override hides the short form when called through the subclass
    // type, unless that class adds a using declaration.
    virtual void TurnOn(bool manualSet);
    virtual void TurnOff(bool manualSet);
    virtual bool IsOn() const;
    void LimitToActiveCamera(_Camera* camera);
    _Camera* limitToCamera() const { return _limitToCamera.get(); }
    // A setter that shares its name with the getter above; the argument decides which one is
    // called.
    void limitToCamera(_Camera* camera);

    // ---- Selection ----
    void Select();
    void Deselect();
    void DeselectInstant();
    void Flash();
    void SetAsActive();
    void SetAsInactive();

    // ---- Buttons ----
    void SetButtonState(Button* button, bool isEnabled);
    HotspotInteractionType GetButtonInteractionType(const Button* button) const;
    Button* GetUseButton(int iconID);
    Button* GetInvButton(int itemID);
    // Callers must expect null: PlayerCursor turns a missing button into icon id -1 before it
    // looks for an icon.
    Button* GetFirstUseButton();
    int GetFirstUseIcon();
    bool HasEnabledUseInteraction(int iconID) const;
    bool HasEnabledInvInteraction(int itemID) const;
    bool HasInventoryInteraction(const InvItem* item) const;
    // PlayerCursor asks this before it looks up the first use icon, and pairs it with
    // HasContextLook. When exactly one of the two is true, that one overrides the player's own
    // choice between use and examine.
    bool HasContextUse() const;
    bool HasContextLook() const;
    // PlayerCursor refuses to cycle interaction cursors over a hotspot that answers true, and
    // shows that hotspot's own icons instead of the chosen cursor.
    bool IsSingleInteraction() const;
    int GetNumInteractions(int numInvInteractions = 0) const;

    // ---- Cycling ----
    int FindFirstEnabledInteraction() const;
    void FindFirstInteractionIndex();
    int GetNextInteraction(int index);
    // Takes the inventory count as an argument and is const, so it cannot store the new index in a
    // plain member. The form with one argument is not const.
    int GetNextInteraction(int index, int numInvInteractions) const;
    int GetPreviousInteraction(int index);
    int GetPreviousInteraction(int index, int numInvInteractions) const;
    int GetActiveInvButtonID();
    void RestoreInteraction();
    MatchingInvInteractionData& GetMatchingInvInteractionData(bool rebuild);

    // ---- Labels ----
    std::string GetName(int languageNumber) const;
    std::string GetFullLabel(int languageNumber = 0, int cursorID = -1);
    void SetName(const std::string& newName, int newLineID);
    void UpdateLabel(int languageNumber);

    // ---- Positions and icons ----
    virtual engine::Vector3 GetIconPosition(bool relative = false) const;
    virtual engine::Vector3 GetFacingPosition(bool relative = false) const;
    // In pixels with y counted upwards. HotspotLabelData flips it: on a screen 1080 high, y = 810
    // becomes 1 - 810/1080 = 0.25 from the top.
    engine::Vector2 GetIconScreenPosition() const;
    CursorIcon* GetMainIcon();
    // Frees the icon, so a CursorIcon* that points at it must not be used after this call.
    void ResetMainIcon() { mainIcon.reset(); }
    // False when the hotspot is hidden because nothing handles the chosen interaction.
    bool UpdateUnhandledVisibility();
    void UpdateIcon();
    void DrawHotspotIcon(bool inWorldSpace);
    void SetIconVisibility(bool show, float speed = 5.0f);

    // ---- Proximity and layers ----
    void SetProximity(bool isGameplay);
    // Moves the hotspot to the distant layer when the detector does not hold it.
    void UpdateProximity(DetectHotspots* detector);
    void PlaceOnHotspotLayer();
    void PlaceOnDistantLayer();
    bool PlayerIsWithinBoundary() const;

    // ---- Menus ----
    void ShowInteractionMenus();
    void ShowInteractionMenu(Menu* menu, bool includeInventory);

    // The built-in messages that actions and designers' events reach it by.
    engine::MessageTable GetMessageTable() const override;

    // One list of settings serves any visitor that is passed in. A new setting has to be added
    // here too, or visitors pass it over; run-time fields such as isOn, iconAlpha and mainIcon are
    // left out.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(interactionSource);
        QV_FIELD(_limitToCamera);
        QV_FIELD(interactiveBoundary);
        QV_FIELD(hotspotName);
        QV_FIELD(lineID);
        QV_FIELD(highlight);
        QV_FIELD(walkToMarker);
        QV_FIELD(centrePoint);
        QV_FIELD(centrePointOverrides);
        QV_FIELD(provideUseInteraction);
        QV_FIELD(useButton);
        QV_FIELD(useButtons);
        QV_FIELD(oneClick);
        QV_FIELD(provideLookInteraction);
        QV_FIELD(lookButton);
        QV_FIELD(provideInvInteraction);
        QV_FIELD(invButtons);
        QV_FIELD(provideUnhandledUseInteraction);
        QV_FIELD(provideUnhandledInvInteraction);
        QV_FIELD(unhandledUseButton);
        QV_FIELD(unhandledInvButton);
        QV_FIELD(canBeLowerCase);
        QV_FIELD(drawGizmos);
        QV_FIELD(iconSortingLayer);
        QV_FIELD(iconSortingOrder);
        QV_FIELD(doubleClickingHotspot);
        QV_FIELD(playerTurnsHead);
    }

private:
    void UpgradeSelf();
    std::string GetLabelPrefix(int languageNumber, int cursorID);
    bool CanDisplayHotspotIcon();
    void SetLayer(const std::string& layerName);
    bool OnLayer(const std::string& layerName) const;
    CursorIconBase* ChosenIcon();
    engine::Vector3 CentreOf(bool useCentrePoint, bool relative) const;

    engine::ScopedConnection switchCameraConnection_;
    engine::ScopedConnection languageConnection_;
    bool warnedNoHighlight_ = false;
};

}  // namespace QV
