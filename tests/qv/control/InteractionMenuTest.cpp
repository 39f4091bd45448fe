// Interaction menus: a click on a hotspot opens the menu for it, the icons follow the
// hotspot's use buttons, and a click on an icon runs the matching interaction (or, by the
// interaction method, selects the cursor or warns).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qv/actionlists/ActionList.h"
#include "qv/control/PlayerCursor.h"
#include "qv/core/EventManager.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvInteraction.h"
#include "qv/inventory/InvItem.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/menus/elements/MenuInteraction.h"
#include "qv/settings/SettingsManager.h"
#include "tests/qv/control/InteractionFixture.h"

namespace QV {
namespace {

// Three cursor icons; the lamp uses Use and Look, and its Talk button is disabled. Its lists
// run in the background, so that the game stays in gameplay while they run.
constexpr const char* kCursors = R"(, "addHotspotPrefix": true, "cursorIcons": [
    {"id": 0, "label": "Use"}, {"id": 1, "label": "Look at"}, {"id": 2, "label": "Talk to"}])";

// The body of a JSON list, without brackets, as Start expects. The ids 41 and 42 tie the first two
// buttons to the lists declared after the lamp; the disabled button has no list.
constexpr const char* kLamp = R"({"name": "Lamp", "position": [5, 2, 0], "components": [
        {"type": "BoxCollider2D", "isTrigger": true},
        {"type": "Hotspot", "provideUseInteraction": true, "canBeLowerCase": true, "useButtons": [
            {"iconID": 0, "interaction": {"object": 41, "component": "Interaction"}},
            {"iconID": 1, "interaction": {"object": 42, "component": "Interaction"}},
            {"iconID": 2, "isDisabled": true}]}]},
    {"name": "LampUse", "id": 41, "components": [{"type": "Interaction", "actionListType": "RunInBackground", "actions": [{"type": "ActionComment"}]}]},
    {"name": "LampLook", "id": 42, "components": [{"type": "Interaction", "actionListType": "RunInBackground", "actions": [{"type": "ActionComment"}]}]})";

// Two fixed icons (Use, Talk) and a list of two slots.
constexpr const char* kMenus = R"(, "menus": [{"type": "Menu", "id": 1, "title": "Verbs",
    "appearType": "OnInteraction", "orientation": "Horizontal", "elements": [
        {"type": "MenuInteraction", "ID": 0, "title": "Use", "iconID": 0, "slotSize": [10, 10]},
        {"type": "MenuInteraction", "ID": 1, "title": "Talk", "iconID": 2, "slotSize": [10, 10]},
        {"type": "MenuInteraction", "ID": 2, "title": "List", "fixedIcon": false, "maxSlots": 2,
         "slotSize": [10, 10]}]}])";

// Opens a scene with the lamp and the Verbs menu, then records the icon id of each hotspot
// interaction and the name of each list that begins.
class InteractionMenus : public qvtest::InteractionFixture {
protected:
    // The manager fields must be set before Start, which writes them to files and loads the game.
    // The menu, its elements and the lamp exist only after that, so they are looked up last. An
    // assertion that fails in here ends this helper but not the test that called it.
    void StartMenus(const std::string& settings = "") {
        cursorManagerFields = kCursors;
        menuManagerFields = kMenus;
        Start(kLamp, R"(, "interactionMethod": "ChooseHotspotThenInteraction")" + settings);
        menu = QV::KickStarter::playerMenus()->GetMenuWithName("Verbs");
        ASSERT_NE(menu, nullptr);
        use = Element("Use");
        talk = Element("Talk");
        list = Element("List");
        lamp = HotspotNamed("Lamp");
        interact_ = EventManager::OnHotspotInteract.Subscribe(
            [this](Hotspot*, Button* b) { interacted.push_back(b ? b->iconID : -1); });
        begin_ = EventManager::OnBeginActionList.Subscribe(
            [this](ActionList* l, ActionListAsset*, int, bool) {
                if (l) ran.push_back(l->gameObject()->name);
            });
    }
    MenuInteraction* Element(const std::string& title) {
        // Gives null if there is no such title or if the element is of another type.
        return dynamic_cast<MenuInteraction*>(menu->GetElementWithName(title));
    }
    // The pointer on a slot of the menu (menus measure from the top of the 100-pixel screen).
    engine::Vector2 OnSlot(const MenuElement* element, int slot) const {
        const engine::Vector2 centre = menu->GetSlotCentre(element, slot);
        // Screen pixels count from the bottom, so y is flipped: a slot centre 30 pixels from the
        // top is at pointer height 70.
        return {centre.x, 100.0f - centre.y};
    }
    // Moves there, taps, then waits out the double-click window so that the next tap is single.
    void TapAndWait(engine::Vector2 at) {
        // The pointer spends one frame over its target before the press, so the hotspot or slot is
        // already under it when the click is read.
        pointer = at;
        game.Step();
        Tap(at);
        pointer = at;
        game.Step(20);
    }
    // Clicks the lamp and checks both that the menu is open and that it belongs to this hotspot.
    // The tests start from here when the menu has to be opened by a real click.
    void OpenForLamp() {
        TapAndWait(Pixel(5, 2));
        ASSERT_TRUE(menu->IsOn());
        ASSERT_EQ(menu->forHotspot.get(), lamp);
    }

    // Plain pointers into the loaded game, valid while it stays open. The fixture does not own
    // them.
    Menu* menu = nullptr;
    MenuInteraction* use = nullptr;
    MenuInteraction* talk = nullptr;
    MenuInteraction* list = nullptr;
    Hotspot* lamp = nullptr;
    std::vector<int> interacted;
    std::vector<std::string> ran;
    engine::ScopedConnection interact_, begin_;
};

TEST_F(InteractionMenus, AClickOnAHotspotOpensItsIconsAndAClickOnAnIconRunsIt) {
    StartMenus();
    EXPECT_FALSE(menu->IsOn());
    OpenForLamp();
    // The fixed icons are matched by icon id: Use has 0, which the lamp offers, and Talk has 2,
    // whose button is disabled.
    EXPECT_TRUE(use->IsVisible());
    EXPECT_FALSE(talk->IsVisible()) << "the hotspot's Talk button is disabled";
    EXPECT_EQ(list->iconIDs, (std::vector<int>{0, 1})) << "only the icons the hotspot offers";
    EXPECT_EQ(list->labels, (std::vector<std::string>{"Use", "Look at"}));
    EXPECT_EQ(list->GetNumSlots(), 2);
    EXPECT_TRUE(ran.empty());

    // Slot 1 of the list holds icon 1, "Look at", whose button runs LampLook.
    TapAndWait(OnSlot(list, 1));
    EXPECT_EQ(interacted, (std::vector<int>{1}));
    EXPECT_EQ(ran, (std::vector<std::string>{"LampLook"}));
    EXPECT_FALSE(menu->IsEnabled()) << "interaction menus close once an icon is used";

    OpenForLamp();
    // The same lamp is used through the fixed icon this time. The record still holds the first
    // run, so the list grows from one name to two.
    TapAndWait(OnSlot(use, 0));
    EXPECT_EQ(ran, (std::vector<std::string>{"LampLook", "LampUse"}));
}

TEST_F(InteractionMenus, AnIconClickFollowsTheInteractionMethod) {
    StartMenus();
    SettingsManager* settings = KickStarter::settingsManager();
    // The first four fields are the setup and the last two the outcome: whether the lamp's list
    // runs and whether the menu is still on afterwards.
    struct Row {
        QV_InteractionMethod method;
        SelectInteractions select;
        bool canvasIgnoringClicks;
        bool alwaysClose;
        bool runs;
        bool staysOn;
    };
    // With ClickingMenu the icon runs, and alwaysClose decides whether the menu stays. In the
    // cycling mode a click on the icon does nothing, unless the menu is a canvas that ignores
    // mouse clicks, in which case it runs and closes. With CustomScript the click neither runs the
    // list nor closes the menu.
    const Row rows[] = {
        {QV_InteractionMethod::ChooseHotspotThenInteraction, SelectInteractions::ClickingMenu,
         false, true, true, false},
        {QV_InteractionMethod::ChooseHotspotThenInteraction, SelectInteractions::ClickingMenu,
         false, false, true, true},
        {QV_InteractionMethod::ChooseHotspotThenInteraction,
         SelectInteractions::CyclingMenuAndClickingHotspot, false, true, false, true},
        {QV_InteractionMethod::ChooseHotspotThenInteraction,
         SelectInteractions::CyclingMenuAndClickingHotspot, true, true, true, false},
        {QV_InteractionMethod::CustomScript, SelectInteractions::ClickingMenu, false, true, false,
         true},
    };
    for (const Row& row : rows) {
        // Settings are changed on the live manager, so one loaded game serves all the rows.
        settings->interactionMethod = row.method;
        settings->selectInteractions = row.select;
        settings->alwaysCloseInteractionMenus = row.alwaysClose;
        // Opened by a direct call, because a click on the lamp would itself depend on the method
        // being tested.
        lamp->ShowInteractionMenu(menu, false);
        ASSERT_TRUE(menu->IsOn());
        menu->menuSource =
            row.canvasIgnoringClicks ? MenuSource::EngineUiPrefab : MenuSource::Quelvane;
        menu->ignoreMouseClicks = row.canvasIgnoringClicks;
        ran.clear();
        interaction->ClickInteractionIcon(menu, 1);
        // Read before the menu is put back and forced off below, which would hide the result.
        const bool on = menu->IsEnabled();
        menu->menuSource = MenuSource::Quelvane;
        menu->ignoreMouseClicks = false;
        EXPECT_EQ(!ran.empty(), row.runs)
            << static_cast<int>(row.select) << row.canvasIgnoringClicks;
        EXPECT_EQ(on, row.staysOn) << static_cast<int>(row.select) << row.alwaysClose;
        // Rows that leave the menu on would otherwise pass their open menu to the next one.
        menu->ForceOff(true);
        game.Step(20);
    }

    // These two methods do not use the menu's hotspot: in one the icon is taken as the cursor, in
    // the other the click is refused with a warning.
    settings->interactionMethod = QV_InteractionMethod::ChooseInteractionThenHotspot;
    interaction->ClickInteractionIcon(menu, 2);
    EXPECT_EQ(KickStarter::playerCursor()->GetSelectedCursorID(), 2)
        << "the icon becomes the cursor";
    settings->interactionMethod = QV_InteractionMethod::ContextSensitive;
    interaction->ClickInteractionIcon(menu, 2);
    EXPECT_EQ(
        LogCount(engine::LogType::Warning,
                 "This element is not compatible with the Context-Sensitive interaction method."),
        1);
}

TEST_F(InteractionMenus, ListsScrollAndOnlySingleClicksCountInFrameworkMenus) {
    StartMenus(R"(, "autoHideInteractionIcons": false)");
    // Hiding is off, so the list holds three icons, including the disabled Talk, over two slots.
    // It can therefore scroll by exactly one step.
    lamp->ShowInteractionMenu(menu, false);
    EXPECT_EQ(list->iconIDs, (std::vector<int>{0, 1, 2})) << "every cursor icon when none hide";
    EXPECT_EQ(list->GetNumSlots(), 2);
    EXPECT_EQ(list->GetIconIDAtSlot(3), -1) << "beyond the list";
    EXPECT_TRUE(list->CanBeShifted(QV_ShiftInventory::ShiftNext));
    EXPECT_FALSE(list->CanBeShifted(QV_ShiftInventory::ShiftPrevious));
    // With the offset at 1, slot 1 shows the third icon, id 2, and slot 2 would need a fourth one,
    // which gives -1.
    list->Shift(QV_ShiftInventory::ShiftNext, 1);
    EXPECT_EQ(list->GetIconIDAtSlot(1), 2);
    EXPECT_EQ(list->GetIconIDAtSlot(2), -1);
    EXPECT_EQ(list->GetLabel(1, 0), "Talk to");
    EXPECT_FALSE(list->CanBeShifted(QV_ShiftInventory::ShiftNext));
    EXPECT_FALSE(use->CanBeShifted(QV_ShiftInventory::ShiftNext)) << "a fixed icon never scrolls";
    EXPECT_EQ(use->MaxSlotsForOffset(), 0);

    EXPECT_FALSE(list->ProcessClick(menu, 0, MouseState::DoubleClick));
    EXPECT_TRUE(ran.empty());
    // The same click is sent again with only the menu's source changed, so the source alone
    // decides whether a double click counts.
    menu->menuSource = MenuSource::EngineUiPrefab;
    EXPECT_TRUE(list->ProcessClick(menu, 0, MouseState::DoubleClick)) << "canvases pass any click";
    menu->menuSource = MenuSource::Quelvane;
    // The list is still scrolled by one, so slot 0 stood for icon 1. The single entry also shows
    // that the refused double click used nothing.
    EXPECT_EQ(interacted, (std::vector<int>{1}));

    lamp->ShowInteractionMenu(menu, false);
    KickStarter::settingsManager()->selectInteractions =
        SelectInteractions::CyclingMenuAndClickingHotspot;
    interaction->SetActiveHotspot(lamp);
    // Index 1 is the lamp's second use button, which has icon 1. With the offset set back to 0,
    // that icon is in slot 1.
    interaction->interactionIndex = 1;
    list->offset = 0;
    EXPECT_FALSE(list->IsActiveInCyclingMode(menu, 0));
    EXPECT_TRUE(list->IsActiveInCyclingMode(menu, 1)) << "the slot of the icon cycled to";
}

TEST_F(InteractionMenus, IconsOfferTheHotspotLabelAndFollowTheContextMatches) {
    StartMenus();
    lamp->ShowInteractionMenu(menu, false);
    // The verb comes from the cursor icon's label. The lamp's name follows it in lower case,
    // because canBeLowerCase is set and a prefix now stands before it.
    EXPECT_EQ(use->GetHotspotLabelOverride(0, 0), "Use lamp");
    EXPECT_EQ(list->GetHotspotLabelOverride(1, 0), "Look at lamp");
    KickStarter::cursorManager()->addHotspotPrefix = false;
    // With prefixes off, the icon offers no label of its own.
    EXPECT_EQ(use->GetHotspotLabelOverride(0, 0), "");
    KickStarter::cursorManager()->addHotspotPrefix = true;
    KickStarter::settingsManager()->interactionMethod =
        QV_InteractionMethod::ChooseInteractionThenHotspot;
    KickStarter::settingsManager()->showHoverInteractionInHotspotLabel = true;
    EXPECT_EQ(use->GetHotspotLabelOverride(0, 0), "Use") << "the icon alone, with no cursor chosen";

    // Everything is hidden first, so that what shows after each match below is due to that match.
    menu->HideInteractions();
    EXPECT_FALSE(use->IsVisible());
    EXPECT_FALSE(use->isClickable);
    menu->MatchUseInteraction(&lamp->useButtons[2]);
    EXPECT_FALSE(talk->IsVisible()) << "a disabled button shows nothing";
    menu->MatchUseInteraction(&lamp->useButtons[0]);
    EXPECT_TRUE(use->IsVisible());
    // The look icon is whichever id the cursor manager names. Set to 2, it makes the element
    // titled Talk the one shown for examining.
    KickStarter::cursorManager()->lookCursor_ID = 2;
    menu->MatchLookInteraction();
    EXPECT_TRUE(talk->IsVisible());
}

TEST_F(InteractionMenus, AnItemsMenuShowsItsInteractionsAndUsesTheItem) {
    StartMenus();
    // The stack below is built from a pointer to this local. Being declared first, the item is
    // destroyed last and outlives the test's own handle on the stack.
    InvItem torch;
    torch.id = 3;
    torch.label = "Torch";
    CursorIcon talkIcon;
    talkIcon.id = 2;
    // Talk, icon 2, is the item's single interaction, so of the two fixed icons just the one that
    // stayed hidden for the lamp shows here.
    torch.interactions = {InvInteraction(talkIcon, {})};
    auto stack = std::make_shared<InvInstance>(&torch, 1);
    ASSERT_TRUE(InvInstance::IsValid(stack));
    std::vector<int> used;
    engine::ScopedConnection use_ = EventManager::OnInventoryInteract_Alt.Subscribe(
        [&](InvInstance*, int iconID) { used.push_back(iconID); });

    // The icons are matched to the item before the menu is turned on, in place of the hotspot that
    // the other tests open it for.
    menu->MatchInteractions(stack, false);
    menu->TurnOn();
    EXPECT_FALSE(use->IsVisible());
    EXPECT_TRUE(talk->IsVisible());
    EXPECT_EQ(list->iconIDs, (std::vector<int>{2}));
    EXPECT_EQ(talk->GetHotspotLabelOverride(0, 0), "Talk to Torch");
    // The click is reported through the inventory event with the icon's id, while the hotspot
    // record stays empty.
    interaction->ClickInteractionIcon(menu, 2);
    EXPECT_EQ(used, (std::vector<int>{2}));
    EXPECT_TRUE(interacted.empty()) << "no hotspot is involved";
}

}  // namespace
}  // namespace QV
