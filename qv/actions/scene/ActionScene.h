#pragma once
// Switches to another scene, which ends the list, or preloads it and goes on.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/core/SettingsTypes.h"

namespace QV {

class Marker;

class ActionScene : public Action {
public:
    ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
    int sceneNumber = 0;
    int sceneNumberParameterID = -1;
    std::string sceneName;
    int sceneNameParameterID = -1;
    bool assignScreenOverlay = false;
    bool onlyPreload = false;
    bool relativePosition = false;
    engine::Ref<Marker> relativeMarker;
    int relativeMarkerID = 0;
    int relativeMarkerParameterID = -1;
    bool forceReload = false;

    engine::Ref<Marker> runtimeRelativeMarker;

    ActionCategory Category() const override { return ActionCategory::Scene; }
    std::string Title() const override { return "Switch"; }
    std::string Description() const override {
        return "Moves the Player to a new scene. The scene must be listed in the build's scene "
               "list. Can also be used to preload a scene without switching to it.";
    }

    // The switch ends the list; a preload, or a list asset (which outlives the scene), goes on.
    int NumSockets() const override { return onlyPreload || isAssetFile ? 1 : 0; }
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    // Warns why a scene cannot be preloaded; false when it can.
    static bool WarnCannotPreload();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(chooseSceneBy);
        QV_FIELD(sceneNumber);
        QV_FIELD(sceneNumberParameterID);
        QV_FIELD(sceneName);
        QV_FIELD(sceneNameParameterID);
        QV_FIELD(assignScreenOverlay);
        QV_FIELD(onlyPreload);
        QV_FIELD(relativePosition);
        QV_FIELD(relativeMarker);
        QV_FIELD(relativeMarkerID);
        QV_FIELD(relativeMarkerParameterID);
        QV_FIELD(forceReload);
    }
};

}  // namespace QV
