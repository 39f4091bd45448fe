/*
 * Copies an action by writing it as JSON text and building a new object from that text. CreateCopy
 * writes the fields, with pointers turned into links by CopyWriteContext; CreateAction then finds
 * the class in the type registry, reads the text and resolves the links last. An unknown class or
 * a read error gives null, so callers must test the result.
 */
#include "qv/actionlists/JsonAction.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/JsonReadContext.h"
#include "engine/formats/JsonText.h"
#include "engine/formats/JsonWriteContext.h"
#include "qv/actionlists/Action.h"

namespace QV {

namespace {

// A copy lives in the same run as its original, so links keep pointing where they did:
// assets by their path, scene objects and components by their instance ID.
class CopyWriteContext : public engine::JsonWriteContext {
public:
    nlohmann::json LinkTo(const engine::Object* target) override {
        if (!target) return nullptr;
        if (engine::Host* host = engine::Host::Current()) {
            std::string path = host->resources().PathOf(target);
            if (!path.empty()) return {{"asset", std::move(path)}};
        }
        if (dynamic_cast<const engine::GameObject*>(target) ||
            dynamic_cast<const engine::Component*>(target)) {
            return {{"instance", target->GetInstanceID()}};
        }
        // An object with neither a resource path nor a place in a scene has no link form, so it is
        // written as null.
        return nullptr;
    }
};

class CopyReadContext : public engine::JsonReadContext {
public:
    CopyReadContext() : engine::JsonReadContext("") {}
    engine::Object* LoadAsset(std::string_view path) override {
        engine::Host* host = engine::Host::Current();
        return host ? host->resources().Load(path) : nullptr;
    }
};

}  // namespace

JsonAction::JsonAction(std::string className_, std::string jsonData_, int numOutputs)
    : className(std::move(className_)), jsonData(std::move(jsonData_)) {
    // A negative count becomes 0, since casting -1 to size_t would ask for an enormous buffer.
    const std::size_t count = numOutputs > 0 ? static_cast<std::size_t>(numOutputs) : 0;
    endingReferencesBuffer.assign(count, false);
    endingOverrideIndex.assign(count, 0);
}

std::unique_ptr<Action> JsonAction::CreateAction() const {
    if (jsonData.empty()) return nullptr;
    std::string_view name = className;
    // Registry names carry no namespace: "QV.ActionPause" is looked up as "ActionPause".
    if (name.starts_with("QV.")) name.remove_prefix(3);
    const engine::TypeInfo* info = engine::TypeRegistry::Find(name);
    if (!info || !engine::TypeRegistry::IsA<Action>(*info)) return nullptr;
    CopyReadContext ctx;
    std::unique_ptr<engine::Object> obj = engine::FromJsonText(name, jsonData, ctx);
    // One read error discards the whole object, so no half-filled action is returned.
    if (!obj || ctx.errors() > 0) return nullptr;
    ctx.ResolveDeferred();
    auto* action = dynamic_cast<Action*>(obj.get());
    if (!action) return nullptr;
    // Released only after the cast succeeded; until then obj still owns the object and frees it on
    // an early return.
    obj.release();
    return std::unique_ptr<Action>(action);
}

std::unique_ptr<Action> JsonAction::CreateCopy(const Action* action) {
    if (!action) return nullptr;
    CopyWriteContext links;
    const JsonAction copy("QV." + action->ClassName(), engine::ToJsonText(*action, links),
                          action->NumSockets());
    return copy.CreateAction();
}

}  // namespace QV
