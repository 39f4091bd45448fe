/*
 * Collects what goes wrong while JSON is read and runs the work put off until later. JsonField
 * builds a message from its path, owner and place, then hands it to the context, which counts and
 * logs it. Places come from the recorded positions when there are any, otherwise from the file
 * name alone.
 */
#include "engine/formats/JsonReadContext.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/formats/JsonPositions.h"
#include "engine/formats/ShownText.h"

namespace engine {

JsonReadContext::JsonReadContext(std::string fileName) : fileName_(std::move(fileName)) {}

JsonReadContext::~JsonReadContext() = default;

std::string JsonReadContext::FileSuffix() const {
    return fileName_.empty() ? std::string() : " (" + fileName_ + ")";
}

std::string JsonReadContext::SuffixFor(const nlohmann::json* value) const {
    if (!value || !positions_ || fileName_.empty()) return FileSuffix();
    const std::string place = positions_->Of(value);
    return place.empty() ? FileSuffix() : " (" + fileName_ + ":" + place + ")";
}

void JsonReadContext::WarnDuplicateKeys() {
    if (!positions_) return;
    for (const auto& duplicate : positions_->duplicateKeys()) {
        Warn(fmt::format("Duplicate key '{}' in one object: the last one is used ({}:{})",
                         ShowText(duplicate.key), fileName_, positions_->AtOffset(duplicate.offset)));
    }
}

// This and the two look-ups below find nothing here, so callers must cope with null.
Object* JsonReadContext::FindObject(int) {
    return nullptr;
}

Object* JsonReadContext::FindComponent(int, std::string_view, bool (*)(const Object*)) {
    return nullptr;
}

Object* JsonReadContext::LoadAsset(std::string_view) {
    return nullptr;
}

void JsonReadContext::Defer(std::function<void()> fixUp) {
    // Empty functions are dropped, since calling one would throw.
    if (fixUp) deferred_.push_back(std::move(fixUp));
}

void JsonReadContext::ResolveDeferred() {
    // A fix-up may load an asset whose read defers more; those run in a later round.
    while (!deferred_.empty()) {
        // The list is moved out first, so a fix-up that calls Defer does not change the vector
        // being looped over.
        auto round = std::move(deferred_);
        deferred_.clear();
        for (auto& fixUp : round) fixUp();
    }
}

void JsonReadContext::Warn(std::string_view message) {
    ++warnings_;
    Log::Warning(message);
}

void JsonReadContext::Error(std::string_view message) {
    ++errors_;
    Log::Error(message);
}

// A refusal counts as a warning too.
void JsonReadContext::Refuse(std::string_view message) {
    ++refusals_;
    Warn(message);
}

// Resets the count to the mark, so the same refusals are not reported twice: with mark 2 and 5
// refusals the first call returns true, a second one false.
bool JsonReadContext::TakeRefusalsSince(int mark) {
    if (refusals_ <= mark) return false;
    refusals_ = mark;
    return true;
}

// A suffix set on the field takes precedence over the looked-up place.
std::string JsonField::Suffix() const {
    return suffix.empty() ? ctx.SuffixFor(at) : std::string(suffix);
}

std::string JsonField::Describe(std::string_view what) const {
    return fmt::format("Field '{}' on {}: {}{}", path, owner, what, Suffix());
}

void JsonField::Warn(std::string_view what) const {
    ctx.Warn(Describe(what));
}

void JsonField::Error(std::string_view what) const {
    ctx.Error(Describe(what));
}

void JsonField::Refuse(std::string_view what) const {
    ctx.Refuse(Describe(what));
}

}  // namespace engine
