#pragma once
// Switches the active scene, kept on the persistent engine object: at once, in the
// background with activation held back, or through a loading scene. It also preloads one
// scene, remembers the previous scene, prepares the leaving scene, offers the delay and
// activation hand-offs and reports loading progress.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Texture2D.h"
#include "qv/save/records/LoadingGame.h"
#include "qv/save/records/PlayerData.h"
#include "qv/scenes/SceneInfo.h"

namespace engine {
class AsyncOperation;
class GameObject;
class Object;
class Routine;
class Scene;
}  // namespace engine

namespace QV {

class MainData;
class Marker;
class PlayerData;
class SubScene;

class SceneChanger : public engine::Behaviour {
public:
    // A switch is under way; kept through a loading scene until the target is active.
    bool isLoading = false;
    bool IsLoading() const { return isLoading; }

    static engine::Scene* CurrentScene();
    static int CurrentSceneIndex();
    static std::string CurrentSceneName();

    // Called once when the persistent engine initialises.
    void OnInitPersistentEngine();
    // Called by the scene start process.
    void OnInitialiseScene();
    void OnAfterChangeScene(LoadingGame loadingGame);
    void OnActiveSceneChanged(engine::Scene* oldScene, engine::Scene* newScene);

    const SceneInfo* GetSceneInfo(int sceneIndex) const;
    // The record from the build list; a name not in it gives a record with index -1, or,
    // when the scene must be in the build list, a warning and nothing.
    std::unique_ptr<SceneInfo> GetSceneInfo(const std::string& sceneName,
                                            bool requireInBuildSettings = false) const;
    int NameToIndex(const std::string& sceneName) const;
    std::string IndexToName(int sceneIndex) const;

    // True when a switch was started.
    bool ChangeScene(int nextSceneIndex, bool saveRoomData, bool forceReload = false,
                     bool doOverlay = false);
    bool ChangeScene(const std::string& nextSceneName, bool saveRoomData, bool forceReload = false,
                     bool doOverlay = false);
    void ResetCurrentScene();

    void PreloadScene(int nextSceneIndex);
    void PreloadScene(const std::string& nextSceneName);

    void ExternalCallback() { isAwaitingExternalCallback = false; }
    void ActivateLoadedScene() { completeSceneActivation = true; }
    float GetLoadingProgress() const;
    // The still picture the next scene's main camera shows at first; the scene changer keeps
    // it, as it outlives the scene that took it.
    void SetTransitionTexture(std::unique_ptr<engine::Texture2D> texture);
    engine::Texture2D* GetAndResetTransitionTexture();

    void SetRelativePosition(Marker* marker);
    virtual engine::Vector3 GetStartPosition(const engine::Vector3& playerStartPosition);

    void ScheduleForDeletion(engine::GameObject* object);

    void SaveMainData(MainData& mainData);
    void LoadMainData(const MainData& mainData);

    int GetPreviousSceneIndex(bool forPlayer = false) const;
    std::string GetPreviousSceneName(bool forPlayer = false) const;
    int PreviousSceneIndex() const { return previousGlobalSceneIndex; }
    std::string PreviousSceneName() const { return previousGlobalSceneName; }

    std::vector<engine::Ref<SubScene>>& SubScenes() { return subScenes; }
    bool SubScenesAreOpen() const { return !subScenes.empty(); }
    // Opens a scene beside the active one; false for the active scene, one already open or
    // on its way, or a scene not in the build list.
    bool AddSubScene(int sceneIndex);
    bool AddSubScene(const std::string& sceneName);
    void RegisterSubScene(SubScene* subScene);
    void UnregisterSubScene(SubScene* subScene);
    // Closes a scene at the end of the frame, storing its state first; the active scene only
    // while another is open.
    bool RemoveScene(int sceneIndex);
    bool RemoveScene(const std::string& sceneName);
    SubScene* GetSubScene(int sceneIndex) const;
    SubScene* GetSubScene(const std::string& sceneName) const;
    PlayerData SavePlayerData(PlayerData playerData);
    void LoadPlayerData(const PlayerData& playerData, bool loadSubScenes);
    void DrawStatus();

    void PrepareSceneForExit() { PrepareSceneForExit(false, true, false); }
    virtual void PrepareSceneForExit(bool isInstant, bool saveRoomData, bool doOverlay);

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(isLoading);
    }

protected:
    virtual void PopulateBuildSceneData();

private:
    bool LoadLevel(const SceneInfo& target, bool useLoadingScreen, bool useAsyncLoading,
                   bool forceReload, bool doOverlay);
    bool LoadLoadingScreen(const SceneInfo& target, bool loadAsynchronously, bool doOverlay);
    bool LoadLevelAsync(const SceneInfo& target, bool doOverlay);
    bool LoadLevelCo(const SceneInfo& target, bool forceReload, bool doOverlay);
    void PreloadLevelAsync(const SceneInfo& target);
    // Drops the held preload without activating it.
    void ScrapPreload();

    engine::Routine DelayHandOff(SceneInfo target);
    engine::Routine ActivationHandOff(std::string targetName);
    engine::Routine HoldForActivationCo(std::shared_ptr<engine::AsyncOperation> operation,
                                        std::string targetName, bool doOverlay);
    engine::Routine LoadLevelCoRoutine(SceneInfo target, bool forceReload, bool doOverlay);
    engine::Routine LoadLevelAsyncRoutine(SceneInfo target, bool isPreloaded, bool doOverlay);
    engine::Routine LoadLoadingScreenRoutine(SceneInfo target, SceneInfo loadingScene,
                                             bool loadAsynchronously, bool doOverlay);
    engine::Routine WaitRealtime(float delay);
    engine::Routine PreloadRoutine(SceneInfo target);
    engine::Routine ScheduleForDeletionCoroutine(engine::Ref<engine::GameObject> object);
    engine::Routine CloseScene(SceneInfo scene);
    bool AddSubScene(const SceneInfo& info);
    bool RemoveScene(const SceneInfo& info, const std::string& shownName);
    void TakeOverlayScreenshot();

    std::vector<SceneInfo> buildScenes;
    int previousGlobalSceneIndex = -1;
    std::string previousGlobalSceneName;
    std::vector<engine::Ref<SubScene>> subScenes;
    engine::Vector3 relativePosition{0.0f, 0.0f, 0.0f};
    std::shared_ptr<engine::AsyncOperation> preloadAsync;
    int preloadSceneIndex = -1;
    std::string preloadSceneName;
    engine::Ref<engine::Texture2D> textureOnTransition;
    std::unique_ptr<engine::Texture2D> transitionTextureHolder_;
    float loadingProgress = 0.0f;
    engine::Vector2 simulatedCursorPositionOnExit{-1.0f, -1.0f};
    bool completeSceneActivation = false;
    bool isAwaitingExternalCallback = false;
    int preloadCoroutine = 0;
    // The loading scene of a switch that goes through one: its activation is not the end.
    std::unique_ptr<SceneInfo> loadingSceneInUse;

    engine::EventConnection afterChangeScene_, activeSceneChanged_;
};

}  // namespace QV
