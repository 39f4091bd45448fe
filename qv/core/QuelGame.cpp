/*
 * Static helpers for running list assets, expanding tokens in text, computing formulas, escaping
 * save text, easing, look vectors, projections, legacy clips, mixer groups and outlined text. They
 * keep no state of their own but read the running managers through KickStarter, and where one is
 * absent they tend to return something neutral, such as the input unchanged or a zero vector. Text
 * is expanded by a token source built for a single call and handed to TokenReplacer. The clip
 * helpers build on one another: a clip is added and configured, then played, and then disabled
 * states are swept out.
 */
#include "qv/variables/Variables.h"
#include "qv/variables/GlobalVariables.h"
#include "qv/variables/GVar.h"
#include "qv/core/ConstantID.h"
#include "qv/actionlists/ActionParameter.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/core/QuelGame.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <numbers>
#include <optional>
#include <unordered_set>

#include <pugixml.hpp>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUIStyle.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "qv/characters/Char.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/Resource.h"
#include "qv/core/TokenReplacer.h"
#include "qv/save/Options.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/speech/SoundType.h"
#include "qv/variables/LocalVariables.h"
#include "qv/variables/RuntimeVariables.h"

namespace QV {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// CleanUnusedClips cuts this text out of state names to get back to the clip's name, so it has to
// match the names of queued copies character for character.
const std::string QuelGame::queuedCloneAnimSuffix = " - Queued Clone";

namespace {

// The token functions return their text unchanged while there is no host.
bool GameIsRunning() {
    return engine::Host::Current() != nullptr;
}

const ActionParameter* FindParameter(const std::vector<ActionParameter>& parameters, int id) {
    for (const auto& p : parameters) {
        if (p.ID == id) return &p;
    }
    return nullptr;
}

// An empty optional means there is no parameter with this ID, which differs from a parameter whose
// text is empty. The lookups below follow the same rule.
std::optional<std::string> ParameterText(const std::vector<ActionParameter>& parameters, int id) {
    const ActionParameter* p = FindParameter(parameters, id);
    if (!p) return std::nullopt;
    return p->GetValueAsString();
}
// A parameter that refers to a variable gives that variable's value in the language.
std::optional<std::string> ParameterValueText(const std::vector<ActionParameter>& parameters, int id,
                                              int languageNumber) {
    const ActionParameter* p = FindParameter(parameters, id);
    if (!p) return std::nullopt;
    // The variable is asked first because it can answer in the requested language;
    // GetValueAsString takes no language.
    if (const GVar* variable = p->GetVariable()) return variable->GetValue(languageNumber);
    return p->GetValueAsString();
}
std::optional<std::string> ParameterLabel(const std::vector<ActionParameter>& parameters, int id) {
    const ActionParameter* p = FindParameter(parameters, id);
    if (!p) return std::nullopt;
    return p->GetLabel();
}
// The reference is not read here. Requiring it makes the caller prove that the runtime variables
// exist before looking up a global.
std::optional<std::string> GlobalVariableText(RuntimeVariables& /*runtimeVariables*/, int id,
                                              int languageNumber) {
    const GVar* variable = GlobalVariables::GetVariable(id, true);
    if (!variable) return std::nullopt;
    return variable->GetValue(languageNumber);
}
std::optional<std::string> LocalVariableText(LocalVariables& localVariables, int id, int languageNumber) {
    const GVar* variable = LocalVariables::GetVariable(id, &localVariables);
    if (!variable) return std::nullopt;
    return variable->GetValue(languageNumber);
}
std::optional<std::string> ComponentVariableText(int constantID, int variableID, int languageNumber) {
    Variables* variables = ConstantID::GetComponent<Variables>(constantID);
    // Two lookups can fail, the component by its constant ID and then the variable inside it; both
    // end as a null variable and an empty result.
    const GVar* variable = variables ? variables->GetVariable(variableID) : nullptr;
    if (!variable) return std::nullopt;
    return variable->GetValue(languageNumber);
}
std::vector<std::string> TextEventTokenKeys(RuntimeVariables& runtimeVariables) {
    return runtimeVariables.TextEventTokenKeys();
}
std::string ConvertCustomTokens(RuntimeVariables& runtimeVariables, const std::string& text) {
    return runtimeVariables.ConvertCustomTokens(text);
}
// A 3D physics ray cast against the named layer: the hit point, or nothing.
std::optional<Vector3> RaycastNavMesh(const engine::Ray& ray, float length, const std::string& layerName) {
    engine::Host* host = engine::Host::Current();
    const int layer = host ? host->game().NameToLayer(layerName) : -1;
    // The layer must be rejected while negative, since shifting 1 by a negative count is
    // undefined. A layer of 8 gives the mask 256, so the ray tests that layer alone.
    if (layer < 0) return std::nullopt;
    const auto hit = engine::Physics::Raycast(ray, length, 1 << layer);
    if (!hit) return std::nullopt;
    return hit->point;
}
// MenuManager::scaleTextEffects.
bool ScaleTextEffects() {
    return false;
}
// AudioSource::outputAudioMixerGroup (read and set).
engine::AudioMixerGroup* OutputMixerGroup(const engine::AudioSource& source) {
    return source.outputAudioMixerGroup.get();
}
void SetOutputMixerGroup(engine::AudioSource& source, engine::AudioMixerGroup* group) {
    source.outputAudioMixerGroup = group;
}

// ---- Token sources ----

class ParameterTokens : public TokenSource {
public:
    // The list is kept as a pointer, not copied, so it must outlive this object. Null is allowed
    // and makes the three lookups below answer with nothing.
    ParameterTokens(const std::vector<ActionParameter>* parameters, int languageNumber)
        : parameters_(parameters), language_(languageNumber) {}

    std::optional<std::string> ParameterText(int id) override {
        // The QV:: prefix is needed here and in the other overrides: the member function of the
        // same name hides the free one, and an unqualified call would find the member.
        return parameters_ ? QV::ParameterText(*parameters_, id) : std::nullopt;
    }
    std::optional<std::string> ParameterValueText(int id) override {
        return parameters_ ? QV::ParameterValueText(*parameters_, id, language_) : std::nullopt;
    }
    std::optional<std::string> ParameterLabel(int id) override {
        return parameters_ ? QV::ParameterLabel(*parameters_, id) : std::nullopt;
    }

protected:
    const std::vector<ActionParameter>* parameters_;
    int language_;
};

// Adds the sources that need the running game to the parameter lookups it inherits. Managers are
// fetched from KickStarter on each request, so a missing one costs its own kind of token and
// leaves the others working.
class FrameworkTokens : public ParameterTokens {
public:
    FrameworkTokens(const std::vector<ActionParameter>* parameters, int languageNumber,
                    LocalVariables* localVariables)
        : ParameterTokens(parameters, languageNumber), localVariables_(localVariables) {}

    std::optional<std::string> LineText(int lineID) override {
        RuntimeLanguages* languages = KickStarter::runtimeLanguages();
        if (!languages) return std::nullopt;
        return languages->GetCurrentLanguageText(lineID);
    }
    std::optional<std::string> GlobalVariableText(int id) override {
        RuntimeVariables* variables = KickStarter::runtimeVariables();
        return variables ? QV::GlobalVariableText(*variables, id, language_) : std::nullopt;
    }
    std::optional<std::string> LocalVariableText(int id) override {
        // The local variables were chosen by the caller and may be null, unlike the globals, which
        // come from the running game.
        return localVariables_ ? QV::LocalVariableText(*localVariables_, id, language_)
                               : std::nullopt;
    }
    std::optional<std::string> ComponentVariableText(int constantID, int variableID) override {
        return QV::ComponentVariableText(constantID, variableID, language_);
    }
    std::vector<std::string> TextEventTokenKeys() override {
        RuntimeVariables* variables = KickStarter::runtimeVariables();
        // Without an EventManager no keys are offered, even though the keys themselves live in the
        // runtime variables.
        if (!variables || !KickStarter::eventManager()) return {};
        return QV::TextEventTokenKeys(*variables);
    }
    std::string TextEventToken(const std::string& key, const std::string& value) override {
        return EventManager::Call_OnRequestTextTokenReplacement(key, value);
    }
    std::string ConvertCustomTokens(const std::string& text) override {
        RuntimeVariables* variables = KickStarter::runtimeVariables();
        // Unlike the lookups, this step transforms the whole text, so its neutral answer is the
        // text itself, not an empty optional.
        return variables ? QV::ConvertCustomTokens(*variables, text) : text;
    }

private:
    LocalVariables* localVariables_;
};

// Every occurrence of `from`, left to right, into a new text: one pass however many there are.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position without moving forward, so the loop below would
    // not end.
    if (from.empty()) return;
    size_t at = text.find(from);
    if (at == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    size_t done = 0;
    while (at != std::string::npos) {
        out.append(text, done, at - done);
        out.append(to);
        // The search resumes after the match in the source text, so inserted text is not searched
        // again and a replacement containing the pattern cannot cause endless growth.
        done = at + from.size();
        at = text.find(from, done);
    }
    out.append(text, done, std::string::npos);
    text = std::move(out);
}

// Walks the object and its descendants depth first. The set merges duplicate names, since only
// whether a name is taken matters.
void CollectNames(const engine::GameObject& g, std::unordered_set<std::string>& names) {
    names.insert(g.name);
    for (const auto& child : g.children()) CollectNames(*child, names);
}

// Zero for vectors too short to have a direction.
Vector3 SafeNormalize(const Vector3& v) {
    // Dividing by a length near zero would give huge or NaN components, so lengths up to 0.00001
    // count as no direction.
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector3(0);
}

// Every "<color=...>" tag made black, so coloured words do not tint an outline or shadow.
std::string EffectText(const std::string& text) {
    static constexpr std::string_view kOpen = "<color=";
    static constexpr std::string_view kBlack = "<color=black>";
    std::string out;
    size_t from = 0;
    size_t at = text.find(kOpen);
    while (at != std::string::npos) {
        const size_t close = text.find('>', at + kOpen.size());
        // A tag that is never closed is not rewritten; the append after the loop copies it and the
        // rest as they stand. In the usual case "<color=red>Hi</color>" becomes
        // "<color=black>Hi</color>", with the closing tag untouched.
        if (close == std::string::npos) break;
        out.append(text, from, at - from);
        out += kBlack;
        from = close + 1;
        at = text.find(kOpen, from);
    }
    out.append(text, from, std::string::npos);
    return out;
}

// The style's background is drawn once, behind everything; the passes then draw without it.
engine::GUIStyle PassStyle(const engine::Rect& rect, const engine::GUIStyle& style) {
    // Drawing happens as a side effect: an empty label paints just the background. Call this
    // before the text passes, or the background would cover them.
    if (style.normal.background) engine::GUI::Label(rect, "", style);
    engine::GUIStyle pass = style;
    pass.normal.background = nullptr;
    return pass;
}

engine::Rect Offset(const engine::Rect& r, float dx, float dy) {
    return {r.x + dx, r.y + dy, r.width, r.height};
}

}  // namespace

// ---- Running list assets ----

RuntimeActionList* QuelGame::RunActionListAsset(ActionListAsset* actionListAsset,
                                                Conversation* endConversation, int i, bool doSkip,
                                                bool addToSkipQueue) {
    return ActionListAsset::RunAsset(actionListAsset, endConversation, i, doSkip, addToSkipQueue);
}
// Overloads are told apart by argument type: two ints mean a parameter ID and its value, while an
// int followed by a bool means a starting index and the skip-queue flag of the next overload.
RuntimeActionList* QuelGame::RunActionListAsset(ActionListAsset* actionListAsset, int parameterID,
                                                int parameterValue) {
    return ActionListAsset::RunAssetWithParameter(actionListAsset, parameterID, parameterValue);
}
RuntimeActionList* QuelGame::RunActionListAsset(ActionListAsset* actionListAsset, int i, bool addToSkipQueue) {
    return ActionListAsset::RunAsset(actionListAsset, nullptr, i, false, addToSkipQueue);
}
RuntimeActionList* QuelGame::RunActionListAsset(ActionListAsset* actionListAsset,
                                                Conversation* endConversation) {
    // Starts at index 0, without skipping, and joins the skip queue.
    return ActionListAsset::RunAsset(actionListAsset, endConversation, 0, false, true);
}
RuntimeActionList* QuelGame::RunActionListAsset(ActionListAsset* actionListAsset,
                                                engine::GameObject* parameterObject) {
    return ActionListAsset::RunAssetWithObject(actionListAsset, parameterObject);
}
RuntimeActionList* QuelGame::SkipActionListAsset(ActionListAsset* actionListAsset) {
    // Skipping is the same run with doSkip true. The skip queue is left out, in this overload and
    // the next.
    return ActionListAsset::RunAsset(actionListAsset, nullptr, 0, true, false);
}
RuntimeActionList* QuelGame::SkipActionListAsset(ActionListAsset* actionListAsset, int i,
                                                 Conversation* endConversation) {
    return ActionListAsset::RunAsset(actionListAsset, endConversation, i, true, false);
}

// ---- Text ----

std::string QuelGame::ConvertTokens(const std::string& text) {
    return ConvertTokens(text, Options::GetLanguage(), nullptr, nullptr);
}

// Expands the full range of tokens in a given language. Null localVariables means those
// KickStarter currently supplies, and null parameters leaves parameter lookups unanswered. The
// token source lives on the stack, so the parameters need to stay valid only for the length of
// this call.
std::string QuelGame::ConvertTokens(const std::string& text, int languageNumber,
                                    LocalVariables* localVariables,
                                    const std::vector<ActionParameter>* parameters) {
    if (!GameIsRunning() || text.empty()) return text;
    if (!localVariables) localVariables = KickStarter::localVariables();
    FrameworkTokens source(parameters, languageNumber, localVariables);
    return TokenReplacer::Replace(text, source);
}

// Uses the base token source, which overrides just the three parameter lookups. Global, local,
// component and line lookups are therefore not supplied by the framework here, unlike in
// ConvertTokens.
std::string QuelGame::ConvertParameterTokens(const std::string& text,
                                             const std::vector<ActionParameter>* parameters,
                                             int languageNumber) {
    if (!GameIsRunning() || text.empty()) return text;
    ParameterTokens source(parameters, languageNumber);
    return TokenReplacer::Replace(text, source);
}

// Joins two pieces in reading order. "Hello" and "Bob" with a space give "Hello Bob", or "Bob
// Hello" for a right-to-left language. If either piece is empty the other comes back alone,
// without a stray space.
std::string QuelGame::CombineLanguageString(const std::string& string1, const std::string& string2,
                                            int langugeNumber, bool separateWithSpace) {
    if (string1.empty()) return string2;
    if (string2.empty()) return string1;
    const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    // With no languages loaded, the order is left to right.
    const bool rightToLeft = languages && languages->LanguageReadsRightToLeft(langugeNumber);
    const std::string& first = rightToLeft ? string2 : string1;
    const std::string& second = rightToLeft ? string1 : string2;
    return separateWithSpace ? first + " " + second : first + second;
}

// ---- Formulas ----

double QuelGame::CalculateFormula(const std::string& formula) {
    // The formula is rewritten as an XPath expression and evaluated by pugixml. For example, "7/2"
    // becomes "number(7 div 2)", which is 3.5, and "7%4" becomes "number(7 mod 4)", which is 3.
    std::string expression;
    expression.reserve(formula.size() * 2 + 8);
    for (char c : formula) {
        switch (c) {
            case '+':
            case '-':
            case '*':
            case '^':
                // The spaces matter most for the minus sign: XPath allows a hyphen inside a name,
                // so without them it could be read as part of a word and not as an operator.
                expression += ' ';
                expression += c;
                expression += ' ';
                break;
            case '/':
                // In XPath a slash separates path steps, so division has to be spelled as a word,
                // with spaces to keep it apart from its operands.
                expression += " div ";
                break;
            case '%':
                expression += " mod ";
                break;
            default:
                expression += c;
        }
    }
    // number() turns whatever the expression yields into a double. An empty formula becomes
    // "number()", which reads the empty document's text and gives NaN.
    expression = "number(" + expression + ")";

    pugi::xml_document document;
    // The query needs a node as its context, and one empty element contributes no text or values.
    document.load_string("<r/>");
    try {
        // A plain query: no variable set and no extension functions, so the text can only
        // compute against the empty document.
        const pugi::xpath_query query(expression.c_str());
        return query.evaluate_number(document);
    } catch (const std::exception& e) {
        // Malformed text ends up here, as pugixml throws when it cannot compile the query. The
        // caller gets NaN, which FormulaResultToInt turns into 0. Dividing by zero does not throw;
        // it gives infinity, or NaN for zero over zero.
        QVDebug::LogWarning("Cannot calculate the formula '" + formula + "': " + e.what());
        return std::numeric_limits<double>::quiet_NaN();
    }
}

// Converts by dropping the fraction, so 3.9 gives 3 and -3.9 gives -3. The range is checked first
// because casting a double that does not fit is undefined behaviour.
int QuelGame::FormulaResultToInt(double result) {
    constexpr double kMax = static_cast<double>(std::numeric_limits<int>::max());
    constexpr double kMin = static_cast<double>(std::numeric_limits<int>::min());
    // NaN must be caught first: it compares false with everything, so it would slip past both
    // range checks and reach the cast.
    if (std::isnan(result)) {
        QVDebug::LogWarning("The formula's result is not a number - 0 is used instead.");
        return 0;
    }
    // The limit is one past the largest int, because 2147483647.5 still truncates to a valid
    // 2147483647. Infinity is caught here too.
    if (result >= kMax + 1.0) {
        QVDebug::LogWarning("The formula's result is too large for an integer - " +
                            std::to_string(std::numeric_limits<int>::max()) + " is used instead.");
        return std::numeric_limits<int>::max();
    }
    // The same margin on the low side: -2147483648.5 truncates to the smallest int and passes,
    // while -2147483649 is replaced.
    if (result <= kMin - 1.0) {
        QVDebug::LogWarning("The formula's result is too small for an integer - " +
                            std::to_string(std::numeric_limits<int>::min()) + " is used instead.");
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(result);
}

// ---- Save text ----

// Stored files rely on this escaping exactly as it is, so it stays as it is although it leaves
// "*" alone: a text that already holds an escape, or that makes one across a separator
// (":PIPE:" is saved as "*COLON*PIPE*COLON*", which loads as "*COLON|COLON*"), does not come
// back the same.
std::string QuelGame::PrepareStringForSaving(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Works in one pass over single characters, so the asterisks and letters of an escape just
    // written are not looked at again. "a|b:c" becomes "a*PIPE*b*COLON*c".
    for (const char c : text) {
        if (c == '|') {
            out += "*PIPE*";
        } else if (c == ':') {
            out += "*COLON*";
        } else {
            out += c;
        }
    }
    return out;
}

// Pipes first, over the whole text, then colons: an escape that overlaps another loads as the
// two passes make it.
std::string QuelGame::PrepareStringForLoading(const std::string& text) {
    if (text.empty()) return {};
    std::string out = text;
    // The order shows in overlapping text: "*PIPE*COLON*" becomes "|COLON*" here and the second
    // pass finds nothing, whereas colons first would give "*PIPE:".
    ReplaceAll(out, "*PIPE*", "|");
    ReplaceAll(out, "*COLON*", ":");
    return out;
}

// ---- Names and references ----

std::string QuelGame::UniqueName(const std::string& name) {
    // Gathers the names in all loaded scenes, children included. Without a host the set stays
    // empty and the name is returned as it is.
    std::unordered_set<std::string> names;
    if (engine::Host* host = engine::Host::Current()) {
        for (engine::Scene* scene : host->scenes().LoadedScenes()) {
            for (const auto& root : scene->roots()) CollectNames(*root, names);
        }
    }
    if (!names.contains(name)) return name;
    // The objects are finite, so some number is free.
    for (long long i = 2;; ++i) {
        // Numbering starts at 2, as the bare name counts as the first. With "Door" and "Door2"
        // taken, the result is "Door3".
        std::string candidate = name + std::to_string(i);
        if (!names.contains(candidate)) return candidate;
    }
}

References* QuelGame::GetReferences() {
    return Resource::References();
}

// ---- Easing and interpolation ----

float QuelGame::Interpolate(float startTime, float deltaTime, MoveMethod method,
                            const engine::AnimationCurve* timeCurve) {
    // A move of no (or no sensible) length is over as soon as it starts.
    if (!(deltaTime > 0.0f) || !std::isfinite(deltaTime))
        return Interpolate(1.0f, method, timeCurve);
    // The fraction is elapsed time over duration: a start at 10 and a length of 4 give 0.25 at
    // time 11. It is not clamped, so callers must stop by themselves once the time is up.
    return Interpolate((engine::Time::time() - startTime) / deltaTime, method, timeCurve);
}

// Maps progress t to an eased fraction; from 0 to 1 the built-in shapes run from 0 to 1. Outside
// that range t is used as it is, so Linear overshoots while the cosine and sine shapes turn back:
// Smooth gives 0 again at t = 2.
float QuelGame::Interpolate(float t, MoveMethod method, const engine::AnimationCurve* timeCurve) {
    constexpr float pi = std::numbers::pi_v<float>;
    switch (method) {
        case MoveMethod::Smooth:
        case MoveMethod::Curved:
            // Half a cosine wave, slow at both ends: t = 0.25 gives about 0.146 and t = 0.5 gives
            // 0.5. Smooth and Curved share it.
            return (1.0f - std::cos(t * pi)) / 2.0f;
        case MoveMethod::EaseIn:
            // A quarter wave that starts slowly: t = 0.5 gives about 0.293.
            return 1.0f - std::cos(t * pi / 2.0f);
        case MoveMethod::EaseOut:
            // The mirror of EaseIn, fast at first: t = 0.5 gives about 0.707.
            return std::sin(t * pi / 2.0f);
        case MoveMethod::CustomCurve: {
            // With no curve to follow the move counts as finished. This also keeps the iterators
            // below from pointing past the end of an empty list.
            if (!timeCurve || timeCurve->keys.empty()) return 1.0f;
            // Finds the earliest and latest keys by time, so the keys need not be sorted.
            const auto [lo, hi] =
                std::minmax_element(timeCurve->keys.begin(), timeCurve->keys.end(),
                                    [](const engine::Keyframe& a, const engine::Keyframe& b) {
                                        return a.time < b.time;
                                    });
            // Stretches t over the curve's own time span: with keys from time 1 to 3, t = 0.5
            // reads the curve at 2. The curve's value is returned as it is and may lie outside 0
            // to 1.
            return timeCurve->Evaluate(lo->time + (hi->time - lo->time) * t);
        }
        case MoveMethod::Linear:
        default:
            return t;
    }
}

// Extrapolates when t is outside 0 to 1, as does the vector version below.
float QuelGame::Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

Vector3 QuelGame::Lerp(const Vector3& from, const Vector3& to, float t) {
    return from + (to - from) * t;
}

Quaternion QuelGame::Lerp(const Quaternion& from, const Quaternion& to, float t) {
    // Inside 0 to 1 the quaternions are blended directly. Outside it, the rotation has to carry on
    // past its ends, which is done with angles further down.
    if (t >= 0.0f && t <= 1.0f) {
        // Normalised linear interpolation along the shorter arc.
        const Quaternion target = glm::dot(from, to) < 0.0f ? -to : to;
        const Quaternion mixed = from * (1.0f - t) + target * t;
        const float length = glm::length(mixed);
        // Scaling back to unit length keeps the result a rotation. A zero length, as from two zero
        // quaternions, would divide by zero, so from is returned.
        return length > 0.0f ? mixed / length : from;
    }
    const Vector3 fromAngles = engine::EulerFromQuaternion(from);
    Vector3 toAngles = engine::EulerFromQuaternion(to);
    for (int axis = 0; axis < 3; ++axis) {
        // Brings each target angle within 180 degrees of its start so that the turn goes the short
        // way. From 350 to 10 the target becomes 370, and t = 1.5 then gives 380, the same as 20.
        if (fromAngles[axis] - toAngles[axis] > 180.0f) {
            toAngles[axis] += 360.0f;
        } else if (fromAngles[axis] - toAngles[axis] < -180.0f) {
            toAngles[axis] -= 360.0f;
        }
    }
    return engine::QuaternionFromEuler(Lerp(fromAngles, toAngles, t));
}

// ---- Screen and look vectors ----

Vector3 QuelGame::GetScreenDirection(const Vector3& originWorldPosition,
                                     const Vector3& targetWorldPosition) {
    const engine::Camera* camera = KickStarter::CameraMain();
    if (!camera) return Vector3(0);
    const Vector3 origin = camera->WorldToScreenPoint(originWorldPosition);
    const Vector3 target = camera->WorldToScreenPoint(targetWorldPosition);
    // Screen height goes into z and y stays 0, giving a direction on the ground plane. Moving up
    // the screen is therefore +z, and the depth from the camera is dropped.
    return {target.x - origin.x, 0.0f, target.y - origin.y};
}

Vector3 QuelGame::GetScreenNavMesh(const Vector3& targetWorldPosition) {
    const SettingsManager* settings = KickStarter::settingsManager();
    const engine::Camera* camera = KickStarter::CameraMain();
    if (!settings || !camera) return targetWorldPosition;
    // Projects the target to the screen and casts a ray back through that point, so the result is
    // the spot on the navigation layer that appears at the same place in the view. On a miss the
    // target is returned unchanged.
    const engine::Ray ray =
        camera->ScreenPointToRay(camera->WorldToScreenPoint(targetWorldPosition));
    const auto hit = RaycastNavMesh(ray, settings->navMeshRaycastLength, settings->navMeshLayer);
    return hit ? *hit : targetWorldPosition;
}

// Gives degrees from -180 to 180, positive when to lies anticlockwise of from with y up: (1, 0) to
// (0, 1) is 90, and (1, 0) to (0, -1) is -90.
float QuelGame::SignedAngle(const Vector2& from, const Vector2& to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    // Written as a negated comparison so that NaN also returns 0, along with vectors too short to
    // have a direction.
    if (!(denominator >= 1e-15f)) return 0.0f;
    // Rounding can push the cosine slightly past 1, for which acos would return NaN.
    const float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    const float angle = glm::degrees(std::acos(cosine));
    return from.x * to.y - from.y * to.x < 0.0f ? -angle : angle;
}

// Picks forward and right axes from the camera, replaces them with the character's own when one is
// given, and combines them for the requested direction. The camera has to exist even when the
// character's axes are used; without it the character's forward is returned for every direction.
Vector3 QuelGame::GetCharLookVector(CharDirection direction, Char* _character) {
    const engine::Transform* characterTransform = _character ? _character->transform() : nullptr;
    const engine::Transform* camera = KickStarter::CameraMainTransform();
    if (!camera) {
        QVDebug::LogWarning("No MainCamera transform found!");
        return characterTransform ? characterTransform->forward() : Vector3(0);
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    // The scene's own perspective when it overrides the game's.
    const CameraPerspective perspective = SceneSettings::CameraPerspective();
    const bool topDown = SceneSettings::IsTopDown();

    Vector3 forward = camera->forward();
    // Drops the tilt, so a camera that looks down at an angle still gives a level forward. Looking
    // straight down leaves nothing, and SafeNormalize then returns zero.
    forward.y = 0.0f;
    forward = SafeNormalize(forward);
    if (topDown) {
        // These views use other camera axes as the way up the screen, since the levelled forward
        // does not describe it there. The top-down test comes first and so wins over the 2D one.
        forward = -camera->forward();
    } else if (perspective == CameraPerspective::TwoD) {
        forward = camera->up();
    }

    Vector3 right = camera->right();
    right.y = 0.0f;
    // A slight bias keeps diagonal look vectors from cancelling out exactly.
    if (!(settings && settings->IsInFirstPerson())) {
        if (perspective != CameraPerspective::TwoD) {
            right -= forward * 0.01f;
        } else {
            right.z -= 0.01f;
        }
    }

    // Replaces both axes, including the bias just added, so Left and Right mean the character's
    // own sides.
    if (characterTransform) {
        forward = characterTransform->forward();
        right = characterTransform->right();
    }

    Vector3 result(0);
    switch (direction) {
        case CharDirection::Up:
            result = forward;
            break;
        case CharDirection::Down:
            result = -forward;
            break;
        case CharDirection::Left:
            result = -right;
            break;
        case CharDirection::Right:
            result = right;
            break;
        case CharDirection::UpLeft:
            // The sum of two perpendicular unit axes has a length of about 1.41, so diagonals are
            // scaled back to 1. With forward (0, 0, 1) and right (1, 0, 0), UpLeft is about
            // (-0.71, 0, 0.71).
            result = SafeNormalize(forward - right);
            break;
        case CharDirection::DownLeft:
            result = SafeNormalize(-forward - right);
            break;
        case CharDirection::UpRight:
            result = SafeNormalize(right + forward);
            break;
        case CharDirection::DownRight:
            result = SafeNormalize(right - forward);
            break;
        default:
            break;
    }

    if (perspective == CameraPerspective::TwoD && !topDown && !characterTransform) {
        // In 2D the camera's up axis was used, so the direction lies in x and y. Moving y into z
        // puts it on the ground plane: (0, 1, 0) becomes (0, 0, 1). The character's axes are left
        // alone.
        result = SafeNormalize(Vector3(result.x, 0.0f, result.y));
    }
    return result;
}

// ---- Camera projection ----

glm::mat4 QuelGame::PerspectiveOffCenter(float left, float right, float bottom, float top,
                                         float near, float far) {
    // Each of these pairs is a divisor below, so equal planes would fill the matrix with
    // infinities or NaN. The identity is returned instead.
    if (right == left || top == bottom || far == near) {
        QVDebug::LogWarning("Cannot make a perspective projection from an empty frustum.");
        return glm::mat4(1.0f);
    }
    // glm matrices are indexed [column][row].
    glm::mat4 m(0.0f);
    m[0][0] = 2.0f * near / (right - left);
    // The sideways shift: 0 when left and right are symmetrical about the axis, and 0.5 for left =
    // -1 and right = 3. The vertical term works the same way.
    m[2][0] = (right + left) / (right - left);
    m[1][1] = 2.0f * near / (top - bottom);
    m[2][1] = (top + bottom) / (top - bottom);
    // Together with the next entry this maps depth to -1 at the near plane and 1 at the far plane.
    // For near 1 and far 3 the two are -2 and -3: z = -1 gives (2 - 3) / 1 = -1, and z = -3 gives
    // (6 - 3) / 3 = 1.
    m[2][2] = -(far + near) / (far - near);
    m[3][2] = -(2.0f * far * near) / (far - near);
    // Copies -z into w, so that the later division by w makes distant things smaller.
    m[2][3] = -1.0f;
    return m;
}

glm::mat4 QuelGame::SetVanishingPoint(engine::Camera* _camera, const Vector2& perspectiveOffset,
                                      bool accountForFOV) {
    if (!_camera) return glm::mat4(1.0f);
    const glm::mat4 current = _camera->projectionMatrix();
    const float near = _camera->nearClipPlane;
    const float far = _camera->farClipPlane;
    // Both scales are divisors below, so a projection without one of them is returned unchanged.
    if (current[0][0] == 0.0f || current[1][1] == 0.0f) return current;
    // Recovers the size of the near plane by inverting the scale formula in PerspectiveOffCenter.
    // With near 0.5 and a scale of 2, the width is 0.5.
    const float width = 2.0f * near / current[0][0];
    const float height = 2.0f * near / current[1][1];
    const float left = perspectiveOffset.x - width / 2.0f;
    const float bottom = perspectiveOffset.y - height / 2.0f;
    // The window keeps its size and only slides. With a width of 0.5 and an offset of 0.1, left is
    // -0.15 and right 0.35, which gives a shift term of 0.4.
    glm::mat4 m = PerspectiveOffCenter(left, left + width, bottom, bottom + height, near, far);
    if (accountForFOV) {
        // Half the vertical field of view, in radians.
        const float f = std::tan(_camera->fieldOfView / 114.59156f);
        const float aspect = _camera->aspect();
        if (f != 0.0f && std::isfinite(f) && aspect > 0.0f) {
            // Only the two scales are replaced, from the camera's field of view; the shift terms
            // stay. A field of 60 degrees gives f of about 0.577 and a vertical scale of about
            // 1.73, which the aspect ratio divides for the horizontal one.
            m[0][0] = 1.0f / f / aspect;
            m[1][1] = 1.0f / f;
        }
    }
    return m;
}

// ---- Legacy clips ----

int QuelGame::GetAnimLayerInt(AnimLayer animLayer) {
    const int value = static_cast<int>(animLayer);
    // The layer after Neck is kept free for the head's vertical turn.
    return value > 4 ? value + 1 : value;
}

// Registers the clip under its own name and sets up the state without starting playback. The play
// functions call it first, then change the speed or position, because it puts the state back at
// time 0.
void QuelGame::AddAnimClip(engine::Animation* _animation, int layer, engine::AnimationClip* clip,
                           engine::AnimationBlendMode blendMode, engine::WrapMode wrapMode,
                           engine::Transform* mixingBone) {
    if (!_animation || !clip) return;
    _animation->AddClip(clip, clip->name);
    engine::AnimationState* state = _animation->GetState(clip->name);
    if (!state) return;
    if (mixingBone) state->AddMixingTransform(mixingBone);
    state->layer = layer;
    state->normalizedTime(0.0f);
    state->blendMode = blendMode;
    state->wrapMode = wrapMode;
    // CleanUnusedClips removes states that are not enabled, so this keeps the clip through the
    // next sweep.
    state->enabled = true;
}

void QuelGame::PlayAnimClip(engine::Animation* _animation, int layer, engine::AnimationClip* clip,
                            engine::AnimationBlendMode blendMode, engine::WrapMode wrapMode,
                            float fadeTime, engine::Transform* mixingBone, bool reverse) {
    if (!_animation || !clip) return;
    AddAnimClip(_animation, layer, clip, blendMode, wrapMode, mixingBone);
    if (reverse) {
        if (engine::AnimationState* state = _animation->GetState(clip->name))
            state->speed = -state->speed;
    }
    // The sweep follows the fade request, when the new clip is already enabled and therefore not
    // among those removed.
    _animation->CrossFade(clip->name, fadeTime);
    CleanUnusedClips(_animation);
}

// Holds a pose in place of playing the clip. The frame argument is a normalised position, not a
// frame number: 0.5 is halfway through.
void QuelGame::PlayAnimClipFrame(engine::Animation* _animation, int layer,
                                 engine::AnimationClip* clip, engine::AnimationBlendMode blendMode,
                                 engine::WrapMode wrapMode, float frame,
                                 engine::Transform* mixingBone) {
    if (!_animation || !clip) return;
    AddAnimClip(_animation, layer, clip, blendMode, wrapMode, mixingBone);
    if (engine::AnimationState* state = _animation->GetState(clip->name)) {
        // Must come after AddAnimClip, which rewinds the state to 0. The zero speed then keeps it
        // at this position once Play starts it.
        state->normalizedTime(frame);
        state->speed = 0.0f;
    }
    _animation->Play(clip->name);
    CleanUnusedClips(_animation);
}

void QuelGame::CleanUnusedClips(engine::Animation* _animation) {
    if (!_animation) return;
    // Names are gathered first and removed afterwards, so the list of states is not altered while
    // it is being walked. They are copies, as a state's own name may go away with the state.
    std::vector<std::string> unused;
    for (const auto& state : _animation->states()) {
        if (state->enabled) continue;
        std::string name = state->name;
        // Clips are removed by clip name, so "Walk - Queued Clone" is recorded as "Walk".
        if (const size_t at = name.find(queuedCloneAnimSuffix); at != std::string::npos) {
            name.erase(at, queuedCloneAnimSuffix.size());
        }
        unused.push_back(std::move(name));
    }
    for (const std::string& name : unused) _animation->RemoveClip(name);
}

// ---- Audio ----

void QuelGame::AssignMixerGroup(engine::AudioSource* audioSource, SoundType soundType) {
    const SettingsManager* settings = KickStarter::settingsManager();
    // Mixer groups have no part when volume is controlled on the sources themselves, so nothing is
    // assigned or reported then.
    if (!audioSource || !settings || settings->volumeControl == VolumeControl::AudioSources) return;
    // A group that is already set, by hand or by an earlier call, is kept.
    if (OutputMixerGroup(*audioSource)) return;

    const engine::Object* group = nullptr;
    const char* kind = nullptr;
    switch (soundType) {
        case SoundType::SFX:
            group = settings->sfxMixerGroup.get();
            kind = "sfx";
            break;
        case SoundType::Music:
            group = settings->musicMixerGroup.get();
            kind = "music";
            break;
        case SoundType::Speech:
            group = settings->speechMixerGroup.get();
            kind = "speech";
            break;
        default:
            return;
    }
    // Settings are read through a const pointer, while the source needs a mutable group. The
    // dynamic cast gives null both for an empty setting and for an object of another type, so one
    // warning serves both.
    auto* mixerGroup = dynamic_cast<engine::AudioMixerGroup*>(const_cast<engine::Object*>(group));
    if (!mixerGroup) {
        const engine::GameObject* owner = audioSource->gameObject();
        QVDebug::LogWarning("Cannot assign " + (owner ? owner->name : audioSource->name) + " a " +
                                kind + " mixer group, because no " + kind +
                                " mixer group is set in the Settings Manager.",
                            audioSource);
        return;
    }
    SetOutputMixerGroup(*audioSource, mixerGroup);
}

void QuelGame::SetMixerVolume(engine::AudioMixerGroup* audioMixerGroup,
                              const std::string& parameter, float volume) {
    if (!audioMixerGroup || parameter.empty()) return;
    const SettingsManager* settings = KickStarter::settingsManager();
    // Volume is sent to the mixer only in the mode that controls it through groups.
    // AssignMixerGroup is less strict and turns away just the AudioSources mode.
    if (!settings || settings->volumeControl != VolumeControl::AudioMixerGroups) return;
    engine::AudioMixer* mixer = audioMixerGroup->audioMixer.get();
    if (!mixer) return;
    // Silence is -80 dB; NaN counts as silence.
    const float attenuation = volume > 0.0f ? 20.0f * std::log10(volume) : -80.0f;
    // The mixer works in decibels: a volume of 1 gives 0, 0.5 gives about -6 and 0.1 gives -20.
    mixer->SetFloat(parameter, attenuation);
}

// ---- GUI ----

engine::Rect QuelGame::GUIRect(float centre_x, float centre_y, float width, float height) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Both sizes are fractions of the screen's width, so equal values make a true square; the
    // centre uses each axis's own size. On 1920 by 1080, centre 0.5, 0.5 and size 0.1 give x 864,
    // y 444 and 192 by 192 pixels.
    return {w * centre_x - w * width / 2.0f, h * centre_y - w * height / 2.0f, w * width,
            w * height};
}

engine::Rect QuelGame::GUIBox(const Vector2& centre, float size) {
    return GUIRect(centre.x, centre.y, size, size);
}

engine::Rect QuelGame::GUIBox(const Vector3& screenPosition, float size) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Screen points count y from the bottom and the GUI from the top, hence the flip: y = 270 on a
    // height of 1080 becomes 0.75, which is 810 pixels down.
    return GUIRect(screenPosition.x / w, (h - screenPosition.y) / h, size, size);
}

void QuelGame::DrawTextEffect(const engine::Rect& rect, const std::string& text,
                              const engine::GUIStyle& style, engine::Color outColor,
                              engine::Color inColor, float size, TextEffects textEffects) {
    if (ScaleTextEffects()) {
        // The effect grows with the screen; a size of 0 (or less) would divide by zero, and
        // then simply has no offset.
        const float safeWidth = engine::Screen::safeArea().width;
        size = size > 0.0f && std::isfinite(size) ? (safeWidth / 200.0f) / size : 0.0f;
    }
    switch (textEffects) {
        case TextEffects::Outline:
            DrawTextOutline(rect, text, style, outColor, inColor, size);
            break;
        case TextEffects::Shadow:
            DrawTextShadow(rect, text, style, outColor, inColor, size);
            break;
        case TextEffects::OutlineAndShadow:
            DrawTextOutline(rect, text, style, outColor, inColor, size);
            DrawTextShadow(rect, text, style, outColor, inColor, size);
            break;
        default:
            // Other values draw nothing at all, the plain text included.
            break;
    }
}

// Draws eight copies in the outline colour, shifted by size to the sides and corners, then the
// real text on top. The order matters, as a later label covers an earlier one.
void QuelGame::DrawTextOutline(const engine::Rect& rect, const std::string& text,
                               const engine::GUIStyle& style, engine::Color outColor,
                               engine::Color inColor, float size) {
    engine::GUIStyle pass = PassStyle(rect, style);
    const engine::Color guiColor = engine::GUI::color();
    // Fades the outline with the GUI's current opacity: an alpha of 0.8 under a GUI alpha of 0.5
    // becomes 0.4.
    outColor.a *= guiColor.a;
    pass.normal.textColor = outColor;
    const std::string effectText = EffectText(text);
    static constexpr float kOffsets[8][2] = {{-1, 0},  {1, 0},  {0, -1}, {0, 1},
                                             {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (const auto& o : kOffsets)
        engine::GUI::Label(Offset(rect, o[0] * size, o[1] * size), effectText, pass);
    engine::GUI::color(guiColor);
    pass.normal.textColor = inColor;
    // The final pass uses the original text, so its colour tags still apply; only the copies
    // behind it were blackened.
    engine::GUI::Label(rect, text, pass);
}

// Works like the outline but with two copies, one shifted right and one right and down, so a
// positive size puts the shadow at the lower right. A negative size moves it to the upper left.
void QuelGame::DrawTextShadow(const engine::Rect& rect, const std::string& text,
                              const engine::GUIStyle& style, engine::Color shadowColor,
                              engine::Color inColor, float size) {
    engine::GUIStyle pass = PassStyle(rect, style);
    const engine::Color guiColor = engine::GUI::color();
    shadowColor.a *= guiColor.a;
    pass.normal.textColor = shadowColor;
    const std::string effectText = EffectText(text);
    engine::GUI::Label(Offset(rect, size, 0.0f), effectText, pass);
    engine::GUI::Label(Offset(rect, size, size), effectText, pass);
    engine::GUI::color(guiColor);
    pass.normal.textColor = inColor;
    engine::GUI::Label(rect, text, pass);
}

}  // namespace QV
