/*
 * Enumerations that sort variables by type, by where they live and by what they link to, each
 * followed by a table pairing its values with their names.
 */
#pragma once
// The kinds, places and links of variables.

#include "engine/core/Reflect.h"
#include "qv/variables/GameObjectParameterReferences.h"

namespace QV {

// The numbers are written out so that inserting or reordering an entry does not shift the others.
enum class VariableType {
    Boolean = 0,
    Integer = 1,
    String = 2,
    Float = 3,
    PopUp = 4,
    Vector3 = 5,
    GameObject = 6,
    EngineObject = 7
};
// Names are typed by hand, so a new or renamed enumerator needs its pair changed here as well.
QV_ENUM_TABLE(VariableType, {VariableType::Boolean, "Boolean"}, {VariableType::Integer, "Integer"},
              {VariableType::String, "String"}, {VariableType::Float, "Float"},
              {VariableType::PopUp, "PopUp"}, {VariableType::Vector3, "Vector3"},
              {VariableType::GameObject, "GameObject"},
              {VariableType::EngineObject, "EngineObject"})

enum class VariableLocation { Global = 0, Local = 1, Component = 2 };
QV_ENUM_TABLE(VariableLocation, {VariableLocation::Global, "Global"},
              {VariableLocation::Local, "Local"}, {VariableLocation::Component, "Component"})

enum class LinkableVariableLocation { Global = 0, Component = 2 };
// Component is 2 here as in VariableLocation, so a cast between the two keeps its meaning; 1,
// which is Local there, has no entry.
QV_ENUM_TABLE(LinkableVariableLocation, {LinkableVariableLocation::Global, "Global"},
              {LinkableVariableLocation::Component, "Component"})

enum class VarLink { None = 0, VisualScriptVariable = 1, OptionsData = 2, CustomScript = 3 };
QV_ENUM_TABLE(VarLink, {VarLink::None, "None"},
              {VarLink::VisualScriptVariable, "VisualScriptVariable"},
              {VarLink::OptionsData, "OptionsData"}, {VarLink::CustomScript, "CustomScript"})

}  // namespace QV
