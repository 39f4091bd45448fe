/*
 * Runs the scene's start and load steps, and answers scene-level queries by weighing the scene's
 * own values against the project settings. A start places the player and then runs the start list;
 * a load runs only the load list. The static perspective queries go through EffectivePair, which
 * looks up the current scene and settings at each call, whereas OverridesCameraPerspective
 * compares this object's own fields with the settings.
 */
#include "qv/scenes/SceneSettings.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/characters/FollowSortingMap.h"
#include "qv/characters/FollowTintMap.h"
#include "qv/characters/NavigationManager.h"
#include "qv/characters/NavigationMesh.h"
#include "qv/characters/PlayerStart.h"
#include "qv/characters/SortingMap.h"
#include "qv/characters/TintMap.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/StateHandler.h"
#include "qv/save/SaveSystem.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/Sound.h"

namespace QV {

void SceneSettings::OnInitGameEngine() {
    if (NavigationManager* manager = KickStarter::navigationManager())
        manager->OnAwake(navMesh.get());
}

// The player is placed first, so the start list begins with the player already in position.
void SceneSettings::OnStart() {
    AssignPlayerStart();
    PlayStartCutscene();
}

void SceneSettings::OnLoad() {
    // The source alone decides which field counts: under AssetFile a cutscene set in the scene is
    // ignored, even when no asset is assigned.
    if (actionListSource == ActionListSource::AssetFile) {
        if (actionListAssetOnLoad) actionListAssetOnLoad->Interact();
    } else if (cutsceneOnLoad) {
        cutsceneOnLoad->Interact();
    }
}

void SceneSettings::AssignPlayerStart() {
    // Without a save system, player ID 0 is used for the match.
    PlayerStart* playerStart = GetPlayerStart(
        KickStarter::saveSystem() ? KickStarter::saveSystem()->CurrentPlayerID() : 0);
    if (playerStart) {
        playerStart->PlacePlayerAt();
        return;
    }
    // A scene without a player has nobody to place, so the missing start goes unreported.
    if (KickStarter::player()) {
        QVDebug::LogWarning(
            "No default PlayerStart was found.  The Player and camera may not be set up correctly "
            "until one is defined in the Scene Manager.");
    }
}

void SceneSettings::PlayStartCutscene() {
    // Global start actions run first, then the event's listeners, and the scene's own list last.
    if (StateHandler* handler = KickStarter::stateHandler()) handler->PlayGlobalOnStart();
    EventManager::Call_OnStartScene();
    if (actionListSource == ActionListSource::AssetFile) {
        if (actionListAssetOnStart) actionListAssetOnStart->Interact();
    } else if (cutsceneOnStart) {
        cutsceneOnStart->Interact();
    }
}

PlayerStart* SceneSettings::GetPlayerStart(int playerID) {
    PlayerStart* fallback = defaultPlayerStart.get();
    for (PlayerStart* start : engine::FindAll<PlayerStart>()) {
        // The default is skipped here so that another start that matches wins over it. If several
        // match, the first one FindAll yields is taken.
        if (start != fallback && start->MatchesPreviousScene(playerID)) return start;
    }
    // The default answers whether or not it matches.
    return fallback;
}

void SceneSettings::SetSortingMap(SortingMap* map) {
    // The field is set before the followers are told, so one that asks the scene for its map gets
    // the new one.
    sortingMap = map;
    // Followers of the scene's map switch to the new one.
    if (StateHandler* handler = KickStarter::stateHandler()) {
        for (FollowSortingMap* follower : handler->FollowSortingMaps()) {
            if (follower) follower->UpdateSortingMap();
        }
    }
}

void SceneSettings::SetTintMap(TintMap* map) {
    tintMap = map;
    for (FollowTintMap* follower : engine::FindAll<FollowTintMap>()) follower->ResetTintMap();
}

void SceneSettings::PlayDefaultSound(engine::AudioClip* audioClip, bool doLoop,
                                     bool avoidRestarting) {
    if (!audioClip) return;
    Sound* sound = defaultSound.get();
    if (!sound) {
        QVDebug::Log("Cannot play audio '" + audioClip->name +
                     "' since no Default Sound is defined in the scene - please assign one in the "
                     "Scene Manager.");
        return;
    }
    StateHandler* handler = KickStarter::stateHandler();
    if (handler && handler->IsQVEnabled() && handler->gameState() == GameState::Paused &&
        !sound->playWhilePaused) {
        QVDebug::LogWarning(
            "Cannot play audio '" + audioClip->name + "' on Sound '" + sound->gameObject()->name +
            "' while the game is paused - check 'Play while game paused?' on the Sound "
            "component's Inspector.");
    }
    // The source is kept once found; while none is found, each call searches again.
    if (!defaultAudioSource) defaultAudioSource = sound->GetComponent<engine::AudioSource>();
    engine::AudioSource* source = defaultAudioSource.get();
    if (!source) return;
    // The first two branches make the clip the source's current one. The one-shot branch leaves
    // source->clip alone, so a sound played that way does not count as current in a later
    // avoidRestarting test.
    if (doLoop) {
        source->clip = audioClip;
        sound->Play(true);
    } else if (avoidRestarting) {
        // The same clip is left to run on; a different clip, or the same one after it has ended,
        // is started.
        if (source->clip.get() == audioClip && sound->IsPlaying()) return;
        source->clip = audioClip;
        sound->Play(false);
    } else {
        sound->SetMaxVolume();
        source->PlayOneShot(audioClip);
    }
}

float SceneSettings::GetVerticalReductionFactor() const {
    if (overrideVerticalReductionFactor) return verticalReductionFactor;
    const SettingsManager* settings = KickStarter::settingsManager();
    // Without settings the scene's own factor is used even though its override is off.
    return settings ? settings->verticalReductionFactor : verticalReductionFactor;
}

// The result points into the attributes vector, so adding or removing elements can leave it
// dangling. Negative IDs match nothing, even if an element carries one.
const InvVar* SceneSettings::GetAttribute(int id) const {
    if (id < 0) return nullptr;
    for (const InvVar& attribute : attributes) {
        if (attribute.id == id) return &attribute;
    }
    return nullptr;
}

InvVar* SceneSettings::GetAttribute(int id) {
    // as_const selects the const overload; without it this method would call itself without end.
    // Casting the const away is valid because this object is not const here.
    return const_cast<InvVar*>(std::as_const(*this).GetAttribute(id));
}

bool SceneSettings::OverridesCameraPerspective() const {
    if (!overrideCameraPerspective) return false;
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) return true;
    if (cameraPerspective != settings->cameraPerspective) return true;
    // The perspectives are equal by now, and movement matters only in 2D. A TwoD scene with
    // TopDown against settings of TwoD with Native2D overrides; two ThreeD pairs that differ only
    // in movement do not.
    return settings->cameraPerspective == QV::CameraPerspective::TwoD &&
           movingTurning != settings->movingTurning;
}

namespace {

// The scene's pair when it overrides, else the settings'; false without either.
bool EffectivePair(QV::CameraPerspective& perspective, QV::MovingTurning& movingTurning) {
    // Both values come from one source, so a scene's perspective is never paired with the
    // settings' movement. On false neither output is written, and callers must test the result
    // before they read them.
    const SceneSettings* scene = KickStarter::sceneSettings();
    if (scene && scene->overrideCameraPerspective) {
        perspective = scene->cameraPerspective;
        movingTurning = scene->movingTurning;
        return true;
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) return false;
    perspective = settings->cameraPerspective;
    movingTurning = settings->movingTurning;
    return true;
}

}  // namespace

QV::CameraPerspective SceneSettings::CameraPerspective() {
    QV::CameraPerspective perspective = QV::CameraPerspective::ThreeD;
    QV::MovingTurning movingTurning = QV::MovingTurning::Native2D;
    return EffectivePair(perspective, movingTurning) ? perspective : QV::CameraPerspective::ThreeD;
}

bool SceneSettings::IsNative2D() {
    QV::CameraPerspective perspective;
    QV::MovingTurning movingTurning;
    // The && stops at a false result, which keeps the two uninitialised locals from being read.
    return EffectivePair(perspective, movingTurning) &&
           perspective == QV::CameraPerspective::TwoD &&
           movingTurning == QV::MovingTurning::Native2D;
}

bool SceneSettings::IsTopDown() {
    QV::CameraPerspective perspective;
    QV::MovingTurning movingTurning;
    return EffectivePair(perspective, movingTurning) &&
           perspective == QV::CameraPerspective::TwoD &&
           movingTurning == QV::MovingTurning::TopDown;
}

// Native2D counts as screen space too, so this is true whenever IsNative2D is; TopDown is left
// out.
bool SceneSettings::ActInScreenSpace() {
    QV::CameraPerspective perspective;
    QV::MovingTurning movingTurning;
    return EffectivePair(perspective, movingTurning) &&
           perspective == QV::CameraPerspective::TwoD &&
           (movingTurning == QV::MovingTurning::ScreenSpace ||
            movingTurning == QV::MovingTurning::Native2D);
}

}  // namespace QV
