/*
 * Defines the choices of the settings asset as scoped enums and follows each with a table pairing
 * its enumerators with text of the same spelling. Numbers are written out and run from 0 without
 * gaps, so a value-initialised setting is the first enumerator of its type. Enum and table are
 * separate lists: an enumerator added to one must be added to the other, and takes the next number
 * at the end. Names such as None, Never and ViaScriptOnly recur with different numbers, so a raw
 * number means nothing without its type.
 */
#pragma once
// The enumerations of the settings asset, kept apart from SettingsManager so that the many
// callers that only name a mode need not include the whole asset. Values are stored in data
// and saves: never renumber them.

#include "engine/core/Reflect.h"

namespace QV {

// None is 2 here and sits between two formats, so a test for zero finds DateOnly instead.
enum class SaveTimeDisplay { DateOnly = 0, TimeAndDate = 1, None = 2, CustomFormat = 3 };
// The braces of an entry do not shield its comma from the preprocessor. These four entries and the
// type name therefore reach the macro as nine arguments, and it has to accept a varying number.
QV_ENUM_TABLE(SaveTimeDisplay, {SaveTimeDisplay::DateOnly, "DateOnly"},
              {SaveTimeDisplay::TimeAndDate, "TimeAndDate"}, {SaveTimeDisplay::None, "None"},
              {SaveTimeDisplay::CustomFormat, "CustomFormat"})

enum class SaveScreenshots { Never = 0, Always = 1, ExceptWhenAutosaving = 2 };
// The numbers do not grade from less to more: the conditional choice is 2, after Always at 1.
// Compare for equality, since a test for "at least Always" would also accept ExceptWhenAutosaving.
QV_ENUM_TABLE(SaveScreenshots, {SaveScreenshots::Never, "Never"},
              {SaveScreenshots::Always, "Always"},
              {SaveScreenshots::ExceptWhenAutosaving, "ExceptWhenAutosaving"})

enum class ChooseSceneBy { Number = 0, Name = 1 };
// A scoped enum does not convert to bool by itself, so even a two-way choice is tested against a
// named enumerator.
QV_ENUM_TABLE(ChooseSceneBy, {ChooseSceneBy::Number, "Number"}, {ChooseSceneBy::Name, "Name"})

enum class PlayerSwitching { Allow = 0, DoNotAllow = 1 };
// Allow is 0, so a cast to bool turns the permission round: DoNotAllow becomes true.
QV_ENUM_TABLE(PlayerSwitching, {PlayerSwitching::Allow, "Allow"},
              {PlayerSwitching::DoNotAllow, "DoNotAllow"})

enum class MovementMethod {
    PointAndClick = 0,
    Direct = 1,
    FirstPerson = 2,
    Drag = 3,
    // None lies inside the range, not at 0 or at the end. A test for "below None" would lose
    // StraightToCursor at 5, so compare with None itself.
    None = 4,
    StraightToCursor = 5
};
QV_ENUM_TABLE(MovementMethod, {MovementMethod::PointAndClick, "PointAndClick"},
              {MovementMethod::Direct, "Direct"}, {MovementMethod::FirstPerson, "FirstPerson"},
              {MovementMethod::Drag, "Drag"}, {MovementMethod::None, "None"},
              {MovementMethod::StraightToCursor, "StraightToCursor"})

enum class InputMethod { MouseAndKeyboard = 0, KeyboardOrController = 1, TouchScreen = 2 };
QV_ENUM_TABLE(InputMethod, {InputMethod::MouseAndKeyboard, "MouseAndKeyboard"},
              {InputMethod::KeyboardOrController, "KeyboardOrController"},
              {InputMethod::TouchScreen, "TouchScreen"})

enum class QV_InteractionMethod {
    ContextSensitive = 0,
    // This value and the next hold the same two steps in opposite order. Exchanging their numbers
    // would raise no error, as both stay valid, but stored data would then select the other order.
    ChooseInteractionThenHotspot = 1,
    ChooseHotspotThenInteraction = 2,
    CustomScript = 3
};
QV_ENUM_TABLE(QV_InteractionMethod, {QV_InteractionMethod::ContextSensitive, "ContextSensitive"},
              {QV_InteractionMethod::ChooseInteractionThenHotspot, "ChooseInteractionThenHotspot"},
              {QV_InteractionMethod::ChooseHotspotThenInteraction, "ChooseHotspotThenInteraction"},
              {QV_InteractionMethod::CustomScript, "CustomScript"})

enum class SelectInteractions {
    ClickingMenu = 0,
    CyclingMenuAndClickingHotspot = 1,
    CyclingCursorAndClickingHotspot = 2
};
QV_ENUM_TABLE(SelectInteractions, {SelectInteractions::ClickingMenu, "ClickingMenu"},
              {SelectInteractions::CyclingMenuAndClickingHotspot, "CyclingMenuAndClickingHotspot"},
              {SelectInteractions::CyclingCursorAndClickingHotspot,
               "CyclingCursorAndClickingHotspot"})

enum class CancelInteractions {
    // Values 0 and 1 overlap: code that reacts to the cursor leaving the menu has to accept both,
    // while leaving the hotspot belongs to 0 alone.
    CursorLeavesMenuOrHotspot = 0,
    CursorLeavesMenu = 1,
    ClickOffMenu = 2,
    ViaScriptOnly = 3
};
QV_ENUM_TABLE(CancelInteractions,
              {CancelInteractions::CursorLeavesMenuOrHotspot, "CursorLeavesMenuOrHotspot"},
              {CancelInteractions::CursorLeavesMenu, "CursorLeavesMenu"},
              {CancelInteractions::ClickOffMenu, "ClickOffMenu"},
              {CancelInteractions::ViaScriptOnly, "ViaScriptOnly"})

enum class SeeInteractions { ClickOnHotspot = 0, CursorOverHotspot = 1, ViaScriptOnly = 2 };
// ViaScriptOnly is 2 here, 3 in CancelInteractions and 4 in HotspotIconDisplay. A number carried
// over from CancelInteractions would go wrong: its 2 is ClickOffMenu.
QV_ENUM_TABLE(SeeInteractions, {SeeInteractions::ClickOnHotspot, "ClickOnHotspot"},
              {SeeInteractions::CursorOverHotspot, "CursorOverHotspot"},
              {SeeInteractions::ViaScriptOnly, "ViaScriptOnly"})

enum class WhenReselectHotspot { RestoreHotspotIcon = 0, ResetIcon = 1 };
QV_ENUM_TABLE(WhenReselectHotspot, {WhenReselectHotspot::RestoreHotspotIcon, "RestoreHotspotIcon"},
              {WhenReselectHotspot::ResetIcon, "ResetIcon"})

enum class InventoryInteractions { Multiple = 0, Single = 1 };
// The numbers are not amounts: Multiple is 0 and Single is 1.
QV_ENUM_TABLE(InventoryInteractions, {InventoryInteractions::Multiple, "Multiple"},
              {InventoryInteractions::Single, "Single"})

enum class InventoryActiveEffect { None = 0, Simple = 1, Pulse = 2 };
// None is 0 here, unlike in SaveTimeDisplay and MovementMethod, so a value-initialised setting
// means no effect.
QV_ENUM_TABLE(InventoryActiveEffect, {InventoryActiveEffect::None, "None"},
              {InventoryActiveEffect::Simple, "Simple"}, {InventoryActiveEffect::Pulse, "Pulse"})

enum class SelectInventoryDisplay {
    NoChange = 0,
    ShowSelectedGraphic = 1,
    ShowHoverGraphic = 2,
    // Not a graphic choice like 1 and 2, so a test for "anything but NoChange" takes in this value
    // as well.
    HideFromMenu = 3
};
QV_ENUM_TABLE(SelectInventoryDisplay, {SelectInventoryDisplay::NoChange, "NoChange"},
              {SelectInventoryDisplay::ShowSelectedGraphic, "ShowSelectedGraphic"},
              {SelectInventoryDisplay::ShowHoverGraphic, "ShowHoverGraphic"},
              {SelectInventoryDisplay::HideFromMenu, "HideFromMenu"})

enum class RightClickInventory {
    DeselectsItem = 0,
    ExaminesItem = 1,
    // DoesNothing separates the two examining choices, 1 and 3, so they have to be matched one by
    // one and not as a range.
    DoesNothing = 2,
    ExaminesHotspot = 3
};
QV_ENUM_TABLE(RightClickInventory, {RightClickInventory::DeselectsItem, "DeselectsItem"},
              {RightClickInventory::ExaminesItem, "ExaminesItem"},
              {RightClickInventory::DoesNothing, "DoesNothing"},
              {RightClickInventory::ExaminesHotspot, "ExaminesHotspot"})

enum class ClickMarkerPosition { ColliderContactPoint = 0, PlayerDestination = 1 };
QV_ENUM_TABLE(ClickMarkerPosition,
              {ClickMarkerPosition::ColliderContactPoint, "ColliderContactPoint"},
              {ClickMarkerPosition::PlayerDestination, "PlayerDestination"})

enum class NavMeshSearchDirection { StraightDownFromCursor = 0, RadiallyOutwardsFromCursor = 1 };
QV_ENUM_TABLE(NavMeshSearchDirection,
              {NavMeshSearchDirection::StraightDownFromCursor, "StraightDownFromCursor"},
              {NavMeshSearchDirection::RadiallyOutwardsFromCursor, "RadiallyOutwardsFromCursor"})

enum class DoubleClickMovement { MakesPlayerRun = 0, RequiredToWalk = 1, Disabled = 2 };
// Disabled is 2, not 0; a value-initialised setting is MakesPlayerRun.
QV_ENUM_TABLE(DoubleClickMovement, {DoubleClickMovement::MakesPlayerRun, "MakesPlayerRun"},
              {DoubleClickMovement::RequiredToWalk, "RequiredToWalk"},
              {DoubleClickMovement::Disabled, "Disabled"})

enum class DirectTurnMode { TurningCircle = 0, Independent = 1, Snap = 2 };
QV_ENUM_TABLE(DirectTurnMode, {DirectTurnMode::TurningCircle, "TurningCircle"},
              {DirectTurnMode::Independent, "Independent"}, {DirectTurnMode::Snap, "Snap"})

enum class DirectMovementType { RelativeToCamera = 0, TankControls = 1 };
QV_ENUM_TABLE(DirectMovementType, {DirectMovementType::RelativeToCamera, "RelativeToCamera"},
              {DirectMovementType::TankControls, "TankControls"})

enum class LimitDirectMovement { NoLimit = 0, FourDirections = 1, EightDirections = 2 };
// The numbers are not direction counts. Where a count is needed, 4 << (value - 1) gives 4 for
// FourDirections and 8 for EightDirections, but NoLimit has to be handled first because its shift
// would be negative.
QV_ENUM_TABLE(LimitDirectMovement, {LimitDirectMovement::NoLimit, "NoLimit"},
              {LimitDirectMovement::FourDirections, "FourDirections"},
              {LimitDirectMovement::EightDirections, "EightDirections"})

enum class TouchScreenHotspotInput { TouchDown = 0, TouchTwice = 1, TouchUp = 2 };
// TouchTwice stands between TouchDown and TouchUp, so the value gives neither a number of touches
// nor the order of a touch's phases.
QV_ENUM_TABLE(TouchScreenHotspotInput, {TouchScreenHotspotInput::TouchDown, "TouchDown"},
              {TouchScreenHotspotInput::TouchTwice, "TouchTwice"},
              {TouchScreenHotspotInput::TouchUp, "TouchUp"})

enum class FirstPersonTouchScreen {
    TouchControlsTurningOnly = 0,
    OneTouchToMoveAndTurn = 1,
    // Two touches appear only in this name, yet 1 and 2 both involve one touch, so the value
    // cannot serve as a touch count.
    OneTouchToTurnAndTwoTouchesToMove = 2,
    CustomInput = 3
};
QV_ENUM_TABLE(FirstPersonTouchScreen,
              {FirstPersonTouchScreen::TouchControlsTurningOnly, "TouchControlsTurningOnly"},
              {FirstPersonTouchScreen::OneTouchToMoveAndTurn, "OneTouchToMoveAndTurn"},
              {FirstPersonTouchScreen::OneTouchToTurnAndTwoTouchesToMove,
               "OneTouchToTurnAndTwoTouchesToMove"},
              {FirstPersonTouchScreen::CustomInput, "CustomInput"})

enum class DirectTouchScreen { DragBased = 0, CustomInput = 1 };
// CustomInput is 1 here and 3 in FirstPersonTouchScreen, where 1 is OneTouchToMoveAndTurn. The two
// touch settings therefore need separate tests.
QV_ENUM_TABLE(DirectTouchScreen, {DirectTouchScreen::DragBased, "DragBased"},
              {DirectTouchScreen::CustomInput, "CustomInput"})

enum class AspectRatioEnforcement { NoneEnforced = 0, Fixed = 1, Range = 2 };
// Zero is the one choice without enforcement, so comparing with NoneEnforced covers Fixed and
// Range together.
QV_ENUM_TABLE(AspectRatioEnforcement, {AspectRatioEnforcement::NoneEnforced, "NoneEnforced"},
              {AspectRatioEnforcement::Fixed, "Fixed"}, {AspectRatioEnforcement::Range, "Range"})

enum class CameraPerspective { TwoD = 0, TwoPointFiveD = 1, ThreeD = 2 };
// The dimensions are spelled out because an identifier cannot start with a digit. The value is not
// the dimension: 2 is ThreeD, and TwoD is 0.
QV_ENUM_TABLE(CameraPerspective, {CameraPerspective::TwoD, "TwoD"},
              {CameraPerspective::TwoPointFiveD, "TwoPointFiveD"},
              {CameraPerspective::ThreeD, "ThreeD"})

enum class MovingTurning { WorldSpace = 0, ScreenSpace = 1, TopDown = 2, Native2D = 3 };
QV_ENUM_TABLE(MovingTurning, {MovingTurning::WorldSpace, "WorldSpace"},
              {MovingTurning::ScreenSpace, "ScreenSpace"}, {MovingTurning::TopDown, "TopDown"},
              {MovingTurning::Native2D, "Native2D"})

enum class HotspotDetection { MouseOver = 0, PlayerVicinity = 1, CustomScript = 2 };
// CustomScript is 2 here but 3 in QV_InteractionMethod, so the two cannot share a numeric test.
QV_ENUM_TABLE(HotspotDetection, {HotspotDetection::MouseOver, "MouseOver"},
              {HotspotDetection::PlayerVicinity, "PlayerVicinity"},
              {HotspotDetection::CustomScript, "CustomScript"})

enum class HotspotsInVicinity { NearestOnly = 0, CycleMultiple = 1, ShowAll = 2 };
QV_ENUM_TABLE(HotspotsInVicinity, {HotspotsInVicinity::NearestOnly, "NearestOnly"},
              {HotspotsInVicinity::CycleMultiple, "CycleMultiple"},
              {HotspotsInVicinity::ShowAll, "ShowAll"})

enum class HotspotIconDisplay {
    Never = 0,
    Always = 1,
    OnlyWhenHighlighting = 2,
    OnlyWhenFlashing = 3,
    ViaScriptOnly = 4
};
// Always is 1 and the conditional choices follow it, so a larger number does not mean that icons
// show more often.
QV_ENUM_TABLE(HotspotIconDisplay, {HotspotIconDisplay::Never, "Never"},
              {HotspotIconDisplay::Always, "Always"},
              {HotspotIconDisplay::OnlyWhenHighlighting, "OnlyWhenHighlighting"},
              {HotspotIconDisplay::OnlyWhenFlashing, "OnlyWhenFlashing"},
              {HotspotIconDisplay::ViaScriptOnly, "ViaScriptOnly"})

enum class HotspotIcon { Texture = 0, UseIcon = 1 };
QV_ENUM_TABLE(HotspotIcon, {HotspotIcon::Texture, "Texture"}, {HotspotIcon::UseIcon, "UseIcon"})

enum class ScreenWorld { ScreenSpace = 0, WorldSpace = 1 };
// ScreenSpace is 0 and WorldSpace 1, the reverse of MovingTurning. A cast between the two types
// would compile and exchange the spaces.
QV_ENUM_TABLE(ScreenWorld, {ScreenWorld::ScreenSpace, "ScreenSpace"},
              {ScreenWorld::WorldSpace, "WorldSpace"})

enum class VolumeControl { AudioSources = 0, AudioMixerGroups = 1 };
QV_ENUM_TABLE(VolumeControl, {VolumeControl::AudioSources, "AudioSources"},
              {VolumeControl::AudioMixerGroups, "AudioMixerGroups"})

enum class ShowDebugLogs { Always = 0, OnlyWarningsOrErrors = 1, Never = 2 };
// Runs from most output to least, while ActionCommentLogging runs the other way: 0 is Always here
// and Never there, and 2 is the opposite pair.
QV_ENUM_TABLE(ShowDebugLogs, {ShowDebugLogs::Always, "Always"},
              {ShowDebugLogs::OnlyWarningsOrErrors, "OnlyWarningsOrErrors"},
              {ShowDebugLogs::Never, "Never"})

enum class ActionCommentLogging { Never = 0, OnlyIfVisible = 1, Always = 2 };
QV_ENUM_TABLE(ActionCommentLogging, {ActionCommentLogging::Never, "Never"},
              {ActionCommentLogging::OnlyIfVisible, "OnlyIfVisible"},
              {ActionCommentLogging::Always, "Always"})

enum class DebugWindowDisplays { Never = 0, EditorOnly = 1, EditorAndBuild = 2 };
// The values widen step by step, so "at least EditorOnly" also covers EditorAndBuild. A further
// mode can only be numbered after 2, and such a test would then take it in too.
QV_ENUM_TABLE(DebugWindowDisplays, {DebugWindowDisplays::Never, "Never"},
              {DebugWindowDisplays::EditorOnly, "EditorOnly"},
              {DebugWindowDisplays::EditorAndBuild, "EditorAndBuild"})

}  // namespace QV
