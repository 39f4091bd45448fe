// Tapping a hotspot: which hotspot is under the pointer, which button a click picks by the
// interaction method, the walk there and the run of its interaction; and what the cursor
// offers over it.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture2D.h"
#include "qv/actionlists/ActionList.h"
#include "qv/control/PlayerCursor.h"
#include "qv/core/EventManager.h"
#include "tests/qv/control/InteractionFixture.h"

namespace QV {
namespace {

// A hotspot object with a 1 x 1 box at (x, y), its use button (icon 0, the given player action
// and extra button fields) and an examine button, each running its own list.
std::string HotspotObject(const std::string& name, int id, float x, float y,
                          const std::string& useAction = "DoNothing",
                          const std::string& useExtra = "", const std::string& hotspotExtra = "") {
    // Doubled braces come out of fmt::format as single ones, and the numbered slots let one value
    // appear several times. The object takes four ids: the lamp with id 30 also uses 31 for its
    // marker, 32 for the use list and 33 for the look list, so ids in one scene must lie at least
    // four apart. The marker stands two units below the hotspot: (5, 2) gives (5, 0). Both extra
    // strings are pasted in after an existing field, so a non-empty one must start with a comma.
    return fmt::format(R"({{"name": "{0}", "id": {1}, "position": [{2}, {3}, 0], "components": [
        {{"type": "BoxCollider2D", "isTrigger": true}},
        {{"type": "Hotspot", "walkToMarker": {{"object": {4}, "component": "Marker"}},
          "provideUseInteraction": true, "useButtons": [{{"iconID": 0, "playerAction": "{5}",
          "interaction": {{"object": {6}, "component": "Interaction"}}{7}}}],
          "provideLookInteraction": true, "lookButton": {{"interaction": {{"object": {8}, "component": "Interaction"}}}}{9}}}]}},
        {{"name": "{0}Marker", "id": {4}, "position": [{2}, {10}, 0], "components": [{{"type": "Marker"}}]}},
        {{"name": "{0}Use", "id": {6}, "components": [{{"type": "Interaction", "actions": [{{"type": "ActionComment"}}]}}]}},
        {{"name": "{0}Look", "id": {8}, "components": [{{"type": "Interaction", "actions": [{{"type": "ActionComment"}}]}}]}})",
                       name, id, x, y, id + 1, useAction, id + 2, useExtra, id + 3, hotspotExtra,
                       y - 2.0f);
}

// A scene script with one named handler.
class ScriptTarget : public engine::Behaviour {
public:
    // Public, so that a test can tell a handler that ran from a name that was refused.
    int opened = 0;
    void Open() { ++opened; }
    QV_MESSAGES(ScriptTarget, QV_MESSAGE(ScriptTarget, Open))
    template <class V>
    void Reflect(V& v) {
        // The counter is left out of the reflected fields, so scene JSON does not set it and a new
        // component starts at 0.
        QV_BASE(engine::Behaviour);
    }
};

// Turns the events of a hotspot click into plain values that a test can compare: who was used and
// by which button, how often a walk arrived, and which lists began. Nothing is recorded until
// Watch is called.
class HotspotClicks : public qvtest::InteractionFixture {
protected:
    void SetUp() override {
        InteractionFixture::SetUp();
        // SetUp runs before each test, but a function-local static is initialised once per
        // process, so the type is registered a single time. This has to come before Start, whose
        // scene may name ScriptTarget as a component type.
        static const bool once = [] {
            engine::TypeRegistry::Register<ScriptTarget>("ScriptTarget");
            return true;
        }();
        (void)once;
    }
    // Call it after Start and before the first tap. Events sent earlier, such as those of loading
    // the scene, are then left out of the records.
    void Watch() {
        interact_ = EventManager::OnHotspotInteract.Subscribe([this](Hotspot* h, Button* b) {
            // The button is recognised by its address: the hotspot's own lookButton gives
            // "Lamp:look", and anything else gives "Lamp:use".
            interacted.push_back(h->ToString() + ":" + (b == &h->lookButton ? "look" : "use"));
        });
        reach_ = EventManager::OnHotspotReach.Subscribe([this](Hotspot*, Button*) { ++reached; });
        begin_ = EventManager::OnBeginActionList.Subscribe(
            [this](ActionList* list, ActionListAsset*, int, bool) {
                // A list can begin with a null first argument, which is skipped. The recorded name
                // is that of the object holding the list, such as "LampUse", which is how a test
                // knows which button's list ran.
                if (list) ran.push_back(list->gameObject()->name);
            });
    }
    std::vector<std::string> interacted;
    std::vector<std::string> ran;
    int reached = 0;
    // Members are destroyed in reverse order, so the connections go before the vectors and the
    // counter that their callbacks write to.
    engine::ScopedConnection interact_, reach_, begin_;
};

TEST_F(HotspotClicks, ContextSensitiveClicksPickTheUseOrExamineButton) {
    struct Case {
        const char* name;
        int mouseButton;
        const char* expected;
    };
    const Case cases[] = {
        {"left click uses", 0, "Lamp:use"},
        {"right click examines", 1, "Lamp:look"},
    };
    Start(HotspotObject("Lamp", 30, 5, 2));
    Watch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The size check below is about this row's tap alone, so the entry of the row before must
        // go.
        interacted.clear();
        Tap(Pixel(5, 2), c.mouseButton);
        // Twenty frames outlast both the click window and the double-click window, so the next
        // row's tap is read as a fresh single click.
        game.Step(20);
        ASSERT_EQ(interacted.size(), 1u);
        EXPECT_EQ(interacted[0], c.expected);
    }
    interacted.clear();
    // The lamp's box covers x 4.5 to 5.5 and y 1.5 to 2.5, so (-5, -2) is far outside it.
    Tap(Pixel(-5, -2));
    EXPECT_TRUE(interacted.empty()) << "a click off the hotspot uses nothing";
}

// The cursor icon still shows the hotspot tapped before when the floor is tapped: the tap is
// judged by what lies under the pointer on its own frame. With the mouse and with touch.
class FloorAfterHotspot : public HotspotClicks, public testing::WithParamInterface<bool> {};

TEST_P(FloorAfterHotspot, AFloorTapAfterAHotspotTapWalks) {
    const bool touch = GetParam();
    Start(HotspotObject("Lamp", 30, 5, 2), touch ? R"(, "inputMethod": "TouchScreen")" : "");
    Watch();
    // The hooks below hold references to these locals, so the locals must live as long as frames
    // are being stepped in this test.
    int touches = 0;
    int walks = 0;
    engine::ScopedConnection clicks = EventManager::OnPointAndClick.Subscribe(
        [&walks](const std::vector<engine::Vector3>&, bool) { ++walks; });
    input->InputTouchCountDelegate = [&touches] { return touches; };
    // The phase can stay at Began because the finger is down for a single frame per tap. With a
    // count of 0 there is no touch for it to describe.
    input->InputGetTouchPhaseDelegate = [](int) { return engine::TouchPhase::Began; };
    input->InputTouchPositionDelegate = [this](int) { return pointer; };
    // Gives both inputs the same shape: one frame pressed, one frame released. The touch branch
    // sets the position before the count, so the frame that sees the finger also sees where it is.
    auto tap = [&](engine::Vector2 at) {
        if (!touch) return Tap(at);
        pointer = at;
        touches = 1;
        game.Step();
        touches = 0;
        game.Step();
    };
    tap(Pixel(5, 2));
    // The premise of the test: the lamp really was picked by the first tap. Without it, the floor
    // tap would prove nothing about a hotspot left over from before.
    ASSERT_EQ(interaction->GetActiveHotspot(), HotspotNamed("Lamp"));
    // Leaves 270 frames, 4.5 seconds at 1/60 s each, between the two taps, so that the floor tap
    // is not read together with the first one.
    game.Step(270);
    tap(Pixel(-5, -2));
    // Counted straight after the tap, before the long wait, so the walk must come from the tap's
    // own two frames.
    EXPECT_EQ(walks, 1);
    game.Step(600);
    // The lamp's button does not move the player, so he starts from the origin and has about 5.4
    // units to cover. The tolerance of 0.3 allows for stopping slightly short of the exact point.
    EXPECT_LT(glm::length(PlayerPosition() - engine::Vector3(-5, -2, 0)), 0.3f);
}

// testing::Bool() supplies false and then true, which run the test with the mouse and with touch.
INSTANTIATE_TEST_SUITE_P(Inputs, FloorAfterHotspot, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             // The suffix names the input in the test report in place of a bare
                             // index. It must be unique and made of letters and digits, as
                             // GoogleTest requires.
                             return std::string(info.param ? "Touch" : "Mouse");
                         });

TEST_F(HotspotClicks, ADoNothingButtonRunsTheSameFrame) {
    Start(HotspotObject("Lamp", 30, 5, 2));
    Watch();
    // Press steps one frame and leaves the button held, so whatever has been recorded by the next
    // line happened on the frame of the press itself.
    Press(Pixel(5, 2));
    EXPECT_EQ(reached, 0) << "no walk, so no arrival";
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0], "LampUse");
}

TEST_F(HotspotClicks, WalkToMarkerWalksThereThenRuns) {
    Start(HotspotObject("Lamp", 30, 5, 2, "WalkToMarker", R"(, "isBlocking": true)"));
    Watch();
    Press(Pixel(5, 2));
    // After one frame the walk has been set up but not finished: the hotspot is remembered as the
    // target, the cutscene flag is on and no arrival has been sent.
    EXPECT_EQ(interaction->GetHotspotMovingTo(), HotspotNamed("Lamp"));
    EXPECT_TRUE(interaction->inPreInteractionCutscene) << "a blocking button walks as a cutscene";
    EXPECT_EQ(reached, 0);
    game.Step(600);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(ran, std::vector<std::string>{"LampUse"});
    // The goal is the marker at (5, 0), two units below the lamp, not the lamp's own position at
    // (5, 2).
    EXPECT_LT(glm::length(PlayerPosition() - engine::Vector3(5, 0, 0)), 0.3f);
    EXPECT_FALSE(interaction->inPreInteractionCutscene);
}

TEST_F(HotspotClicks, WalkToWithoutItsOwnProximityStopsWithinTheDefaultReach) {
    // The extra field repeats walkToMarker with null after the one the helper wrote, so that the
    // hotspot has no marker and the walk aims at the hotspot itself.
    Start(HotspotObject("Far", 30, 8, 0, "WalkTo", "", R"(, "walkToMarker": null)"));
    Watch();
    Press(Pixel(8, 0));
    // Stays negative if the walk never arrives, so an unset value cannot pass for a real distance.
    float distanceAtReach = -1.0f;
    // Stepping one frame at a time lets the distance be read on the very frame of arrival. A
    // single long step could measure a later position. The limit of 600 frames keeps a walk that
    // never arrives from looping for ever.
    for (int i = 0; i < 600 && reached == 0; ++i) {
        game.Step();
        if (reached) distanceAtReach = glm::length(PlayerPosition() - engine::Vector3(8, 0, 0));
    }
    ASSERT_EQ(reached, 1) << "the interaction runs";
    // The player walks along y 0 from the origin towards x 8. A distance above 1.5 and up to 2.05
    // means he was between x 5.95 and 6.5 when the interaction began.
    EXPECT_LE(distanceAtReach, 2.05f) << "not from afar";
    EXPECT_GT(distanceAtReach, 1.5f) << "and not at the hotspot itself";
}

TEST_F(HotspotClicks, TurningAHotspotOffStopsTheWalkToIt) {
    Start(HotspotObject("Lamp", 30, 5, 2, "WalkToMarker"));
    Watch();
    Press(Pixel(5, 2));
    // Ten frames bring him part of the way along a five-unit walk, so the hotspot is turned off
    // while the walk is still going on.
    game.Step(10);
    HotspotNamed("Lamp")->TurnOff();
    // Checked with no frame in between: turning the hotspot off must drop the target at once, not
    // on a later update.
    EXPECT_EQ(interaction->GetHotspotMovingTo(), nullptr);
    // The same wait is enough for the whole walk in the marker test, so an arrival count of 0 here
    // means the walk was dropped, not that it was late.
    game.Step(600);
    EXPECT_EQ(reached, 0);
    EXPECT_TRUE(ran.empty());
    HotspotNamed("Lamp")->TurnOn();
    game.Step(10);
    EXPECT_EQ(reached, 0) << "turning it on does not restart the walk";
}

TEST_F(HotspotClicks, TouchTwiceSelectsFirstAndUsesOnTheSecondTap) {
    Start(HotspotObject("Lamp", 30, 5, 2) + ", " + HotspotObject("Jar", 40, -5, 2),
          R"(, "inputMethod": "TouchScreen", "touchScreenHotspotInput": "TouchTwice")");
    Watch();
    int touches = 0;
    input->InputTouchCountDelegate = [&] { return touches; };
    input->InputGetTouchPhaseDelegate = [&](int) { return engine::TouchPhase::Began; };
    input->InputTouchPositionDelegate = [&](int) { return pointer; };
    auto tap = [&](engine::Vector2 at) {
        pointer = at;
        touches = 1;
        game.Step();
        touches = 0;
        // The pause after lifting the finger is longer than the double-click window. The second
        // tap on the jar is therefore a single click of its own, and it is the earlier selection
        // that makes it a use.
        game.Step(30);
    };
    tap(Pixel(5, 2));
    EXPECT_EQ(interaction->GetActiveHotspot(), HotspotNamed("Lamp"));
    EXPECT_TRUE(interacted.empty()) << "the first tap only selects";
    tap(Pixel(-5, 2));
    EXPECT_EQ(interaction->GetActiveHotspot(), HotspotNamed("Jar"))
        << "another hotspot is selected";
    EXPECT_TRUE(interacted.empty());
    tap(Pixel(-5, 2));
    // The whole record is compared, so this also shows that the lamp, selected first, was not used
    // along the way.
    EXPECT_EQ(interacted, std::vector<std::string>{"Jar:use"});
}

TEST_F(HotspotClicks, OverlappingHotspotsGiveTheLowestWhenAsked) {
    // Two boxes over the point (0, 2): one lower, one earlier.
    Start(HotspotObject("Upper", 30, 0, 2.4f) + ", " + HotspotObject("Lower", 40, 0, 1.8f) + ", " +
              HotspotObject("Level", 50, 0.2f, 1.8f),
          R"(, "selectLowestOverlappingHotspot": true)");
    // The pointer only hovers. The point (0, 2) is inside the box of Upper (y 1.9 to 2.9), of
    // Lower (y 1.3 to 2.3) and of Level, which has Lower's height but is shifted 0.2 to the right.
    pointer = Pixel(0, 2);
    game.Step();
    ASSERT_NE(interaction->GetActiveHotspot(), nullptr);
    EXPECT_EQ(interaction->GetActiveHotspot()->ToString(), "Lower")
        << "lower y; the earlier of equals";
}

TEST_F(HotspotClicks, AClickWithoutAHotspotWarns) {
    Start();
    // Calls the method directly, with -1 for the index and null for both the hotspot and the
    // button. The scene holds no hotspot, so there is none to fall back on.
    interaction->ClickButton(InteractionType::Use, -1, nullptr, nullptr);
    EXPECT_EQ(LogCount(engine::LogType::Warning,
                       "Cannot process Hotspot interaction, because no Hotspot was set!"),
              1);
}

TEST_F(HotspotClicks, CyclingReportsTheIconOfTheButtonAtTheIndex) {
    // The icon ids 5, 7 and 9 differ from the indices 0, 1 and 2, so a result that mixes up the
    // two cannot pass. The middle button is disabled, to give the cycle a gap.
    Start(R"({"name": "Box", "position": [5, 2, 0], "components": [{"type": "BoxCollider2D"},
        {"type": "Hotspot", "provideUseInteraction": true,
         "useButtons": [{"iconID": 5}, {"iconID": 7, "isDisabled": true}, {"iconID": 9}]}]})",
          R"(, "interactionMethod": "ChooseHotspotThenInteraction",
              "selectInteractions": "CyclingCursorAndClickingHotspot")");
    Hotspot* box = HotspotNamed("Box");
    interaction->SetActiveHotspot(box);
    interaction->interactionIndex = 2;
    EXPECT_EQ(interaction->GetActiveUseButtonIconID(), 9) << "the icon, not the index";
    interaction->interactionIndex = -1;
    EXPECT_EQ(interaction->GetActiveUseButtonIconID(), 5) << "-1 becomes the first enabled one";
    // Reading the icon has a side effect: the index of -1 is replaced by that of the button found.
    EXPECT_EQ(interaction->interactionIndex, 0);
    EXPECT_EQ(box->GetNextInteraction(0, 0), 2) << "the disabled button is skipped";
    EXPECT_EQ(box->GetNextInteraction(2, 0), 0) << "and the cycle wraps";
    EXPECT_EQ(box->GetPreviousInteraction(0, 0), 2);
    // The second argument is the number of matching items. Three buttons and two items make the
    // indices 0 to 4, so 2 is followed by 3, and 4 wraps round to 0.
    EXPECT_EQ(box->GetNextInteraction(2, 2), 3) << "matching items follow the use buttons";
    EXPECT_EQ(box->GetNextInteraction(4, 2), 0);
}

TEST_F(HotspotClicks, AScriptButtonCallsOnlyANamedHandler) {
    Start(R"({"name": "Target", "id": 70, "components": [{"type": "ScriptTarget"}]},
        {"name": "Door", "position": [5, 2, 0], "components": [{"type": "BoxCollider2D"},
         {"type": "Hotspot", "interactionSource": "CustomScript", "provideUseInteraction": true,
          "useButtons": [{"customScriptObject": {"object": 70}, "customScriptFunction": "Open"},
                         {"iconID": 3, "customScriptObject": {"object": 70}, "customScriptFunction": "Destroy"}]}]})");
    ScriptTarget* target = Object("Target")->GetComponent<ScriptTarget>();
    // An icon id of -1 takes the first button, whose function is Open. The call with 3 below picks
    // the second button by its iconID, and its function name is not among the handlers
    // ScriptTarget declares.
    interaction->UseHotspot(HotspotNamed("Door"), -1);
    EXPECT_EQ(target->opened, 1);
    interaction->UseHotspot(HotspotNamed("Door"), 3);
    EXPECT_EQ(target->opened, 1);
    EXPECT_EQ(LogCount(engine::LogType::Warning, "has no handler of that name"), 1);
    EXPECT_NE(Object("Target"), nullptr) << "a name that is no handler runs nothing";
}

TEST_F(HotspotClicks, OnOffAndLabels) {
    Start(HotspotObject("Lamp", 30, 5, 2, "DoNothing", "", R"(, "canBeLowerCase": true)"));
    Hotspot* lamp = HotspotNamed("Lamp");
    int turned = 0;
    // Both events raise the same counter, so the checks below see every change of state, whichever
    // way it goes.
    engine::ScopedConnection on =
        EventManager::OnHotspotTurnOn.Subscribe([&](Hotspot*) { ++turned; });
    engine::ScopedConnection off =
        EventManager::OnHotspotTurnOff.Subscribe([&](Hotspot*) { ++turned; });
    lamp->TurnOn();
    EXPECT_EQ(turned, 0) << "already on: no event";
    lamp->TurnOff();
    // The second call finds the hotspot already off, so the two calls together send one event.
    lamp->TurnOff();
    EXPECT_EQ(turned, 1);
    EXPECT_FALSE(lamp->IsOn());
    lamp->TurnOn();
    EXPECT_TRUE(lamp->IsOn());
    // canBeLowerCase is set on this lamp, yet the capital stays, because no verb stands before the
    // name.
    EXPECT_EQ(lamp->GetFullLabel(0, -1), "Lamp") << "no prefix: the name keeps its case";
}

TEST_F(HotspotClicks, TheCursorOffersWhatTheHotspotUnderItOffers) {
    // Makes a blank square image of the given size. The two icons differ only in width, 4 against
    // 2, and that is how the test tells which one is shown.
    const auto png = [](int size) {
        const auto bytes = engine::Texture2D(size, size).EncodeToPNG();
        return std::string(bytes.begin(), bytes.end());
    };
    // The images and the cursor fields must be in place before Start, which writes the cursor
    // manager's file and loads the game.
    game.Write("Resources/Textures/Walk.png", png(4));
    game.Write("Resources/Textures/Point.png", png(2));
    cursorManagerFields = R"(, "cursorRendering": "Software", "allowMainCursor": true,
        "allowWalkCursor": true, "onlyWalkWhenOverNavMesh": true,
        "walkIcon": {"texture": {"asset": "Textures/Walk"}},
        "pointerIcon": {"texture": {"asset": "Textures/Point"}})";
    Start(HotspotObject("Lamp", 30, 5, 2) + R"(, {"name": "Sign", "position": [-5, 2, 0],
        "components": [{"type": "BoxCollider2D", "isTrigger": true},
        {"type": "Hotspot", "provideLookInteraction": true}]})");
    PlayerCursor* cursor = KickStarter::playerCursor();
    ASSERT_NE(cursor, nullptr);
    auto shownWidth = [&] {
        // No texture counts as width 0, which matches neither icon.
        const engine::Texture* shown = cursor->GetCurrentCursorTexture();
        return shown ? shown->width() : 0;
    };

    pointer = Pixel(5, 2);
    game.Step();
    ASSERT_EQ(interaction->GetActiveHotspot(), HotspotNamed("Lamp"));
    EXPECT_EQ(cursor->GetSelectedCursor(), 0) << "the icon of the first use button";
    EXPECT_FALSE(cursor->ContextCycleExamine());
    pointer = Pixel(-5, 2);
    game.Step();
    EXPECT_TRUE(cursor->ContextCycleExamine()) << "it offers only examine";

    // Off the hotspots: the walk icon where a click reaches the mesh, else the pointer.
    pointer = Pixel(0, -2);
    game.Step();
    EXPECT_EQ(cursor->GetSelectedCursor(), -1);
    EXPECT_EQ(shownWidth(), 4);
    // This is still on the screen, at pixel (5, 5), but beyond the mesh, which ends at x -9 and y
    // -4. With walking limited to the mesh, the pointer icon takes over.
    pointer = Pixel(-9.5f, -4.5f);
    game.Step();
    EXPECT_EQ(shownWidth(), 2);
}

}  // namespace
}  // namespace QV
