#pragma once
// The catalogue of action kinds: one row per kind of the action library (class name,
// category, title), the only place a kind is made from its class name, and the conventions
// every kind follows.
//
// Writing a kind (qv/actions/<category>/<ClassName>.h/.cpp):
// - Derive from Action (one output) or ActionCheck (output 0 true, 1 false). Override
//   Category, Title and Description, returning the texts word for word, spacing included;
//   the title must equal the kind's row below (a test holds every registered kind to it).
// - Register it in qv/actions/ActionsTypes.cpp with ActionCatalogue::Register<T>("ClassName");
//   names outside the table are refused. Action::CreateNew("ClassName") then makes it, and a
//   copy travels as that name and JSON text. (Registering builds the kind's JSON binding, so
//   the registering file includes the headers of every class its links name.)
// - Binding, in AssignValues(parameters), which runs before every run, so resolve afresh:
//   * a value a parameter may supply has a sibling `int <field>ParameterID = -1` and is
//     overwritten in place: `speed = AssignFloat(parameters, speedParameterID, speed);`
//     (AssignInteger, AssignBoolean, AssignString, AssignVector3, AssignInvItemID ...);
//   * a scene reference has siblings `int <field>ParameterID = -1` and
//     `int <field>ConstantID = 0` (kinds of one reference call them parameterID and
//     constantID) and resolves into `runtime<Field>`; the authored link never changes:
//     `runtimeMarker = AssignFile<Marker>(parameters, markerParameterID, markerConstantID,
//     marker.get());` (a GameObject or ComponentVariable parameter, else the object with the
//     Constant ID, else the link; AssignFile(constantID, field) when no parameter binds);
//   * an engine asset from an EngineObject parameter: AssignObject<T>(parameters, id, field);
//   * a player instead of a character: bool isPlayer, int playerID, int playerParameterID,
//     resolved with AssignPlayer(playerID, parameters, playerParameterID).
// - Run protocol: Run() is first called with isRunning clear. Instant kinds return 0. Kinds
//   that wait set isRunning and return seconds, or defaultPauseTime (-1) to be called again
//   next frame, then clear isRunning and return 0 when done; a non-zero result with
//   isRunning clear ends the action at once. Skip() must leave the end state at once (the
//   base runs Run once). A failing step logs (Log, LogWarning, LogError) and returns 0.
// - Outputs: NumSockets and GetNextOutputIndex for several outputs; an index outside
//   `endings` stops the list.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "qv/actionlists/ActionCategory.h"

namespace QV {

class Action;

struct ActionKind {
    std::string_view className;
    ActionCategory category;
    std::string_view title;
};

class ActionCatalogue {
public:
    // Every kind of the library, by category, in catalogue order.
    static std::span<const ActionKind> Kinds();
    // The row of a class name, or none.
    static const ActionKind* Find(std::string_view className);

    // Makes the kind creatable by its class name; a name outside the table is refused with
    // an error and nothing is registered.
    template <class T>
    requires std::is_base_of_v<Action, T>
    static bool Register(std::string_view className) {
        if (!Admit(className)) return false;
        engine::TypeRegistry::Register<T>(std::string(className));
        return true;
    }

    // The class names registered through Register, in registration order.
    static const std::vector<std::string>& Registered();

private:
    static bool Admit(std::string_view className);
};

}  // namespace QV
