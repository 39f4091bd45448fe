#pragma once
// Turns a character's jaw bone by the loudness of the voice on the object's audio source: the
// mean of the latest output samples, smoothed, becomes an amount added to or taken from one
// component of the jaw's rotation, late in every frame.

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"

namespace QV {

class Char;

// A component of a rotation.
enum class Coord { W = 0, X = 1, Y = 2, Z = 3 };
QV_ENUM_TABLE(Coord, {Coord::W, "W"}, {Coord::X, "X"}, {Coord::Y, "Y"}, {Coord::Z, "Z"})

class AutoLipSync : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> jawBone;
    Coord coordinateToAffect = Coord::W;
    // How far and how fast the jaw follows; a negative factor opens the other way.
    float rotationFactor = 10.0f;
    // On top of the jaw's rotation each frame, else on its rotation when created.
    bool isAdditive = true;
    // The smoothed loudness.
    float volume = 0.0f;
    // Changes of loudness within this much are ignored.
    float bin = 0.04f;
    // Output samples read per frame.
    int width = 64;
    float output = 0.0f;
    std::vector<float> array;
    engine::Quaternion jawRotation{1, 0, 0, 0};

    void Awake() override;
    void LateUpdate() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(jawBone);
        QV_FIELD(coordinateToAffect);
        QV_FIELD(rotationFactor);
        QV_FIELD(isAdditive);
        QV_FIELD(bin);
        QV_FIELD(width);
    }

private:
    void Listen();

    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<Char> _character;
    engine::Quaternion originalRotation{1, 0, 0, 0};
};

}  // namespace QV
