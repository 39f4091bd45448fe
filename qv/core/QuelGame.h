#pragma once
// Shared operations of the framework: running list assets, text tokens, formulas, escaping of
// free text for save strings, unique names, easing and interpolation, look and screen
// vectors, camera projection, legacy clip playing, audio mixing and GUI text effects.
// Holds no state of its own.

#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "qv/core/AnimLayer.h"
#include "qv/core/CharDirection.h"
#include "qv/core/MoveMethod.h"
#include "qv/core/TextEffects.h"

namespace engine {
class Animation;
class AnimationClip;
class AnimationCurve;
class AudioMixerGroup;
class AudioSource;
class Camera;
class GameObject;
class GUIStyle;
class Transform;
enum class AnimationBlendMode;
enum class WrapMode;
}  // namespace engine

namespace QV {

class ActionListAsset;
class ActionParameter;
class Char;
class Conversation;
class LocalVariables;
class References;
class RuntimeActionList;
enum class SoundType;

class QuelGame {
public:
    QuelGame() = delete;

    // Appended to the names of clip states queued behind a playing one.
    static const std::string queuedCloneAnimSuffix;

    // ---- Running list assets ----
    // Each runs the asset as a run-time copy on a new scene object and returns it, or null
    // when nothing runs.

    // The core: ends in the given conversation, starts at action i, and either runs (entering
    // the skip queue when asked) or skips straight through.
    static RuntimeActionList* RunActionListAsset(ActionListAsset* actionListAsset,
                                                 Conversation* endConversation, int i, bool doSkip,
                                                 bool addToSkipQueue);
    // Sets one integer-based parameter of the copy first (parameterID -1: none).
    static RuntimeActionList* RunActionListAsset(ActionListAsset* actionListAsset,
                                                 int parameterID = -1, int parameterValue = 0);
    static RuntimeActionList* RunActionListAsset(ActionListAsset* actionListAsset, int i,
                                                 bool addToSkipQueue);
    static RuntimeActionList* RunActionListAsset(ActionListAsset* actionListAsset,
                                                 Conversation* endConversation);
    // Gives the object to the asset's first parameter when that is a GameObject parameter.
    static RuntimeActionList* RunActionListAsset(ActionListAsset* actionListAsset,
                                                 engine::GameObject* parameterObject);
    static RuntimeActionList* SkipActionListAsset(ActionListAsset* actionListAsset);
    static RuntimeActionList* SkipActionListAsset(ActionListAsset* actionListAsset, int i,
                                                  Conversation* endConversation);

    // ---- Text ----
    // In the options' current language, with the scene's local variables and no parameters.
    static std::string ConvertTokens(const std::string& text);
    // Replaces the speech-line, parameter, variable, local-variable, component-variable,
    // game-defined and custom tokens of a text shown to the player. Parameter tokens count
    // only when parameters are given; without local variables the scene's are used. Every
    // token that resolves is replaced; values are inserted as they are, never expanded again.
    // Outside play the text comes back unchanged.
    static std::string ConvertTokens(const std::string& text, int languageNumber,
                                     LocalVariables* localVariables = nullptr,
                                     const std::vector<ActionParameter>* parameters = nullptr);
    // Only the "[param:]", "[paramval:]" and "[paramlabel:]" tokens.
    static std::string ConvertParameterTokens(const std::string& text,
                                              const std::vector<ActionParameter>* parameters,
                                              int languageNumber);
    // The two joined (second first in a right-to-left language), with one blank between them
    // when asked; either alone when the other is empty.
    static std::string CombineLanguageString(const std::string& string1, const std::string& string2,
                                             int langugeNumber, bool separateWithSpace);

    // ---- Formulas ----
    // Evaluates arithmetic ("+", "-", "*", "/", "%" and brackets) as an XPath number
    // expression. No variables or extension functions are bound: the formula can only
    // compute. An expression XPath cannot read gives NaN and a warning.
    static double CalculateFormula(const std::string& formula);
    // A formula's result for an integer: truncated toward zero; NaN gives 0, infinities and
    // values past the integer range the nearest integer limit, each with a warning.
    static int FormulaResultToInt(double result);

    // ---- Save text ----
    // "|" and ":" separate records and fields of save strings, so free text is escaped.
    static std::string PrepareStringForSaving(const std::string& text);
    static std::string PrepareStringForLoading(const std::string& text);

    // ---- Names and references ----
    // The name, or the name followed by 2, 3 ... (the first that no object in the loaded
    // scenes has, inactive ones included).
    static std::string UniqueName(const std::string& name);
    static References* GetReferences();

    // ---- Easing and interpolation ----
    // The eased progress of a move that started at game time startTime and lasts deltaTime
    // seconds; a move of no length is complete.
    static float Interpolate(float startTime, float deltaTime, MoveMethod method,
                             const engine::AnimationCurve* timeCurve = nullptr);
    // The eased value of a progress t; not clamped.
    static float Interpolate(float t, MoveMethod method,
                             const engine::AnimationCurve* timeCurve = nullptr);
    // Unclamped interpolations; past [0, 1] rotations extrapolate through Euler angles.
    static float Lerp(float from, float to, float t);
    static engine::Vector3 Lerp(const engine::Vector3& from, const engine::Vector3& to, float t);
    static engine::Quaternion Lerp(const engine::Quaternion& from, const engine::Quaternion& to,
                                   float t);

    // ---- Screen and look vectors ----
    // The screen-space offset between two world points through the main camera, its vertical
    // carried on the depth axis; zero without a main camera.
    static engine::Vector3 GetScreenDirection(const engine::Vector3& originWorldPosition,
                                              const engine::Vector3& targetWorldPosition);
    // The navigation-mesh point seen at the screen position of a world point, or the point.
    static engine::Vector3 GetScreenNavMesh(const engine::Vector3& targetWorldPosition);
    // Degrees, negative clockwise.
    static float SignedAngle(const engine::Vector2& from, const engine::Vector2& to);
    // A world direction for a screen-relative direction, relative to the character when one
    // is given, else to the main camera.
    static engine::Vector3 GetCharLookVector(CharDirection direction, Char* _character = nullptr);

    // ---- Camera projection ----
    static glm::mat4 PerspectiveOffCenter(float left, float right, float bottom, float top,
                                          float near, float far);
    // The camera's perspective shifted by an offset on its near plane.
    static glm::mat4 SetVanishingPoint(engine::Camera* _camera,
                                       const engine::Vector2& perspectiveOffset,
                                       bool accountForFOV = false);

    // ---- Legacy clips ----
    static int GetAnimLayerInt(AnimLayer animLayer);
    static void AddAnimClip(engine::Animation* _animation, int layer, engine::AnimationClip* clip,
                            engine::AnimationBlendMode blendMode, engine::WrapMode wrapMode,
                            engine::Transform* mixingBone = nullptr);
    static void PlayAnimClip(engine::Animation* _animation, int layer, engine::AnimationClip* clip,
                             engine::AnimationBlendMode blendMode, engine::WrapMode wrapMode,
                             float fadeTime, engine::Transform* mixingBone = nullptr,
                             bool reverse = false);
    static void PlayAnimClipFrame(engine::Animation* _animation, int layer,
                                  engine::AnimationClip* clip, engine::AnimationBlendMode blendMode,
                                  engine::WrapMode wrapMode, float frame,
                                  engine::Transform* mixingBone = nullptr);
    // Removes the clips whose states are no longer enabled.
    static void CleanUnusedClips(engine::Animation* _animation);

    // ---- Audio ----
    static void AssignMixerGroup(engine::AudioSource* audioSource, SoundType soundType);
    static void SetMixerVolume(engine::AudioMixerGroup* audioMixerGroup,
                               const std::string& parameter, float volume);

    // ---- GUI ----
    // Rectangles from screen fractions; both sizes scale with the screen width.
    static engine::Rect GUIRect(float centre_x, float centre_y, float width, float height);
    static engine::Rect GUIBox(const engine::Vector2& centre, float size);
    // From a pixel position with its origin at the bottom left.
    static engine::Rect GUIBox(const engine::Vector3& screenPosition, float size);
    static void DrawTextEffect(const engine::Rect& rect, const std::string& text,
                               const engine::GUIStyle& style, engine::Color outColor,
                               engine::Color inColor, float size, TextEffects textEffects);
    // The caller's style is left as it was: the passes draw with a copy.
    static void DrawTextOutline(const engine::Rect& rect, const std::string& text,
                                const engine::GUIStyle& style, engine::Color outColor,
                                engine::Color inColor, float size);
    static void DrawTextShadow(const engine::Rect& rect, const std::string& text,
                               const engine::GUIStyle& style, engine::Color shadowColor,
                               engine::Color inColor, float size);
};

}  // namespace QV
