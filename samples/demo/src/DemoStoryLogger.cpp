/*
 * Writes a log line for story events as the framework raises them, from held objects and timelines
 * to quick-time events, objectives and documents. OnEnable makes all the subscriptions and
 * OnDisable ends them, so a disabled logger is silent. Nothing is polled and no state is kept
 * between events beyond the connections. Each line therefore comes from the event's arguments, the
 * clock and, for a quick-time event's outcome, the framework's own player state.
 */
#include "samples/demo/src/DemoStoryLogger.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "engine/time/Time.h"
#include "engine/timeline/PlayableDirector.h"
#include "qv/characters/Char.h"
#include "qv/control/PlayerQTE.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/inventory/Document.h"
#include "qv/inventory/DocumentInstance.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/Objective.h"

namespace qvplay {

namespace {

// Only Left is tested, so every other value of the enum reads as "right".
const char* HandName(QV::Hand hand) {
    return hand == QV::Hand::Left ? "left" : "right";
}

// Shared by the win and lose handlers, whose events carry the type but no press count. The count
// is read from the framework's quick-time object at the moment the outcome is raised, and is given
// as 0 when that object is absent. The context is passed in because a free function has no
// gameObject() of its own.
void ReportQTE(bool won, const engine::Object* context) {
    const QV::PlayerQTE* qte = QV::KickStarter::playerQTE();
    engine::Log::Info(fmt::format("[QTE] {} after {} presses (t={:.2f})", won ? "won" : "lost",
                                  qte ? qte->numPresses : 0, engine::Time::time()),
                      context);
}

}  // namespace

// Handlers capture this in order to log against the logger's own object, not the character's. That
// makes each stored connection matter: it is what OnDisable uses to stop the calls.
void DemoStoryLogger::OnEnable() {
    hold_ = QV::EventManager::OnCharacterHoldObject.Subscribe(
        [this](QV::Char* c, engine::GameObject* held, QV::Hand hand) {
            engine::Log::Info(fmt::format("[Hold] {} takes the {} in the {} hand (t={:.2f})",
                                          c->gameObject()->name, held->name, HandName(hand),
                                          engine::Time::time()),
                              gameObject());
        });
    // The hand is left unnamed because the line for putting down does not report it; only the
    // taking handler needs HandName.
    drop_ = QV::EventManager::OnCharacterDropObject.Subscribe(
        [this](QV::Char* c, engine::GameObject* held, QV::Hand) {
            engine::Log::Info(
                fmt::format("[Hold] {} puts down the {}", c->gameObject()->name, held->name),
                gameObject());
        });
    // The director is named by its game object, so the line shows which timeline object took the
    // character, and the track number tells apart characters bound to the same one.
    enterTimeline_ = QV::EventManager::OnCharacterEnterTimeline.Subscribe(
        [this](QV::Char* c, engine::PlayableDirector* director, int track) {
            engine::Log::Info(
                fmt::format("[Timeline] {} plays {} on track {} (t={:.2f})", c->gameObject()->name,
                            director->gameObject()->name, track, engine::Time::time()),
                gameObject());
        });
    exitTimeline_ = QV::EventManager::OnCharacterExitTimeline.Subscribe(
        [this](QV::Char* c, engine::PlayableDirector* director, int) {
            engine::Log::Info(
                fmt::format("[Timeline] {} leaves {} (t={:.2f})", c->gameObject()->name,
                            director->gameObject()->name, engine::Time::time()),
                gameObject());
        });
    // This line gives the input and the time allowed; the outcome comes later as a separate line
    // from ReportQTE, whose game time shows how long the event ran.
    qteBegin_ = QV::EventManager::OnQTEBegin.Subscribe(
        [this](QV::QTEType, const std::string& input, float duration) {
            engine::Log::Info(fmt::format("[QTE] starts on '{}' for {:.1f} s", input, duration),
                              gameObject());
        });
    qteWin_ = QV::EventManager::OnQTEWin.Subscribe(
        [this](QV::QTEType) { ReportQTE(true, gameObject()); });
    qteLose_ = QV::EventManager::OnQTELose.Subscribe(
        [this](QV::QTEType) { ReportQTE(false, gameObject()); });
    select_ = QV::EventManager::OnInventorySelect_Alt.Subscribe([this](QV::InvCollection*,
                                                                       QV::InvInstance* instance) {
        // A selection event with no valid instance is ignored, so clearing the selection that way
        // leaves no line. The check also has to precede the read of invItem.
        if (!QV::InvInstance::IsValid(instance)) return;
        engine::Log::Info(fmt::format("[Inventory] the {} is selected", instance->invItem->label),
                          gameObject());
    });
    objective_ = QV::EventManager::OnObjectiveUpdate.Subscribe(
        [this](QV::Objective* objective, QV::ObjectiveState* state) {
            // The state may be null, in which case the line ends in "none" while the title is
            // still given.
            engine::Log::Info(
                fmt::format("[Objective] {}: {} (t={:.2f})", objective->Title(),
                            state ? state->Label() : std::string("none"), engine::Time::time()),
                gameObject());
        });
    // Collecting and reading are separate events: a document opened again logs another "is read"
    // line without another "is collected". Both handlers reach the title through the instance's
    // document.
    documentAdd_ =
        QV::EventManager::OnDocumentAdd.Subscribe([this](QV::DocumentInstance* document) {
            engine::Log::Info("[Document] " + document->Document()->title + " is collected",
                              gameObject());
        });
    documentOpen_ =
        QV::EventManager::OnDocumentOpen.Subscribe([this](QV::DocumentInstance* document) {
            engine::Log::Info("[Document] " + document->Document()->title + " is read",
                              gameObject());
        });
}

// Every connection made in OnEnable has its counterpart here. A subscription added there needs a
// line here too, or its handler would go on logging while the component is disabled.
void DemoStoryLogger::OnDisable() {
    hold_.Disconnect();
    drop_.Disconnect();
    enterTimeline_.Disconnect();
    exitTimeline_.Disconnect();
    qteBegin_.Disconnect();
    qteWin_.Disconnect();
    qteLose_.Disconnect();
    select_.Disconnect();
    objective_.Disconnect();
    documentAdd_.Disconnect();
    documentOpen_.Disconnect();
}

QV_REGISTER_TYPE(DemoStoryLogger);

}  // namespace qvplay
