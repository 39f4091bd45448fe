#include "qv/actionlists/JsonAction.h"

#include "engine/core/TypeRegistry.h"
#include "engine/formats/JsonReadContext.h"
#include "engine/formats/JsonText.h"
#include "qv/actionlists/Action.h"

namespace QV {

JsonAction::JsonAction(std::string className_, std::string jsonData_, int numOutputs)
    : className(std::move(className_)), jsonData(std::move(jsonData_)) {
    const std::size_t count = numOutputs > 0 ? static_cast<std::size_t>(numOutputs) : 0;
    endingReferencesBuffer.assign(count, false);
    endingOverrideIndex.assign(count, 0);
}

std::unique_ptr<Action> JsonAction::CreateAction() const {
    if (jsonData.empty()) return nullptr;
    std::string_view name = className;
    if (name.starts_with("QV.")) name.remove_prefix(3);
    const engine::TypeInfo* info = engine::TypeRegistry::Find(name);
    if (!info || !engine::TypeRegistry::IsA<Action>(*info)) return nullptr;
    engine::JsonReadContext ctx("");
    std::unique_ptr<engine::Object> obj = engine::FromJsonText(name, jsonData, ctx);
    if (!obj || ctx.errors() > 0) return nullptr;
    auto* action = dynamic_cast<Action*>(obj.get());
    if (!action) return nullptr;
    obj.release();
    return std::unique_ptr<Action>(action);
}

std::unique_ptr<Action> JsonAction::CreateCopy(const Action* action) {
    if (!action) return nullptr;
    const JsonAction copy("QV." + action->ClassName(), engine::ToJsonText(*action),
                          action->NumSockets());
    return copy.CreateAction();
}

}  // namespace QV
