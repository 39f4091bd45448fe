#pragma once
// Actions of every catalogue kind with odd values in their fields, for the sweep test and the
// start-list fuzz target. A kind's fields are read from its default JSON: numbers, and the
// texts that read back from an integer (its enumerations). Any of them may then be set to a
// value, and the whole written as the JSON of one action.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/formats/JsonText.h"
#include "qv/actionlists/Action.h"
#include "qv/actionlists/JsonAction.h"
#include "qv/actions/ActionCatalogue.h"

namespace fuzzing {

class ActionFieldValues {
public:
    struct Field {
        std::string name;
        bool isFloat = false;
        bool isEnum = false;
    };
    struct Kind {
        std::string className;
        nlohmann::json defaults;  // the kind's fields as a new action has them
        std::vector<Field> fields;  // the numeric and enumeration fields
        std::vector<std::string> switches;  // the boolean fields that shape a run
    };

    // Every registered kind of the catalogue, in catalogue order.
    static const std::vector<Kind>& Kinds() {
        static const std::vector<Kind> kinds = ReadKinds();
        return kinds;
    }

    // The kind's JSON with every numeric field at `value` (without "type"), and every
    // enumeration field too unless `enums` is false: a value outside an enumeration's table
    // is refused when the action is read, so such an action is never made.
    static nlohmann::json AllAt(const Kind& kind, double value, bool enums = true) {
        nlohmann::json fields = kind.defaults;
        for (const Field& field : kind.fields) {
            if (enums || !field.isEnum) Set(fields, field, value);
        }
        return fields;
    }

    // Every switch on but the one at `except` (none when it is out of range).
    static void SwitchOn(const Kind& kind, nlohmann::json& fields, std::size_t except = -1) {
        for (std::size_t i = 0; i < kind.switches.size(); ++i)
            fields[kind.switches[i]] = i != except;
    }

    // One action of the kind from its fields, or none when they do not read.
    static std::unique_ptr<QV::Action> Create(const Kind& kind, const nlohmann::json& fields) {
        return QV::JsonAction("QV." + kind.className, fields.dump(), 0).CreateAction();
    }

    static void Set(nlohmann::json& fields, const Field& field, double value) {
        if (field.isFloat) {
            fields[field.name] = value;
        } else {
            fields[field.name] = static_cast<long long>(value);
        }
    }

    // One action's JSON object, with "type".
    static nlohmann::json Typed(const Kind& kind, nlohmann::json fields) {
        fields["type"] = kind.className;
        return fields;
    }

private:
    static std::vector<Kind> ReadKinds() {
        std::vector<Kind> kinds;
        for (const QV::ActionKind& row : QV::ActionCatalogue::Kinds()) {
            const std::string name(row.className);
            std::unique_ptr<QV::Action> action = QV::Action::CreateNew(name);
            if (!action) continue;
            Kind kind{name, nlohmann::json::parse(engine::ToJsonText(*action), nullptr, false),
                      {}};
            if (!kind.defaults.is_object()) continue;
            for (auto& [key, value] : kind.defaults.items()) {
                if (value.is_boolean()) {
                    if (!IsRunState(key)) kind.switches.push_back(key);
                } else if (value.is_number()) {
                    kind.fields.push_back({key, value.is_number_float()});
                } else if (value.is_string() && ReadsAsInteger(name, kind.defaults, key)) {
                    kind.fields.push_back({key, false, true});
                }
            }
            kinds.push_back(std::move(kind));
        }
        return kinds;
    }

    // The action model's own flags: the list, not the author, decides these.
    static bool IsRunState(const std::string& key) {
        static const char* const kFlags[] = {"isEnabled",  "isRunning",   "isAssetFile",
                                             "isDisplayed", "isMarked",   "isBreakPoint",
                                             "showComment"};
        for (const char* flag : kFlags) {
            if (key == flag) return true;
        }
        return false;
    }

    // An enumeration field takes its value's integer as well as its name.
    static bool ReadsAsInteger(const std::string& className, nlohmann::json fields,
                               const std::string& key) {
        fields[key] = 0;
        return QV::JsonAction("QV." + className, fields.dump(), 0).CreateAction() != nullptr;
    }
};

}  // namespace fuzzing
