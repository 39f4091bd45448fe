/*
 * Enters the sample game's script types in the engine's type registry, each under a text name, so
 * that code holding just that name can find the type and create it. The entries are made by one
 * function that has to run before game data naming these types is loaded. Further calls of it
 * change nothing.
 */
#include "apps/qvplay/DemoTypes.h"

#include "apps/qvplay/DemoActions.h"
#include "apps/qvplay/DemoAnimLogger.h"
#include "apps/qvplay/DemoArcadeLogger.h"
#include "apps/qvplay/DemoCameraLogger.h"
#include "apps/qvplay/DemoCombineSelected.h"
#include "apps/qvplay/DemoControlActions.h"
#include "apps/qvplay/DemoDragLogger.h"
#include "apps/qvplay/DemoDressingLogger.h"
#include "apps/qvplay/DemoFadeIn.h"
#include "apps/qvplay/DemoFollow.h"
#include "apps/qvplay/DemoImportTranslation.h"
#include "apps/qvplay/DemoInteractionLogger.h"
#include "apps/qvplay/DemoLifecycleLogger.h"
#include "apps/qvplay/DemoLoadingReporter.h"
#include "apps/qvplay/DemoLogInventory.h"
#include "apps/qvplay/DemoPathLogger.h"
#include "apps/qvplay/DemoPlayerLogger.h"
#include "apps/qvplay/DemoPuzzleLogger.h"
#include "apps/qvplay/DemoRememberReport.h"
#include "apps/qvplay/DemoReportCamera.h"
#include "apps/qvplay/DemoSaveLogger.h"
#include "apps/qvplay/DemoSelectCursor.h"
#include "apps/qvplay/DemoSoundActions.h"
#include "apps/qvplay/DemoSoundLogger.h"
#include "apps/qvplay/DemoSpeechLogger.h"
#include "apps/qvplay/DemoStateWatcher.h"
#include "apps/qvplay/DemoStoryLogger.h"
#include "apps/qvplay/DemoStoreroomLogger.h"
#include "apps/qvplay/DemoTicker.h"
#include "apps/qvplay/DemoTweenLogger.h"
#include "apps/qvplay/DemoTowerLogger.h"
#include "engine/core/TypeRegistry.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/characters/Char.h"
#include "qv/characters/NPC.h"
#include "qv/characters/Paths.h"
#include "qv/control/ArrowPrompt.h"

namespace qvplay {

void RegisterDemoTypes() {
    // The lambda runs when control first reaches this line and is skipped on later calls. C++ also
    // makes a second thread arriving meanwhile wait until it has finished. Keeping the list inside
    // a function ties the registration to an explicit call instead of to the order in which global
    // objects are set up before main.
    static const bool once = [] {
        // The text is the key that lookups use: GameCheck passes the "type" text of a component or
        // an action to TypeRegistry::Find. Changing a string here therefore makes game files that
        // still use the old one name an unknown type, and the compiler does not check that the
        // string matches the class.
        engine::TypeRegistry::Register<DemoLifecycleLogger>("DemoLifecycleLogger");
        engine::TypeRegistry::Register<DemoStoreroomLogger>("DemoStoreroomLogger");
        engine::TypeRegistry::Register<DemoTicker>("DemoTicker");
        engine::TypeRegistry::Register<DemoFadeIn>("DemoFadeIn");
        engine::TypeRegistry::Register<DemoStateWatcher>("DemoStateWatcher");
        engine::TypeRegistry::Register<DemoLoadingReporter>("DemoLoadingReporter");
        engine::TypeRegistry::Register<DemoSay>("DemoSay");
        engine::TypeRegistry::Register<DemoWait>("DemoWait");
        engine::TypeRegistry::Register<DemoAddToVariable>("DemoAddToVariable");
        engine::TypeRegistry::Register<DemoCheckVariable>("DemoCheckVariable");
        engine::TypeRegistry::Register<DemoRunAsset>("DemoRunAsset");
        engine::TypeRegistry::Register<DemoChangeScene>("DemoChangeScene");
        engine::TypeRegistry::Register<DemoSpeechLogger>("DemoSpeechLogger");
        engine::TypeRegistry::Register<DemoSetLanguage>("DemoSetLanguage");
        engine::TypeRegistry::Register<DemoSave>("DemoSave");
        engine::TypeRegistry::Register<DemoLoad>("DemoLoad");
        engine::TypeRegistry::Register<DemoSaveLogger>("DemoSaveLogger");
        engine::TypeRegistry::Register<DemoPathLogger>("DemoPathLogger");
        engine::TypeRegistry::Register<DemoAnimLogger>("DemoAnimLogger");
        engine::TypeRegistry::Register<DemoFollow>("DemoFollow");
        engine::TypeRegistry::Register<DemoPlayerLogger>("DemoPlayerLogger");
        engine::TypeRegistry::Register<DemoMusic>("DemoMusic");
        engine::TypeRegistry::Register<DemoPlayOneShot>("DemoPlayOneShot");
        engine::TypeRegistry::Register<DemoSoundLogger>("DemoSoundLogger");
        // Actions go into the same registry as types of other kinds, with no mark at this point.
        // Code that must tell them apart asks TypeRegistry::IsA, as GameCheck does for QV::Action.
        engine::TypeRegistry::Register<DemoReportCamera>("DemoReportCamera");
        engine::TypeRegistry::Register<DemoSelectCursor>("DemoSelectCursor");
        engine::TypeRegistry::Register<DemoInteractionLogger>("DemoInteractionLogger");
        engine::TypeRegistry::Register<DemoStepMusicVolume>("DemoStepMusicVolume");
        // The action holds a Ref to QV::ArrowPrompt, which its own header only forward-declares.
        // The qv header included above gives the full type where this template is instantiated.
        engine::TypeRegistry::Register<DemoArrowPrompt>("DemoArrowPrompt");
        engine::TypeRegistry::Register<DemoCameraLogger>("DemoCameraLogger");
        engine::TypeRegistry::Register<DemoStoryLogger>("DemoStoryLogger");
        engine::TypeRegistry::Register<DemoCombineSelected>("DemoCombineSelected");
        engine::TypeRegistry::Register<DemoLogInventory>("DemoLogInventory");
        engine::TypeRegistry::Register<DemoDressingLogger>("DemoDressingLogger");
        engine::TypeRegistry::Register<DemoRememberReport>("DemoRememberReport");
        engine::TypeRegistry::Register<DemoImportTranslation>("DemoImportTranslation");
        engine::TypeRegistry::Register<DemoTweenLogger>("DemoTweenLogger");
        engine::TypeRegistry::Register<DemoArcadeLogger>("DemoArcadeLogger");
        engine::TypeRegistry::Register<DemoDragLogger>("DemoDragLogger");
        engine::TypeRegistry::Register<DemoTowerLogger>("DemoTowerLogger");
        engine::TypeRegistry::Register<DemoPuzzleLogger>("DemoPuzzleLogger");
        // The value carries no meaning. The static needs something to be initialised with, and the
        // cast below keeps the compiler from warning that it is unused.
        return true;
    }();
    (void)once;
}

}  // namespace qvplay
