/*
 * Serves a few shared assets through file-level caches: a getter returns its cached pointer, or
 * asks the current host's store and keeps the result. Three getters share one helper; the
 * References getter has a wider search and a setter that replaces its cache.
 */
#include "qv/core/Resource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Ref.h"
#include "engine/core/ResourceStore.h"
#include "qv/core/References.h"

namespace QV {

namespace {

engine::Ref<References> referencesAsset;
engine::Ref<engine::GameObject> dragColliderPrefab;
engine::Ref<engine::Object> emptySlotAsset;
engine::Ref<engine::GameObject> backgroundImageUIPrefab;

// The cached asset, or the store's asset of that name (cached from now).
template <class T>
T* Cached(engine::Ref<T>& cache, const char* path) {
    if (cache) return cache.get();
    engine::Host* host = engine::Host::Current();
    if (!host) return nullptr;
    T* found = host->resources().Load<T>(path);
    // A failed load leaves the cache empty, so the next call searches again.
    cache = found;
    return found;
}

}  // namespace

References* Resource::References() {
    if (referencesAsset) return referencesAsset.get();
    engine::Host* host = engine::Host::Current();
    if (!host) return nullptr;
    auto& store = host->resources();
    // Inside this class plain References names the getter, which hides the type, hence the QV::
    // prefix.
    QV::References* found = store.Load<QV::References>(references);
    if (!found) {
        auto all = store.LoadAll<QV::References>();
        if (!all.empty()) found = all.front();
    }
    referencesAsset = found;
    return found;
}

void Resource::References(QV::References* value) {
    // Null empties the cache, so the next read searches the store.
    referencesAsset = value;
}

engine::GameObject* Resource::DragCollider() {
    return Cached(dragColliderPrefab, dragCollider);
}

engine::Object* Resource::EmptySlot() {
    return Cached(emptySlotAsset, emptySlot);
}

engine::GameObject* Resource::BackgroundImageUI() {
    return Cached(backgroundImageUIPrefab, backgroundImageUI);
}

}  // namespace QV
