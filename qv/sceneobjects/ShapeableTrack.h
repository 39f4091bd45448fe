#pragma once
// A timeline track of blend-shape clips, bound to an object with a shapeable.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/timeline/TimelineTrackInstance.h"
#include "qv/sceneobjects/ShapeableMixer.h"
#include "qv/sceneobjects/ShapeableShot.h"

namespace QV {

class ShapeableTrack {
public:
    std::string name;
    engine::Ref<engine::GameObject> boundObject;
    std::vector<ShapeableShot> clips;

    std::unique_ptr<ShapeableMixer> CreateTrackMixer(int inputCount) const;
    // The track ready to evaluate: its clips' behaviours and the mixer.
    engine::TimelineTrackInstance CreateInstance() const;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(name);
        QV_FIELD(boundObject);
        QV_FIELD(clips);
    }
};

}  // namespace QV
