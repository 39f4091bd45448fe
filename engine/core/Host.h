#pragma once
// The host: it owns the clock, the scenes, the resource store and the routines, and runs the
// frame. Exactly one host is current at a time (tests make their own).

#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/GameData.h"
#include "engine/core/Ref.h"
#include "engine/gui/GUIEvent.h"

namespace engine {

class Behaviour;
class Clock;
class FrameRenderer;
class TweenManager;
class GameObject;
class HostModule;
class InputSystem;
class ResourceStore;
class RoutineScheduler;
class SceneLoader;
class SceneManager;
class Transform;

struct HostOptions {
    float frameTime = 1.0f / 60.0f;  // game time per Step in headless runs
    float fixedDeltaTime = 0.02f;
    std::filesystem::path dataFolder;  // empty: the user's data folder
};

class Host {
public:
    explicit Host(HostOptions options = {});
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host* Current();

    // Reads game.json and indexes Resources/; false with a message naming the file.
    bool LoadGame(const std::filesystem::path& gameFolder, std::string& error);
    // Uses a game description made in code (tests).
    void UseGame(GameData game);
    const GameData& game() const { return game_; }

    // One frame (see DESIGN: scene switch, input, fixed steps, Update, routines, LateUpdate,
    // rendering, GUI, end-of-frame routines, destruction, presenting).
    void Step();
    void Step(float unscaledDeltaTime);
    void StepFrames(int count);

    Clock& clock() { return *clock_; }
    SceneManager& scenes() { return *scenes_; }
    ResourceStore& resources() { return *resources_; }
    RoutineScheduler& routines() { return *routines_; }
    SceneLoader& loader() { return *loader_; }
    InputSystem& input() { return *input_; }
    // Draws the frames: cameras, canvases and the GUI; frame images and the window.
    FrameRenderer& renderer() { return *renderer_; }
    TweenManager& tweens() { return *tweens_; }
    const HostOptions& options() const { return options_; }

    void AddModule(std::unique_ptr<HostModule> module);

    // Object lifetime.
    GameObject* CreateGameObject(std::string name = "GameObject");
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    void Destroy(Object* object);
    void DestroyImmediate(Object* object);

    // Every behaviour that has woken, in the order they woke.
    void RegisterBehaviour(Behaviour* behaviour);
    void UnregisterBehaviour(Behaviour* behaviour);
    // The woken behaviours of exactly this class (a subclass is listed under its own), in the
    // order they woke: a lookup by type that does not walk the scenes. Entries of behaviours
    // that went away this frame are null.
    const std::vector<Behaviour*>& BehavioursOfType(const std::type_info& type) const;

    // Key and pointer events for the next GUI pass (input devices queue them).
    void QueueGUIEvent(const GUIEvent& event);

    // Focus and pause notices from the platform.
    void SendApplicationFocus(bool focused);
    void SendApplicationPause(bool paused);

private:
    void SampleInput();
    void RunPendingStarts();
    void RunGUIPass();
    void RunFixedSteps();
    template <class F>
    void ForEachLive(F&& call);
    // The behaviours of one pass (an index of passLists_), as ForEachLive.
    template <class F>
    void ForEachInPass(int pass, F&& call);
    void DestroyPending();
    void DestroyGameObjectNow(GameObject* g);
    void CompactBehaviours();

    HostOptions options_;
    GameData game_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<ResourceStore> resources_;
    std::unique_ptr<SceneLoader> loader_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<FrameRenderer> renderer_;
    std::unique_ptr<TweenManager> tweens_;
    std::vector<std::unique_ptr<HostModule>> modules_;
    std::unique_ptr<InputSystem> input_;
    std::vector<Behaviour*> behaviours_;  // null where one went away; compacted at frame end
    // Update, LateUpdate, FixedUpdate and GUI: only the behaviours that have the callback.
    std::vector<Behaviour*> passLists_[4];
    std::unordered_map<std::type_index, std::vector<Behaviour*>> byType_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<Ref<Object>> destroyWork_;
    std::vector<Behaviour*> pendingStart_;
    // For each entry of behaviours_, where it waits in pendingStart_ (-1: not waiting), so
    // that one going away before its first frame leaves the queue in constant time.
    std::vector<int> pendingAt_;
    std::vector<GUIEvent> guiQueue_;
    std::vector<GUIEvent> guiWork_;
    std::vector<const Object*> destroying_;
    bool behavioursDirty_ = false;
    size_t liveBehaviours_ = 0;
    Host* previous_ = nullptr;
};

}  // namespace engine
