#pragma once
// The one real camera of a scene. Each frame it copies the view of the game camera attached
// to it, or a blend of two while a transition runs, and adds any shake; it crossfades to other
// cameras, covers the screen with fades and overlays, keeps the view inside the safe area
// with bars for a wanted aspect ratio, splits the screen between two cameras, publishes the
// playable screen area and converts between screen, menu and engine-UI positions; and it
// saves and restores all of that in each player's record.

#include <memory>
#include <optional>
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "qv/cameras/CameraSplitOrientation.h"
#include "qv/cameras/CamerasEnums.h"
#include "qv/cameras/GameCameraData.h"
#include "qv/core/GameState.h"
#include "qv/core/MenuOrientation.h"
#include "qv/core/MoveMethod.h"
#include "qv/save/records/LoadingGame.h"
#include "qv/save/records/PlayerData.h"

namespace engine {
class AudioListener;
class Routine;
class Transform;
}  // namespace engine

namespace QV {

class _Camera;

class MainCamera : public engine::Behaviour {
public:
    // ---- Attachment and transitions ----
    engine::Ref<_Camera> _attachedCamera;
    engine::Ref<_Camera> lastNavCamera;
    engine::Ref<_Camera> lastNavCamera2;
    engine::Ref<_Camera> transitionFromCamera;
    engine::Ref<_Camera> previousAttachedCamera;
    MainCameraMode mainCameraMode = MainCameraMode::NormalSnap;
    MoveMethod moveMethod = MoveMethod::Linear;
    float transitionDuration = 0.0f;
    float transitionTimer = 0.0f;
    std::optional<engine::AnimationCurve> timeCurve;
    bool retainPreviousSpeed = false;
    std::optional<GameCameraData> currentFrameCameraData;
    GameCameraData oldCameraData;
    engine::Vector2 perspectiveOffset{0.0f, 0.0f};
    float focalDistance = 10.0f;

    // ---- Shaking ----
    float shakeStartTime = 0.0f;
    float shakeDuration = 0.0f;
    float shakeStartIntensity = 0.0f;
    float shakeIntensity = 0.0f;
    CameraShakeEffect shakeEffect = CameraShakeEffect::Translate;
    engine::Vector3 shakePosition{0.0f};
    engine::Vector3 shakeRotation{0.0f};
    std::optional<engine::AnimationCurve> shakeCurve;

    bool isCrossfading = false;
    bool timelineOverride = false;
    MainCameraForwardDirection forwardDirection = MainCameraForwardDirection::MainCameraComponent;

    // ---- Fades and overlays ----
    engine::Ref<engine::Texture2D> fadeTexture;
    engine::Ref<engine::Texture2D> tempFadeTexture;
    engine::Ref<engine::Texture2D> actualFadeTexture;
    bool renderFading = true;
    // GUI depth of the fade (lower is drawn on top).
    int drawDepth = -1000;
    float alpha = 0.0f;
    FadeType fadeType = FadeType::fadeIn;
    float fadeDuration = 0.0f;
    float fadeTimer = 0.0f;
    CameraFadePauseBehaviour cameraFadePauseBehaviour = CameraFadePauseBehaviour::Cancel;
    std::optional<engine::AnimationCurve> fadeCurve;
    int overlayFrames = 0;
    bool timelineFadeOverride = false;
    engine::Ref<engine::Texture2D> timelineFadeTexture;
    float timelineFadeWeight = 0.0f;

    // ---- Screen area, bars and split screen ----
    bool renderBorders = true;
    // Each bar as a fraction of the safe area's width (vertical bars) or height.
    float borderWidth = 0.0f;
    MenuOrientation borderOrientation = MenuOrientation::Horizontal;
    engine::Rect borderRect1;
    engine::Rect borderRect2;
    engine::Rect midBorderRect;
    engine::Ref<engine::Camera> borderCam;
    engine::Vector2 aspectRatioScaleCorrection{0.0f, 0.0f};
    engine::Vector2 aspectRatioOffsetCorrection{0.0f, 0.0f};
    bool isSplitScreen = false;
    bool isTopLeftSplit = false;
    CameraSplitOrientation splitOrientation = CameraSplitOrientation::Horizontal;
    engine::Ref<_Camera> splitCamera;
    float splitAmountMain = 0.49f;
    float splitAmountOther = 0.49f;
    engine::Rect overlayRect;
    float overlayDepthBackup = 0.0f;
    engine::Rect safeScreenRectInverted;
    engine::Rect playableScreenRect;
    engine::Rect playableScreenRectRelative;
    engine::Rect playableScreenRectInverted;
    engine::Rect playableScreenRectRelativeInverted;
    float playableScreenDiagonalLength = 0.0f;
    engine::Rect lastSafeRect;
    float lastAspectRatio = 0.0f;

    _Camera* attachedCamera() const { return _attachedCamera.get(); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Called by the locator as the scene starts.
    void OnInitGameEngine(bool hideWhileLoading);
    // The frame driver's late pass.
    void _LateUpdate();

    // ---- Attachment and transitions ----
    void SetGameCamera(_Camera* newCamera, float transitionTime = 0.0f,
                       MoveMethod moveMethod = MoveMethod::Linear,
                       const engine::AnimationCurve* timeCurve = nullptr,
                       bool retainPreviousSpeed = false, bool snapCamera = true);
    void SmoothChange(float duration, MoveMethod method,
                      const engine::AnimationCurve* timeCurve = nullptr);
    void SnapToAttached();
    void ResetMoving();
    bool IsInTransition() const { return transitionTimer > 0.0f; }
    _Camera* GetTransitionFromCamera() const;
    void Crossfade(float duration, _Camera* cameraToChangeTo,
                   const engine::AnimationCurve* fadeCurve = nullptr);
    void StopCrossfade();
    void SetFirstPerson();
    _Camera* GetLastGameplayCamera();
    void UpdateLastGameplayCamera();
    void OnEnterGameState(GameState state);
    engine::Routine CheckGameStateNextFrame();

    void ApplyCameraData(const GameCameraData& data);
    void ApplyCameraData(const GameCameraData& from, const GameCameraData& to, float weight,
                         MoveMethod method, const engine::AnimationCurve* curve);
    void ApplyCameraData(_Camera* from, _Camera* to, float weight, MoveMethod method,
                         const engine::AnimationCurve* curve);
    void ResetProjection();

    // ---- Shaking ----
    void Shake(float intensity, float duration,
               CameraShakeEffect effect = CameraShakeEffect::Translate,
               const engine::AnimationCurve* decayCurve = nullptr);
    void StopShaking();
    bool IsShaking() const { return shakeIntensity > 0.0f; }

    // ---- Timeline override ----
    void SetTimelineOverride(_Camera* cameraA, _Camera* cameraB, float weight,
                             float shakeIntensity = 0.0f);
    void ReleaseTimelineOverride();

    // ---- Saving ----
    PlayerData SaveData(PlayerData playerData);
    void LoadData(const PlayerData& playerData, bool snapCamera = true);

    // ---- Queries ----
    engine::Camera* Camera();
    engine::Transform* Transform();
    const std::optional<GameCameraData>& CurrentFrameCameraData() const {
        return currentFrameCameraData;
    }
    float GetFocalDistance() const { return focalDistance; }
    engine::Vector2 GetPerspectiveOffset() const { return perspectiveOffset; }
    bool IsOrthographic();
    static engine::Vector3 ForwardVector();
    static engine::Vector3 RightVector();
    static engine::Vector3 PositionRelativeToCamera(const engine::Vector3& v);
    void Enable();
    void Disable();
    bool IsEnabled();
    void SetAudioState(bool state);
    // The listener on this object, else on the engine camera's object; none, with a warning,
    // when neither has one.
    engine::AudioListener* AudioListener();
    void SetCameraTag(const std::string& tag);
    virtual void PrepareForBackground();
    virtual void RemoveBackground();
    bool AllowProjectionShifting() const { return false; }
    void DrawStatus();

    // ---- Fades and overlays ----
    virtual void FadeIn(float duration, bool forceCompleteTransition = true,
                        CameraFadePauseBehaviour pauseBehaviour = CameraFadePauseBehaviour::Cancel,
                        const engine::AnimationCurve* fadeCurve = nullptr);
    virtual void FadeOut(float duration, bool forceCompleteTransition = true,
                         CameraFadePauseBehaviour pauseBehaviour = CameraFadePauseBehaviour::Cancel,
                         const engine::AnimationCurve* fadeCurve = nullptr);
    // Uses the texture for this fade and the following ones, when one is given.
    void FadeOut(float duration, engine::Texture2D* texture, bool forceCompleteTransition = true,
                 CameraFadePauseBehaviour pauseBehaviour = CameraFadePauseBehaviour::Cancel,
                 const engine::AnimationCurve* fadeCurve = nullptr);
    virtual bool isFading() const;
    float GetFadeAlpha() const;
    engine::Texture2D* GetFadeTexture() const;
    void SetFadeTexture(engine::Texture2D* texture);
    void ReleaseFadeTexture();
    void SetDefaultFadeTexture(engine::Texture2D* texture);
    void AssignFadeTexture();
    void ForceOverlayForFrames(int frames) { overlayFrames = frames; }
    bool IsShowingForcedOverlay() const { return overlayFrames > 0; }
    virtual void OnInitialiseScene();
    virtual void OnAfterChangeScene(LoadingGame loadingGame);
    void TakeOverlayScreenshot();
    void SetTimelineFadeOverride(engine::Texture2D* texture, float weight);
    void ReleaseTimelineFadeOverride() { timelineFadeOverride = false; }
    void UpdateCameraFade();
    void DrawCameraFade();

    // ---- Screen area, bars and split screen ----
    void RecalculateRects();
    bool SetAspectRatio();
    void CreateBorderCamera();
    void CalculatePlayableScreenArea();
    void SetCameraRect();
    void CalculateEngineUIAspectRatioCorrection();
    engine::Rect GetPlayableScreenArea(bool relative, bool invertY = false);
    float PlayableScreenDiagonalLength() const { return playableScreenDiagonalLength; }
    engine::Vector2 GetMainGameViewOffset() const;
    engine::Vector2 CorrectScreenPositionForEngineUI(const engine::Vector2& screenPosition) const;
    engine::Vector2 GetWindowViewportDifference() const { return aspectRatioOffsetCorrection; }
    static engine::Vector2 ConvertToMenuSpace(const engine::Vector2& point);
    static engine::Vector2 ConvertRelativeScreenSpaceToUI(const engine::Vector2& point);
    engine::Vector2 LimitToAspect(const engine::Vector2& position) const;
    static engine::Vector2 LimitVector(const engine::Vector2& position, float xBorder,
                                       float yBorder);
    engine::Rect LimitMenuToAspect(const engine::Rect& rect) const;
    bool IsPointInCamera(const engine::Vector2& point);
    void SetSplitScreen(_Camera* camera1, _Camera* camera2, CameraSplitOrientation orientation,
                        bool isTopLeft, float splitAmountMain, float splitAmountOther);
    void StartSplitScreen(float splitAmountMain, float splitAmountOther);
    void SwapSplitScreenMainCamera();
    void SetBoxOverlay(_Camera* underlay, _Camera* overlay, const engine::Rect& rect, bool centred);
    void RemoveSplitScreen();
    engine::Rect GetSplitScreenRect(bool isMainCamera) const;
    void SetMidBorder();
    void DrawBorders();

    // The safe area to lay the game out in: the screen's, or the whole screen (with one
    // warning) when it has no width or height.
    static engine::Rect SafeArea();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(_attachedCamera);
        QV_FIELD(focalDistance);
        QV_FIELD(forwardDirection);
        QV_FIELD(fadeTexture);
        QV_FIELD(renderFading);
        QV_FIELD(drawDepth);
        QV_FIELD(overlayFrames);
        QV_FIELD(renderBorders);
    }

private:
    engine::Routine StartCrossfade(float duration, engine::Ref<_Camera> camera,
                                   std::optional<engine::AnimationCurve> curve);
    void UpdateCameraTransition();
    void ShakeStep();
    void TakeScreenGrab(std::unique_ptr<engine::Texture2D>& into, const char* name);
    void DrawFullScreen(const engine::Texture* texture) const;
    // The crossfade and overlay grabs this camera made.
    std::unique_ptr<engine::Texture2D> crossfadeTexture;
    std::unique_ptr<engine::Texture2D> overlayTexture;
    int crossfadeRoutine = 0;
    bool timelineOverrideStarted_ = false;
    engine::Ref<engine::Camera> ownCamera;
    engine::Ref<engine::AudioListener> _audioListener;
    engine::Ref<engine::Transform> _transform;
    engine::EventConnection afterChangeScene_;
    engine::EventConnection enterGameState_;
};

}  // namespace QV
