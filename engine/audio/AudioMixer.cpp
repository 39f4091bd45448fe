#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

const AudioMixerParameter* AudioMixer::Find(std::string_view name) const {
    for (const auto& p : exposedParameters) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    if (!Find(name) || !std::isfinite(value)) return false;
    for (auto& v : values_) {
        if (v.name == name) {
            v.value = value;
            return true;
        }
    }
    values_.push_back({std::string(name), value});
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const AudioMixerParameter* p = Find(name);
    if (!p) return false;
    value = p->defaultValue;
    for (const auto& v : values_) {
        if (v.name == name) value = v.value;
    }
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    if (!Find(name)) return false;
    std::erase_if(values_, [name](const Value& v) { return v.name == name; });
    return true;
}

}  // namespace engine
