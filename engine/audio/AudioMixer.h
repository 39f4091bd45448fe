#pragma once
// A mixer asset: the exposed parameters that scripts set, in decibels for volumes. Only the
// parameter values are modelled; sources routed to its groups are not attenuated yet.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/core/ScriptableObject.h"

namespace engine {

struct AudioMixerParameter {
    std::string name;
    float defaultValue = 0.0f;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(name);
        QV_FIELD(defaultValue);
    }
};

class AudioMixer : public ScriptableObject {
public:
    // The parameters scripts may set, as authored.
    std::vector<AudioMixerParameter> exposedParameters;

    // False (and nothing changes) when the name is not exposed or the value is not finite.
    bool SetFloat(std::string_view name, float value);
    // False when the name is not exposed.
    bool GetFloat(std::string_view name, float& value) const;
    // Back to the authored default.
    bool ClearFloat(std::string_view name);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ScriptableObject);
        QV_FIELD(exposedParameters);
    }

private:
    struct Value {
        std::string name;
        float value;
    };
    const AudioMixerParameter* Find(std::string_view name) const;
    std::vector<Value> values_;  // only the parameters set since load
};

}  // namespace engine
