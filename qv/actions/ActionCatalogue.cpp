/*
 * Holds the fixed table of action kinds and decides which class names may be registered. Register
 * in the header asks Admit first, and Admit looks the name up with Find; only a listed name goes
 * on to the engine's type registry. Admitted names are also noted in a separate list, in the order
 * they first arrive. The table thus says which kinds may exist, while Registered says which of
 * them have been made creatable so far.
 */
#include "qv/actions/ActionCatalogue.h"

#include <algorithm>

#include "qv/core/QVDebug.h"

namespace QV {

namespace {

using C = ActionCategory;

// Constant data, built at compile time, whose texts are string literals, so the views in each row
// stay valid for the whole program. Class names must be unique, because Find stops at the first
// match and a second row with the same name could never be reached. Titles need not be: "Check"
// appears under Container, Document, Input and others, so a title identifies a kind only together
// with its category. Rows are kept together by category, and Kinds hands them out in exactly this
// order.
constexpr ActionKind kKinds[] = {
    {"ActionCheckActionList", C::ActionList, "Check running"},
    {"ActionComment", C::ActionList, "Comment"},
    {"ActionParallel", C::ActionList, "Run in parallel"},
    {"ActionParamCheck", C::ActionList, "Check parameter"},
    {"ActionParamSet", C::ActionList, "Set parameter"},
    {"ActionPauseActionList", C::ActionList, "Pause or resume"},
    {"ActionRunActionList", C::ActionList, "Run"},
    {"ActionStopActionList", C::ActionList, "Kill"},
    {"ActionWaitMultiple", C::ActionList, "Wait for preceding"},

    {"ActionCamera", C::Camera, "Switch"},
    {"ActionCameraCheck", C::Camera, "Check active"},
    {"ActionCameraCrossfade", C::Camera, "Crossfade"},
    {"ActionCameraShake", C::Camera, "Shake"},
    {"ActionCameraSplit", C::Camera, "Split-screen"},
    {"ActionCameraTP", C::Camera, "Rotate third-person"},
    {"ActionFade", C::Camera, "Fade"},

    {"ActionCharAnim", C::Character, "Animate"},
    {"ActionCharFace", C::Character, "Face object"},
    {"ActionCharFaceDirection", C::Character, "Face direction"},
    {"ActionCharFollow", C::Character, "NPC follow"},
    {"ActionCharHold", C::Character, "Hold object"},
    {"ActionCharMove", C::Character, "Move along path"},
    {"ActionCharPathFind", C::Character, "Move to point"},
    {"ActionCharPortrait", C::Character, "Switch Portrait"},
    {"ActionCharRename", C::Character, "Rename"},
    {"ActionCharRender", C::Character, "Change rendering"},

    {"ActionContainerCheck", C::Container, "Check"},
    {"ActionContainerOpen", C::Container, "Open"},
    {"ActionContainerSet", C::Container, "Add or remove"},

    {"ActionConversation", C::Dialogue, "Start conversation"},
    {"ActionDialogOption", C::Dialogue, "Toggle option"},
    {"ActionDialogOptionRename", C::Dialogue, "Rename option"},
    {"ActionSpeech", C::Dialogue, "Play speech"},
    {"ActionSpeechStop", C::Dialogue, "Stop speech"},
    {"ActionSpeechWait", C::Dialogue, "Wait for speech"},

    {"ActionDocumentCheck", C::Document, "Check"},
    {"ActionDocumentCollection", C::Document, "Add or remove"},
    {"ActionDocumentOpen", C::Document, "Open"},

    {"ActionEndGame", C::Engine, "End game"},
    {"ActionMovie", C::Engine, "Play movie clip"},
    {"ActionPause", C::Engine, "Wait"},
    {"ActionPlatformCheck", C::Engine, "Check platform"},
    {"ActionSystemLock", C::Engine, "Manage systems"},
    {"ActionTimeline", C::Engine, "Control Timeline"},
    {"ActionTimescale", C::Engine, "Change timescale"},

    {"ActionHotspotEnable", C::Hotspot, "Enable or disable"},
    {"ActionInteraction", C::Hotspot, "Change interaction"},
    {"ActionInteractionCheck", C::Hotspot, "Check interaction enabled"},
    {"ActionInteractionRun", C::Hotspot, "Run interaction"},
    {"ActionRename", C::Hotspot, "Rename"},

    {"ActionInputActive", C::Input, "Toggle active"},
    {"ActionInputCheck", C::Input, "Check"},
    {"ActionInputSimulate", C::Input, "Simulate"},
    {"ActionQTE", C::Input, "QTE"},

    {"ActionInvProperty", C::Inventory, "Property to Variable"},
    {"ActionInventoryCheck", C::Inventory, "Check"},
    {"ActionInventoryCheckSelected", C::Inventory, "Check selected"},
    {"ActionInventoryCrafting", C::Inventory, "Crafting"},
    {"ActionInventoryInteraction", C::Inventory, "Change interaction"},
    {"ActionInventoryPrefab", C::Inventory, "Scene Item"},
    {"ActionInventorySelect", C::Inventory, "Select"},
    {"ActionInventorySet", C::Inventory, "Add or remove"},

    {"ActionMenuCheck", C::Menu, "Check state"},
    {"ActionMenuJournal", C::Menu, "Set Journal page"},
    {"ActionMenuSelect", C::Menu, "Select element"},
    {"ActionMenuSetInputBox", C::Menu, "Update content"},
    {"ActionMenuSlotCheck", C::Menu, "Check num slots"},
    {"ActionMenuState", C::Menu, "Change state"},

    {"ActionMoveableCheck", C::Moveable, "Check held by player"},
    {"ActionTrackCheck", C::Moveable, "Check track position"},
    {"ActionTrackRegion", C::Moveable, "Toggle track region"},
    {"ActionTrackSet", C::Moveable, "Set track position"},

    {"ActionAnim", C::Object, "Animate"},
    {"ActionBlendShape", C::Object, "Blend shape"},
    {"ActionChangeMaterial", C::Object, "Change material"},
    {"ActionEvent", C::Object, "Call event"},
    {"ActionHighlight", C::Object, "Highlight"},
    {"ActionInstantiate", C::Object, "Add or remove"},
    {"ActionObjectCheck", C::Object, "Check presence"},
    {"ActionParent", C::Object, "Set parent"},
    {"ActionSendMessage", C::Object, "Send message"},
    {"ActionSpriteFade", C::Object, "Fade sprite"},
    {"ActionTagCheck", C::Object, "Check tag"},
    {"ActionTeleport", C::Object, "Teleport"},
    {"ActionTintMap", C::Object, "Change Tint map"},
    {"ActionTransform", C::Object, "Transform"},
    {"ActionTransformRecord", C::Object, "Record transform"},
    {"ActionVisible", C::Object, "Visibility"},
    {"ActionVisibleCheck", C::Object, "Check visibility"},

    {"ActionObjectiveCheck", C::Objective, "Check state"},
    {"ActionObjectiveCheckType", C::Objective, "Check state type"},
    {"ActionObjectiveSet", C::Objective, "Set state"},

    {"ActionRaycast", C::Physics, "Raycast"},

    {"ActionPlayerCheck", C::Player, "Check"},
    {"ActionPlayerLock", C::Player, "Constrain"},
    {"ActionPlayerLockPath", C::Player, "Lock to Path"},
    {"ActionPlayerSwitch", C::Player, "Switch"},
    {"ActionPlayerTeleportInactive", C::Player, "Teleport inactive"},

    {"ActionManageProfiles", C::Save, "Manage profiles"},
    {"ActionManageSaves", C::Save, "Manage saves"},
    {"ActionOptionSet", C::Save, "Set Option"},
    {"ActionSaveCheck", C::Save, "Check"},
    {"ActionSaveHandle", C::Save, "Save or load"},

    {"ActionNavMesh", C::Scene, "Change setting"},
    {"ActionScene", C::Scene, "Switch"},
    {"ActionSceneAdd", C::Scene, "Add or remove"},
    {"ActionSceneCheck", C::Scene, "Check"},
    {"ActionSceneCheckAttribute", C::Scene, "Check attribute"},
    {"ActionSceneSwitchPrevious", C::Scene, "Switch previous"},

    {"ActionAmbience", C::Sound, "Play ambience"},
    {"ActionFootstepSounds", C::Sound, "Change footsteps"},
    {"ActionMixerSnapshot", C::Sound, "Set Mixer snapshot"},
    {"ActionMusic", C::Sound, "Play music"},
    {"ActionSound", C::Sound, "Play"},
    {"ActionSoundShot", C::Sound, "Play one-shot"},
    {"ActionVolume", C::Sound, "Change volume"},

    // Named after the outside packages they would drive, which this build does not hold.
    {"ActionCutsceneSequencer", C::ThirdParty, "Cutscene sequencer"},
    {"ActionVisualScript", C::ThirdParty, "Visual script"},

    {"ActionRandomCheck", C::Variable, "Check random number"},
    {"ActionTimerSet", C::Variable, "Set timer"},
    {"ActionVarCheck", C::Variable, "Check"},
    {"ActionVarCopy", C::Variable, "Copy"},
    {"ActionVarPopup", C::Variable, "Pop Up switch"},
    {"ActionVarPreset", C::Variable, "Assign preset"},
    {"ActionVarSequence", C::Variable, "Run sequence"},
    {"ActionVarSet", C::Variable, "Set"},

    {"ActionUnlockAchievement", C::Custom, "Unlock Steam Achievement."},
};

// The list sits inside a function so that it is built on first use. A registration that runs while
// other global objects are still being set up therefore finds it ready, whichever source file is
// initialised first. Admit writes to it and Registered reads it; the list has no lock, so
// registration should not run at the same time as other use of it.
std::vector<std::string>& RegisteredNames() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

std::span<const ActionKind> ActionCatalogue::Kinds() {
    // The span views the table itself and copies nothing, so callers may keep it, and pointers to
    // its rows, for as long as the program runs.
    return kKinds;
}

// Compares whole names, case included: "ActionFade" finds its row, while "actionfade" or "Fade"
// gives null. The search walks the table from the top, which suits registration and occasional
// lookups better than work done every frame.
const ActionKind* ActionCatalogue::Find(std::string_view className) {
    for (const ActionKind& kind : kKinds) {
        // The loop variable is a reference, so this is the address of the row in the table. Were
        // it a copy, the pointer would dangle as soon as the function returned.
        if (kind.className == className) return &kind;
    }
    return nullptr;
}

// Returns the live list, not a snapshot. A later registration may grow it and move its strings, so
// references and iterators into it should not be held across calls to Register.
const std::vector<std::string>& ActionCatalogue::Registered() {
    return RegisteredNames();
}

// The gate in front of the type registry. True means the name is listed in the table, not that it
// is new: a repeated name passes as well, and Register then hands its type to the registry once
// more. False stops Register before it touches the registry.
bool ActionCatalogue::Admit(std::string_view className) {
    if (!Find(className)) {
        // The view is turned into a string first, because a string literal and a string_view
        // cannot be joined with +.
        QVDebug::LogError("Cannot register the action kind '" + std::string(className) +
                          "': it is not in the catalogue of action kinds.");
        // Leaves before the list of names is touched, so a refused name does not show up in
        // Registered.
        return false;
    }
    std::vector<std::string>& names = RegisteredNames();
    // Each name is noted once, at its first arrival: registering "ActionFade", "ActionPause" and
    // "ActionFade" again leaves two entries, in that order.
    if (std::find(names.begin(), names.end(), className) == names.end()) {
        // Stores a string of its own, so the text behind the caller's view need not outlive the
        // call.
        names.emplace_back(className);
    }
    return true;
}

}  // namespace QV
