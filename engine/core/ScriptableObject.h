#pragma once
// Base of authored data assets (managers, action-list assets ...): loaded from the resource
// store by path and shared for the whole run.

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace engine {

class ScriptableObject : public Object {
public:
    // The resource path it was loaded from ("Managers/SettingsManager"); empty when made in code.
    const std::string& assetPath() const { return assetPath_; }
    void assetPath(std::string path) { assetPath_ = std::move(path); }

    template <class V>
    void Reflect(V&) {}

private:
    std::string assetPath_;
};

}  // namespace engine
