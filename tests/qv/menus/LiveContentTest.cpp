// Labels and graphics that follow live game data: the active profile's name, the open
// document's title and picture, the selected objective's texts and picture, and the portrait
// of whoever speaks (or of a character named instead).

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "qv/characters/NPC.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InvVar.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/RuntimeDocuments.h"
#include "qv/inventory/RuntimeObjectives.h"
#include "qv/menus/elements/MenuGraphic.h"
#include "qv/menus/elements/MenuLabel.h"
#include "qv/save/Options.h"
#include "qv/speech/Dialog.h"
#include "tests/qv/menus/MenuFixture.h"

namespace QV::menutest {
namespace {

// Starts one menu whose labels and graphics the tests find by title. The content is refreshed as
// frames run, so a test changes the data, steps a frame and then reads the elements.
class LiveContent : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        std::string elements;
        // Each word serves both as the element's title and as its label type, so Text("StateType")
        // reads the label of that very type. Every entry ends in a comma, which is valid JSON
        // because more elements follow them.
        for (const char* objective :
             {"Title", "Description", "StateLabel", "StateDescription", "StateType"}) {
            elements += R"({"type": "MenuLabel", "title": ")" + std::string(objective) +
                        R"(", "labelType": "SelectedObjective", "selectedObjectiveLabelType": ")" +
                        objective + R"("}, )";
        }
        // The arguments after the menus are the settings fields (none), the speech fields, which
        // start with a comma as they are appended to an asset, and two more scene objects, Bob and
        // Ann, for the portrait test.
        Start(
            R"([{"type": "Menu", "id": 1, "title": "Live", "enabledOnStart": true, "elements": [)" +
                elements + R"(
                {"type": "MenuLabel", "title": "Profile", "labelType": "ActiveSaveProfile"},
                {"type": "MenuLabel", "title": "Document", "labelType": "DocumentTitle"},
                {"type": "MenuGraphic", "title": "Page", "graphicType": "DocumentTexture"},
                {"type": "MenuGraphic", "title": "Goal", "graphicType": "ObjectiveTexture"},
                {"type": "MenuGraphic", "title": "Face", "graphicType": "DialoguePortrait"}]}])",
            "", R"(, "scrollSubtitles": false, "displayForever": true)",
            R"({"name": "Bob", "components": [{"type": "NPC"}]},
                 {"name": "Ann", "components": [{"type": "NPC"}]})");
        live = Named("Live");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use live
        // without checking it again.
        ASSERT_NE(live, nullptr);
        // The scene start counts as a cutscene, so the tests begin once the state is back to
        // normal.
        WaitForGameplay();
    }

    std::string Text(const std::string& title) const {
        auto* label = dynamic_cast<MenuLabel*>(live->GetElementWithName(title));
        // A missing label gives a text of its own, so that it cannot pass for an empty one where a
        // test expects "".
        return label ? label->DisplayedText() : "(no label)";
    }
    engine::Texture2D* Picture(const std::string& title) const {
        auto* graphic = dynamic_cast<MenuGraphic*>(live->GetElementWithName(title));
        // Null means either no picture or no such graphic. The tests expect a texture from the
        // same graphic later on, which tells the two apart.
        return graphic ? graphic->localTexture.get() : nullptr;
    }
    // Finds a character by the name of its object and gives null if there is none, so the caller
    // has to check.
    static Char* Character(const std::string& name) {
        for (Char* c : engine::FindAll<Char>(true)) {
            if (c->gameObject()->name == name) return c;
        }
        return nullptr;
    }

    Menu* live = nullptr;
};

TEST_F(LiveContent, LabelsAndGraphicsShowTheOpenDocumentAndTheSelectedObjective) {
    // The label is written through the optional on the next line, which needs a value in it.
    ASSERT_TRUE(Options::optionsData.has_value());
    Options::optionsData->label = "Ann's game";
    InventoryManager* manager = KickStarter::inventoryManager();
    Document letter(3);
    letter.title = "Letter";
    letter.texture = engine::Texture2D::whiteTexture();
    manager->documents = {letter};
    Objective key;
    key.ID = 4;
    key.title = "Find the key";
    key.description = "It is in the garden";
    key.texture = engine::Texture2D::blackTexture();
    key.states = {ObjectiveState(0, "Looking", ObjectiveStateType::Active)};
    key.states[0].description = "Search under the stones";
    // The objective is copied into the list, so its texts, picture and state have to be complete
    // by now.
    manager->objectives = {key};
    Frames(1);
    // Nothing open or selected yet: nothing shown.
    EXPECT_EQ(Text("Document"), "");
    EXPECT_EQ(Text("Title"), "");
    EXPECT_EQ(Picture("Page"), nullptr);
    EXPECT_EQ(Picture("Goal"), nullptr);

    RuntimeDocuments* documents = KickStarter::runtimeDocuments();
    // The document joins the collection first and is then opened by the same ID, 3.
    documents->AddToCollection(3);
    documents->OpenDocument(3);
    // Puts objective 4 into its state 0. This call must also make it the selected one, since
    // nothing else in the test selects it and the labels follow the selection.
    KickStarter::runtimeObjectives()->SetObjectiveState(4, 0, true);
    Frames(1);
    // Pairs of element title and expected text. "Active" is not an authored text but the name of
    // the state's type.
    const std::pair<const char*, const char*> shown[] = {
        {"Profile", "Ann's game"}, {"Document", "Letter"},
        {"Title", "Find the key"}, {"Description", "It is in the garden"},
        {"StateLabel", "Looking"}, {"StateDescription", "Search under the stones"},
        {"StateType", "Active"},
    };
    for (const auto& [title, text] : shown) EXPECT_EQ(Text(title), text) << title;
    EXPECT_EQ(Picture("Page"), engine::Texture2D::whiteTexture());
    EXPECT_EQ(Picture("Goal"), engine::Texture2D::blackTexture());
}

TEST_F(LiveContent, ThePortraitIsTheSpeakersOrTheOverridingCharacters) {
    Char* bob = Character("Bob");
    Char* ann = Character("Ann");
    ASSERT_TRUE(bob && ann);
    // The two pictures differ, so the test can tell whose portrait is on show.
    bob->portraitIcon.texture = engine::Texture2D::blackTexture();
    ann->portraitIcon.texture = engine::Texture2D::whiteTexture();
    Frames(1);
    EXPECT_EQ(Picture("Face"), nullptr);
    KickStarter::dialog()->StartDialog(bob, "Hello.");
    Frames(1);
    EXPECT_EQ(Picture("Face"), engine::Texture2D::blackTexture());
    // The test does not end Bob's line, yet the portrait turns to Ann: a named character goes
    // before the speaker.
    dynamic_cast<MenuGraphic*>(live->GetElementWithName("Face"))->PortraitCharacterOverride(ann);
    Frames(1);
    EXPECT_EQ(Picture("Face"), engine::Texture2D::whiteTexture());
}

// Asks a label directly, without a started menu entry for it, since the value depends just on the
// label's fields and the item passed in.
TEST_F(LiveContent, AnItemPropertyShowsForOneOrTheWholeStack) {
    InvItem lamp;
    lamp.id = 2;
    lamp.label = "Lamp";
    lamp.canCarryMultiple = true;
    lamp.maxCount = 10;
    lamp.vars = {InvVar(5, VariableType::Integer)};
    // The property with ID 5 is worth 3 for one lamp. With the stack of four below, the whole
    // stack shows 3 * 4 = 12.
    lamp.vars[0].val = 3;
    // The instance is built from a pointer to the lamp, which is declared earlier and so outlives
    // it.
    InvInstance four(&lamp, 4);
    MenuLabel label;
    label.itemPropertyID = 5;
    struct Case {
        const char* name;
        InvInstance* item;
        int propertyID;
        bool wholeStack;
        std::string shown;
    };
    // A property ID the item lacks and a null item both give an empty text, not "0".
    const Case cases[] = {
        {"one", &four, 5, false, "3"},
        {"the stack", &four, 5, true, "12"},
        {"no such property", &four, 6, false, ""},
        {"no item", nullptr, 5, false, ""},
    };
    for (const Case& c : cases) {
        // One label serves all the cases, so both fields are set anew each round and nothing
        // carries over from the case before.
        label.itemPropertyID = c.propertyID;
        label.multiplyByItemCount = c.wholeStack;
        EXPECT_EQ(label.GetPropertyDisplayValue(0, c.item), c.shown) << c.name;
    }
}

}  // namespace
}  // namespace QV::menutest
