/*
 * Logs speech and conversation events as they arrive. The handlers set up in OnEnable only word
 * what happened; the two Note overloads, chosen by the type of the pointer passed, add the name,
 * the time and, for speech, the text shown. That text is read at the moment of the event, so
 * successive lines for one speech show how far it has come. Apart from the connections, nothing is
 * kept between events.
 */
#include "samples/demo/src/DemoSpeechLogger.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "engine/time/Time.h"
#include "qv/core/EventManager.h"
#include "qv/speech/Conversation.h"
#include "qv/speech/Speech.h"

namespace qvplay {

void DemoSpeechLogger::OnEnable() {
    using QV::EventManager;
    start_ = EventManager::OnStartSpeech_Alt.Subscribe([this](QV::Speech* s) {
        Note(fmt::format("starts \"{}\"{}", s->FullText(),
                         s->LineID() >= 0 ? fmt::format(" (line {})", s->LineID()) : ""),
             s);
    });
    scroll_ = EventManager::OnStartSpeechScroll_Alt.Subscribe(
        [this](QV::Speech* s) { Note("scrolls", s); });
    endScroll_ = EventManager::OnEndSpeechScroll_Alt.Subscribe(
        [this](QV::Speech* s) { Note("stops scrolling", s); });
    complete_ = EventManager::OnCompleteSpeechScroll_Alt.Subscribe(
        [this](QV::Speech* s) { Note("is shown in full", s); });
    token_ = EventManager::OnSpeechToken_Alt.Subscribe(
        [this](QV::Speech* s, const std::string& key, const std::string& value) {
            Note(fmt::format("reaches token {}={}", key, value), s);
        });
    // The event's second argument is ignored, so a skip reads the same whatever its value.
    skip_ = EventManager::OnSkipSpeech.Subscribe(
        [this](QV::Speech* s, bool) { Note("is skipped", s); });
    stop_ = EventManager::OnStopSpeech_Alt.Subscribe([this](QV::Speech* s) { Note("ends", s); });
    open_ = EventManager::OnStartConversation.Subscribe(
        [this](QV::Conversation* c) { Note("shows its options", c); });
    choose_ = EventManager::OnClickConversation.Subscribe([this](QV::Conversation* c, int id) {
        // The event brings only an ID, so the label is looked up; an option that is not found is
        // logged with an empty label.
        const QV::ButtonDialog* option = c->GetOptionWithID(id);
        Note(fmt::format("option {} chosen: \"{}\"", id, option ? option->label : ""), c);
    });
    end_ =
        EventManager::OnEndConversation.Subscribe([this](QV::Conversation* c) { Note("ends", c); });
}

// Each handler captures this logger, so a subscription added in OnEnable needs its counterpart
// here, or it would go on logging while the logger is disabled.
void DemoSpeechLogger::OnDisable() {
    start_.Disconnect();
    scroll_.Disconnect();
    endScroll_.Disconnect();
    complete_.Disconnect();
    token_.Disconnect();
    skip_.Disconnect();
    stop_.Disconnect();
    open_.Disconnect();
    choose_.Disconnect();
    end_.Disconnect();
}

// The speech must not be null, as it is read without a check. The mention of voice appears only
// when the speech has audio.
void DemoSpeechLogger::Note(const std::string& what, QV::Speech* speech) {
    const std::string speaker = speech->SpeakerName();
    engine::Log::Info(
        fmt::format("[Speech] {} {} | shows \"{}\" (t={:.2f}{})", speaker, what,
                    speech->displayText, engine::Time::time(), speech->hasAudio ? ", voiced" : ""),
        gameObject());
}

// The name is the conversation's, while the object handed to the log is the logger's own.
void DemoSpeechLogger::Note(const std::string& what, QV::Conversation* conversation) {
    engine::Log::Info(fmt::format("[Conversation] {} {} (t={:.2f})",
                                  conversation->gameObject()->name, what, engine::Time::time()),
                      gameObject());
}

QV_REGISTER_TYPE(DemoSpeechLogger);

}  // namespace qvplay
