/*
 * Runs one game: it owns the clock, input, scenes, resources, routines, tweens and renderer and
 * takes them through a frame in the order that Step sets. Behaviours enter through
 * RegisterBehaviour when they first wake, wait in pendingStart_ for Start, and are then called
 * from per-pass lists. Leaving only nulls their slots, so passes can run while objects come and
 * go; CompactBehaviours closes the gaps at the end of the frame. Destroy queues objects for that
 * same point, while DestroyImmediate acts at once. Hosts nest, with the newest one current.
 */
#include "engine/core/Host.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/HostModule.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Transform.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUIEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Storage.h"
#include "engine/platform/WriteBehind.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/SceneRenderPass.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasRenderPass.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
Host* currentHost = nullptr;
}

Host* Host::Current() {
    return currentHost;
}

Host::Host(HostOptions options)
    : options_(std::move(options)),
      clock_(std::make_unique<Clock>()),
      routines_(std::make_unique<RoutineScheduler>()),
      resources_(std::make_unique<ResourceStore>()),
      scenes_(std::make_unique<SceneManager>()),
      renderer_(std::make_unique<FrameRenderer>()),
      tweens_(std::make_unique<TweenManager>()) {
    RegisterEngineTypes();
    RegisterRenderAssetLoaders(*resources_);
    Application::ClearQuitRequest();
    Application::isFocused(true);
    // The world first, then the canvases (world-space ones draw over it through a camera).
    renderer_->AddPass(std::make_unique<SceneRenderPass>());
    renderer_->AddPass(std::make_unique<CanvasRenderPass>());
    // Kept so the destructor can make the earlier host current again; hosts therefore have to end
    // in reverse order of creation.
    previous_ = currentHost;
    currentHost = this;
    clock_->fixedDeltaTime(options_.fixedDeltaTime);
    Clock::SetCurrent(clock_.get());
    RoutineScheduler::SetCurrent(routines_.get());
    input_ = std::make_unique<InputSystem>();
    InputSystem::SetCurrent(input_.get());
    loader_ = std::make_unique<SceneLoader>(game_, *resources_);
    resources_->SetSceneLoader(loader_.get());
    scenes_->SetPopulator([this](Scene& s) { return loader_->Populate(s); });
    // Each run starts with its audio playing.
    AudioListener::pause(false);
    // An empty folder means the user's data folder for the product.
    Storage::SetPersistentDataPath(options_.dataFolder.string());
    // Each host reads the preferences of its own data folder.
    Preferences::Reset();
}

Host::~Host() {
    // Routine frames go before the objects their locals may point at; the objects then go
    // while this host is still current, so their OnDisable and OnDestroy run.
    routines_->Clear();
    scenes_.reset();
    // After the scenes, so that preferences set in OnDisable or OnDestroy are saved as well.
    Preferences::Save();
    WriteBehind::FlushAll();
    WriteBehind::DeliverResults();
    resources_->Clear();
    // Emptied above but kept until now, because the objects ended in between can still reach it as
    // the current scheduler.
    routines_.reset();
    modules_.clear();
    tweens_.reset();
    renderer_.reset();
    currentHost = previous_;
    Clock::SetCurrent(previous_ ? previous_->clock_.get() : nullptr);
    RoutineScheduler::SetCurrent(previous_ ? previous_->routines_.get() : nullptr);
    InputSystem::SetCurrent(previous_ ? previous_->input_.get() : nullptr);
}

bool Host::LoadGame(const std::filesystem::path& gameFolder, std::string& error) {
    // Loaded into a local, so a file that fails halfway leaves the running game's data as it was.
    GameData game;
    if (!game.Load(gameFolder, error)) return false;
    UseGame(std::move(game));
    return true;
}

void Host::UseGame(GameData game) {
    game_ = std::move(game);
    Storage::SetProductName(game_.productName);
    if (options_.dataFolder.empty())
        Preferences::Reset();  // the default folder follows the product
    scenes_->SetBuildList(game_.scenes);
    // Cleared before the root moves, so nothing loaded from the previous folder is handed out for
    // the new one.
    resources_->Clear();
    resources_->SetRoot(game_.ResourcesPath());
    input_->Configure(game_.inputs, (game_.folder / "game.json").string());
}

void Host::AddModule(std::unique_ptr<HostModule> module) {
    if (module) modules_.push_back(std::move(module));
}

void Host::Step() {
    Step(options_.frameTime);
}

void Host::StepFrames(int count) {
    for (int i = 0; i < count; ++i) Step();
}

// Calls behaviours that are enabled and started, whatever passes they take part in. Indexes stay
// valid because a behaviour that leaves nulls its slot instead of shifting the others.
template <class F>
void Host::ForEachLive(F&& call) {
    // Behaviours that wake during the pass wait for the next one.
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->enabledState_ && b->started_) call(*b);
    }
}

namespace {
// The values are both indexes into passLists_ and bit numbers in framePasses_: kFixedUpdate is
// list 2 and mask 1 << 2, which is 4.
enum PassIndex { kUpdate = 0, kLateUpdate = 1, kFixedUpdate = 2, kGUI = 3 };
}  // namespace

template <class F>
void Host::ForEachInPass(int pass, F&& call) {
    std::vector<Behaviour*>& list = passLists_[pass];
    // Indexed up to a count taken first, since a call may register behaviours and make the list
    // reallocate.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i];
        if (b && b->enabledState_ && b->started_) call(*b);
    }
}

void Host::Step(float unscaledDeltaTime) {
    // The first frame is the start of the game: the clocks still read 0 during it.
    clock_->BeginFrame(clock_->frameCount() == 0 ? 0.0f : unscaledDeltaTime);
    WriteBehind::DeliverResults();
    scenes_->ApplyPending();
    SampleInput();
    AudioSource::AdvanceAll(clock_->unscaledDeltaTime());
    // The UI takes its pointer events before any update, so the scene never sees its clicks.
    EventSystem::ProcessFrame();
    RunFixedSteps();
    // Needed even after the fixed steps: with none due they start nothing, and behaviours woken in
    // the last step must get Start before their first Update.
    RunPendingStarts();
    ForEachInPass(kUpdate, [](Behaviour& b) { b.Update(); });
    routines_->RunSlot(RoutineSlot::Update);
    tweens_->Update(clock_->deltaTime(), clock_->unscaledDeltaTime());
    // By index: a director that starts during the pass may add the timeline module.
    for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->AfterUpdate();
    ForEachInPass(kLateUpdate, [](Behaviour& b) { b.LateUpdate(); });
    for (auto& m : modules_) m->Render();
    renderer_->RenderCameras();
    RunGUIPass();
    // The frame is complete before the end-of-frame routines, so their screen grabs see it.
    renderer_->RenderGUI();
    routines_->RunSlot(RoutineSlot::EndOfFrame);
    DestroyPending();
    CompactBehaviours();
    for (auto& m : modules_) m->Present();
    renderer_->Present(clock_->frameCount());
}

void Host::SampleInput() {
    input_->BeginFrame(clock_->frameCount(), clock_->unscaledTimeAsDouble());
    for (auto& m : modules_) m->SampleInput();
    input_->EndSample(clock_->unscaledDeltaTime());
    guiQueue_.insert(guiQueue_.end(), input_->guiEvents().begin(), input_->guiEvents().end());
}

void Host::QueueGUIEvent(const GUIEvent& event) {
    guiQueue_.push_back(event);
}

// OnGUI runs once per queued event and once more for the repaint, so two events mean three calls
// for a behaviour that stays enabled.
void Host::RunGUIPass() {
    GUI::BeginFrame();
    for (auto& m : modules_) m->BeginGUI();
    // An event queued by a handler lands in the emptied guiQueue_ and waits for the next frame, so
    // guiWork_ does not change under the loop.
    guiWork_.swap(guiQueue_);
    for (GUIEvent& event : guiWork_) {
        GUIEvent::current(&event);
        ForEachInPass(kGUI, [](Behaviour& b) { b.OnGUI(); });
    }
    guiWork_.clear();
    GUIEvent repaint;
    repaint.type = GUIEventType::Repaint;
    GUIEvent::current(&repaint);
    ForEachInPass(kGUI, [](Behaviour& b) { b.OnGUI(); });
    GUIEvent::current(nullptr);
    for (auto& m : modules_) m->EndGUI();
}

void Host::RunFixedSteps() {
    const int steps = clock_->FixedStepsDue();
    for (int i = 0; i < steps; ++i) {
        clock_->BeginFixedStep();
        // Inside the loop, so a behaviour woken in one step has had Start before the next step's
        // FixedUpdate.
        RunPendingStarts();
        ForEachInPass(kFixedUpdate, [](Behaviour& b) { b.FixedUpdate(); });
        for (auto& m : modules_) m->PhysicsStep(clock_->fixedDeltaTime());
        routines_->RunSlot(RoutineSlot::FixedUpdate);
        clock_->EndFixedStep();
    }
}

void Host::RunPendingStarts() {
    // Start may wake further behaviours; they start in this same loop when enabled.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* b = pendingStart_[i];
        if (!b || !b->enabledState_ || b->started_) continue;
        // The flag and both queue entries are settled before Start, which may destroy b; the loop
        // does not touch b afterwards.
        b->started_ = true;
        pendingStart_[i] = nullptr;
        pendingAt_[static_cast<size_t>(b->hostSlot_)] = -1;
        b->Start();
    }
    // With A and C started and B still disabled, the queue goes from null, B, null to just B, and
    // B's pendingAt_ entry then changes from 1 to 0.
    std::erase_if(pendingStart_, [](Behaviour* b) { return b == nullptr || b->started_; });
    // The ones still waiting (not yet enabled) moved up.
    for (size_t i = 0; i < pendingStart_.size(); ++i)
        pendingAt_[static_cast<size_t>(pendingStart_[i]->hostSlot_)] = static_cast<int>(i);
}

// Puts b into the lists that will drive it and notes its place in each, so that
// UnregisterBehaviour can find it without a search. A slot of 0 or more means already registered,
// which makes a second call do nothing.
void Host::RegisterBehaviour(Behaviour* b) {
    if (!b || b->hostSlot_ >= 0) return;
    b->hostSlot_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(b);
    for (int pass = 0; pass < 4; ++pass) {
        if (!(b->framePasses_ & (1u << pass))) continue;
        b->passSlots_[pass] = static_cast<int>(passLists_[pass].size());
        passLists_[pass].push_back(b);
    }
    std::vector<Behaviour*>& sameType = byType_[std::type_index(typeid(*b))];
    // Remembered because typeid(*b) would give a base type once b's destructor has begun, and b
    // could not be found in byType_ any more.
    b->hostType_ = &typeid(*b);
    b->typeSlot_ = static_cast<int>(sameType.size());
    sameType.push_back(b);
    // pendingAt_ runs parallel to behaviours_: entry hostSlot_ holds the place in pendingStart_,
    // or -1 when b is not waiting.
    pendingAt_.push_back(static_cast<int>(pendingStart_.size()));
    pendingStart_.push_back(b);
    ++liveBehaviours_;
}

// Nulls entries instead of erasing them, since a pass may be walking these lists. Each stored
// place is used only if the list still holds b there.
void Host::UnregisterBehaviour(Behaviour* b) {
    if (!b || b->hostSlot_ < 0) return;
    const auto slot = static_cast<size_t>(b->hostSlot_);
    bool dequeued = false;
    if (slot < behaviours_.size() && behaviours_[slot] == b) {
        const int pending = pendingAt_[slot];
        if (pending >= 0 && static_cast<size_t>(pending) < pendingStart_.size() &&
            pendingStart_[static_cast<size_t>(pending)] == b) {
            pendingStart_[static_cast<size_t>(pending)] = nullptr;
            dequeued = true;
        }
        pendingAt_[slot] = -1;
        behaviours_[slot] = nullptr;
        behavioursDirty_ = true;
        --liveBehaviours_;
    }
    b->hostSlot_ = -1;
    for (int pass = 0; pass < 4; ++pass) {
        const int at = b->passSlots_[pass];
        std::vector<Behaviour*>& list = passLists_[pass];
        if (at >= 0 && static_cast<size_t>(at) < list.size() &&
            list[static_cast<size_t>(at)] == b) {
            list[static_cast<size_t>(at)] = nullptr;
        }
        b->passSlots_[pass] = -1;
    }
    if (b->hostType_) {
        auto it = byType_.find(std::type_index(*b->hostType_));
        const auto at = static_cast<size_t>(b->typeSlot_);
        if (it != byType_.end() && b->typeSlot_ >= 0 && at < it->second.size() &&
            it->second[at] == b) {
            it->second[at] = nullptr;
        }
        b->hostType_ = nullptr;
        b->typeSlot_ = -1;
    }
    // Never left behind to be started once gone, even were the lists out of step.
    if (!dequeued && !b->started_)
        std::replace(pendingStart_.begin(), pendingStart_.end(), b,
                     static_cast<Behaviour*>(nullptr));
}

// Lists by exact dynamic type, not by base class, and can hold null entries until
// CompactBehaviours runs, so callers have to skip them.
const std::vector<Behaviour*>& Host::BehavioursOfType(const std::type_info& type) const {
    static const std::vector<Behaviour*> kNone;
    auto it = byType_.find(std::type_index(type));
    return it == byType_.end() ? kNone : it->second;
}

// Slides the survivors down in order. From A, null, C with pendingAt_ -1, -1, 0 it makes A, C with
// -1, 0 and gives C slot 1. The values in pendingAt_ stay true because pendingStart_ is not moved
// here.
void Host::CompactBehaviours() {
    if (!behavioursDirty_) return;
    size_t kept = 0;
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (!b) continue;
        behaviours_[kept] = b;
        pendingAt_[kept] = pendingAt_[i];
        b->hostSlot_ = static_cast<int>(kept++);
    }
    behaviours_.resize(kept);
    pendingAt_.resize(kept);
    for (int pass = 0; pass < 4; ++pass) {
        std::vector<Behaviour*>& list = passLists_[pass];
        std::erase(list, nullptr);
        for (size_t i = 0; i < list.size(); ++i) list[i]->passSlots_[pass] = static_cast<int>(i);
    }
    for (auto& [type, list] : byType_) {
        std::erase(list, nullptr);
        for (size_t i = 0; i < list.size(); ++i) list[i]->typeSlot_ = static_cast<int>(i);
    }
    behavioursDirty_ = false;
}

GameObject* Host::CreateGameObject(std::string name) {
    auto g = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = scenes_->SceneForNewObjects()->AdoptRoot(std::move(g));
    raw->RefreshActiveState();
    return raw;
}

GameObject* Host::Instantiate(const GameObject& original, Transform* parent) {
    std::unique_ptr<GameObject> copy = loader_->Clone(original);
    if (!copy) return nullptr;
    // Name and parent are set before RefreshActiveState, so that Awake finds them in place.
    copy->name = original.name + "(Clone)";
    GameObject* raw = copy.get();
    if (parent && parent->gameObject()) {
        parent->gameObject()->AdoptChild(std::move(copy));
    } else {
        scenes_->SceneForNewObjects()->AdoptRoot(std::move(copy));
    }
    raw->RefreshActiveState();
    return raw;
}

void Host::Destroy(Object* object) {
    if (!object || object->IsDestroyPending()) return;
    // The mark makes a second request do nothing and keeps RefreshActiveState from waking a
    // behaviour that is about to go.
    object->MarkDestroyPending();
    destroyQueue_.emplace_back(object);
}

void Host::DestroyPending() {
    // OnDestroy may ask for more destruction; that is handled in this same frame.
    while (!destroyQueue_.empty()) {
        // New requests go to destroyQueue_ while destroyWork_ is walked, and the outer loop picks
        // them up. A Ref is null here when the object already went with its parent.
        destroyWork_.swap(destroyQueue_);
        for (auto& ref : destroyWork_) {
            if (Object* o = ref.get()) DestroyImmediate(o);
        }
        destroyWork_.clear();
    }
}

void Host::DestroyImmediate(Object* object) {
    if (!object) return;
    // OnDisable or OnDestroy may ask to destroy the object they are called for; the entry in
    // destroying_ ends that recursion.
    if (std::find(destroying_.begin(), destroying_.end(), object) != destroying_.end()) return;
    if (auto* g = dynamic_cast<GameObject*>(object)) {
        DestroyGameObjectNow(g);
        return;
    }
    auto* c = dynamic_cast<Component*>(object);
    if (!c) {
        Log::Warning("Only game objects and components can be destroyed", object);
        return;
    }
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("A Transform cannot be destroyed on its own", c->gameObject());
        return;
    }
    destroying_.push_back(c);
    const Ref<Component> alive(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->enabledState_) {
            b->enabledState_ = false;
            b->OnDisable();
        }
        // OnDisable may have ended the component, hence the test; one that never woke gets no
        // OnDestroy.
        if (alive && b->awoken_) b->OnDestroy();
    }
    std::erase(destroying_, c);
    if (alive && c->gameObject()) {
        std::unique_ptr<Component> owned = c->gameObject()->ReleaseComponent(c);
    }
}

// Works on references taken before the first callback and tests them again before use, since
// OnDisable and OnDestroy may free parts of the tree. The OnDisable calls all come before the
// first OnDestroy.
void Host::DestroyGameObjectNow(GameObject* g) {
    std::vector<Ref<GameObject>> hierarchy{Ref<GameObject>(g)};
    for (size_t i = 0; i < hierarchy.size(); ++i) {
        for (const auto& child : hierarchy[i]->children()) hierarchy.emplace_back(child.get());
    }
    for (auto& r : hierarchy) {
        r->MarkDestroyPending();
        destroying_.push_back(r.get());
    }
    std::vector<Ref<Behaviour>> behaviours;
    for (auto& r : hierarchy) {
        if (!r) continue;
        for (const auto& c : r->components()) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
        }
    }
    for (auto& b : behaviours) {
        if (b && b->enabledState_) {
            b->enabledState_ = false;
            b->OnDisable();
        }
    }
    for (auto& b : behaviours) {
        if (b && b->awoken_) b->OnDestroy();
    }
    for (auto& r : hierarchy) std::erase(destroying_, r.get());
    // The first entry is g itself; if a callback has freed it, there is nothing left to release
    // and g must not be read.
    if (!hierarchy.front()) return;
    std::unique_ptr<GameObject> owned;
    if (GameObject* parent = g->parent()) {
        owned = parent->ReleaseChild(g);
    } else if (Scene* s = g->scene()) {
        owned = s->ReleaseRoot(g);
    }
    // An object outside any scene (a template) is owned elsewhere; leave it be.
}

void Host::SendApplicationFocus(bool focused) {
    // Set first, so that handlers reading Application::isFocused get the new state.
    Application::isFocused(focused);
    ForEachLive([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void Host::SendApplicationPause(bool paused) {
    ForEachLive([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

}  // namespace engine
