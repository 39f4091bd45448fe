#pragma once
// A view of the scene. The main camera is the first enabled camera whose object carries the
// tag "MainCamera". The projection (from the lens fields, or one set explicitly) drives every
// conversion between world, viewport and screen points.

#include <optional>

#include <glm/mat4x4.hpp>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

namespace engine {

struct ViewportRect {
    float x = 0, y = 0, width = 1, height = 1;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(x);
        QV_FIELD(y);
        QV_FIELD(width);
        QV_FIELD(height);
    }
};

// What a camera clears its viewport to before drawing. Headless there is no sky: Skybox
// clears to the background colour as SolidColor does.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
QV_ENUM_TABLE(CameraClearFlags, {CameraClearFlags::Skybox, "Skybox"},
              {CameraClearFlags::SolidColor, "SolidColor"}, {CameraClearFlags::Depth, "Depth"},
              {CameraClearFlags::Nothing, "Nothing"})

// How transparent objects are ordered by distance.
enum class TransparencySortMode { Default = 0, Perspective = 1, Orthographic = 2, CustomAxis = 3 };
QV_ENUM_TABLE(TransparencySortMode, {TransparencySortMode::Default, "Default"},
              {TransparencySortMode::Perspective, "Perspective"},
              {TransparencySortMode::Orthographic, "Orthographic"},
              {TransparencySortMode::CustomAxis, "CustomAxis"})

class Camera : public Behaviour {
public:
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    ViewportRect rect;
    int cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    TransparencySortMode transparencySortMode = TransparencySortMode::Default;
    Vector3 transparencySortAxis{0, 0, 1};
    // A physical camera: its sensor (millimetres) and its lens shift (fractions of the
    // sensor) shift the perspective projection.
    bool usePhysicalProperties = false;
    Vector2 sensorSize{36, 24};
    Vector2 lensShift{0, 0};

    static Camera* main();
    // The enabled cameras, in the order they were enabled.
    static void GetAllCameras(std::vector<Camera*>& out);
    // Enabled cameras, in the order they were enabled.
    static int allCamerasCount();

    void OnEnable() override;
    void OnDisable() override;

    // Width over height of the viewport on the screen, unless set; ResetAspect goes back.
    float aspect() const;
    void aspect(float value);
    void ResetAspect();

    // OpenGL-style (camera space looks down -Z, depth -1..1). Made from the lens fields and
    // the aspect unless set; once set it stays until ResetProjectionMatrix.
    glm::mat4 projectionMatrix() const;
    void projectionMatrix(const glm::mat4& value);
    void ResetProjectionMatrix();
    bool hasCustomProjection() const { return customProjection_.has_value(); }

    // World to camera space: the inverse of the camera's position and rotation, with Z
    // flipped because the engine looks along +Z and the projection along -Z.
    glm::mat4 worldToCameraMatrix() const;

    // The viewport rectangle on the screen, in pixels (origin bottom left).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // Viewport points run 0..1 over the camera's rectangle; screen points are pixels. The z of
    // each is the distance in front of the camera, in world units.
    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    // From the near plane through the screen point, away from the camera.
    Ray ScreenPointToRay(const Vector3& position) const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
        QV_FIELD(orthographic);
        QV_FIELD(orthographicSize);
        QV_FIELD(fieldOfView);
        QV_FIELD(nearClipPlane);
        QV_FIELD(farClipPlane);
        QV_FIELD(depth);
        QV_FIELD(rect);
        QV_FIELD(cullingMask);
        QV_FIELD(clearFlags);
        QV_FIELD(backgroundColor);
        QV_FIELD(transparencySortMode);
        QV_FIELD(transparencySortAxis);
        QV_FIELD(usePhysicalProperties);
        QV_FIELD(sensorSize);
        QV_FIELD(lensShift);
    }

private:
    std::optional<float> customAspect_;
    std::optional<glm::mat4> customProjection_;
};

}  // namespace engine
