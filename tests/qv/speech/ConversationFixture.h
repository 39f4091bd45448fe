#pragma once
// The speech fixture with short, unscrolled lines (a line of up to 4 characters shows for
// 0.25 s: four frames), a conversation "Chat" (object 30) whose options the test authors,
// option lists that each speak one narrated line, and every conversation and line event
// noted as "open", "choose <ID>", "end", "say <text>" and "said <text>", with its frame.

#include <string>
#include <vector>

#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/speech/Conversation.h"
#include "tests/qv/speech/SpeechFixture.h"

namespace QV::speechtest {

class ConversationFixture : public SpeechFixture {
protected:
    static constexpr const char* kShortLines =
        R"(, "scrollSubtitles": false, "scrollNarration": false, "minimumDisplayTime": 0.25,)"
        R"( "screenTimeFactor": 0)";

    // A scene object (id) with a DialogueOption list that says `text`, then ends.
    static std::string OptionList(int id, const std::string& text) {
        return R"({"name": "List)" + std::to_string(id) + R"(", "id": )" + std::to_string(id) +
               R"(, "components": [{"type": "DialogueOption", "actions": [)" +
               R"({"type": "ActionSpeech", "messageText": ")" + text + R"("}]}]})";
    }
    // A scene object with a Cutscene of these actions (JSON array members).
    static std::string CutsceneObject(const std::string& name, const std::string& actions,
                                      const std::string& fields = "") {
        return R"({"name": ")" + name + R"(", "components": [{"type": "Cutscene")" + fields +
               R"(, "actions": [)" + actions + "]}]}";
    }
    // An option (the ID names its list object 20 + ID) with extra fields.
    static std::string Option(int id, const std::string& fields = "") {
        return R"({"ID": )" + std::to_string(id) + R"(, "label": "Option )" + std::to_string(id) +
               R"(", "dialogueOption": {"object": )" + std::to_string(20 + id) +
               R"(, "component": "DialogueOption"})" + fields + "}";
    }

    // Starts with Chat holding `options` (JSON array members) and option lists 21 to 24 that
    // say "R1" to "R4"; `conversation` adds fields to Chat, `objects` more scene objects.
    void StartChat(const std::string& options, const std::string& conversation = "",
                   const std::string& objects = "", const std::string& speech = "",
                   const std::string& settings = "") {
        std::string scene = R"({"name": "Chat", "id": 30, "components": [{"type": "Conversation",)"
                            R"( "options": [)" +
                            options + "]" + conversation + "}" + chatComponents + "]}";
        for (int id = 1; id <= 4; ++id)
            scene += ", " + OptionList(20 + id, "R" + std::to_string(id));
        if (!objects.empty()) scene += ", " + objects;
        Start(std::string(kShortLines) + speech, settings, scene);
        chat = engine::FindFirst<Conversation>(false);
        ASSERT_NE(chat, nullptr);
        input = KickStarter::playerInput();
        connections.push_back(
            EventManager::OnStartConversation.Subscribe([this](Conversation*) { Note("open"); }));
        connections.push_back(EventManager::OnClickConversation.Subscribe(
            [this](Conversation*, int id) { Note("choose " + std::to_string(id)); }));
        connections.push_back(
            EventManager::OnEndConversation.Subscribe([this](Conversation*) { Note("end"); }));
        connections.push_back(EventManager::OnStartSpeech.Subscribe(
            [this](Char*, const std::string& text, int) { Note("say " + text); }));
        connections.push_back(EventManager::OnStopSpeech_Alt.Subscribe(
            [this](Speech* line) { Note("said " + line->FullText()); }));
    }

    void Note(const std::string& what) { noted.push_back({what, frame}); }
    // The noted events, in order.
    std::vector<std::string> Noted() const {
        std::vector<std::string> out;
        for (const auto& entry : noted) out.push_back(entry.first);
        return out;
    }
    // The frame of the first event that reads `what`; -1 when none came.
    int FrameOf(const std::string& what) const {
        for (const auto& [text, at] : noted) {
            if (text == what) return at;
        }
        return -1;
    }

    static ActionList* ListNamed(const std::string& name) {
        for (ActionList* list : engine::FindAll<ActionList>(false)) {
            if (list->gameObject()->name == name) return list;
        }
        return nullptr;
    }
    static bool Running(const std::string& name) {
        const ActionListManager* lists = KickStarter::actionListManager();
        return lists && lists->IsListRunning(ListNamed(name));
    }

    // Further components of Chat's object, each starting with ", ".
    std::string chatComponents;
    Conversation* chat = nullptr;
    PlayerInput* input = nullptr;
    std::vector<std::pair<std::string, int>> noted;
};

}  // namespace QV::speechtest
