#pragma once
// The registry of enabled identities that the frame driver holds. Several components may carry
// the same ID (in different scenes, or on copies): the registry keeps them all, in the order
// they registered, and the lookups choose. An index by ID keeps loading a save (one lookup per
// record) from walking every identity, while keeping the "first match" of that order.

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
}  // namespace engine

namespace QV {

class ConstantID;

class ConstantIDManager {
public:
    ConstantIDManager();
    ~ConstantIDManager();
    ConstantIDManager(const ConstantIDManager&) = delete;
    ConstantIDManager& operator=(const ConstantIDManager&) = delete;

    // Registering twice keeps one entry; menu identities stay registered for the whole run.
    void Register(ConstantID* constantID);
    void Unregister(ConstantID* constantID);
    // Moves a registered identity to its new ID, keeping its place in the order.
    void OnIDChanged(ConstantID* constantID);

    // The live identities, in registration order (menu identities apart).
    std::vector<ConstantID*> ConstantIDs() const;
    std::vector<ConstantID*> MenuConstantIDs() const;

    ConstantID* GetConstantID(int constantIDValue, bool prioritisePersistentOrMainScene);
    ConstantID* GetConstantID(int constantIDValue, engine::Scene* scene, bool sceneOnlyPrioritises);

    template <class T>
    T* GetComponent(int constantIDValue, bool prioritisePersistentOrMainScene);
    template <class T>
    T* GetComponent(int constantIDValue, engine::Scene* scene, bool sceneOnlyPrioritises);
    template <class T>
    std::vector<T*> GetComponents(int constantIDValue);
    template <class T>
    std::vector<T*> GetComponents(int constantIDValue, engine::Scene* scene);
    template <class T>
    std::vector<T*> GetComponents(engine::Scene* scene);
    template <class T>
    std::vector<T*> GetPersistentButNotPlayerComponents();

    // Whether sub-scenes are open beside the main scene.
    static bool SubScenesAreOpen();

private:
    struct Entry {
        const ConstantID* key = nullptr;  // identity of the slot only; never dereferenced
        engine::Ref<ConstantID> ref;
        int id = 0;
    };
    using Ordered = std::map<std::uint64_t, Entry>;

    // Calls f on every live identity carrying the ID, in registration order, until f says
    // stop; entries of destroyed components are dropped on the way.
    template <class F>
    void ForEachWithID(int constantIDValue, F&& f);
    template <class F>
    void ForEachLive(F&& f);

    static bool IsPersistentMenuRemember(const ConstantID* constantID);
    static bool IsPersistentOrInMainScene(const ConstantID* constantID);
    static bool IsInScene(const ConstantID* constantID, const engine::Scene* scene);
    static bool IsPersistent(const ConstantID* constantID);
    static bool IsOnPlayer(const ConstantID* constantID);
    static engine::GameObject* ObjectOf(ConstantID* constantID);
    static int IDOf(const ConstantID* constantID);

    void Remove(std::uint64_t seq);
    void PruneDead(const std::vector<std::uint64_t>& dead);

    template <class T>
    static void AddUnique(std::vector<T*>& out, engine::GameObject* object);

    std::uint64_t nextSeq_ = 0;
    Ordered ordered_;  // constantIDs, in order
    std::unordered_map<int, std::map<std::uint64_t, engine::Ref<ConstantID>>> byID_;
    std::unordered_map<const ConstantID*, std::uint64_t> seqOf_;
    std::vector<engine::Ref<ConstantID>> menuConstantIDs_;
};

template <class F>
void ConstantIDManager::ForEachWithID(int constantIDValue, F&& f) {
    auto bucket = byID_.find(constantIDValue);
    if (bucket == byID_.end()) return;
    std::vector<std::uint64_t> dead;
    std::vector<ConstantID*> stale;
    // A copy: callers may register or unregister from what they are handed.
    const auto entries = bucket->second;
    for (const auto& [seq, ref] : entries) {
        ConstantID* id = ref.get();
        if (!id) {
            dead.push_back(seq);
            continue;
        }
        if (IDOf(id) != constantIDValue) {
            // Its ID was written directly, not through SetManualID: file it under the new one.
            stale.push_back(id);
            continue;
        }
        if (f(id)) break;
    }
    PruneDead(dead);
    for (ConstantID* id : stale) OnIDChanged(id);
}

template <class F>
void ConstantIDManager::ForEachLive(F&& f) {
    std::vector<std::uint64_t> dead;
    std::vector<std::pair<std::uint64_t, ConstantID*>> live;
    for (const auto& [seq, entry] : ordered_) {
        if (ConstantID* id = entry.ref.get()) {
            live.emplace_back(seq, id);
        } else {
            dead.push_back(seq);
        }
    }
    PruneDead(dead);
    for (const auto& item : live) f(item.second);
}

template <class T>
void ConstantIDManager::AddUnique(std::vector<T*>& out, engine::GameObject* object) {
    if (!object) return;
    std::vector<T*> found;
    object->GetComponents<T>(found);
    for (T* t : found) {
        bool seen = false;
        for (T* o : out) seen = seen || o == t;
        if (!seen) out.push_back(t);
    }
}

template <class T>
T* ConstantIDManager::GetComponent(int constantIDValue, bool prioritisePersistentOrMainScene) {
    T* answer = nullptr;
    if (prioritisePersistentOrMainScene && SubScenesAreOpen()) {
        ForEachWithID(constantIDValue, [&answer](ConstantID* id) {
            if (!IsPersistentOrInMainScene(id)) return false;
            answer = ObjectOf(id)->template GetComponent<T>();
            return answer != nullptr;
        });
        if (answer) return answer;
    }
    ForEachWithID(constantIDValue, [&answer](ConstantID* id) {
        engine::GameObject* object = ObjectOf(id);
        answer = object ? object->template GetComponent<T>() : nullptr;
        return answer != nullptr;
    });
    return answer;
}

template <class T>
T* ConstantIDManager::GetComponent(int constantIDValue, engine::Scene* scene,
                                   bool sceneOnlyPrioritises) {
    if (!SubScenesAreOpen()) return GetComponent<T>(constantIDValue, true);
    T* answer = nullptr;
    ForEachWithID(constantIDValue, [&answer, scene](ConstantID* id) {
        if (!IsInScene(id, scene)) return false;
        answer = ObjectOf(id)->template GetComponent<T>();
        return answer != nullptr;
    });
    if (answer || !sceneOnlyPrioritises) return answer;
    ForEachWithID(constantIDValue, [&answer](ConstantID* id) {
        engine::GameObject* object = ObjectOf(id);
        answer = object ? object->template GetComponent<T>() : nullptr;
        return answer != nullptr;
    });
    return answer;
}

template <class T>
std::vector<T*> ConstantIDManager::GetComponents(int constantIDValue) {
    std::vector<T*> out;
    ForEachWithID(constantIDValue, [&out](ConstantID* id) {
        AddUnique<T>(out, ObjectOf(id));
        return false;
    });
    return out;
}

template <class T>
std::vector<T*> ConstantIDManager::GetComponents(int constantIDValue, engine::Scene* scene) {
    if (!SubScenesAreOpen()) return GetComponents<T>(constantIDValue);
    std::vector<T*> out;
    ForEachWithID(constantIDValue, [&out, scene](ConstantID* id) {
        if (IsInScene(id, scene)) AddUnique<T>(out, ObjectOf(id));
        return false;
    });
    return out;
}

template <class T>
std::vector<T*> ConstantIDManager::GetComponents(engine::Scene* scene) {
    std::vector<T*> out;
    ForEachLive([&out, scene](ConstantID* id) {
        if (IsInScene(id, scene)) AddUnique<T>(out, ObjectOf(id));
    });
    return out;
}

template <class T>
std::vector<T*> ConstantIDManager::GetPersistentButNotPlayerComponents() {
    std::vector<T*> out;
    ForEachLive([&out](ConstantID* id) {
        if (IsPersistent(id) && !IsOnPlayer(id)) AddUnique<T>(out, ObjectOf(id));
    });
    for (const auto& ref : menuConstantIDs_) {
        if (ConstantID* id = ref.get()) AddUnique<T>(out, ObjectOf(id));
    }
    return out;
}

}  // namespace QV
