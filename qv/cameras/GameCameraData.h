#pragma once
// What a camera shows: where it is, which way it looks and how its lens is set. The main
// camera takes one of these of its game camera every frame, blends two during a transition
// and applies the result to the rendering camera. A small value: a blend at either end gives
// an exact copy of that end.

#include "engine/math/MathTypes.h"

namespace QV {

class MainCamera;
class _Camera;

struct GameCameraData {
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool isOrthographic = false;
    float fieldOfView = 0.0f;
    float orthographicSize = 0.0f;
    float focalDistance = 0.0f;
    bool is2D = false;
    engine::Vector2 perspectiveOffset{0.0f, 0.0f};
    bool usePhysicalProperties = false;
    engine::Vector2 sensorSize{0.0f, 0.0f};
    engine::Vector2 lensShift{0.0f, 0.0f};

    GameCameraData() = default;
    // The main camera's own view.
    explicit GameCameraData(MainCamera* mainCamera);
    // A game camera's view, with its cursor lean.
    explicit GameCameraData(_Camera* camera);

    // From this view toward otherData by otherDataWeight. The rotation turns by normalised
    // linear interpolation when curvedRotation is set (the Curved move), else spherically.
    GameCameraData CreateMix(const GameCameraData& otherData, float otherDataWeight,
                             bool curvedRotation = false) const;
};

}  // namespace QV
