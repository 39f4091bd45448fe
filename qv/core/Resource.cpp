#include "qv/core/Resource.h"

#include "engine/core/Host.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Ref.h"
#include "qv/core/References.h"

namespace QV {

namespace {
engine::Ref<References> referencesAsset;
}

References* Resource::References() {
    if (referencesAsset) return referencesAsset.get();
    engine::Host* host = engine::Host::Current();
    if (!host) return nullptr;
    auto& store = host->resources();
    QV::References* found = store.Load<QV::References>("References");
    if (!found) {
        auto all = store.LoadAll<QV::References>();
        if (!all.empty()) found = all.front();
    }
    referencesAsset = found;
    return found;
}

void Resource::References(QV::References* references) { referencesAsset = references; }

}  // namespace QV
