/*
 * Runs an action list when an object enters, stays in or leaves a collider. Depending on
 * detectionMethod, the object is noticed either through the physics messages, which go to
 * ProcessContact, or through _Update, which tests the positions of listed objects in every call.
 * Both ways ask IsObjectCorrect whether the object and the moment count, then call Interact, which
 * hands the object to the list as a parameter before starting it. InitTrigger has to run first,
 * since it caches the colliders and builds the position entries; player spawn and remove events
 * then keep those entries up to date.
 */
#include "qv/control/QV_Trigger.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Collider.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/characters/Player.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/StateHandler.h"
#include "qv/save/SaveSystem.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

// Calls f for each non-empty ";"-separated entry until it answers true.
template <class F>
bool AnyEntry(std::string_view list, F f) {
    // Empty entries are skipped: "a;;b" calls f for a and for b only. Entries are not trimmed, so
    // a space after a semicolon belongs to the name.
    while (!list.empty()) {
        const std::size_t cut = list.find(';');
        const std::string_view entry = list.substr(0, cut);
        if (!entry.empty() && f(entry)) return true;
        // The last entry has no separator. Without this exit, npos + 1 would wrap to 0, nothing
        // would be removed and the loop would never end.
        if (cut == std::string_view::npos) break;
        list.remove_prefix(cut + 1);
    }
    return false;
}

}  // namespace

// ---- Position entries ----

PositionDetectObject::PositionDetectObject(engine::GameObject* object) : obToDetect(object) {}

// An ID of -1 marks an entry that _Update points at the active player again and again; a player's
// own ID ties the entry to that player's object.
PositionDetectObject::PositionDetectObject(Player* player)
    : obToDetect(player ? player->gameObject() : nullptr), playerID(player ? player->ID() : -1) {}

// ---- Life cycle ----

void QV_Trigger::OnEnable() {
    // Lists the players already in the scene; the subscriptions below take care of those that come
    // and go later.
    InitTrigger();
    // The handlers capture this, so the connections are kept as members for OnDisable to cut; a
    // handler that outlived the component would call into a dead object.
    playerSpawn_ =
        EventManager::OnPlayerSpawn.Subscribe([this](Player* player) { OnPlayerSpawn(player); });
    playerRemove_ =
        EventManager::OnPlayerRemove.Subscribe([this](Player* player) { OnPlayerRemove(player); });
}

void QV_Trigger::Start() {
    // Also reaches a state handler that did not exist yet when OnEnable ran InitTrigger.
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void QV_Trigger::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
    playerSpawn_.Disconnect();
    playerRemove_.Disconnect();
}

// Runs on enabling and again on each TurnOn and TurnOff, so colliders added in the meantime are
// picked up.
void QV_Trigger::InitTrigger() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
    _collider2D = GetComponent<engine::Collider2D>();
    _collider = GetComponent<engine::Collider>();

    if (detectionMethod == TriggerDetectionMethod::TransformPosition) {
        // The entries are built anew from obsToDetect, so what the old ones remembered about the
        // last frame is lost, and an object has to be in obsToDetect to survive this.
        positionDetectObjects.clear();
        for (const auto& object : obsToDetect) {
            if (object) positionDetectObjects.emplace_back(object.get());
        }
        if (detectsPlayer) {
            const SettingsManager* settings = KickStarter::settingsManager();
            // One entry per player is made only when switching is allowed and all players count.
            // Otherwise a single entry with ID -1 follows whoever is active.
            if (settings && settings->playerSwitching == PlayerSwitching::Allow &&
                detectsAllPlayers) {
                for (Player* player : engine::FindAll<Player>()) {
                    positionDetectObjects.emplace_back(player);
                }
            } else {
                positionDetectObjects.emplace_back(-1);
            }
        }
    }

    // Only warns: the trigger stays registered, but IsOn and CheckForPoint answer false, so no
    // position test can succeed.
    if (!_collider && !_collider2D) {
        QVDebug::LogWarning("Trigger '" + gameObject()->name +
                                " cannot detect collisions because it has no Collider!",
                            gameObject());
    }
}

// ---- Turning on and off ----

void QV_Trigger::TurnOn() {
    // Refreshes the cached colliders first, so this also works before the component was ever
    // enabled.
    InitTrigger();
    if (_collider) {
        _collider->enabled(true);
    } else if (_collider2D) {
        _collider2D->enabled(true);
    } else {
        QVDebug::LogWarning(
            "Cannot turn " + gameObject()->name + " on because it has no Collider component.",
            gameObject());
    }
}

void QV_Trigger::TurnOff() {
    InitTrigger();
    if (_collider) {
        _collider->enabled(false);
    } else if (_collider2D) {
        _collider2D->enabled(false);
    } else {
        QVDebug::LogWarning(
            "Cannot turn " + gameObject()->name + " off because it has no Collider component.",
            gameObject());
    }
    for (PositionDetectObject& entry : positionDetectObjects) entry.OnTurnOff();
}

bool QV_Trigger::IsOn() const {
    // Answers from the colliders cached by InitTrigger, not from a fresh lookup.
    if (_collider) return _collider->enabled();
    if (_collider2D) return _collider2D->enabled();
    return false;
}

// ---- Position test ----

void QV_Trigger::_Update() {
    if (detectionMethod != TriggerDetectionMethod::TransformPosition) return;
    // Goes by index and reads the size anew each time, because Interact may change the list and
    // would leave an iterator dangling. For the same reason the entry is not touched after that
    // call.
    for (std::size_t i = 0; i < positionDetectObjects.size(); ++i) {
        PositionDetectObject& entry = positionDetectObjects[i];
        if (entry.playerID == -1) {
            // Looked up in each call, so the entry follows a switch of player. While there is no
            // active player it keeps the object it had.
            if (Player* player = KickStarter::player()) entry.obToDetect = player->gameObject();
        }
        engine::GameObject* object = entry.obToDetect.get();
        if (!object) continue;
        const bool within = CheckForPoint(object->transform()->position());
        // For an object that is outside, inside, inside and outside in four frames, type 0 fires
        // in the second, type 1 in the second and third, and type 2 in the fourth.
        const bool fire = (triggerType == 0 && within && !entry.lastFrameWithin) ||
                          (triggerType == 1 && within) ||
                          (triggerType == 2 && !within && entry.lastFrameWithin);
        // Stored even when the object is then refused. An entry that happens during a forbidden
        // cutscene is therefore used up and does not fire later while the object stays inside.
        entry.lastFrameWithin = within;
        // The run may change the entries (a list that adds or removes objects to detect).
        if (fire && IsObjectCorrect(object)) Interact(object);
    }
}

bool QV_Trigger::CheckForPoint(const engine::Vector3& position) const {
    if (_collider2D && _collider2D->enabled()) {
        // The depth is dropped, so an object at any z counts as inside when its x and y match.
        return _collider2D->OverlapPoint(engine::Vector2(position.x, position.y));
    }
    if (_collider && _collider->enabled()) {
        const engine::Vector3 euler = _collider->transform()->eulerAngles();
        // The bounds are a box along the world axes and would be too large for a turned collider.
        // So with any rotation beyond about 0.00001 degrees the shape itself is asked instead.
        if (glm::dot(euler, euler) >= 1e-10f) {
            // The closest point to a position inside the collider is that position itself, so a
            // distance of practically 0 means inside.
            const engine::Vector3 d = _collider->ClosestPoint(position) - position;
            return glm::dot(d, d) < 1e-10f;
        }
        return _collider->bounds().Contains(position);
    }
    return false;
}

// ---- Acceptance ----

bool QV_Trigger::IsObjectCorrect(engine::GameObject* object) const {
    // Tests the moment first and the object second. Without a state handler the game state is
    // unknown, and everything is refused.
    StateHandler* handler = KickStarter::stateHandler();
    if (!handler || !object) return false;
    const GameState state = handler->gameState();
    // Holds for every triggerReacts setting, even the one that accepts both cutscenes and
    // gameplay.
    if (state == GameState::Paused) return false;
    // Objects put in place while a saved game loads must not set off triggers on their way.
    if (const SaveSystem* save = KickStarter::saveSystem();
        save && save->loadingGame != LoadingGame::No) {
        return false;
    }

    switch (triggerReacts) {
        case TriggerReacts::OnlyDuringGameplay: {
            const SettingsManager* settings = KickStarter::settingsManager();
            // Without settings, conversations do not count as gameplay.
            const bool conversationsAllowed =
                settings && settings->allowGameplayDuringConversations;
            if (state != GameState::Normal &&
                !(state == GameState::DialogOptions && conversationsAllowed)) {
                return false;
            }
            break;
        }
        case TriggerReacts::OnlyDuringCutscenes:
            if (handler->IsInGameplay()) return false;
            break;
        case TriggerReacts::DuringCutscenesAndGameplay:
            break;
    }

    if (handler->AreTriggersDisabled()) return false;
    // The position entries already name what to detect, so the detects filter below is for physics
    // contacts only.
    if (detectionMethod == TriggerDetectionMethod::TransformPosition) return true;

    switch (detects) {
        case TriggerDetects::Player: {
            Player* player = KickStarter::player();
            return player && player->gameObject() == object;
        }
        case TriggerDetects::AnyObjectWithComponent:
            return HasNamedComponent(*object);
        case TriggerDetects::AnyObject:
            return true;
        case TriggerDetects::SetObject:
            // An unset obToDetect matches nothing.
            return obToDetect && obToDetect.get() == object;
        case TriggerDetects::AnyObjectWithTag:
            return HasListedTag(*object);
    }
    // Reached only with a value outside the enum, which then accepts no object.
    return false;
}

// Names are looked up among the registered classes only: a name the registry does not know
// matches nothing.
bool QV_Trigger::HasNamedComponent(const engine::GameObject& object) const {
    return AnyEntry(detectComponent, [&object](std::string_view name) {
        const engine::TypeInfo* info = engine::TypeRegistry::Find(name);
        if (!info || !info->isInstance) return false;
        // One matching component under any of the listed names is enough.
        return std::any_of(object.components().begin(), object.components().end(),
                           [info](const auto& c) { return c && info->isInstance(c.get()); });
    });
}

bool QV_Trigger::HasListedTag(const engine::GameObject& object) const {
    // detectComponent holds tags in this mode. "Door;Key" accepts an object tagged exactly Door or
    // Key.
    return AnyEntry(detectComponent, [&object](std::string_view tag) { return object.tag == tag; });
}

// ---- Contact notices ----

void QV_Trigger::ProcessContact(int contactType, engine::GameObject* other) {
    // Physics messages may arrive under position detection too; ignoring them keeps one entry from
    // running the list twice.
    if (detectionMethod != TriggerDetectionMethod::RigidbodyCollision) return;
    if (triggerType != contactType) return;
    // A missing object is passed on as null, which IsObjectCorrect refuses.
    if (IsObjectCorrect(other)) Interact(other);
}

// These handlers differ only in the contact type they pass: 0 for enter, 1 for stay, 2 for exit,
// the same numbers _Update compares with triggerType.
void QV_Trigger::OnTriggerEnter(engine::Collider* other) {
    ProcessContact(0, other ? other->gameObject() : nullptr);
}
void QV_Trigger::OnTriggerStay(engine::Collider* other) {
    ProcessContact(1, other ? other->gameObject() : nullptr);
}
void QV_Trigger::OnTriggerExit(engine::Collider* other) {
    ProcessContact(2, other ? other->gameObject() : nullptr);
}
void QV_Trigger::OnTriggerEnter2D(engine::Collider2D* other) {
    ProcessContact(0, other ? other->gameObject() : nullptr);
}
void QV_Trigger::OnTriggerStay2D(engine::Collider2D* other) {
    ProcessContact(1, other ? other->gameObject() : nullptr);
}
void QV_Trigger::OnTriggerExit2D(engine::Collider2D* other) {
    ProcessContact(2, other ? other->gameObject() : nullptr);
}

// ---- Running ----

void QV_Trigger::Interact() {
    // Runs the list with no object involved, so a parameter keeps the value it has.
    Interact(nullptr);
}

void QV_Trigger::Interact(engine::GameObject* collisionOb) {
    if (!isActiveAndEnabled()) return;
    // A stay trigger asks for a run again and again. Unless canInterruptSelf is set, a run in
    // progress is left to finish; otherwise it is killed before the new one starts.
    if (IsRegisteredRunning()) {
        if (!canInterruptSelf) return;
        Kill();
    }
    PlayerInteraction* interaction = KickStarter::playerInteraction();
    if (cancelInteractions && interaction) interaction->StopMovingToHotspot();
    if (actionListType == ActionListType::PauseGameplay && interaction) {
        interaction->DeselectHotspot(false);
    }
    // Listeners are told before the parameter is written and before the list starts.
    EventManager::Call_OnRunTrigger(this, collisionOb);
    // Has to precede the start, or the first actions would read the old parameter value.
    if (collisionOb) SetGameObjectParameter(collisionOb);
    ActionList::Interact();
}

void QV_Trigger::SetGameObjectParameter(engine::GameObject* object) {
    if (source == ActionListSource::AssetFile) {
        ActionListAsset* asset = assetFile.get();
        if (!asset || asset->NumParameters() == 0 || gameObjectParameterID < 0) return;
        ActionParameter* parameter = nullptr;
        // With synced values the asset's own parameter is written; otherwise only this trigger's
        // copy with the same ID, which leaves the asset unchanged.
        if (syncParamValues) {
            parameter = asset->GetParameter(gameObjectParameterID);
        } else {
            auto own = std::find_if(
                parameters.begin(), parameters.end(),
                [this](const ActionParameter& p) { return p.ID == gameObjectParameterID; });
            if (own != parameters.end()) parameter = &*own;
        }
        if (parameter) parameter->SetValue(object);
        return;
    }
    // A list in the scene ignores gameObjectParameterID: the object goes to the first parameter,
    // and only if that is of the GameObject type.
    if (source == ActionListSource::InScene && useParameters && !parameters.empty()) {
        ActionParameter& first = parameters.front();
        if (first.parameterType == ParameterType::GameObject) {
            first.SetValue(object);
        } else {
            QVDebug::Log("Cannot set the value of parameter 0 ('" + first.label +
                             "') as it is not of the type 'Game Object'.",
                         gameObject());
        }
    }
}

// ---- Objects to detect ----

void QV_Trigger::AddObjectToDetect(engine::GameObject* object) {
    if (!object) return;
    // Adding an object twice would give it two entries, and each would fire.
    const auto listed = std::find_if(obsToDetect.begin(), obsToDetect.end(),
                                     [object](const auto& o) { return o.get() == object; });
    if (listed != obsToDetect.end()) return;
    // Both lists are changed together: _Update reads the entries, while obsToDetect is what
    // InitTrigger rebuilds them from.
    obsToDetect.emplace_back(object);
    positionDetectObjects.emplace_back(object);
}

void QV_Trigger::RemoveObjectToDetect(engine::GameObject* object) {
    if (!object) return;
    const auto listed = std::find_if(obsToDetect.begin(), obsToDetect.end(),
                                     [object](const auto& o) { return o.get() == object; });
    if (listed == obsToDetect.end()) return;
    // Taken out of both lists, since an object left in obsToDetect would return with the next
    // InitTrigger.
    obsToDetect.erase(listed);
    std::erase_if(positionDetectObjects,
                  [object](const PositionDetectObject& e) { return e.IsForObject(object); });
}

void QV_Trigger::OnPlayerSpawn(Player* player) {
    if (!player || detectionMethod != TriggerDetectionMethod::TransformPosition || !detectsPlayer ||
        !detectsAllPlayers) {
        return;
    }
    engine::GameObject* object = player->gameObject();
    // InitTrigger may have found this player already, and a second entry would run the list twice
    // for one arrival.
    const bool known = std::any_of(positionDetectObjects.begin(), positionDetectObjects.end(),
                                   [object](const auto& e) { return e.IsForObject(object); });
    if (!known) positionDetectObjects.emplace_back(player);
}

void QV_Trigger::OnPlayerRemove(Player* player) {
    if (!player || detectionMethod != TriggerDetectionMethod::TransformPosition || !detectsPlayer ||
        !detectsAllPlayers) {
        return;
    }
    engine::GameObject* object = player->gameObject();
    // Drops the entry of the departing player, so that _Update no longer tests that object.
    std::erase_if(positionDetectObjects,
                  [object](const PositionDetectObject& e) { return e.IsForObject(object); });
}

engine::MessageTable QV_Trigger::GetMessageTable() const {
    // Static, so the array is built once and stays valid after the return.
    static const engine::MessageHandler kHandlers[] = {QV_MESSAGE(QV_Trigger, Interact),
                                                       QV_MESSAGE(QV_Trigger, Kill),
                                                       QV_MESSAGE(QV_Trigger, TurnOn),
                                                       QV_MESSAGE(QV_Trigger, TurnOff)};
    return kHandlers;
}

}  // namespace QV
