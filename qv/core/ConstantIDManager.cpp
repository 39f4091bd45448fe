/*
 * Indexes the registered identities and finds the one that carries an ID, by scene if asked. An
 * ordinary identity gets a rising sequence number: ordered_ holds its entry under that number,
 * byID_ groups the numbers by ID, and seqOf_ leads from the component's address back to the
 * number. These three maps must change together. Identities of persistent menus are held apart in
 * menuConstantIDs_. Scenes matter to a lookup only while more than one non-persistent scene is
 * loaded.
 */
#include "qv/core/ConstantIDManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "qv/characters/Player.h"
#include "qv/core/ConstantID.h"
#include "qv/core/GameObjectExtensions.h"
#include "qv/save/remember/Remember.h"
#include "qv/scenes/SceneChanger.h"

namespace QV {

ConstantIDManager::ConstantIDManager() = default;
ConstantIDManager::~ConstantIDManager() = default;

void ConstantIDManager::Register(ConstantID* constantID) {
    if (!constantID) return;
    if (IsPersistentMenuRemember(constantID)) {
        // Enabled before its canvas was kept across scenes: it moves over to the menu set.
        auto known = seqOf_.find(constantID);
        if (known != seqOf_.end()) Remove(known->second);
        // A repeated registration must not list the same identity twice.
        for (const auto& ref : menuConstantIDs_) {
            if (ref.get() == constantID) return;
        }
        menuConstantIDs_.emplace_back(constantID);
        return;
    }
    auto known = seqOf_.find(constantID);
    if (known != seqOf_.end()) {
        auto entry = ordered_.find(known->second);
        // A live entry is this very component; an empty one was a destroyed component whose
        // address has been reused, so it makes way for the newcomer.
        if (entry != ordered_.end() && entry->second.ref.get() == constantID) return;
        Remove(known->second);
    }
    // Numbers are not reused: a component that held 1, left and registers again while nextSeq_ is
    // 5 gets 5.
    const std::uint64_t seq = nextSeq_++;
    // The plain pointer is kept beside the Ref so that the seqOf_ link can still be found once the
    // Ref reads as empty. The stored ID records which bucket the entry is in.
    ordered_[seq] = Entry{constantID, engine::Ref<ConstantID>(constantID), constantID->constantID};
    byID_[constantID->constantID][seq] = engine::Ref<ConstantID>(constantID);
    seqOf_[constantID] = seq;
}

void ConstantIDManager::Unregister(ConstantID* constantID) {
    if (!constantID) return;
    for (const auto& ref : menuConstantIDs_) {
        if (ref.get() == constantID) return;  // menu identities stay for the whole run
    }
    auto known = seqOf_.find(constantID);
    if (known != seqOf_.end()) Remove(known->second);
}

void ConstantIDManager::OnIDChanged(ConstantID* constantID) {
    if (!constantID) return;
    auto known = seqOf_.find(constantID);
    // Menu identities have no sequence number, so a change to one of them ends here.
    if (known == seqOf_.end()) return;
    auto entry = ordered_.find(known->second);
    if (entry == ordered_.end() || entry->second.ref.get() != constantID) return;
    if (entry->second.id == constantID->constantID) return;
    auto bucket = byID_.find(entry->second.id);
    if (bucket != byID_.end()) {
        // The entry keeps its sequence number when it moves: with number 3, a change of ID from 10
        // to 20 takes 3 out of bucket 10 and puts it into bucket 20.
        bucket->second.erase(known->second);
        if (bucket->second.empty()) byID_.erase(bucket);
    }
    // Remove finds the bucket through this stored ID, so it has to follow the move.
    entry->second.id = constantID->constantID;
    byID_[constantID->constantID][known->second] = engine::Ref<ConstantID>(constantID);
}

void ConstantIDManager::Remove(std::uint64_t seq) {
    auto entry = ordered_.find(seq);
    if (entry == ordered_.end()) return;
    // Uses the stored ID, since the component itself may already be destroyed.
    auto bucket = byID_.find(entry->second.id);
    if (bucket != byID_.end()) {
        bucket->second.erase(seq);
        if (bucket->second.empty()) byID_.erase(bucket);
    }
    auto known = seqOf_.find(entry->second.key);
    // Cuts the link only if it still leads to this number, so another entry for the same address
    // keeps its own.
    if (known != seqOf_.end() && known->second == seq) seqOf_.erase(known);
    // Erased last, because the steps above read the ID and key from it.
    ordered_.erase(entry);
}

void ConstantIDManager::PruneDead(const std::vector<std::uint64_t>& dead) {
    // Takes numbers gathered beforehand, since Remove erases from maps that a loop over the
    // entries would still be walking. Numbers already gone are ignored.
    for (std::uint64_t seq : dead) Remove(seq);
}

std::vector<ConstantID*> ConstantIDManager::ConstantIDs() const {
    std::vector<ConstantID*> out;
    out.reserve(ordered_.size());
    for (const auto& [seq, entry] : ordered_) {
        // The Ref of a destroyed component reads as null and is passed over; its entry stays in
        // place.
        if (ConstantID* id = entry.ref.get()) out.push_back(id);
    }
    return out;
}

std::vector<ConstantID*> ConstantIDManager::MenuConstantIDs() const {
    std::vector<ConstantID*> out;
    for (const auto& ref : menuConstantIDs_) {
        if (ConstantID* id = ref.get()) out.push_back(id);
    }
    return out;
}

ConstantID* ConstantIDManager::GetConstantID(int constantIDValue,
                                             bool prioritisePersistentOrMainScene) {
    ConstantID* answer = nullptr;
    // First choice, tried only with several scenes open: a persistent or main-scene identity. If
    // there is none, the search below accepts one from anywhere.
    if (prioritisePersistentOrMainScene && SubScenesAreOpen()) {
        ForEachWithID(constantIDValue, [&answer](ConstantID* id) {
            if (IsPersistentOrInMainScene(id)) answer = id;
            // Returning true ends the walk, so the first suitable identity wins.
            return answer != nullptr;
        });
        if (answer) return answer;
    }
    ForEachWithID(constantIDValue, [&answer](ConstantID* id) {
        answer = id;
        return true;
    });
    return answer;
}

ConstantID* ConstantIDManager::GetConstantID(int constantIDValue, engine::Scene* scene,
                                             bool sceneOnlyPrioritises) {
    // With at most one ordinary scene open, the scene argument is ignored, even when it is null.
    if (!SubScenesAreOpen()) return GetConstantID(constantIDValue, false);
    ConstantID* answer = nullptr;
    ForEachWithID(constantIDValue, [&answer, scene](ConstantID* id) {
        if (IsInScene(id, scene)) answer = id;
        return answer != nullptr;
    });
    // The flag turns the scene from a limit into a preference. If ID 7 exists only in scene B,
    // asking for scene A gives null without the flag and B's identity with it.
    if (answer || !sceneOnlyPrioritises) return answer;
    return GetConstantID(constantIDValue, false);
}

bool ConstantIDManager::SubScenesAreOpen() {
    engine::Host* host = engine::Host::Current();
    if (!host) return false;
    int open = 0;
    for (engine::Scene* scene : host->scenes().LoadedScenes()) {
        if (scene && !scene->IsPersistent()) ++open;
    }
    // Persistent scenes are not counted: a main scene and a persistent one make 1, so false; a
    // main scene and one sub-scene make 2, so true.
    return open > 1;
}

// Remembered components under a UI canvas kept across scenes belong to the persistent menus,
// whose identities stay registered for the whole run.
bool ConstantIDManager::IsPersistentMenuRemember(const ConstantID* constantID) {
    if (!dynamic_cast<const Remember*>(constantID)) return false;
    const engine::GameObject* object = constantID->gameObject();
    if (!object || !object->transform()) return false;
    // Only the topmost object is tested, so a canvas further down the hierarchy does not count.
    const engine::Transform* root = object->transform()->root();
    const engine::GameObject* rootObject = root ? root->gameObject() : nullptr;
    return rootObject && rootObject->GetComponent<engine::Canvas>() &&
           GameObjectExtensions::IsPersistent(rootObject);
}

engine::GameObject* ConstantIDManager::ObjectOf(ConstantID* constantID) {
    return constantID ? constantID->gameObject() : nullptr;
}

int ConstantIDManager::IDOf(const ConstantID* constantID) {
    // Null gives 0, the number that stands for no identity.
    return constantID ? constantID->constantID : 0;
}

bool ConstantIDManager::IsPersistent(const ConstantID* constantID) {
    return constantID && GameObjectExtensions::IsPersistent(constantID->gameObject());
}

bool ConstantIDManager::IsInScene(const ConstantID* constantID, const engine::Scene* scene) {
    engine::GameObject* object = constantID ? constantID->gameObject() : nullptr;
    // A null scene matches nothing, not even an object that has no scene.
    return object && scene && object->scene() == scene;
}

bool ConstantIDManager::IsPersistentOrInMainScene(const ConstantID* constantID) {
    if (!constantID || !constantID->gameObject()) return false;
    // The current scene is asked for on each call, so the answer follows a change of main scene.
    return IsPersistent(constantID) || IsInScene(constantID, SceneChanger::CurrentScene());
}

bool ConstantIDManager::IsOnPlayer(const ConstantID* constantID) {
    engine::GameObject* object = constantID ? constantID->gameObject() : nullptr;
    // The search goes up through the parents, so an identity on a child object of the player
    // counts too.
    return object && object->GetComponentInParent<Player>(true) != nullptr;
}

}  // namespace QV
