#pragma once
// Overrides a character's sorting, scale, sprite direction, sorting map or direction set
// (mainly for 2D games), or releases those overrides. The sorting is the character's own; the
// character's animation engine applies the rest.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/characters/SortingMap.h"
#include "qv/characters/SpriteDirectionData.h"
#include "qv/characters/animation/AnimActionTypes.h"
#include "qv/core/CharDirection.h"

namespace QV {

class Char;

class ActionCharRender : public Action {
public:
    // The character: the player by playerID (or an Integer parameter), else the parameter's
    // object, the object with the Constant ID, or _char.
    engine::Ref<Char> _char;
    int constantID = 0;
    int parameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    engine::Ref<Char> runtimeChar;

    RenderLock renderLock_sorting = RenderLock::NoChange;
    SortingMapType mapType = SortingMapType::SortingLayer;
    int sortingOrder = 0;
    int sortingOrderParameterID = -1;
    std::string sortingLayer;
    int sortingLayerParameterID = -1;
    RenderLock renderLock_scale = RenderLock::NoChange;
    // Percent.
    int scale = 100;
    int scaleParameterID = -1;
    RenderLock renderLock_direction = RenderLock::NoChange;
    CharDirection direction = CharDirection::Down;
    int directionParameterID = -1;
    RenderLock renderLock_sortingMap = RenderLock::NoChange;
    engine::Ref<SortingMap> sortingMap;
    int sortingMapConstantID = 0;
    int sortingMapParameterID = -1;
    engine::Ref<SortingMap> runtimeSortingMap;
    bool setNewDirections = false;
    SpriteDirectionData spriteDirectionData{true, true};

    ActionCategory Category() const override { return ActionCategory::Character; }
    std::string Title() const override { return "Change rendering"; }
    std::string Description() const override {
        return "Overrides a Character's scale, sorting order, sprite direction or Sorting Map. "
               "This is intended mainly for 2D games.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(_char);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(isPlayer);
        QV_FIELD(playerID);
        QV_FIELD(renderLock_sorting);
        QV_FIELD(mapType);
        QV_FIELD(sortingOrder);
        QV_FIELD(sortingOrderParameterID);
        QV_FIELD(sortingLayer);
        QV_FIELD(sortingLayerParameterID);
        QV_FIELD(renderLock_scale);
        QV_FIELD(scale);
        QV_FIELD(scaleParameterID);
        QV_FIELD(renderLock_direction);
        QV_FIELD(direction);
        QV_FIELD(directionParameterID);
        QV_FIELD(renderLock_sortingMap);
        QV_FIELD(sortingMap);
        QV_FIELD(sortingMapConstantID);
        QV_FIELD(sortingMapParameterID);
        QV_FIELD(setNewDirections);
        QV_FIELD(spriteDirectionData);
    }

private:
    void ApplySorting(Char& character) const;
};

}  // namespace QV
