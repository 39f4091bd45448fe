/*
 * Gives the engine's type registry one entry for each of the game's component classes, pairing a
 * C++ class with a string name. The work sits in a single function that runs through the list once
 * per process and does nothing on later calls. Its last step is of another kind: it hands
 * SteamController's sending function to the framework's achievement action, so the framework needs
 * no knowledge of the game's class. A new component class gets its header among the includes and
 * its line in the list.
 */
#include "game/GameScripts.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/AnalyticsGiveConsent.h"
#include "game/AnalyticsScript.h"
#include "game/AndroidMobileReviewRequest.h"
#include "game/AnimatorSetDefaultState.h"
#include "game/AspectRatioChanger.h"
#include "game/AspectRatioManager.h"
#include "game/CameraDragSound.h"
#include "game/CameraSizeAdjuster.h"
#include "game/CanvasTransitionTween.h"
#include "game/ChangeScene.h"
#include "game/ClickByHoveringCursorExample.h"
#include "game/CollectableAnimator.h"
#include "game/ColorChanger.h"
#include "game/CustomInteractionSystemExample.h"
#include "game/CustomTranslatableExample.h"
#include "game/DestroyMenuOnLoad.h"
#include "game/DynamicFontLanguage.h"
#include "game/EscapeModeTimer.h"
#include "game/FlappyGameManager.h"
#include "game/FlappyMusic.h"
#include "game/FlappyScore.h"
#include "game/FlyBehavior.h"
#include "game/FrameRateManager.h"
#include "game/FustrumCulling.h"
#include "game/HideHomeButtonManager.h"
#include "game/HoldToFlash.h"
#include "game/IOSMobileReviewRequest.h"
#include "game/ImageArray.h"
#include "game/ImageScroller.h"
#include "game/KeepAnimatorState.h"
#include "game/KinematicMovement.h"
#include "game/KinematicStopper.h"
#include "game/LoopGround.h"
#include "game/MiniLocation.h"
#include "game/MiniLocationNavigator.h"
#include "game/MovePipes.h"
#include "game/MovingBlock.h"
#include "game/MovingBlockStopper.h"
#include "game/ObjectDestroyer.h"
#include "game/PipeIncreaseScore.h"
#include "game/PipeSpawner.h"
#include "game/PlaySoundFromArray.h"
#include "game/PlaySoundFromList.h"
#include "game/PlaySoundOnButtonSelect.h"
#include "game/RememberImageArray.h"
#include "game/RememberMiniLocation.h"
#include "game/ScrollbarController.h"
#include "game/SelectButtonTween.h"
#include "game/SimpleAnimation.h"
#include "game/SkipDialogueWithClickToggle.h"
#include "game/SpriteAnimator.h"
#include "game/SpriteSwapper.h"
#include "game/SteamAchievement.h"
#include "game/SteamController.h"
#include "game/SteamManager.h"
#include "game/TransformLooper.h"
#include "game/TransformLooperUI.h"
#include "game/TranslateLooperUI.h"
#include "game/UIImageAnimator.h"
#include "game/WorldSpaceCursorExample.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actions/custom/ActionUnlockAchievement.h"
#include "qv/cameras/_Camera.h"

namespace Game {

// Calls after the first return at once, so more than one start-up path may call this. The flag is
// a plain bool that is read and then written, so the function relies on calls coming from one
// thread at a time.
void RegisterGameTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the list runs, so a call made again from inside a registration would return
    // instead of starting the list over.
    registered = true;
    using engine::TypeRegistry;
    // The string is independent of the C++ identifier. Renaming a class leaves its registered name
    // as it was unless the literal is changed too, and a copied line needs both its type and its
    // string edited, since the compiler does not compare them.
    TypeRegistry::Register<AnalyticsGiveConsent>("AnalyticsGiveConsent");
    TypeRegistry::Register<AnalyticsScript>("AnalyticsScript");
    TypeRegistry::Register<AndroidMobileReviewRequest>("AndroidMobileReviewRequest");
    // No entry depends on the platform being built: this class is registered everywhere, although
    // its PromptForReview has an empty body.
    TypeRegistry::Register<IOSMobileReviewRequest>("IOSMobileReviewRequest");
    // SteamController has two roles here: it is registered as a component like the others, and its
    // SendAchievement becomes the framework's sender at the end of the function.
    TypeRegistry::Register<SteamController>("SteamController");
    TypeRegistry::Register<SteamManager>("SteamManager");
    TypeRegistry::Register<SteamAchievement>("SteamAchievement");
    TypeRegistry::Register<AspectRatioChanger>("AspectRatioChanger");
    TypeRegistry::Register<AspectRatioManager>("AspectRatioManager");
    TypeRegistry::Register<CameraSizeAdjuster>("CameraSizeAdjuster");
    TypeRegistry::Register<ChangeScene>("ChangeScene");
    TypeRegistry::Register<DestroyMenuOnLoad>("DestroyMenuOnLoad");
    TypeRegistry::Register<DynamicFontLanguage>("DynamicFontLanguage");
    TypeRegistry::Register<FrameRateManager>("FrameRateManager");
    TypeRegistry::Register<HideHomeButtonManager>("HideHomeButtonManager");
    // This class and KinematicStopper work as a pair: the stopper looks for a KinematicMovement on
    // whatever enters its trigger and halts it.
    TypeRegistry::Register<KinematicMovement>("KinematicMovement");
    TypeRegistry::Register<KinematicStopper>("KinematicStopper");
    TypeRegistry::Register<MovingBlock>("MovingBlock");
    TypeRegistry::Register<MovingBlockStopper>("MovingBlockStopper");
    TypeRegistry::Register<FlyBehavior>("FlyBehavior");
    TypeRegistry::Register<FlappyGameManager>("FlappyGameManager");
    TypeRegistry::Register<FlappyScore>("FlappyScore");
    TypeRegistry::Register<FlappyMusic>("FlappyMusic");
    TypeRegistry::Register<PipeSpawner>("PipeSpawner");
    TypeRegistry::Register<PipeIncreaseScore>("PipeIncreaseScore");
    TypeRegistry::Register<CollectableAnimator>("CollectableAnimator");
    TypeRegistry::Register<MovePipes>("MovePipes");
    TypeRegistry::Register<LoopGround>("LoopGround");
    TypeRegistry::Register<CanvasTransitionTween>("CanvasTransitionTween");
    TypeRegistry::Register<SpriteAnimator>("SpriteAnimator");
    TypeRegistry::Register<SimpleAnimation>("SimpleAnimation");
    TypeRegistry::Register<UIImageAnimator>("UIImageAnimator");
    TypeRegistry::Register<SpriteSwapper>("SpriteSwapper");
    TypeRegistry::Register<PlaySoundFromList>("PlaySoundFromList");
    TypeRegistry::Register<PlaySoundFromArray>("PlaySoundFromArray");
    TypeRegistry::Register<PlaySoundOnButtonSelect>("PlaySoundOnButtonSelect");
    TypeRegistry::Register<ObjectDestroyer>("ObjectDestroyer");
    TypeRegistry::Register<FustrumCulling>("FustrumCulling");
    // The three loopers are separate classes with similar field names but different field types:
    // minSize and maxSize are Vector3 in TransformLooper and Vector2 in TransformLooperUI. Values
    // kept for one do not fit the other.
    TypeRegistry::Register<TransformLooper>("TransformLooper");
    TypeRegistry::Register<TransformLooperUI>("TransformLooperUI");
    TypeRegistry::Register<TranslateLooperUI>("TranslateLooperUI");
    TypeRegistry::Register<SelectButtonTween>("SelectButtonTween");
    TypeRegistry::Register<ColorChanger>("ColorChanger");
    TypeRegistry::Register<AnimatorSetDefaultState>("AnimatorSetDefaultState");
    TypeRegistry::Register<KeepAnimatorState>("KeepAnimatorState");
    TypeRegistry::Register<ImageScroller>("ImageScroller");
    TypeRegistry::Register<ScrollbarController>("ScrollbarController");
    TypeRegistry::Register<HoldToFlash>("HoldToFlash");
    TypeRegistry::Register<CameraDragSound>("CameraDragSound");
    // The component and its Remember counterpart are separate entries. The saved record
    // ImageArrayData is not listed here; it carries its own type name in kNrbfTypeName, as
    // MiniLocationData does.
    TypeRegistry::Register<ImageArray>("ImageArray");
    TypeRegistry::Register<RememberImageArray>("RememberImageArray");
    // The nested Direction class has no entry of its own, because MiniLocation holds its four
    // directions by value and reflects them as fields.
    TypeRegistry::Register<MiniLocation>("MiniLocation");
    TypeRegistry::Register<MiniLocationNavigator>("MiniLocationNavigator");
    TypeRegistry::Register<RememberMiniLocation>("RememberMiniLocation");
    // Classes from the QV namespace are registered without that prefix. They share one set of
    // names with the Game classes, so a new class in either namespace needs a name that the other
    // does not use here.
    TypeRegistry::Register<QV::EscapeModeTimer>("EscapeModeTimer");
    TypeRegistry::Register<QV::SkipDialogueWithClickToggle>("SkipDialogueWithClickToggle");
    // Samples of a designer's own components, in the framework's namespace as they are
    // written against it.
    TypeRegistry::Register<QV::ClickByHoveringCursorExample>("ClickByHoveringCursorExample");
    TypeRegistry::Register<QV::WorldSpaceCursorExample>("WorldSpaceCursorExample");
    TypeRegistry::Register<QV::CustomInteractionSystemExample>("CustomInteractionSystemExample");
    TypeRegistry::Register<QV::CustomTranslatableExample>("CustomTranslatableExample");
    // The framework's achievement step reaches the game's glue through this hook only.
    QV::ActionUnlockAchievement::SetSender(&SteamController::SendAchievement);
}

}  // namespace Game
