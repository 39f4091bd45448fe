/*
 * Lists the pathfinding choices with fixed numbers and pairs each with its text in a table.
 * Reordering the entries keeps their values, but a new entry needs a table row too.
 */
#pragma once
// The scene's pathfinding method, stored in scene data.

#include "engine/core/Reflect.h"

namespace QV {

enum class QV_NavigationMethod {
    AgentNavigation = 0,
    meshCollider = 1,
    PolygonCollider = 2,
    Custom = 3,
    AStar2D = 4
};
QV_ENUM_TABLE(QV_NavigationMethod, {QV_NavigationMethod::AgentNavigation, "AgentNavigation"},
              {QV_NavigationMethod::meshCollider, "meshCollider"},
              {QV_NavigationMethod::PolygonCollider, "PolygonCollider"},
              {QV_NavigationMethod::Custom, "Custom"}, {QV_NavigationMethod::AStar2D, "AStar2D"})

}  // namespace QV
