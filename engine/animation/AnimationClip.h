#pragma once
// A legacy animation clip as the clip player sees it: a length and how it wraps. The curves it
// would sample are not modelled; the player only keeps times and weights.

#include "engine/core/Reflect.h"
#include "engine/core/ScriptableObject.h"

namespace engine {

// The values are the engine's own, so authored integers keep their meaning.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };
QV_ENUM_TABLE(WrapMode, {WrapMode::Default, "Default"}, {WrapMode::Once, "Once"},
              {WrapMode::Loop, "Loop"}, {WrapMode::PingPong, "PingPong"},
              {WrapMode::ClampForever, "ClampForever"})

class AnimationClip : public ScriptableObject {
public:
    float length = 1.0f;  // seconds
    float frameRate = 60.0f;
    WrapMode wrapMode = WrapMode::Default;
    bool legacy = true;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ScriptableObject);
        QV_FIELD(length);
        QV_FIELD(frameRate);
        QV_FIELD(wrapMode);
        QV_FIELD(legacy);
    }
};

}  // namespace engine
