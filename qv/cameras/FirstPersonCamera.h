#pragma once
// The head camera of a player in first-person movement, a child of the player object: the
// player turns the body, this camera only tilts (pitches), bobs with the steps and zooms with
// the mouse wheel. The player drives it each frame (_UpdateFPCamera).

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "qv/cameras/_Camera.h"
#include "qv/core/FloatLerp.h"

namespace QV {

class Player;

enum class FirstPersonHeadBobMethod { BuiltIn = 0, CustomAnimation = 1, CustomScript = 2 };
QV_ENUM_TABLE(FirstPersonHeadBobMethod, {FirstPersonHeadBobMethod::BuiltIn, "BuiltIn"},
              {FirstPersonHeadBobMethod::CustomAnimation, "CustomAnimation"},
              {FirstPersonHeadBobMethod::CustomScript, "CustomScript"})

class FirstPersonCamera : public _Camera {
public:
    engine::Vector2 sensitivity{15.0f, 15.0f};
    float minY = -60.0f;
    float maxY = 60.0f;
    bool allowMouseWheelZooming = false;
    float minimumZoom = 13.0f;
    float maximumZoom = 65.0f;
    bool headBob = true;
    FirstPersonHeadBobMethod headBobMethod = FirstPersonHeadBobMethod::BuiltIn;
    float builtInSpeedFactor = 1.0f;
    float bobbingAmount = 0.2f;
    engine::Ref<engine::Animator> headBobAnimator;
    std::string headBobSpeedParameter;
    std::string headBobSpeedSideParameter;
    float headBobLerpSpeed = 5.0f;
    // Positive looks down.
    float actualTilt = 0.0f;
    float targetTilt = 0.0f;
    // Radians, kept in [0, 2π].
    float bobTimer = 0.0f;
    float height = 0.0f;
    float deltaHeight = 0.0f;
    engine::Ref<Player> player;
    FloatLerp tiltLerp;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void _UpdateFPCamera();
    void SetPitch(float angle, bool isInstant);
    void IncreasePitch(float increase);
    bool IsTilting() const { return actualTilt != 0.0f; }
    float GetTilt() const { return actualTilt; }
    float GetTargetTilt() const { return targetTilt; }
    void ApplyTilt();
    float GetHeadBobSpeed() const;
    void ResetTarget() override {}

    template <class V>
    void Reflect(V& v) {
        QV_BASE(_Camera);
        QV_FIELD(sensitivity);
        QV_FIELD(minY);
        QV_FIELD(maxY);
        QV_FIELD(allowMouseWheelZooming);
        QV_FIELD(minimumZoom);
        QV_FIELD(maximumZoom);
        QV_FIELD(headBob);
        QV_FIELD(headBobMethod);
        QV_FIELD(builtInSpeedFactor);
        QV_FIELD(bobbingAmount);
        QV_FIELD(headBobAnimator);
        QV_FIELD(headBobSpeedParameter);
        QV_FIELD(headBobSpeedSideParameter);
        QV_FIELD(headBobLerpSpeed);
    }

private:
    void SetUp();
    void BobBuiltIn();
    void BobCustomAnimation();
    void WheelZoom();
    engine::EventConnection initialiseScene_;
};

}  // namespace QV
