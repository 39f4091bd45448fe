/*
 * Checks where variables, tokens, speech lines and timers live while a game runs, and how they are
 * saved, restored and linked to scripts or an Animator. Start writes the manager files and a
 * scene, opens it and fetches the runtime store, and each test then works through the static
 * accessors or the store. Global variables are runtime copies of those in the manager, whereas
 * timers are used directly in the manager. Linked variables are kept in step by download and
 * upload events, which several tests record to see when a value is fetched or pushed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/save/MainData.h"
#include "qv/variables/GlobalVariables.h"
#include "qv/variables/LinkVariableToAnimator.h"
#include "qv/variables/LocalVariables.h"
#include "qv/variables/RuntimeVariables.h"
#include "qv/variables/Timer.h"
#include "qv/variables/Variables.h"
#include "qv/variables/VariablesManager.h"
#include "tests/qv/variables/FrameworkFixture.h"

namespace QV {
namespace {

using engine::LogType;

// Extra members for the variables manager's JSON. The text begins with a comma because it is
// pasted in after the "type" member. Preset "Hard" lists an ordinary variable, one linked to the
// options and one that ignores presets, so a single preset covers the three cases. The timer
// "Half" writes its value into "Score", an integer.
const char* const kVariables = R"(, "vars": [
    {"label": "Score", "id": 0, "type": "Integer", "val": 3},
    {"label": "Speed", "id": 1, "type": "Float", "floatVal": 1.5},
    {"label": "Door", "id": 2, "type": "Boolean", "link": "CustomScript"},
    {"label": "Volume", "id": 3, "type": "Integer", "link": "OptionsData", "val": 5},
    {"label": "Fixed", "id": 4, "type": "Integer", "val": 1, "ignorePresets": true}],
  "varPresets": [{"label": "Hard", "ID": 0, "presetValues": [
    {"id": 0, "val": 10}, {"id": 3, "val": 9}, {"id": 4, "val": 8}]}],
  "timers": [
    {"id": 0, "label": "Clock", "updateIncreaseAmount": 1, "updateFrequency": 0.5, "maxValue": 10},
    {"id": 1, "label": "Half", "linkToVariable": true, "variableID": 0, "updateIncreaseAmount": 0.5,
     "updateFrequency": 0.1, "maxValue": 100}])";

// Nothing is loaded in SetUp, because each test passes its own scene content to Start.
class VariableStores : public qvtest::FrameworkFixture {
protected:
    // The files have to be written before Load and the scene opened before the runtime store is
    // fetched.
    void Start(const std::string& extraObjects = "", const std::string& localFields = "") {
        WriteManagers("", kVariables);
        game.Write("Scenes/Main.json", SceneFile(extraObjects, localFields));
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        runtime = KickStarter::runtimeVariables();
        ASSERT_NE(runtime, nullptr);
    }
    // Null until Start has run. It belongs to the framework and is not deleted here.
    RuntimeVariables* runtime = nullptr;
};

TEST_F(VariableStores, GlobalsAreCopiedFromTheManagerAndLookedUp) {
    Start();
    ASSERT_EQ(runtime->globalVars.size(), 5u);
    GVar* score = GlobalVariables::GetVariable("Score");
    ASSERT_NE(score, nullptr);
    // The addresses differ, so changes during play do not reach the manager's variable. Below, the
    // copy goes to 7 while the manager keeps 3.
    EXPECT_NE(score, KickStarter::variablesManager()->GetVariable(0));
    EXPECT_TRUE(score->IsGlobalVariable());
    EXPECT_FALSE(KickStarter::variablesManager()->GetVariable(0)->IsGlobalVariable());
    GlobalVariables::SetIntegerValue(0, 7);
    EXPECT_EQ(GlobalVariables::GetIntegerValue(0), 7);
    EXPECT_EQ(KickStarter::variablesManager()->GetVariable(0)->val, 3);
    EXPECT_FLOAT_EQ(GlobalVariables::GetFloatValue(1), 1.5f);
    // An unknown id gives 0 and a log entry instead of a failure, so 0 by itself does not prove
    // that the variable exists.
    EXPECT_EQ(GlobalVariables::GetIntegerValue(42), 0);
    EXPECT_TRUE(game.log().Contains("Variable with ID=42 not found!"));

    int downloads = 0;
    engine::EventConnection c =
        EventManager::OnDownloadVariable.Subscribe([&](GVar* v, Variables*) {
            if (v->id == 2) ++downloads;
        });
    // The second argument asks for the linked value to be fetched first, which raises the download
    // event for this script-linked variable. With false the stored value is used as it is.
    GlobalVariables::GetVariable(2, true);
    EXPECT_EQ(downloads, 1);
    GlobalVariables::GetVariable(2, false);
    EXPECT_EQ(downloads, 1);
    c.Disconnect();
}

TEST_F(VariableStores, PresetsSkipIgnoredAndOptionLinkedVariables) {
    Start("", R"(, "localVars": [{"label": "Lamp", "id": 0, "type": "Integer"}],
                "varPresets": [{"label": "On", "ID": 2, "presetValues": [{"id": 0, "val": 1}]}])");
    // The flag leaves out variables linked to the options, so "Volume" keeps 5 here and takes the
    // preset's 9 in the second call. "Fixed" stays at 1 because it ignores presets.
    runtime->AssignFromPreset(0, true);
    EXPECT_EQ(GlobalVariables::GetIntegerValue(0), 10);
    EXPECT_EQ(GlobalVariables::GetIntegerValue(3), 5);
    EXPECT_EQ(GlobalVariables::GetIntegerValue(4), 1);
    runtime->AssignFromPreset(0, false);
    EXPECT_EQ(GlobalVariables::GetIntegerValue(3), 9);
    runtime->AssignFromPreset(99);  // no such preset: nothing happens

    LocalVariables* local = KickStarter::localVariables();
    ASSERT_NE(local, nullptr);
    // Scene variables have presets of their own, found by ID and not by position: this one has ID
    // 2 and is the only one in the list.
    local->AssignFromPreset(2);
    EXPECT_EQ(LocalVariables::GetIntegerValue(0), 1);
    // The preset changes val only. The backup still holds the 0 from before.
    EXPECT_EQ(LocalVariables::GetVariable("Lamp")->backupVal, 0);
}

// Tokens are saved as id:text entries joined with "|", so both of these characters need care when
// they occur inside a text.
TEST_F(VariableStores, CustomTokensMoveToTheEndAndSurviveTheirSaveText) {
    Start();
    runtime->SetCustomToken(1, "a:b|c");
    runtime->SetCustomToken(2, "two");
    // Setting an ID again removes the old entry and appends the new one, so the order becomes 2,
    // 1.
    runtime->SetCustomToken(1, "one");
    ASSERT_EQ(runtime->customTokens.size(), 2u);
    EXPECT_EQ(runtime->customTokens.back().ID, 1);
    // Both places where token 1 occurs are replaced, not just the first.
    EXPECT_EQ(runtime->ConvertCustomTokens("[token:1] and [token:2], [token:1]"),
              "one and two, one");

    runtime->SetCustomToken(3, "x:y|z");
    const std::string saved = runtime->GetCustomTokensAsString();
    // The separators must not appear raw in the saved text, or loading would split this token in
    // the wrong places.
    EXPECT_EQ(saved.find("x:y"), std::string::npos);
    // Cleared first, so that whatever is found afterwards must have come from the text.
    runtime->ClearCustomTokens();
    runtime->AssignCustomTokensFromString(saved);
    ASSERT_EQ(runtime->customTokens.size(), 3u);
    EXPECT_EQ(runtime->customTokens[2].ID, 3);
    EXPECT_EQ(runtime->customTokens[2].replacementText, "x:y|z");

    // Empty text means there is nothing to load, and the three tokens stay. It is not a way to
    // clear them.
    runtime->AssignCustomTokensFromString("");
    EXPECT_EQ(runtime->customTokens.size(), 3u);
    // Text that is not empty replaces the whole list. "broken" has no colon and is skipped with a
    // warning, while "x" cannot be read as a number and becomes ID 0, so two tokens remain.
    runtime->AssignCustomTokensFromString("5:five|broken|x:bad id");
    ASSERT_EQ(runtime->customTokens.size(), 2u);
    EXPECT_EQ(runtime->customTokens[1].ID, 0);
    EXPECT_TRUE(game.log().Contains(LogType::Warning, "'broken'"));
    runtime->ClearCustomTokens();
    EXPECT_EQ(runtime->GetCustomTokensAsString(), "");
}

// A line with an ID that is already logged replaces the old entry and goes to the end. The ID -1
// stands for no ID, so "b" and "c" are both kept.
TEST_F(VariableStores, SpeechLogKeepsOneEntryPerLineID) {
    Start();
    const auto line = [](const char* text, int id) {
        SpeechLog log;
        log.fullText = text;
        log.lineID = id;
        return log;
    };
    runtime->AddToSpeechLog(line("a", 4));
    runtime->AddToSpeechLog(line("b", -1));
    runtime->AddToSpeechLog(line("c", -1));
    runtime->AddToSpeechLog(line("a again", 4));
    std::vector<std::string> texts;
    for (const SpeechLog& log : runtime->GetSpeechLog()) texts.push_back(log.fullText);
    EXPECT_EQ(texts, (std::vector<std::string>{"b", "c", "a again"}));
}

TEST_F(VariableStores, TimersTickInTheFrameDriverAndALoadedRunningTimerResumes) {
    Start();
    // These timers belong to the manager itself, so the pointers below see each tick and each load
    // directly.
    VariablesManager* manager = KickStarter::variablesManager();
    Timer* clock = manager->GetTimer(0);
    Timer* half = manager->GetTimer(1);
    ASSERT_NE(clock, nullptr);
    ASSERT_NE(half, nullptr);

    // Linked to an integer, a half step is truncated away every tick.
    half->Start();
    // Half a second covers several ticks of 0.1 s. Each adds 0.5 to 0 and the integer variable
    // stores 0 again, so the timer keeps running and gets nowhere.
    game.Step(30);
    EXPECT_EQ(GlobalVariables::GetIntegerValue(0), 0);
    EXPECT_TRUE(half->IsRunning());
    half->Stop();

    std::vector<float> updates;
    // Other timers raise this event too, hence the filter on the one being checked.
    engine::EventConnection c = EventManager::OnTimerUpdate.Subscribe([&](Timer* t) {
        if (t == clock) updates.push_back(t->Value());
    });
    // Timer 0 is to run at value 6 with 0.2 s left until its next tick. No timer has ID 9, so that
    // entry gives a warning and is passed over.
    Timer::LoadSaveData("0:1:6:0.2|9:1:3:0");
    EXPECT_TRUE(game.log().Contains("Load value:6"));
    EXPECT_TRUE(game.log().Contains(LogType::Warning, "Timer ID 9"));
    EXPECT_TRUE(clock->IsRunning());
    EXPECT_FLOAT_EQ(clock->Value(), 6.0f);
    EXPECT_TRUE(updates.empty());  // resuming runs no update step
    // The 0.2 s are 12 frames, and the thirteenth leaves room for rounding. The next tick is half
    // a second further on, so exactly one falls in this stretch.
    game.Step(13);                 // 0.2 s at 60 frames a second
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_FLOAT_EQ(updates[0], 7.0f);
    c.Disconnect();

    // A running flag of 0 stops the timer but still restores its value and its remaining time.
    Timer::LoadSaveData("0:0:2:0.4");
    EXPECT_FALSE(clock->IsRunning());
    EXPECT_FLOAT_EQ(clock->Value(), 2.0f);
    // Searching backwards from position 0 finds a match only at the very start, so this is a
    // prefix test. The last field of "Half" is left open.
    EXPECT_EQ(Timer::CreateSaveData(manager->timers).rfind("0:0:2:0.4|1:0:0:", 0), 0u);
}

TEST_F(VariableStores, ComponentVariablesLinkWhenTheSceneInitialises) {
    Start(R"({"name": "Chest", "components": [{"type": "Variables", "vars": [
        {"label": "Pull", "id": 0, "type": "Integer", "link": "CustomScript", "updateLinkOnStart": true},
        {"label": "Push", "id": 1, "type": "Integer", "link": "CustomScript"},
        {"label": "Text", "id": 2, "type": "String"}]}]})");
    auto* store = engine::FindFirst<Variables>();
    ASSERT_NE(store, nullptr);
    std::vector<std::string> trace;
    engine::EventConnection down =
        EventManager::OnDownloadVariable.Subscribe([&](GVar* v, Variables* s) {
            // Globals can raise the same events, so only those from this component are recorded.
            if (s == store) trace.push_back("down:" + v->label);
        });
    engine::EventConnection up =
        EventManager::OnUploadVariable.Subscribe([&](GVar* v, Variables* s) {
            if (s == store) trace.push_back("up:" + v->label);
        });
    EventManager::Call_OnInitialiseScene();
    // On initialising, updateLinkOnStart decides the direction: "Pull" fetches the linked value
    // and "Push" sends its own out. "Text" has no link and raises nothing.
    EXPECT_EQ(trace, (std::vector<std::string>{"down:Pull", "up:Push"}));
    trace.clear();
    // The type is part of the lookup, so a text variable is not returned when an integer is asked
    // for.
    EXPECT_EQ(store->GetVariable("Text", VariableType::Integer), nullptr);
    EXPECT_NE(store->GetVariable(1, VariableType::Integer), nullptr);
    // Looking up a linked variable on the component fetches its value without being asked to, so a
    // plain read can run other handlers.
    EXPECT_EQ(trace, (std::vector<std::string>{"down:Push"}));
    down.Disconnect();
    up.Disconnect();
}

// A link finds its Animator parameter by the variable's name, so labels and parameter names match.
// "Label" pairs a text variable with a float parameter. The last link names no location and
// therefore searches the object's own variables, where there is no "Score".
const char* const kAnimated = R"({"name": "Lever", "components": [
    {"type": "Animator", "parameters": [
        {"name": "Score", "type": "Int"}, {"name": "Door", "type": "Bool"},
        {"name": "Pull", "type": "Float"}, {"name": "Label", "type": "Float"}]},
    {"type": "Variables", "vars": [
        {"label": "Pull", "id": 0, "type": "Float", "floatVal": 0.5},
        {"label": "Label", "id": 1, "type": "String", "textVal": "hi"}]},
    {"type": "LinkVariableToAnimator", "sharedVariableName": "Pull"},
    {"type": "LinkVariableToAnimator", "sharedVariableName": "Label"},
    {"type": "LinkVariableToAnimator", "sharedVariableName": "Score", "variableLocation": "Global"},
    {"type": "LinkVariableToAnimator", "sharedVariableName": "Door", "variableLocation": "Global"},
    {"type": "LinkVariableToAnimator", "sharedVariableName": "Score"}]})";

TEST_F(VariableStores, AnimatorLinksDriveParametersAndStoreScriptLinkedValues) {
    Start(kAnimated);
    auto* animator = engine::FindFirst<engine::Animator>();
    auto* variables = engine::FindFirst<Variables>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(variables, nullptr);
    game.Step();
    // Ordinary variables drive their parameter every frame.
    EXPECT_FLOAT_EQ(animator->GetFloat("Pull"), 0.5f);
    EXPECT_EQ(animator->GetInteger("Score"), 3);
    // Changing a variable does not touch the Animator at once. The new values arrive with the next
    // step.
    variables->GetVariable(0)->FloatValue(0.75f);
    GlobalVariables::SetIntegerValue(0, 8);
    game.Step();
    EXPECT_FLOAT_EQ(animator->GetFloat("Pull"), 0.75f);
    EXPECT_EQ(animator->GetInteger("Score"), 8);
    // A text variable is bound but never written.
    EXPECT_FLOAT_EQ(animator->GetFloat("Label"), 0.0f);
    // A component link finds no global of that name.
    EXPECT_TRUE(game.log().Contains(
        LogType::Warning, "Variable 'Score' was not found for Link Variable To Animator on Lever"));

    // A script-linked variable lives in the animator, both ways.
    GVar* door = GlobalVariables::GetVariable(2);
    // The setter changes only the variable's own value, and Upload is what passes it on to the
    // Animator.
    door->BooleanValue(true);
    door->Upload();
    EXPECT_TRUE(animator->GetBool("Door"));
    animator->SetBool("Door", false);
    // The second argument fetches the value first, so the answer is the Animator's false and not
    // the true that was set on the variable.
    EXPECT_FALSE(GlobalVariables::GetBooleanValue(2, true));

    // While a save is prepared, the captured text stands in for the animator.
    EventManager::OnPrepareSaveThread.Raise(nullptr);
    // The Animator changes after the capture, yet the fetched value stays false until the save is
    // finished. The first read after that gives the Animator's true.
    animator->SetBool("Door", true);
    EXPECT_FALSE(GlobalVariables::GetBooleanValue(2, true));
    EventManager::OnFinishSaving.Raise(nullptr);
    EXPECT_TRUE(GlobalVariables::GetBooleanValue(2, true));
}

// Goes through a whole round: fill, save into the record, spoil the live state, then restore and
// compare.
TEST_F(VariableStores, TokensAndTimersTravelThroughTheMainSaveRecord) {
    Start();
    VariablesManager* manager = KickStarter::variablesManager();
    Timer* clock = manager->GetTimer(0);
    ASSERT_NE(clock, nullptr);
    runtime->SetCustomToken(4, "a:b|c");
    runtime->SetCustomToken(2, "two");
    Timer::LoadSaveData("0:1:6:0.25");

    MainData record;
    runtime->SaveMainData(record);
    // SaveMainData is checked here for the tokens only, so the test writes the timers' text into
    // the record itself.
    record.timersData = Timer::CreateSaveData(manager->timers);
    ASSERT_TRUE(record.customTokenData.has_value());
    // The field is optional and starts out empty, so a record without timers can be told from one
    // with an empty text.
    EXPECT_FALSE(MainData().timersData.has_value());

    // The live state is made different from the saved one. Otherwise the checks at the end would
    // pass even if loading did nothing.
    runtime->ClearCustomTokens();
    Timer::LoadSaveData("0:0:1:0");
    ASSERT_FALSE(clock->IsRunning());

    // A missing field is passed on as empty text, which leaves the current tokens alone.
    runtime->AssignCustomTokensFromString(record.customTokenData.value_or(""));
    Timer::LoadSaveData(record.timersData.value_or(""));
    // The tokens come back in the order they were set, 4 before 2, and the separators inside the
    // first text are intact.
    ASSERT_EQ(runtime->customTokens.size(), 2u);
    EXPECT_EQ(runtime->customTokens[0].ID, 4);
    EXPECT_EQ(runtime->customTokens[0].replacementText, "a:b|c");
    EXPECT_EQ(runtime->customTokens[1].replacementText, "two");
    EXPECT_TRUE(clock->IsRunning());
    EXPECT_FLOAT_EQ(clock->Value(), 6.0f);
}

}  // namespace
}  // namespace QV
