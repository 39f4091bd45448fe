#include "engine/formats/JsonReadContext.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

JsonReadContext::JsonReadContext(std::string fileName) : fileName_(std::move(fileName)) {}

JsonReadContext::~JsonReadContext() = default;

std::string JsonReadContext::FileSuffix() const {
    return fileName_.empty() ? std::string() : " (" + fileName_ + ")";
}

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
    if (fixUp) deferred_.push_back(std::move(fixUp));
}

void JsonReadContext::ResolveDeferred() {
    // A fix-up may load an asset whose read defers more; those run in a later round.
    while (!deferred_.empty()) {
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

std::string JsonField::Describe(std::string_view what) const {
    return fmt::format("Field '{}' on {}: {}{}", path, owner, what, ctx.FileSuffix());
}

void JsonField::Warn(std::string_view what) const {
    ctx.Warn(Describe(what));
}

void JsonField::Error(std::string_view what) const {
    ctx.Error(Describe(what));
}

}  // namespace engine
