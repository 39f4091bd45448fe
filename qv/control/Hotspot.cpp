/*
 * Gives a scene object its interactions, label, icon and on/off state. Each hotspot registers with
 * the state handler and shows its availability to the rest of the game by moving its object
 * between the hotspot, distant and deactivated layers. Running an interaction is handed to
 * PlayerInteraction, which also holds the index used when cycling: indices below the size of
 * useButtons name use buttons, and those from there on name matches between invButtons and carried
 * items. Labels join a prefix, picked from the selected item, cursor or cycling index, to a
 * translated name. For icons, CanDisplayHotspotIcon works out iconAlpha, and DrawHotspotIcon then
 * draws with that value.
 */
#include "qv/control/Hotspot.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/gui/GUI.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/characters/Player.h"
#include "qv/control/PlayerCursor.h"
#include "qv/control/PlayerInput.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/cursors/CursorManager.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/inventory/TranslatedText.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/save/Options.h"
#include "qv/sceneobjects/DetectHotspots.h"
#include "qv/sceneobjects/Highlight.h"
#include "qv/sceneobjects/InteractiveBoundary.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/RuntimeLanguages.h"

namespace QV {

namespace {

// Gives null unless the selected instance is valid, so callers can test the result as a plain yes
// or no.
RuntimeInventory::Stack SelectedItem() {
    const RuntimeInventory* inventory = KickStarter::runtimeInventory();
    if (inventory && InvInstance::IsValid(inventory->selectedInstance))
        return inventory->selectedInstance;
    return nullptr;
}

// Without a settings manager the answer is ContextSensitive, so Awake runs UpgradeSelf in that
// case too.
QV_InteractionMethod Method() {
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings ? settings->interactionMethod : QV_InteractionMethod::ContextSensitive;
}

bool InteractionMenuOn() {
    const PlayerMenus* menus = KickStarter::playerMenus();
    return menus && menus->interactionMenuIsOn;
}

std::string Lowered(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char may hold. It works byte by byte, so in the default C locale only ASCII
    // letters change.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string IconLabel(int iconID, int language) {
    CursorManager* cursors = KickStarter::cursorManager();
    return cursors ? cursors->GetLabelFromID(iconID, language) : std::string();
}

}  // namespace

Hotspot::Hotspot() = default;
Hotspot::~Hotspot() = default;

// ---- Life and registration ----

void Hotspot::Awake() {
    // Has to come before FindFirstEnabledInteraction below, since the upgrade can append a button
    // to useButtons and so change which index is the first enabled one.
    if (Method() == QV_InteractionMethod::ContextSensitive) UpgradeSelf();
    _collider = GetComponent<engine::Collider>();
    _collider2D = GetComponent<engine::Collider2D>();
    if (!highlight) highlight = GetComponent<Highlight>();
    lastInteractionIndex = FindFirstEnabledInteraction();
    // displayLineID is the line used for the shown name. It starts out equal to lineID and may
    // part from it in SetName.
    displayLineID = lineID;
    if (const SettingsManager* settings = KickStarter::settingsManager()) {
        hotspotIcon.Copy(settings->hotspotIconGraphic);
    }
}

void Hotspot::Start() {
    // OnEnable registers as well; this call covers a state handler that was not there yet at that
    // point. When it was, Register receives the same hotspot twice and has to tolerate that.
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void Hotspot::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
    // Both callbacks capture this, so the connections must be dropped in OnDisable; otherwise an
    // event could call into a hotspot that no longer exists.
    switchCameraConnection_ =
        EventManager::OnSwitchCamera.Subscribe([this](_Camera*, _Camera* toCamera, float) {
            if (_limitToCamera) LimitToActiveCamera(toCamera);
        });
    languageConnection_ =
        EventManager::OnChangeLanguage.Subscribe([this](int language) { UpdateLabel(language); });
}

void Hotspot::OnDisable() {
    switchCameraConnection_.Disconnect();
    languageConnection_.Disconnect();
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
    // Asked of the walk itself, not of the scene: scenes may be going down with this hotspot.
    if (PlayerInteraction* interaction = PlayerInteraction::WalkingTo(this)) {
        interaction->StopMovingToHotspot();
    }
}

void Hotspot::UpgradeSelf() {
    if (!useButton.IsButtonModified()) return;
    // The single button is copied to the end of the list and then reset, so the interaction lives
    // in one place only. provideUseInteraction is switched on because HasContextUse and the label
    // code ignore the list without it.
    useButtons.push_back(useButton);
    useButton = Button();
    provideUseInteraction = true;
    QVDebug::Log("Hotspot '" + gameObject()->name +
                 "' has been temporarily upgraded - please view its Inspector when the game ends "
                 "and save the scene.");
}

// ---- Translation ----

std::string Hotspot::ToString() const {
    return hotspotName.empty() ? gameObject()->name : hotspotName;
}

std::string Hotspot::GetTranslatableString(int /*index*/) const {
    return ToString();
}

int Hotspot::GetTranslationID(int /*index*/) const {
    // Gives lineID, not displayLineID, so renaming the hotspot through SetName does not change the
    // ID its own text is translated under.
    return lineID;
}

// ---- Running ----

void Hotspot::RunInteraction(Button* button) {
    PlayerInteraction* interaction = KickStarter::playerInteraction();
    if (!interaction || !button) return;
    // Buttons are recognised by address, not by content: the pointer has to refer to an element of
    // this hotspot's own lists, and an equal copy runs nothing. Adding to a list may move its
    // elements, so such pointers should not be kept across changes.
    for (Button& b : useButtons) {
        if (&b == button) {
            interaction->UseHotspot(this, button->iconID);
            return;
        }
    }
    if (button == &lookButton) {
        interaction->ExamineHotspot(this);
        return;
    }
    for (Button& b : invButtons) {
        if (&b != button) continue;
        InventoryManager* items = KickStarter::inventoryManager();
        InvItem* item = items ? items->GetItem(button->invID) : nullptr;
        // The interaction runs with a fresh instance of count 1, whatever the player carries. An
        // invID unknown to the inventory manager runs nothing.
        if (item)
            interaction->UseInventoryOnHotspot(this, std::make_shared<InvInstance>(item, 1), false);
        return;
    }
}

void Hotspot::RunUseInteraction(int iconID) {
    if (useButtons.empty()) return;
    if (PlayerInteraction* interaction = KickStarter::playerInteraction()) {
        // Every negative ID is folded to -1, so UseHotspot sees a single negative value.
        interaction->UseHotspot(this, iconID < 0 ? -1 : iconID);
    }
}

void Hotspot::RunExamineInteraction() {
    if (PlayerInteraction* interaction = KickStarter::playerInteraction()) {
        interaction->ExamineHotspot(this);
    }
}

// The overloads form a chain: an ID is turned into an item, an item into an instance, and the
// instance is handed to PlayerInteraction. A negative ID means the currently selected item.
void Hotspot::RunInventoryInteraction(int invID) {
    if (invID < 0) {
        RunInventoryInteraction(SelectedItem());
        return;
    }
    InventoryManager* items = KickStarter::inventoryManager();
    // The conditional has the type InvItem*, so even a null picks the InvItem overload. An unknown
    // ID therefore ends up using the selected item, as a negative one does.
    RunInventoryInteraction(items ? items->GetItem(invID) : nullptr);
}

void Hotspot::RunInventoryInteraction(InvItem* invItem) {
    if (!invItem) {
        RunInventoryInteraction(SelectedItem());
        return;
    }
    RunInventoryInteraction(std::make_shared<InvInstance>(invItem, 1));
}

void Hotspot::RunInventoryInteraction(const std::shared_ptr<InvInstance>& invInstance) {
    std::shared_ptr<InvInstance> instance = invInstance ? invInstance : SelectedItem();
    if (PlayerInteraction* interaction = KickStarter::playerInteraction()) {
        interaction->UseInventoryOnHotspot(this, instance, false);
    }
}

// ---- On, off and layers ----

void Hotspot::SetLayer(const std::string& layerName) {
    const int layer = engine::LayerMask::NameToLayer(layerName);
    // NameToLayer gives a negative number for a name it does not know; the object then stays on
    // its present layer.
    if (layer >= 0) gameObject()->layer = layer;
}

bool Hotspot::OnLayer(const std::string& layerName) const {
    return gameObject()->layer == engine::LayerMask::NameToLayer(layerName);
}

// manualSet separates a lasting switch from a passing one. With false only the layer changes and
// isOn keeps its value, which is how the camera limit shows and hides a hotspot without forgetting
// whether it was turned on.
void Hotspot::TurnOn(bool manualSet) {
    if (const SettingsManager* settings = KickStarter::settingsManager()) {
        SetLayer(tooFarAway ? settings->distantHotspotLayer : settings->hotspotLayer);
    }
    if (!manualSet) return;
    // The event is raised only on a real change, and before isOn is written, so a listener reading
    // isOn still sees the old value.
    if (!isOn && KickStarter::eventManager()) EventManager::Call_OnTurnHotspot(this, true);
    isOn = true;
    // Comes last so that the camera limit can overrule the layer set above: the hotspot may end on
    // the deactivated layer while isOn is true. The nested call is TurnOn(false), which returns
    // before this point, so there is no endless recursion.
    if (MainCamera* camera = KickStarter::mainCamera())
        LimitToActiveCamera(camera->attachedCamera());
}

void Hotspot::TurnOff(bool manualSet) {
    if (const SettingsManager* settings = KickStarter::settingsManager()) {
        SetLayer(settings->deactivatedLayer);
    }
    if (manualSet) {
        if (isOn && KickStarter::eventManager()) EventManager::Call_OnTurnHotspot(this, false);
        isOn = false;
        const Player* player = KickStarter::player();
        // The player's detector keeps its own record of hotspots, so a lasting turn-off has to
        // remove this one from it. A passing turn-off leaves the detector alone.
        if (player && player->hotspotDetector) player->hotspotDetector->ForceRemoveHotspot(this);
    }
    // Done for passing turn-offs too: a player on the way to this hotspot stops when a camera
    // switch hides it.
    if (PlayerInteraction* interaction = PlayerInteraction::WalkingTo(this)) {
        interaction->StopMovingToHotspot();
    }
}

// Off takes both signs together, the deactivated layer and a false isOn. A hotspot hidden only by
// its camera limit has isOn true, so it still reports true here although it sits on the
// deactivated layer.
bool Hotspot::IsOn() const {
    if (!gameObject()) return false;
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && OnLayer(settings->deactivatedLayer) && !isOn) return false;
    return true;
}

void Hotspot::LimitToActiveCamera(_Camera* camera) {
    if (!_limitToCamera || !camera) return;
    // isOn is part of the test so that switching to the right camera does not bring back a hotspot
    // that was turned off for good.
    if (camera == _limitToCamera.get() && isOn) {
        TurnOn(false);
    } else {
        TurnOff(false);
    }
}

void Hotspot::limitToCamera(_Camera* camera) {
    _limitToCamera = camera;
    if (MainCamera* main = KickStarter::mainCamera()) LimitToActiveCamera(main->attachedCamera());
}

// This and PlaceOnDistantLayer swap only between the hotspot and distant layers. An object on
// another layer, the deactivated one above all, is left where it is, so a proximity update cannot
// turn a hotspot on.
void Hotspot::PlaceOnHotspotLayer() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && OnLayer(settings->distantHotspotLayer)) SetLayer(settings->hotspotLayer);
}

void Hotspot::PlaceOnDistantLayer() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && OnLayer(settings->hotspotLayer)) SetLayer(settings->distantHotspotLayer);
}

void Hotspot::UpdateProximity(DetectHotspots* detector) {
    if (!detector) {
        PlaceOnHotspotLayer();
        return;
    }
    // The flag outlives this call because TurnOn reads it to choose between the two layers. A
    // hotspot turned on while out of reach therefore starts on the distant layer.
    tooFarAway = !detector->IsHotspotInTrigger(this);
    if (tooFarAway) {
        PlaceOnDistantLayer();
    } else {
        PlaceOnHotspotLayer();
    }
}

// A selected item is checked against the inventory buttons, and without one the selected cursor is
// checked against the use buttons. A hotspot with no enabled match goes to the distant layer. A
// cursor ID of -1 counts as no match, since HasEnabledUseInteraction refuses negative IDs.
bool Hotspot::UpdateUnhandledVisibility() {
    const std::shared_ptr<InvInstance> item = SelectedItem();
    bool handled = false;
    if (item) {
        handled = HasEnabledInvInteraction(item->itemID);
    } else {
        const PlayerCursor* cursor = KickStarter::playerCursor();
        handled = HasEnabledUseInteraction(cursor ? cursor->GetSelectedCursorID() : -1);
    }
    if (handled) {
        PlaceOnHotspotLayer();
    } else {
        PlaceOnDistantLayer();
    }
    return handled;
}

bool Hotspot::PlayerIsWithinBoundary() const {
    // A hotspot without a boundary, or a scene without a player, sets no limit.
    if (!interactiveBoundary || !KickStarter::player()) return true;
    return interactiveBoundary->PlayerIsPresent();
}

// ---- Selection and highlight ----

void Hotspot::Select() {
    EventManager::Call_OnChangeHotspot(this, true);
    if (highlight && highlight->highlightWhenSelected) highlight->HighlightOn();
    hotspotIcon.Reset();
}

void Hotspot::Deselect() {
    EventManager::Call_OnChangeHotspot(this, false);
    if (highlight && highlight->highlightWhenSelected) highlight->HighlightOff();
}

void Hotspot::DeselectInstant() {
    EventManager::Call_OnChangeHotspot(this, false);
    // Unlike Deselect, this does not look at highlightWhenSelected, so a highlight that was lit
    // for some other reason is cut off too.
    if (highlight) highlight->HighlightOffInstant();
}

void Hotspot::Flash() {
    if (highlight) {
        const PlayerInteraction* interaction = KickStarter::playerInteraction();
        const bool selected = interaction && interaction->GetActiveHotspot() == this;
        // The active hotspot is not flashed when selection already lights it. Its icon is still
        // reset below.
        if (!(selected && highlight->highlightWhenSelected)) highlight->Flash();
    }
    hotspotIcon.Reset();
}

void Hotspot::SetAsActive() {
    if (PlayerInteraction* interaction = KickStarter::playerInteraction()) {
        interaction->SetActiveHotspot(this);
    }
}

void Hotspot::SetAsInactive() {
    PlayerInteraction* interaction = KickStarter::playerInteraction();
    // Clears the active hotspot only when it is this one, so another hotspot's selection survives.
    if (interaction && interaction->GetActiveHotspot() == this)
        interaction->SetActiveHotspot(nullptr);
}

void Hotspot::SetProximity(bool isGameplay) {
    if (!highlight) return;
    const SettingsManager* settings = KickStarter::settingsManager();
    const PlayerInput* input = KickStarter::playerInput();
    // Zero is what the highlight receives when the hotspot is off, outside gameplay or without
    // settings or input.
    float value = 0.0f;
    if (settings && input && !OnLayer(settings->deactivatedLayer) && isGameplay && IsOn()) {
        const engine::Rect safe = engine::Screen::safeArea();
        const float diagonal = std::sqrt(safe.width * safe.width + safe.height * safe.height);
        const float distance = glm::length(GetIconScreenPosition() - input->GetMousePosition());
        // Distance is measured as a share of the safe area's diagonal, which keeps the effect
        // alike across resolutions. In an 800 by 600 area the diagonal is 1000: with a factor of
        // 4, a pointer 100 pixels away gives 1 - 0.1 * 4 = 0.6, and the value reaches 0 at 250
        // pixels.
        value = diagonal > 0.0f ? 1.0f - distance / diagonal * settings->highlightProximityFactor
                                : 0.0f;
    }
    highlight->SetMinHighlight(value);
}

// ---- Buttons ----

void Hotspot::SetButtonState(Button* button, bool isEnabled) {
    // Turns away null as well as buttons that belong to another hotspot.
    if (GetButtonInteractionType(button) == HotspotInteractionType::NotFound) return;
    // The two flags have opposite senses, so being equal means the button is not yet in the wanted
    // state. With isDisabled true and isEnabled true the button is switched on and the event
    // raised; a repeated call does neither.
    if (button->isDisabled == isEnabled) {
        button->isDisabled = !isEnabled;
        EventManager::Call_OnHotspotSetInteractionState(this, button, isEnabled);
    }
}

HotspotInteractionType Hotspot::GetButtonInteractionType(const Button* button) const {
    if (!button) return HotspotInteractionType::NotFound;
    if (button == &lookButton) return HotspotInteractionType::Examine;
    if (button == &unhandledInvButton) return HotspotInteractionType::UnhandledInventory;
    if (button == &unhandledUseButton) return HotspotInteractionType::UnhandledUse;
    for (const Button& b : useButtons) {
        if (&b == button) return HotspotInteractionType::Use;
    }
    for (const Button& b : invButtons) {
        if (&b == button) return HotspotInteractionType::Inventory;
    }
    return HotspotInteractionType::NotFound;
}

// Takes the first button with the icon, even a disabled one; HasEnabledUseInteraction is the test
// that looks at isDisabled. The pointer leads into the vector, so it goes stale if the list grows.
// GetInvButton works the same way.
Button* Hotspot::GetUseButton(int iconID) {
    for (Button& b : useButtons) {
        if (b.iconID == iconID) return &b;
    }
    return nullptr;
}

Button* Hotspot::GetInvButton(int itemID) {
    for (Button& b : invButtons) {
        if (b.invID == itemID) return &b;
    }
    return nullptr;
}

// List order is priority: the first enabled button supplies the context-sensitive label prefix
// and, through GetFirstUseIcon, the icon of a single interaction.
Button* Hotspot::GetFirstUseButton() {
    for (Button& b : useButtons) {
        if (!b.isDisabled) return &b;
    }
    return nullptr;
}

int Hotspot::GetFirstUseIcon() {
    const Button* button = GetFirstUseButton();
    return button ? button->iconID : -1;
}

bool Hotspot::HasEnabledUseInteraction(int iconID) const {
    // Without this check, a -1 meaning no cursor could match a button whose own iconID is -1.
    if (iconID < 0) return false;
    return std::any_of(useButtons.begin(), useButtons.end(),
                       [iconID](const Button& b) { return !b.isDisabled && b.iconID == iconID; });
}

bool Hotspot::HasEnabledInvInteraction(int itemID) const {
    if (itemID < 0) return false;
    return std::any_of(invButtons.begin(), invButtons.end(),
                       [itemID](const Button& b) { return !b.isDisabled && b.invID == itemID; });
}

bool Hotspot::HasInventoryInteraction(const InvItem* item) const {
    if (!item) return false;
    // An enabled unhandled button answers for every item, so the result can be true for an item
    // that has no button of its own.
    if (provideUnhandledInvInteraction && !unhandledInvButton.isDisabled) return true;
    return provideInvInteraction && HasEnabledInvInteraction(item->id);
}

bool Hotspot::HasContextUse() const {
    const bool anyEnabled = std::any_of(useButtons.begin(), useButtons.end(),
                                        [](const Button& b) { return !b.isDisabled; });
    // oneClick gives a hotspot context-style use under the other interaction methods as well.
    return (oneClick || Method() == QV_InteractionMethod::ContextSensitive) &&
           provideUseInteraction && anyEnabled;
}

bool Hotspot::HasContextLook() const {
    return provideLookInteraction && !lookButton.isDisabled;
}

bool Hotspot::IsSingleInteraction() const {
    const bool anyEnabled = std::any_of(useButtons.begin(), useButtons.end(),
                                        [](const Button& b) { return !b.isDisabled; });
    return oneClick && provideUseInteraction && anyEnabled;
}

// Counts enabled buttons only. The cycling indices also run over disabled ones, so this number
// must not be used as their upper limit.
int Hotspot::GetNumInteractions(int numInvInteractions) const {
    const auto enabled = std::count_if(useButtons.begin(), useButtons.end(),
                                       [](const Button& b) { return !b.isDisabled; });
    return static_cast<int>(enabled) + numInvInteractions;
}

// ---- Cycling ----

int Hotspot::FindFirstEnabledInteraction() const {
    // Gives 0 both when the first button is enabled and when none is, or the list is empty.
    // Callers that index useButtons with it have to check the list themselves.
    for (size_t i = 0; i < useButtons.size(); ++i) {
        if (!useButtons[i].isDisabled) return static_cast<int>(i);
    }
    return 0;
}

void Hotspot::FindFirstInteractionIndex() {
    lastInteractionIndex = FindFirstEnabledInteraction();
}

// Pairs enabled inventory buttons with the items the player carries, and caches the result.
// Passing false reuses the last pairing, which keeps cycling indices meaning the same thing
// between rebuilds. A rebuild destroys the old object, so a reference from an earlier call must
// not be used after it.
MatchingInvInteractionData& Hotspot::GetMatchingInvInteractionData(bool rebuild) {
    if (!rebuild && matchingInvInteractionData) return *matchingInvInteractionData;
    matchingInvInteractionData = std::make_unique<MatchingInvInteractionData>();
    // When matching is not allowed, or there is no runtime inventory, the fresh and empty result
    // is the answer, and callers see zero matches.
    if (!MatchingInvInteractionData::CanMatch()) return *matchingInvInteractionData;
    const RuntimeInventory* inventory = KickStarter::runtimeInventory();
    if (!inventory) return *matchingInvInteractionData;
    for (size_t i = 0; i < invButtons.size(); ++i) {
        const Button& b = invButtons[i];
        if (b.isDisabled) continue;
        RuntimeInventory::Stack carried = inventory->GetInstance(b.invID);
        if (!InvInstance::IsValid(carried) || carried->itemID != b.invID) continue;
        // The button's position in invButtons is stored with the item, so a cycling index can
        // later be traced back to its button.
        matchingInvInteractionData->Add(carried, static_cast<int>(i), b.selectItemMode);
    }
    return *matchingInvInteractionData;
}

int Hotspot::GetNextInteraction(int index) {
    // Rebuilds the matches first, as what the player carries may have changed since the last step.
    return GetNextInteraction(index, GetMatchingInvInteractionData(true).NumMatchingInteractions());
}

// Steps through use buttons and then inventory matches as one ring. With three use buttons, the
// middle one disabled, and two matches, the order is 0, 2, 3, 4 and back to 0.
int Hotspot::GetNextInteraction(int index, int numInvInteractions) const {
    const int n = static_cast<int>(useButtons.size());
    const int m = numInvInteractions;
    if (index >= n) {
        if (index >= n + m - 1) return FindFirstEnabledInteraction();
        return index + 1;
    }
    // For a single interaction the loop is skipped by starting at n, so the step goes from the use
    // button straight to the inventory matches.
    const int start = IsSingleInteraction() ? n : index + 1;
    for (int i = start; i < n; ++i) {
        if (!useButtons[static_cast<size_t>(i)].isDisabled) return i;
    }
    // No enabled use button is left, and n is the index of the first inventory match.
    if (m > 0) return n;
    return FindFirstEnabledInteraction();
}

int Hotspot::GetPreviousInteraction(int index) {
    return GetPreviousInteraction(index,
                                  GetMatchingInvInteractionData(true).NumMatchingInteractions());
}

int Hotspot::GetPreviousInteraction(int index, int numInvInteractions) const {
    const int n = static_cast<int>(useButtons.size());
    const int m = numInvInteractions;
    // Strictly above n, because n itself is the first match and has to step down to a use button
    // instead. In the ring described for GetNextInteraction this gives 4, 3, 2, 0 and back to 4.
    if (index > n && m > 0) return index - 1;
    const int firstEnabled = FindFirstEnabledInteraction();
    // At or before the first enabled button the step wraps round: to the last inventory match if
    // there is one, otherwise to the last enabled use button.
    if (index == 0 || index <= firstEnabled) {
        if (m > 0) return n + m - 1;
        for (int i = n - 1; i >= 0; --i) {
            if (!useButtons[static_cast<size_t>(i)].isDisabled) return i;
        }
        return 0;
    }
    // min keeps the start inside useButtons when the index lies beyond it and no matches remain.
    // With three buttons and index 5 the search begins at 2.
    for (int i = std::min(index, n) - 1; i >= 0; --i) {
        if (!useButtons[static_cast<size_t>(i)].isDisabled) return i;
    }
    return firstEnabled;
}

int Hotspot::GetActiveInvButtonID() {
    const PlayerInteraction* interaction = KickStarter::playerInteraction();
    if (!interaction) return -1;
    const int index = interaction->interactionIndex;
    const int n = static_cast<int>(useButtons.size());
    // Reads the cached matches, not a fresh set, so the index is taken against the pairing it was
    // chosen from. With three use buttons, index 4 is the match at position 1, which leads to a
    // slot in invButtons and so to an item ID. Use buttons and indices past the end give -1.
    const MatchingInvInteractionData& data = GetMatchingInvInteractionData(false);
    if (index < n || index - n >= data.NumMatchingInteractions()) return -1;
    const int invIndex = data.GetInvInteractionIndex(index - n);
    if (invIndex < 0 || invIndex >= static_cast<int>(invButtons.size())) return -1;
    return invButtons[static_cast<size_t>(invIndex)].invID;
}

void Hotspot::RestoreInteraction() {
    const SettingsManager* settings = KickStarter::settingsManager();
    PlayerInteraction* interaction = KickStarter::playerInteraction();
    if (!settings || !interaction) return;
    // When cycling does not change the inventory cursor, an item the player has in hand is left
    // alone and no index is restored.
    if (SelectedItem() && !settings->cycleInventoryCursors) return;
    // Must run before GetActiveInvButtonID below, which reads the cached matches.
    GetMatchingInvInteractionData(true);
    if (settings->whenReselectHotspot == WhenReselectHotspot::ResetIcon) {
        lastInteractionIndex = 0;
        interaction->interactionIndex = 0;
        return;
    }
    // Set now because GetActiveInvButtonID takes its index from the interaction object, not from
    // this hotspot.
    interaction->interactionIndex = lastInteractionIndex;
    const bool namesInventory = lastInteractionIndex >= static_cast<int>(useButtons.size());
    // The remembered index points at an inventory match, but without cursor cycling that item is
    // not to be selected, so the index is cleared to -1.
    if (!settings->cycleInventoryCursors && namesInventory) {
        interaction->interactionIndex = -1;
        return;
    }
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    if (inventory) {
        const int itemID = GetActiveInvButtonID();
        if (itemID >= 0) {
            // Brings the selected item into line with the restored index: the matching item is
            // picked, and for a use button any selection is dropped.
            inventory->SelectItemByID(itemID);
        } else {
            inventory->SetNull();
        }
    }
    // Written a second time so that the restored index stands even if selecting or clearing an
    // item has moved it.
    interaction->interactionIndex = lastInteractionIndex;
}

// ---- Labels ----

std::string Hotspot::GetName(int languageNumber) const {
    const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    const std::string original = hotspotName.empty() ? gameObject()->name : hotspotName;
    if (!languages) return original;
    // The cached label holds the text for the current language only. Any other language, or a
    // cache not yet filled, goes through a fresh lookup.
    if (languageNumber == Options::GetLanguage() && !cachedLabel.empty()) return cachedLabel;
    return languages->GetTranslation(original, displayLineID, languageNumber, QV_TextType::Hotspot);
}

// Refills the cache that GetName serves. It runs on a language change and from SetName; code that
// changes hotspotName or displayLineID by another route has to call it too, or the old label
// stays.
void Hotspot::UpdateLabel(int languageNumber) {
    const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    const std::string original = hotspotName.empty() ? gameObject()->name : hotspotName;
    cachedLabel = languages ? languages->GetTranslation(original, displayLineID, languageNumber,
                                                        QV_TextType::Hotspot)
                            : original;
}

void Hotspot::SetName(const std::string& newName, int newLineID) {
    hotspotName = newName;
    // A negative newLineID falls back to the hotspot's own lineID.
    displayLineID = newLineID >= 0 ? newLineID : lineID;
    UpdateLabel(Options::GetLanguage());
}

std::string Hotspot::GetFullLabel(int languageNumber, int cursorID) {
    const SettingsManager* settings = KickStarter::settingsManager();
    const StateHandler* handler = KickStarter::stateHandler();
    // During dialogue options the label is blank, unless one of the two settings lets the player
    // use items or keep playing meanwhile.
    if (handler && handler->gameState() == GameState::DialogOptions && settings &&
        !settings->allowInventoryInteractionsDuringConversations &&
        !settings->allowGameplayDuringConversations) {
        return std::string();
    }
    const std::string prefix = GetLabelPrefix(languageNumber, cursorID);
    std::string name = GetName(languageNumber);
    // The name is lowered only when it follows a prefix, so "Use" and "Door" give "Use door",
    // while "Door" alone keeps its capital.
    if (canBeLowerCase && !prefix.empty()) name = Lowered(name);
    return QuelGame::CombineLanguageString(prefix, name, languageNumber, true);
}

// Settles the prefix in stages. A selected item wins if the cursor settings put items in labels;
// otherwise the interaction method decides; finally the walk prefix may replace the outcome. A
// cursorID of zero or more is taken as the icon, a negative one is worked out here.
std::string Hotspot::GetLabelPrefix(int languageNumber, int cursorID) {
    const SettingsManager* settings = KickStarter::settingsManager();
    CursorManager* cursors = KickStarter::cursorManager();
    if (!settings || !cursors) return std::string();
    const QV_InteractionMethod method = settings->interactionMethod;
    std::shared_ptr<InvInstance> item = SelectedItem();

    int icon = cursorID;
    if (cursorID < 0) {
        // Only exactly -1 may take the icon of a single interaction. Other negative values go
        // straight to the player's cursor.
        if (cursorID == -1 && IsSingleInteraction() && !item &&
            method != QV_InteractionMethod::ContextSensitive) {
            icon = GetFirstUseIcon();
        } else {
            const PlayerCursor* cursor = KickStarter::playerCursor();
            icon = cursor ? cursor->GetSelectedCursorID() : -1;
        }
    }

    std::string prefix;
    const PlayerInteraction* interaction = KickStarter::playerInteraction();
    const int index = interaction ? interaction->interactionIndex : -1;
    const int n = static_cast<int>(useButtons.size());
    const bool cyclingMenu =
        method == QV_InteractionMethod::ChooseHotspotThenInteraction &&
        settings->SelectInteractionMethod() == SelectInteractions::CyclingMenuAndClickingHotspot;
    if (item && (cursors->inventoryHandling == InventoryHandling::ChangeHotspotLabel ||
                 cursors->inventoryHandling == InventoryHandling::ChangeCursorAndHotspotLabel)) {
        prefix = item->GetHotspotPrefixLabel(languageNumber, true);
    } else {
        // The menu index points at an inventory match, so the carried instance takes over the
        // button's select mode. This comes before the prefix is read from the same instance
        // further down, and it happens even if prefixes are turned off.
        if (cyclingMenu && index >= n && InteractionMenuOn()) {
            const MatchingInvInteractionData& data = GetMatchingInvInteractionData(false);
            const int invIndex = data.GetInvInteractionIndex(index - n);
            const RuntimeInventory* inventory = KickStarter::runtimeInventory();
            if (invIndex >= 0 && invIndex < static_cast<int>(invButtons.size()) && inventory) {
                const Button& b = invButtons[static_cast<size_t>(invIndex)];
                if (RuntimeInventory::Stack carried = inventory->GetInstance(b.invID)) {
                    carried->selectItemMode = b.selectItemMode;
                }
            }
        }
        if (cursors->addHotspotPrefix) {
            switch (method) {
                case QV_InteractionMethod::ContextSensitive:
                    if (provideUseInteraction && !item) {
                        if (const Button* first = GetFirstUseButton()) {
                            prefix = IconLabel(first->iconID, languageNumber);
                        }
                    }
                    break;
                case QV_InteractionMethod::ChooseInteractionThenHotspot:
                case QV_InteractionMethod::CustomScript:
                    prefix = IconLabel(icon, languageNumber);
                    break;
                case QV_InteractionMethod::ChooseHotspotThenInteraction:
                    if (!cyclingMenu) {
                        prefix = IconLabel(icon, languageNumber);
                    } else if (index < 0 || !InteractionMenuOn()) {
                        // With the cycling menu closed no interaction has been picked, so only a
                        // single interaction has an icon that can be named in advance.
                        if (IsSingleInteraction() && provideUseInteraction && !item) {
                            if (const Button* first = GetFirstUseButton()) {
                                prefix = IconLabel(first->iconID, languageNumber);
                            }
                        }
                    } else if (index < n) {
                        prefix = IconLabel(useButtons[static_cast<size_t>(index)].iconID,
                                           languageNumber);
                    } else {
                        // The index runs past the use buttons, so n is taken off to get the
                        // position among the matches, and that position gives the slot in
                        // invButtons.
                        const int invIndex =
                            GetMatchingInvInteractionData(false).GetInvInteractionIndex(index - n);
                        const RuntimeInventory* inventory = KickStarter::runtimeInventory();
                        if (invIndex >= 0 && invIndex < static_cast<int>(invButtons.size()) &&
                            inventory) {
                            if (RuntimeInventory::Stack carried = inventory->GetInstance(
                                    invButtons[static_cast<size_t>(invIndex)].invID)) {
                                prefix = carried->GetHotspotPrefixLabel(languageNumber, true);
                            }
                        }
                    }
                    break;
            }
        }
    }

    // In context-sensitive mode an enabled use button stands for a click that does something other
    // than walk, so it rules out the walk prefix.
    const bool contextWithUse =
        method == QV_InteractionMethod::ContextSensitive && GetFirstUseButton() != nullptr;
    // The walk prefix applies only if the caller named no cursor and none was found, no item is
    // selected and no interaction menu is open. It replaces whatever prefix was built above.
    if (cursorID < 0 && icon == -1 && !item && cursors->addWalkPrefix && !InteractionMenuOn() &&
        !contextWithUse) {
        prefix =
            TranslatedText(cursors->walkPrefix.label, cursors->walkPrefix.lineID, languageNumber);
    }
    return prefix;
}

// ---- Positions and icons ----

engine::Vector3 Hotspot::CentreOf(bool useCentrePoint, bool relative) const {
    engine::Vector3 position = transform()->position();
    // The centre point wins when it is allowed and set, then the 3D collider, then the 2D one, and
    // the object's own position is the last resort.
    if (useCentrePoint && centrePoint) {
        position = centrePoint->position();
    } else if (const engine::Collider* c = _collider.get()) {
        position = c->bounds().center;
    } else if (const engine::Collider2D* c2 = _collider2D.get()) {
        position = c2->bounds().center;
    }
    return relative ? position - transform()->position() : position;
}

engine::Vector3 Hotspot::GetIconPosition(bool relative) const {
    // The centre point serves both icon and facing unless it is reserved for one of them.
    // FacingPositionOnly makes the icon ignore it, and IconPositionOnly does the same for
    // GetFacingPosition.
    return CentreOf(centrePointOverrides != CentrePointOverrides::FacingPositionOnly, relative);
}

engine::Vector3 Hotspot::GetFacingPosition(bool relative) const {
    return CentreOf(centrePointOverrides != CentrePointOverrides::IconPositionOnly, relative);
}

engine::Vector2 Hotspot::GetIconScreenPosition() const {
    MainCamera* camera = KickStarter::mainCamera();
    engine::Camera* engineCamera = camera ? camera->Camera() : engine::Camera::main();
    const engine::Vector3 world = GetIconPosition(false);
    // With no camera to project through, the world X and Y are returned as they are.
    if (!engineCamera) return {world.x, world.y};
    const engine::Vector3 screen = engineCamera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

CursorIcon* Hotspot::GetMainIcon() {
    // The icon is kept once found. A failed lookup is not remembered, so the next call tries
    // again.
    if (mainIcon) return mainIcon.get();
    CursorManager* cursors = KickStarter::cursorManager();
    if (!cursors) return nullptr;
    int iconID = -1;
    // The order of preference is the single use button, then the look button, then the first
    // enabled button in the list. The list comes last, so an enabled look button with an icon goes
    // before it.
    if (provideUseInteraction && useButton.iconID >= 0 && !useButton.isDisabled) {
        iconID = useButton.iconID;
    } else if (provideLookInteraction && lookButton.iconID >= 0 && !lookButton.isDisabled) {
        iconID = lookButton.iconID;
    } else if (provideUseInteraction) {
        if (const Button* first = GetFirstUseButton()) iconID = first->iconID;
    }
    const CursorIcon* icon = cursors->GetCursorIconFromID(iconID);
    if (!icon) return nullptr;
    mainIcon = std::make_unique<CursorIcon>();
    // The hotspot owns its copy, so what drawing does to the icon stays off the one the cursor
    // manager holds.
    mainIcon->Copy(*icon, true);
    return mainIcon.get();
}

void Hotspot::UpdateIcon() {
    // Called for its side effect on iconAlpha; the returned flag is not needed here.
    CanDisplayHotspotIcon();
}

// Runs the checks in turn and sets iconAlpha on the way. A result of true means that no check
// ruled the icon out, not that it can be seen: under the Never setting it returns true with an
// alpha of 0.
bool Hotspot::CanDisplayHotspotIcon() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) return false;
    if (OnLayer(settings->deactivatedLayer)) {
        iconAlpha = 0.0f;
        return false;
    }
    MainCamera* mainCamera = KickStarter::mainCamera();
    engine::Camera* camera = mainCamera ? mainCamera->Camera() : nullptr;
    if (!camera) return false;
    const engine::Vector3 iconPosition = GetIconPosition(false);
    const engine::Vector3 forward = camera->transform()->forward();
    const engine::Vector3 toHotspot = iconPosition - camera->transform()->position();
    const float lengths = glm::length(forward) * glm::length(toHotspot);
    // An icon right at the camera's position gives a vector of no length and so no angle; the test
    // is skipped to avoid dividing by zero.
    if (lengths >= 1e-15f) {
        const float cosine = std::clamp(glm::dot(forward, toHotspot) / lengths, -1.0f, 1.0f);
        // More than 90 degrees from the view direction is behind the camera. With forward (0,0,1)
        // and an offset of (0,3,-4) the cosine is -0.8, about 143 degrees, and the icon is hidden.
        if (std::acos(cosine) > glm::radians(90.0f)) {
            iconAlpha = 0.0f;
            return false;
        }
    }
    if (settings->cameraPerspective != CameraPerspective::TwoD && settings->occludeIcons) {
        const engine::Vector3 origin = camera->transform()->position();
        const int layer = engine::LayerMask::NameToLayer(settings->hotspotLayer);
        const engine::Ray ray{origin, glm::normalize(toHotspot)};
        // The mask has one bit set, so layer 8 gives 256, and a layer name that is not known gives
        // an empty mask. Only colliders on the hotspot layer are tested: another hotspot in front
        // hides the icon, while scenery on other layers does not.
        const auto hit = engine::Physics::Raycast(ray, settings->hotspotRaycastLength,
                                                  layer >= 0 ? (1 << layer) : 0);
        if (hit && hit->collider && hit->collider->gameObject() != gameObject()) {
            iconAlpha = 0.0f;
            return false;
        }
    }
    const StateHandler* handler = KickStarter::stateHandler();
    if (!handler || !handler->IsInGameplay()) {
        iconAlpha = 0.0f;
        return false;
    }
    if (InteractionMenuOn() && settings->hideIconUnderInteractionMenu) {
        // Fades out instead of vanishing, and returns true so that the icon goes on being drawn
        // while it fades.
        iconAlpha = iconAlphaLerp.Update(iconAlpha, 0.0f, 5.0f);
        return true;
    }
    switch (settings->hotspotIconDisplay) {
        case HotspotIconDisplay::ViaScriptOnly: {
            const float target = manuallyShowIcon ? 1.0f : 0.0f;
            // A speed of zero or less jumps straight to the target alpha; a positive one eases
            // towards it over successive calls.
            iconAlpha = manualShowIconSpeed <= 0.0f
                            ? target
                            : iconAlphaLerp.Update(iconAlpha, target, manualShowIconSpeed);
            break;
        }
        case HotspotIconDisplay::OnlyWhenHighlighting:
        case HotspotIconDisplay::OnlyWhenFlashing:
            // Without a Highlight there is no alpha to follow, so a warning is logged and
            // iconAlpha keeps its last value.
            if (!highlight) {
                QVDebug::LogWarning("Cannot display correct Hotspot Icon alpha on " +
                                        gameObject()->name +
                                        " because it has no associated Highlight object.",
                                    gameObject());
            } else if (settings->hotspotIconDisplay == HotspotIconDisplay::OnlyWhenHighlighting) {
                iconAlpha = highlight->GetHighlightAlpha();
            } else {
                iconAlpha = highlight->GetFlashAlpha(iconAlpha);
            }
            break;
        case HotspotIconDisplay::Always:
            iconAlpha = 1.0f;
            break;
        case HotspotIconDisplay::Never:
            iconAlpha = 0.0f;
            break;
    }
    return true;
}

// Only stores the wish. CanDisplayHotspotIcon reads both values, and only when the icon display
// setting is ViaScriptOnly.
void Hotspot::SetIconVisibility(bool show, float speed) {
    manuallyShowIcon = show;
    manualShowIconSpeed = speed;
}

// Picks the hotspot's own texture icon or the interaction's cursor icon, as the settings say. An
// icon that is not valid becomes null, so DrawHotspotIcon needs just one test.
CursorIconBase* Hotspot::ChosenIcon() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) return nullptr;
    if (settings->hotspotIcon == HotspotIcon::Texture) {
        return hotspotIcon.IsValid() ? &hotspotIcon : nullptr;
    }
    CursorIcon* icon = GetMainIcon();
    return icon && icon->IsValid() ? icon : nullptr;
}

void Hotspot::DrawHotspotIcon(bool inWorldSpace) {
    if (iconAlpha <= 0.0f) {
        // The sprite object is kept and made transparent, ready for the next time the icon shows.
        // Returning without this would leave it on screen at its last alpha.
        if (inWorldSpace && iconRenderer) {
            engine::Color color = iconRenderer->color;
            color.a = iconAlpha;
            iconRenderer->color = color;
        }
        return;
    }
    MainCamera* camera = KickStarter::mainCamera();
    const engine::Vector2 screen = GetIconScreenPosition();
    if (camera && !camera->IsPointInCamera(screen)) return;
    CursorIconBase* icon = ChosenIcon();
    if (!icon) return;
    if (!inWorldSpace) {
        // Drawing has moved from the world to the GUI, so the sprite is removed; otherwise both
        // would be seen. The reference is cleared so that a return to world space builds a new
        // one.
        if (iconRenderer) {
            if (engine::Host* host = engine::Host::Current())
                host->Destroy(iconRenderer->gameObject());
            iconRenderer = nullptr;
        }
        const engine::Color before = engine::GUI::color();
        engine::Color tint = before;
        // Only the alpha is replaced, so a tint already set on the GUI still colours the icon. The
        // old colour is put back for whatever is drawn next.
        tint.a = iconAlpha;
        engine::GUI::color(tint);
        const PlayerMenus* menus = KickStarter::playerMenus();
        icon->Draw(screen, !(menus && menus->isMouseOverInteractionMenu));
        engine::GUI::color(before);
        return;
    }
    // The sprite object is made on the first world-space draw and then reused, so its name, scale
    // and sorting values are read at that moment only. Changing them later has no effect until the
    // object is built again.
    if (!iconRenderer) {
        const SettingsManager* settings = KickStarter::settingsManager();
        engine::Host* host = engine::Host::Current();
        if (!host) return;
        engine::GameObject* object = host->CreateGameObject(ToString() + " - icon");
        iconRenderer = object->AddComponent<engine::SpriteRenderer>();
        // An icon size of 0.04 in the settings gives a scale of 1.
        const float size = settings ? settings->hotspotIconSize * 25.0f : 1.0f;
        object->transform()->localScale(engine::Vector3(size));
        if (!iconSortingLayer.empty()) iconRenderer->sortingLayerName = iconSortingLayer;
        iconRenderer->sortingOrder = iconSortingOrder;
    }
    // Fetched on every draw, since an animated icon may have moved on to another frame.
    iconRenderer->sprite = icon->GetAnimatedSprite(true);
    engine::Transform* t = iconRenderer->transform();
    t->position(GetIconPosition(false));
    if (camera && camera->Transform()) {
        // Takes over the camera's own forward and up directions, so the sprite lies parallel to
        // the view plane wherever it is on screen, instead of turning towards the camera's
        // position.
        t->rotation(glm::quatLookAtLH(camera->Transform()->forward(), camera->Transform()->up()));
    }
    engine::Color color = iconRenderer->color;
    color.a = iconAlpha;
    iconRenderer->color = color;
}

// ---- Menus ----

void Hotspot::ShowInteractionMenus() {
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->EnableInteractionMenus(this);
}

void Hotspot::ShowInteractionMenu(Menu* menu, bool includeInventory) {
    if (!menu) return;
    // The menu is matched to this hotspot before it is turned on, so it does not open with what it
    // held for another one.
    menu->MatchInteractions(this, includeInventory);
    menu->TurnOn();
}

engine::MessageTable Hotspot::GetMessageTable() const {
    // Lists the methods that can be reached as messages. The array is static so that its storage
    // outlives the call, whether or not the returned table copies it.
    static const engine::MessageHandler kHandlers[] = {QV_MESSAGE(Hotspot, TurnOn),
                                                       QV_MESSAGE(Hotspot, TurnOff)};
    return kHandlers;
}

}  // namespace QV
