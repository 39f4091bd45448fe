/*
 * Describes a change to a sprite's tint: which map it follows, or how strong the effect is. The
 * method setting decides which of the other fields count, so a change of map ignores the intensity
 * and its timing. AssignValues fills the two runtime references and Run acts on them.
 */
#pragma once
// Changes the tint map a sprite follows (the scene's, or another), or the strength of its tint,
// at once or over time.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"

namespace QV {

// Declaring these is enough here, as the header only names them in references; the source file
// includes the full types.
class FollowTintMap;
class TintMap;

enum class TintMapMethod { ChangeTintMap = 0, ChangeIntensity = 1 };
QV_ENUM_TABLE(TintMapMethod, {TintMapMethod::ChangeTintMap, "ChangeTintMap"},
              {TintMapMethod::ChangeIntensity, "ChangeIntensity"})

class ActionTintMap : public Action {
public:
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;
    engine::Ref<FollowTintMap> followTintMap;
    int followTintMapConstantID = 0;
    int followTintMapParameterID = -1;
    TintMapMethod tintMapMethod = TintMapMethod::ChangeTintMap;
    // When set, newTintMap is not used, even if it resolves to a map.
    bool followDefault = false;
    engine::Ref<TintMap> newTintMap;
    int newTintMapConstantID = 0;
    int newTintMapParameterID = -1;
    float newIntensity = 1.0f;
    // Overrides timeToChange, so the intensity is set with a duration of 0.
    bool isInstant = false;
    float timeToChange = 0.0f;

    engine::Ref<FollowTintMap> runtimeFollowTintMap;
    engine::Ref<TintMap> runtimeNewTintMap;

    ActionCategory Category() const override { return ActionCategory::Object; }
    std::string Title() const override { return "Change Tint map"; }
    std::string Description() const override {
        return "Changes which Tint map a Follow Tint Map component uses, and the intensity of "
               "the effect.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(isPlayer);
        QV_FIELD(playerID);
        QV_FIELD(playerParameterID);
        QV_FIELD(followTintMap);
        QV_FIELD(followTintMapConstantID);
        QV_FIELD(followTintMapParameterID);
        QV_FIELD(tintMapMethod);
        QV_FIELD(followDefault);
        QV_FIELD(newTintMap);
        QV_FIELD(newTintMapConstantID);
        QV_FIELD(newTintMapParameterID);
        QV_FIELD(newIntensity);
        QV_FIELD(isInstant);
        QV_FIELD(timeToChange);
    }

private:
    // Expects runtimeNewTintMap to be resolved already; if it is null and followDefault is off, it
    // logs a warning and leaves the follower unchanged.
    void ChangeMap(FollowTintMap& follower);
};

}  // namespace QV
