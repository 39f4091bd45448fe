// Subtitle menus: a copy per line showing its own line, a menu following the latest line,
// copies kept while paused, and forcing subtitles off by the kind of line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "qv/characters/NPC.h"
#include "qv/menus/elements/MenuLabel.h"
#include "qv/speech/Dialog.h"
#include "qv/speech/Speech.h"
#include "tests/qv/menus/MenuFixture.h"

namespace QV::menutest {
namespace {

class SubtitleMenus : public MenuFixture {
protected:
    // copyFields is pasted into the first menu's JSON right after its elements, so it has to start
    // with a comma.
    void StartSubtitles(const std::string& copyFields = "") {
        const std::string label =
            R"({"type": "MenuLabel", "labelType": "DialogueLine", "sizeType": "Manual",
                "slotSize": [40, 5]})";
        // Both menus use the same label; the first has oneMenuPerSpeech and so is copied, the
        // second is not. With scrolling off and lines displayed forever, a line's full text is
        // there at once and stays until a test ends it.
        Start(R"([{"type": "Menu", "id": 1, "title": "Subtitles", "appearType": "WhenSpeechPlays",
                   "oneMenuPerSpeech": true, "forceSubtitles": true, "elements": [)" +
                  label + "]" + copyFields + R"(},
                  {"type": "Menu", "id": 2, "title": "Latest", "appearType": "WhenSpeechPlays",
                   "forceSubtitles": true, "elements": [)" +
                  label + "]}]",
              "", R"(, "scrollSubtitles": false, "displayForever": true)",
              R"({"name": "Bob", "components": [{"type": "NPC"}]},
                 {"name": "Ann", "components": [{"type": "NPC"}]})");
        dialog = KickStarter::dialog();
        for (Char* c : engine::FindAll<Char>(true)) {
            (c->gameObject()->name == "Bob" ? bob : ann) = c;
        }
        ASSERT_TRUE(dialog && bob && ann);
    }

    // What each copy shows, in order.
    std::vector<std::string> Shown() const {
        // A copy that is still listed but turned off gives "(off)". An empty result therefore
        // means that the copies are gone from the list, not just hidden.
        std::vector<std::string> out;
        for (const auto& copy : menus->dupSpeechMenus) {
            auto* label = dynamic_cast<MenuLabel*>(copy->elements[0].get());
            out.push_back(copy->IsOn() ? label->DisplayedText() : "(off)");
        }
        return out;
    }

    // This menu is shown itself instead of through copies, so it is looked up by title and not in
    // dupSpeechMenus.
    std::string Latest() const {
        Menu* latest = Named("Latest");
        auto* label = dynamic_cast<MenuLabel*>(latest->elements[0].get());
        return latest->IsOn() ? label->DisplayedText() : "(off)";
    }

    Dialog* dialog = nullptr;
    Char* bob = nullptr;
    Char* ann = nullptr;
};

TEST_F(SubtitleMenus, EachLineGetsItsOwnCopyAndTheCopyGoesWithTheLine) {
    StartSubtitles();
    Speech* first = dialog->StartDialog(bob, "Mind the steps.");
    dialog->StartDialog(ann, "After you.", true);
    Frames(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Mind the steps.", "After you."}));
    // The menu that follows the latest line fills its label from the frame after it opens.
    Frames(1);
    EXPECT_EQ(Latest(), "After you.");
    // The copied menu itself never shows.
    EXPECT_TRUE(Named("Subtitles")->IsOff());

    // This ends one line by its pointer; the call with two bools further down ends what is left.
    // Frames are stepped after each because the copies are dropped as the menus update.
    dialog->KillDialog(first);
    Frames(2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"After you."}));
    dialog->KillDialog(true, false);
    Frames(2);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Latest(), "(off)");
}

TEST_F(SubtitleMenus, ACopyShownWhilePausedStaysUntilTheGameGoesOn) {
    StartSubtitles(R"(, "showWhenPaused": true)");
    Speech* line = dialog->StartDialog(bob, "Wait for me.");
    Frames(1);
    StateHandler* handler = KickStarter::stateHandler();
    handler->EnforcePauseMode(true);
    // The line ends during the pause, so for the next three frames the copy shows text whose
    // speech is already over. Once the pause is lifted the copy goes as well.
    dialog->KillDialog(line);
    Frames(3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Wait for me."}));
    handler->EnforcePauseMode(false);
    Frames(2);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(SubtitleMenus, ForcingOffByKindEndsOnlyTheMenusOfTheLinesThatEnded) {
    // left holds the texts whose copies should outlive a kill narrowed by limit. BlockingOnly ends
    // "Listen." and leaves "Humming.", BackgroundOnly does the reverse.
    struct Case {
        SpeechMenuLimit limit;
        std::vector<std::string> left;
    };
    const std::vector<Case> cases = {
        {SpeechMenuLimit::BlockingOnly, {"Humming."}},
        {SpeechMenuLimit::BackgroundOnly, {"Listen."}},
        {SpeechMenuLimit::All, {}},
    };
    StartSubtitles();
    StateHandler* handler = KickStarter::stateHandler();
    for (const Case& c : cases) {
        // Lines started in gameplay are background lines; in a cutscene they block.
        handler->EnforceCutsceneMode(true);
        dialog->StartDialog(bob, "Listen.");
        // Cutscene mode is off again before anything is killed, yet "Listen." still counts as
        // blocking: the kind of a line is settled when it starts.
        handler->EnforceCutsceneMode(false);
        dialog->StartDialog(ann, "Humming.", true);
        Frames(1);
        // Both copies have to be up before the kill, or a result with one text could come from a
        // line that never got its copy.
        ASSERT_EQ(Shown().size(), 2u);
        dialog->KillDialog(true, true, c.limit);
        Frames(1);
        EXPECT_EQ(Shown(), c.left) << engine::EnumName(c.limit);
        // With no limit this clears the line that survived, so the next case starts from no copies
        // and its count of two is right.
        dialog->KillDialog(true, true);
        Frames(2);
        ASSERT_TRUE(Shown().empty());
    }
}

TEST_F(SubtitleMenus, CanvasCopiesFillTheirOwnCanvases) {
    // Every copy of the template carries the same identities: each copy links inside its own.
    game.Write("Resources/UI/Line.json", R"({"type": "GameObject", "name": "Line", "components": [
        {"type": "RectTransform"}, {"type": "Canvas"}],
      "children": [{"name": "Box", "components": [{"type": "RectTransform"},
        {"type": "ConstantID", "constantID": 20}],
        "children": [{"name": "Text", "components": [{"type": "RectTransform"},
          {"type": "ConstantID", "constantID": 21}, {"type": "Text"}]}]}]})");
    // Identity 20 picks the Box as the menu's rectangle and 21 the Text that the label fills. Both
    // numbers have to match the ConstantID components in the template above.
    Start(R"([{"type": "Menu", "id": 1, "title": "Subtitles", "appearType": "WhenSpeechPlays",
               "menuSource": "EngineUiPrefab", "canvas": {"asset": "UI/Line"},
               "rectTransformID": 20, "oneMenuPerSpeech": true, "forceSubtitles": true,
               "elements": [{"type": "MenuLabel", "labelType": "DialogueLine", "linkedUiID": 21}]}])",
          "", R"(, "scrollSubtitles": false, "displayForever": true)",
          R"({"name": "Bob", "components": [{"type": "NPC"}]})");
    Dialog* hub = KickStarter::dialog();
    // A line without a speaker gets its copy too, so the two copies here come from one narrated
    // and one spoken line.
    hub->StartDialog(nullptr, "It is late.");
    hub->StartDialog(engine::FindFirst<Char>(), "Not yet.");
    Frames(1);
    ASSERT_EQ(menus->dupSpeechMenus.size(), 2u);
    std::vector<std::string> texts;
    for (const auto& copy : menus->dupSpeechMenus) {
        auto* label = dynamic_cast<MenuLabel*>(copy->elements[0].get());
        ASSERT_NE(label->uiText.get(), nullptr);
        EXPECT_TRUE(label->uiText->gameObject()->activeInHierarchy());
        texts.push_back(label->uiText->text);
    }
    // Were both labels linked to the Text of one canvas, the later line would overwrite the
    // earlier and the two strings would be equal.
    EXPECT_EQ(texts, (std::vector<std::string>{"It is late.", "Not yet."}));
    EXPECT_NE(menus->dupSpeechMenus[0]->RuntimeCanvas(), menus->dupSpeechMenus[1]->RuntimeCanvas());
}

}  // namespace
}  // namespace QV::menutest
