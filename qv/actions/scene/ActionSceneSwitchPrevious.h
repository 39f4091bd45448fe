/*
 * Holds the options of a jump back to an earlier scene, with an optional marker for a relative
 * position. AssignValues turns the authored marker into the runtime one, which Run reads.
 */
#pragma once
// Switches back to the previous scene (the game's, or the active player's), or preloads it.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"

namespace QV {

class Marker;

class ActionSceneSwitchPrevious : public Action {
public:
    // Takes effect only if player switching is allowed and the player has a saved record;
    // otherwise the scene changer's previous scene is used.
    bool useActivePlayer = false;
    bool assignScreenOverlay = false;
    bool onlyPreload = false;
    bool relativePosition = false;
    engine::Ref<Marker> relativeMarker;
    int relativeMarkerID = 0;
    int relativeMarkerParameterID = -1;

    // Bound by AssignValues and absent from Reflect.
    engine::Ref<Marker> runtimeRelativeMarker;

    ActionCategory Category() const override { return ActionCategory::Scene; }
    std::string Title() const override { return "Switch previous"; }
    std::string Description() const override {
        return "Moves the Player to the previously-loaded scene. The scene must be listed in "
               "the build's scene list.";
    }

    // With onlyPreload set there is one socket to go on from; without it there is none.
    int NumSockets() const override { return onlyPreload ? 1 : 0; }
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(useActivePlayer);
        QV_FIELD(assignScreenOverlay);
        QV_FIELD(onlyPreload);
        QV_FIELD(relativePosition);
        QV_FIELD(relativeMarker);
        QV_FIELD(relativeMarkerID);
        QV_FIELD(relativeMarkerParameterID);
    }
};

}  // namespace QV
