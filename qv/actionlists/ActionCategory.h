/*
 * Gives every action kind a group number and a matching display name. The enum is what code
 * compares and stores, while the table pairs each value with its text for reflection.
 */
#pragma once
// The groups action kinds are filed under.

#include "engine/core/Reflect.h"

namespace QV {

// The numbers are written out, so moving a line does not change a value. A new group can take 22
// without disturbing the others.
enum class ActionCategory {
    ActionList = 0,
    Camera = 1,
    Character = 2,
    Container = 3,
    Dialogue = 4,
    Document = 5,
    Engine = 6,
    Hotspot = 7,
    Input = 8,
    Inventory = 9,
    Menu = 10,
    Moveable = 11,
    Object = 12,
    Objective = 13,
    Physics = 14,
    Player = 15,
    Save = 16,
    Scene = 17,
    Sound = 18,
    ThirdParty = 19,
    Variable = 20,
    Custom = 21,
};
// This list is kept by hand beside the enum, so a new group has to be entered in both places.
QV_ENUM_TABLE(ActionCategory, {ActionCategory::ActionList, "ActionList"},
              {ActionCategory::Camera, "Camera"}, {ActionCategory::Character, "Character"},
              {ActionCategory::Container, "Container"}, {ActionCategory::Dialogue, "Dialogue"},
              {ActionCategory::Document, "Document"}, {ActionCategory::Engine, "Engine"},
              {ActionCategory::Hotspot, "Hotspot"}, {ActionCategory::Input, "Input"},
              {ActionCategory::Inventory, "Inventory"}, {ActionCategory::Menu, "Menu"},
              {ActionCategory::Moveable, "Moveable"}, {ActionCategory::Object, "Object"},
              {ActionCategory::Objective, "Objective"}, {ActionCategory::Physics, "Physics"},
              {ActionCategory::Player, "Player"}, {ActionCategory::Save, "Save"},
              {ActionCategory::Scene, "Scene"}, {ActionCategory::Sound, "Sound"},
              {ActionCategory::ThirdParty, "ThirdParty"}, {ActionCategory::Variable, "Variable"},
              {ActionCategory::Custom, "Custom"})

}  // namespace QV
