/*
 * Builds and reads a tagged value held in a variant. The factories pick the alternative by type,
 * which fixes what kind() reports, and the readers answer with an empty value instead of failing
 * when another kind is held.
 */
#include "qv/eventhooks/EventValue.h"

#include <utility>

namespace QV {

namespace {

template <class T>
T Get(const auto& value) {
    // get_if gives null for any other alternative, where std::get would throw. Asking a text value
    // for its integer therefore yields 0.
    const T* held = std::get_if<T>(&value);
    return held ? *held : T{};
}

}  // namespace

// A null object becomes kind None, so a value of kind Object starts out with a real pointer.
EventValue EventValue::FromObject(engine::GameObject* object) {
    return object ? EventValue(Value(std::in_place_type<engine::GameObject*>, object))
                  : EventValue();
}
// Empty text still has kind Text; unlike the pointer factories, this one has no None case.
EventValue EventValue::FromText(std::string text) {
    return EventValue(Value(std::in_place_type<std::string>, std::move(text)));
}
EventValue EventValue::FromFloat(float value) {
    return EventValue(Value(std::in_place_type<float>, value));
}
EventValue EventValue::FromInteger(int value) {
    return EventValue(Value(std::in_place_type<int>, value));
}
// Naming the alternative keeps bool, int and float apart, with no implicit conversion choosing
// between them.
EventValue EventValue::FromBoolean(bool value) {
    return EventValue(Value(std::in_place_type<bool>, value));
}
EventValue EventValue::FromVector3(const engine::Vector3& value) {
    return EventValue(Value(std::in_place_type<engine::Vector3>, value));
}
EventValue EventValue::FromComponentVariable(GVar* variable) {
    return variable ? EventValue(Value(std::in_place_type<GVar*>, variable)) : EventValue();
}

engine::GameObject* EventValue::object() const {
    return Get<engine::GameObject*>(value_);
}
// Returns a reference, so the fallback must be a static that outlives the call. A reference to
// held text lasts only as long as this value does.
const std::string& EventValue::text() const {
    static const std::string kEmpty;
    const std::string* held = std::get_if<std::string>(&value_);
    return held ? *held : kEmpty;
}
float EventValue::floatValue() const {
    return Get<float>(value_);
}
int EventValue::integerValue() const {
    return Get<int>(value_);
}
bool EventValue::booleanValue() const {
    return Get<bool>(value_);
}
engine::Vector3 EventValue::vector3Value() const {
    const engine::Vector3* held = std::get_if<engine::Vector3>(&value_);
    return held ? *held : engine::Vector3(0.0f, 0.0f, 0.0f);
}
GVar* EventValue::componentVariable() const {
    return Get<GVar*>(value_);
}

}  // namespace QV
