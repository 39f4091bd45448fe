#pragma once
// One value that a designer hook hands to its action-list asset, tagged with its kind so that
// the hook writes it only into a parameter that takes exactly that kind.

#include <string>
#include <variant>

#include "engine/math/MathTypes.h"

namespace engine {
class GameObject;
}

namespace QV {

class GVar;

class EventValue {
public:
    enum class Kind { None, Object, Text, Float, Integer, Boolean, Vector3, ComponentVariable };

    // Nothing.
    EventValue() = default;

    // A scene object; none when the object is missing.
    static EventValue FromObject(engine::GameObject* object);
    static EventValue FromText(std::string text);
    static EventValue FromFloat(float value);
    // Item, document, objective and variable IDs travel as integers too.
    static EventValue FromInteger(int value);
    static EventValue FromBoolean(bool value);
    static EventValue FromVector3(const engine::Vector3& value);
    // A variable that lives in a Variables component; none when the variable is missing.
    static EventValue FromComponentVariable(GVar* variable);

    Kind kind() const { return static_cast<Kind>(value_.index()); }

    // Each reads the value when it is of that kind, else the type's empty value.
    engine::GameObject* object() const;
    const std::string& text() const;
    float floatValue() const;
    int integerValue() const;
    bool booleanValue() const;
    engine::Vector3 vector3Value() const;
    GVar* componentVariable() const;

private:
    // Alternatives in the order of Kind.
    using Value = std::variant<std::monostate, engine::GameObject*, std::string, float, int, bool,
                               engine::Vector3, GVar*>;

    explicit EventValue(Value value) : value_(std::move(value)) {}

    Value value_;
};

}  // namespace QV
