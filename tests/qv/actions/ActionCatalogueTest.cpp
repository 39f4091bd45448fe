// The catalogue of action kinds: every registered kind is made by its class name and answers
// the category and title of its row; the table itself is whole and unambiguous; names outside
// it are refused; the shared enumerations keep their stored values.

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/actionlists/JsonAction.h"
#include "qv/actions/ActionCatalogue.h"
#include "qv/actions/ActionEnums.h"
#include "qv/actions/dialogue/ActionConversation.h"
#include "qv/actions/dialogue/ActionSpeech.h"
#include "qv/characters/Char.h"
#include "qv/core/CoreTypes.h"

namespace QV {
namespace {

// Checks the catalogue's table, its registered kinds and real action objects against one another,
// so that a change to one of them alone shows up. The registered names lead to a row through Find
// and to an object through CreateNew, and the two must agree. Copies made through JsonAction and
// the numbers behind the shared enumerations are checked as well. The types are registered in
// SetUp because creation by name depends on it; the enumeration test needs no registration and
// stands outside the fixture.
class Catalogue : public testing::Test {
protected:
    void SetUp() override {
        RegisterAllTypes();
        engine::Log::SetStderr(false);
    }
    void TearDown() override { engine::Log::SetStderr(true); }
    engine::LogCapture log;
};

TEST_F(Catalogue, EveryRegisteredKindIsMadeByNameAndMatchesItsRow) {
    // Without this check an empty registry would pass, as the loop would have nothing to compare.
    ASSERT_FALSE(ActionCatalogue::Registered().empty());
    for (const std::string& name : ActionCatalogue::Registered()) {
        SCOPED_TRACE(name);
        const ActionKind* row = ActionCatalogue::Find(name);
        ASSERT_NE(row, nullptr);
        // Both the bare name and the one with the "QV." prefix must make the action, while
        // ClassName answers the bare form for either.
        for (const std::string& asNamed : {name, "QV." + name}) {
            std::unique_ptr<Action> action = Action::CreateNew(asNamed);
            ASSERT_NE(action, nullptr) << asNamed;
            EXPECT_EQ(action->ClassName(), name);
            EXPECT_EQ(action->Category(), row->category);
            EXPECT_EQ(action->Title(), row->title);
            EXPECT_FALSE(action->Description().empty());
        }
    }
}

TEST_F(Catalogue, DialogueKindsAreRegisteredWithTheirDescriptionsWordForWord) {
    // The expected texts are written out here and not read from the table, so an accidental edit
    // of a description fails. Whoever changes one on purpose changes it here too.
    const std::map<std::string, std::string> descriptions = {
        {"ActionSpeech",
         "Makes a Character talk, or – if no Character is specified – displays a message.Subtitles "
         "only appear if they are enabled from the Options menu.A 'thinking' effect can be "
         "produced by opting to not play any animation."},
        {"ActionSpeechWait", "Waits until a particular character has stopped speaking."},
        {"ActionSpeechStop", "Ends any currently-playing speech instantly."},
        {"ActionConversation",
         "Enters Conversation mode, and displays the available dialogue options in a specified "
         "conversation."},
        {"ActionDialogOption",
         "Sets the display of a dialogue option. Can hide, show, and lock options."},
        {"ActionDialogOptionRename", "Renames the label of a dialogue option."},
    };
    for (const auto& [name, description] : descriptions) {
        std::unique_ptr<Action> action = Action::CreateNew(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->Description(), description) << name;
    }
}

TEST_F(Catalogue, TheTableNamesEachKindOnceAndEachTitleOncePerCategory) {
    // insert reports false in its second member when the entry is already there, which is how a
    // duplicate is caught. Titles are stored with their category, so two categories may share a
    // title but one category may not repeat it.
    std::set<std::string_view> names;
    std::set<std::pair<ActionCategory, std::string_view>> titles;
    std::set<ActionCategory> categories;
    for (const ActionKind& kind : ActionCatalogue::Kinds()) {
        EXPECT_TRUE(names.insert(kind.className).second) << kind.className;
        EXPECT_TRUE(titles.insert({kind.category, kind.title}).second) << kind.title;
        categories.insert(kind.category);
    }
    // These totals are fixed by hand. Adding or removing a kind means changing 127, and 22 as well
    // if a category gains its first kind or loses its last.
    EXPECT_EQ(names.size(), 127u);
    EXPECT_EQ(categories.size(), 22u);
}

TEST_F(Catalogue, ANameOutsideTheTableIsRefused) {
    // The class is a real action and only the name is unknown to the table. Registration must
    // return false, log an error that quotes the name, and leave nothing that can be made or found
    // under it.
    EXPECT_FALSE(ActionCatalogue::Register<ActionSpeech>("ActionSpeak"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "'ActionSpeak'"));
    EXPECT_EQ(Action::CreateNew("ActionSpeak"), nullptr);
    EXPECT_EQ(ActionCatalogue::Find("ActionSpeak"), nullptr);
}

TEST_F(Catalogue, ACopyKeepsTheKindAndItsFields) {
    ActionSpeech speech;
    // The doubled backslash makes this a backslash followed by an n, not a line break. The copy
    // must keep the two characters as they are and not turn them into a new line.
    speech.messageText = "One\\nTwo";
    speech.multiLineIDs = {4, 5};
    speech.waitTimeOffset = 0.5f;
    std::unique_ptr<Action> copy = JsonAction::CreateCopy(&speech);
    auto* speechCopy = dynamic_cast<ActionSpeech*>(copy.get());
    ASSERT_NE(speechCopy, nullptr);
    EXPECT_EQ(speechCopy->messageText, "One\\nTwo");
    EXPECT_EQ(speechCopy->multiLineIDs, (std::vector<int>{4, 5}));
    EXPECT_EQ(speechCopy->waitTimeOffset, 0.5f);

    ActionConversation conversation;
    conversation.overrideOptions = true;
    // The IDs are deliberately out of order: a copy that sorted them would give {1, 3} and fail.
    conversation.overrideOptionSocketIDs = {3, 1};
    conversation.numSockets = 2;
    // This assignment destroys the speech copy, so speechCopy points at nothing valid from here
    // on.
    copy = JsonAction::CreateCopy(&conversation);
    auto* conversationCopy = dynamic_cast<ActionConversation*>(copy.get());
    ASSERT_NE(conversationCopy, nullptr);
    EXPECT_EQ(conversationCopy->overrideOptionSocketIDs, (std::vector<int>{3, 1}));
    EXPECT_EQ(conversationCopy->NumSockets(), 2);
}

// The values are written into authored data and saves.
template <class E>
void ExpectStored(std::initializer_list<std::pair<const char*, int>> expected) {
    // The entries are compared by position, name and value together, so a changed order fails even
    // if every number stays the same. The sizes are asserted first because the loop indexes
    // entries by the expected list. A failed assertion leaves just this helper, and the test goes
    // on with the next enumeration.
    const auto entries = engine::EnumEntries<E>();
    ASSERT_EQ(entries.size(), expected.size());
    std::size_t i = 0;
    for (const auto& [name, value] : expected) {
        EXPECT_STREQ(entries[i].name, name);
        EXPECT_EQ(static_cast<int>(entries[i].value), value) << name;
        ++i;
    }
}

// A new enumerator has to be added to its list here, or the size check fails. It needs a number of
// its own that leaves the existing ones as they are, since stored data holds the number.
TEST(SharedEnumerations, KeepTheirStoredValues) {
    ExpectStored<CameraFadePauseBehaviour>(
        {{"Cancel", 0}, {"Hold", 1}, {"Hide", 2}, {"Continue", 3}});
    ExpectStored<CameraShakeEffect>({{"Translate", 0}, {"Rotate", 1}, {"TranslateAndRotate", 2}});
    ExpectStored<CameraSplitOrientation>({{"Horizontal", 0}, {"Vertical", 1}, {"Overlay", 2}});
    ExpectStored<CharDirection>({{"Up", 0},
                                 {"Down", 1},
                                 {"Left", 2},
                                 {"Right", 3},
                                 {"UpLeft", 4},
                                 {"DownLeft", 5},
                                 {"UpRight", 6},
                                 {"DownRight", 7}});
    ExpectStored<ChooseSceneBy>({{"Number", 0}, {"Name", 1}});
    ExpectStored<MoveMethod>({{"Linear", 0},
                              {"Smooth", 1},
                              {"Curved", 2},
                              {"EaseIn", 3},
                              {"EaseOut", 4},
                              {"CustomCurve", 5}});
    ExpectStored<MovementMethod>({{"PointAndClick", 0},
                                  {"Direct", 1},
                                  {"FirstPerson", 2},
                                  {"Drag", 3},
                                  {"None", 4},
                                  {"StraightToCursor", 5}});
    // An entry inserted in the middle without explicit numbers would shift those after it: stored
    // text parameters, now 4, would be read as another type.
    ExpectStored<ParameterType>({{"GameObject", 0},
                                 {"InventoryItem", 1},
                                 {"GlobalVariable", 2},
                                 {"LocalVariable", 3},
                                 {"String", 4},
                                 {"Float", 5},
                                 {"Integer", 6},
                                 {"Boolean", 7},
                                 {"EngineObject", 8},
                                 {"Vector3", 9},
                                 {"Document", 10},
                                 {"ComponentVariable", 11},
                                 {"PopUp", 12},
                                 {"Objective", 13}});
    ExpectStored<PlayerMoveLock>(
        {{"Free", 0}, {"AlwaysWalk", 1}, {"AlwaysRun", 2}, {"NoChange", 3}});
    ExpectStored<SortingMapType>({{"SortingLayer", 0}, {"OrderInLayer", 1}});
    // Value 1 is not used, so position and value differ here: StateMachine is the third entry but
    // is stored as 3. A position must not be cast to this type.
    ExpectStored<AnimationEngine>({{"Legacy", 0},
                                   {"SpritesNative", 2},
                                   {"StateMachine", 3},
                                   {"SpritesNativeComplex", 4},
                                   {"Custom", 5}});
    ExpectStored<PathSpeed>({{"Walk", 0}, {"Run", 1}});
    ExpectStored<VariableLocation>({{"Global", 0}, {"Local", 1}, {"Component", 2}});
}

}  // namespace
}  // namespace QV
