// Remember components for tracks, draggables, hotspots, drag cameras, footsteps, timelines and
// particles: one save-and-restore row each, with the record texts and the edges that matter.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/timeline/PlayableDirector.h"
#include "qv/cameras/GameCamera2DDrag.h"
#include "qv/characters/FootstepSounds.h"
#include "qv/control/Hotspot.h"
#include "qv/core/AssetLoader.h"
#include "qv/moveables/MoveableData.h"
#include "qv/save/Serializer.h"
#include "qv/save/remember/FootstepSoundData.h"
#include "qv/save/remember/HotspotData.h"
#include "qv/save/remember/ParticleSystemData.h"
#include "qv/save/remember/RememberFootstepSounds.h"
#include "qv/save/remember/RememberGameCamera2DDrag.h"
#include "qv/save/remember/RememberHotspot.h"
#include "qv/save/remember/RememberMoveable.h"
#include "qv/save/remember/RememberParticleSystem.h"
#include "qv/save/remember/RememberTimeline.h"
#include "qv/save/remember/RememberTrack.h"
#include "qv/save/remember/TimelineData.h"
#include "qv/save/remember/TrackData.h"
#include "qv/sceneobjects/DragTrack_Straight.h"
#include "qv/sceneobjects/Moveable_Drag.h"
#include "tests/qv/save/SaveFixture.h"

namespace QV {
namespace {

// Scene shared by the tests below. The "id" values only serve references inside this text, such as
// Drawer's track pointing at 10 and the Slide binding at 20, while the "constantID" values are
// what records hold. Shelf has no Constant ID on purpose, since one test needs a track that cannot
// be named in a record. Prop and Spare differ in theirs, so a restored binding can be told from a
// replaced one.
const char* const kObjects = R"(
    {"name": "Rail", "id": 10, "position": [0, 0, 5], "components": [
        {"type": "DragTrack_Straight", "generateColliders": false, "allTrackSnapData": [
            {"positionAlong": 0.2, "id": 2}, {"positionAlong": 0.8, "id": 5}]},
        {"type": "RememberTrack", "constantID": 30}]},
    {"name": "Shelf", "id": 11, "position": [0, 4, 5], "components": [
        {"type": "DragTrack_Straight", "generateColliders": false}]},
    {"name": "Drawer", "components": [{"type": "Moveable_Drag",
        "track": {"object": 10, "component": "DragTrack_Straight"}},
        {"type": "RememberMoveable", "constantID": 31}]},
    {"name": "Director", "components": [{"type": "PlayableDirector",
        "playableAsset": {"asset": "Timelines/Slide"},
        "bindings": [{"name": "Slide", "value": {"object": 20}}]},
        {"type": "RememberTimeline", "constantID": 32, "saveBindings": true,
         "evaluateWhenStopped": true}]},
    {"name": "Prop", "id": 20, "components": [{"type": "ConstantID", "constantID": 40}]},
    {"name": "Spare", "id": 21, "components": [{"type": "ConstantID", "constantID": 41}]})";

class RememberPlayback : public qvtest::SaveFixture {
protected:
    // The asset files have to be on disk before Start builds the scene, because Director refers to
    // Timelines/Slide there. Unloading here and again in TearDown keeps assets loaded by one test
    // from reaching the next.
    void SetUp() override {
        qvtest::SaveFixture::SetUp();
        AssetLoader::UnloadAssets();
        // Slide moves its target from x = 0 to x = 10 over five seconds, so a time maps to a known
        // position. The second track has no binding in the scene and shows how an unbound track is
        // written.
        game.Write("Resources/Timelines/Slide.json", R"({"type": "TimelineAsset", "tracks": [
            {"type": "TransformTrack", "name": "Slide", "keys": [
                {"time": 0, "position": [0, 0, 0]}, {"time": 5, "position": [10, 0, 0]}]},
            {"type": "TransformTrack", "name": "Unbound"}]})");
        for (const char* clip : {"Step1", "Step2"})
            game.Write(std::string("Resources/SaveableData/Audio/") + clip + ".json",
                       R"({"type": "AudioClip"})");
        Start("", kObjects);
    }
    void TearDown() override {
        AssetLoader::UnloadAssets();
        qvtest::SaveFixture::TearDown();
    }
    // Gives null when the object or the component is missing. The tests use the result directly,
    // so the names they pass must match those in kObjects.
    template <class T>
    T* Find(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Makes a new object holding just the remember component. Tests add the component to be saved
    // afterwards, or leave it out to check that SaveData then returns an empty text.
    template <class T>
    T* Remember(const std::string& name, int id) {
        T* component = game.host().CreateGameObject(name)->AddComponent<T>();
        component->SetManualID(id);
        return component;
    }
    template <class D>
    D Decode(const std::string& text) {
        // A failed EXPECT does not stop the test, so a record that cannot be read yields a default
        // D and the caller's own checks go on without touching a missing value.
        auto data = Serializer::LoadScriptData<D>(text);
        EXPECT_TRUE(data.ok());
        return data ? *data : D{};
    }
    // The folder must be the one SetUp writes the clips to.
    engine::AudioClip* Clip(const char* name) {
        return game.host().resources().Load<engine::AudioClip>(std::string("SaveableData/Audio/") +
                                                               name);
    }
};

TEST_F(RememberPlayback, ATrackSavesEachSnapPointByIDAndSkipsBrokenPieces) {
    auto* rail = Find<DragTrack_Straight>("Rail");
    auto* remember = Find<RememberTrack>("Rail");
    // One point is switched off and the other left on, so the record has to show both states, each
    // under its own snap ID: "2:1|5:0|".
    rail->GetSnapData(5)->IsEnabled(false);
    const std::string record = remember->SaveData();
    const TrackData data = Decode<TrackData>(record);
    EXPECT_EQ(data.enabledStates, "2:1|5:0|");
    EXPECT_FALSE(data.isOn);

    struct Case {
        const char* text;
        bool two;
        bool five;
    };
    // The first row is well formed and turns only point 2 off. In "2:x|5:0" the state x is no
    // number, so 2 stays on, yet 5 is still turned off although no bar follows it. In the third
    // row ID 7 belongs to no snap point and the other entry has three parts, and neither turns
    // anything off. An empty text changes nothing.
    for (const Case c : {Case{"2:0|5:1|", false, true}, Case{"2:x|5:0", true, false},
                         Case{"7:0|2:1:0|", true, true}, Case{"", true, true}}) {
        // Both points go back on before each row, so a point found off was turned off by that
        // row's text.
        rail->GetSnapData(2)->IsEnabled(true);
        rail->GetSnapData(5)->IsEnabled(true);
        TrackData broken;
        broken.enabledStates = c.text;
        remember->LoadData(Serializer::SaveScriptData(broken));
        EXPECT_EQ(rail->GetSnapData(2)->IsEnabled(), c.two) << c.text;
        EXPECT_EQ(rail->GetSnapData(5)->IsEnabled(), c.five) << c.text;
    }
}

TEST_F(RememberPlayback, ADraggableHeldAtSaveComesBackLetGoAtItsTrackPosition) {
    auto* drawer = Find<Moveable_Drag>("Drawer");
    auto* rail = Find<DragTrack_Straight>("Rail");
    auto* remember = Find<RememberMoveable>("Drawer");
    // The drawer is placed before it is grabbed, so the record is taken while it is held at 0.6
    // along the rail.
    drawer->SnapToTrack(rail, 0.6f);
    drawer->Grab(drawer->transform()->position());
    const std::string record = remember->SaveData();
    const MoveableData data = Decode<MoveableData>(record);
    // 30 is the Constant ID on Rail's RememberTrack, not the scene reference 10.
    EXPECT_EQ(data.trackID, 30);
    EXPECT_FLOAT_EQ(data.trackValue, 0.6f);
    EXPECT_TRUE(data.isOn);

    // Moved onto another track and off: the load puts it back on the saved one.
    drawer->SnapToTrack(Find<DragTrack_Straight>("Shelf"), 0.1f);
    drawer->TurnOff();
    remember->LoadData(record);
    // The record was taken during a drag, but loading does not resume the drag. Only the track,
    // the position along it and the on state return.
    EXPECT_FALSE(drawer->IsHeld());
    EXPECT_TRUE(drawer->IsOn());
    EXPECT_EQ(drawer->track.get(), rail);
    EXPECT_FLOAT_EQ(drawer->trackValue(), 0.6f);
    // Rail sits at y = 0 and is not rotated, so the drawer should be at 0.6 times the rail's
    // length in y. Shelf starts at y = 4, so a drawer left on it would miss this value.
    const engine::Vector3 expected =
        rail->transform()->position() + rail->transform()->up() * 0.6f * rail->maxDistance;
    EXPECT_NEAR(drawer->transform()->position().y, expected.y, 1e-4f);

    // A track without a Constant ID is not saved: the draggable keeps its track.
    drawer->SnapToTrack(Find<DragTrack_Straight>("Shelf"), 0.3f);
    // The record has track ID 0 but still holds the value 0.3. The drawer is moved to 0.9 on the
    // rail before loading, so the checks show that the value is applied to whichever track it is
    // on at that moment.
    const std::string onShelf = remember->SaveData();
    EXPECT_EQ(Decode<MoveableData>(onShelf).trackID, 0);
    drawer->SnapToTrack(rail, 0.9f);
    remember->LoadData(onShelf);
    EXPECT_EQ(drawer->track.get(), rail);
    EXPECT_FLOAT_EQ(drawer->trackValue(), 0.3f);
}

TEST_F(RememberPlayback, AHotspotWritesItsButtonsAsLookUseAndInventoryParts) {
    auto* remember = Remember<RememberHotspot>("Door", 33);
    auto* hotspot = remember->gameObject()->AddComponent<Hotspot>();
    hotspot->provideLookInteraction = true;
    hotspot->provideUseInteraction = true;
    hotspot->useButtons.resize(2);
    // Only the second use button is off, which makes the order inside the use part visible.
    hotspot->useButtons[1].isDisabled = true;
    hotspot->hotspotName = "Old door";
    HotspotData data = Decode<HotspotData>(remember->SaveData());
    // Bars split the look, use and inventory parts, and commas split buttons within a part. Here
    // look is 1, the two use buttons are 1 and 0, and the last part is 0 although the test sets up
    // no inventory button.
    EXPECT_EQ(data.buttonStates, "1|1,0|0");
    EXPECT_EQ(data.hotspotName, "Old door");
    EXPECT_TRUE(data.isOn);

    struct Case {
        const char* text;
        bool look, first, second;
    };
    // The texts get shorter row by row. "0|0,1|1" covers look and both use buttons. "1|0" has one
    // use state, so the second button keeps its own. "0" reaches only the look button. Buttons
    // without an entry stay enabled.
    for (const Case c : {Case{"0|0,1|1", false, false, true}, Case{"1|0", true, false, true},
                         Case{"0", false, true, true}}) {
        // The flags are stored inverted, with isDisabled false standing for 1 in the text, and are
        // reset so that no row inherits the one before.
        hotspot->lookButton.isDisabled = false;
        hotspot->useButtons[0].isDisabled = false;
        hotspot->useButtons[1].isDisabled = false;
        data.buttonStates = c.text;
        remember->LoadData(Serializer::SaveScriptData(data));
        EXPECT_EQ(!hotspot->lookButton.isDisabled, c.look) << c.text;
        EXPECT_EQ(!hotspot->useButtons[0].isDisabled, c.first) << c.text;
        EXPECT_EQ(!hotspot->useButtons[1].isDisabled, c.second) << c.text;
    }

    // These fields differ from the hotspot's present ones, so each check below can pass only if
    // the load wrote it.
    data.isOn = false;
    data.hotspotName = "Front door";
    data.displayLineID = 12;
    remember->LoadData(Serializer::SaveScriptData(data));
    EXPECT_FALSE(hotspot->IsOn());
    EXPECT_EQ(hotspot->hotspotName, "Front door");
    EXPECT_EQ(hotspot->displayLineID, 12);
}

TEST_F(RememberPlayback, ADragCameraKeepsItsPan) {
    auto* remember = Remember<RememberGameCamera2DDrag>("Pan", 34);
    auto* camera = remember->gameObject()->AddComponent<GameCamera2DDrag>();
    camera->SetPosition({1.5f, -2.0f});
    camera->DeltaPosition({0.25f, 0.5f});
    const std::string record = remember->SaveData();
    // Both values are zeroed, so the position and the delta checked below can come only from the
    // record.
    camera->SetPosition({0, 0});
    camera->DeltaPosition({0, 0});
    remember->LoadData(record);
    EXPECT_EQ(camera->GetPosition(), engine::Vector2(1.5f, -2.0f));
    EXPECT_EQ(camera->DeltaPosition(), engine::Vector2(0.25f, 0.5f));
    // With no camera on the object there is nothing to save, and the record is an empty text
    // instead of one with default values.
    EXPECT_EQ(Remember<RememberGameCamera2DDrag>("NoCamera", 35)->SaveData(), "");
}

TEST_F(RememberPlayback, FootstepListsSeparateEveryClipButTheLastEntry) {
    auto* remember = Remember<RememberFootstepSounds>("Walker", 36);
    auto* steps = remember->gameObject()->AddComponent<FootstepSounds>();
    engine::AudioClip* one = Clip("Step1");
    engine::AudioClip* two = Clip("Step2");
    // The empty entries sit in the middle of one list and at the end of the other, because the bar
    // depends on an entry's place in the list.
    steps->footstepSounds = {one, {}, two};
    steps->runSounds = {two, {}};
    const std::string record = remember->SaveData();
    const FootstepSoundData data = Decode<FootstepSoundData>(record);
    const std::string id1 = AssetLoader::GetAssetInstanceID(one);
    const std::string id2 = AssetLoader::GetAssetInstanceID(two);
    // An empty entry writes neither an ID nor a bar. A clip is followed by a bar unless it is the
    // last entry, so {one, empty, two} gives "id1|id2", while {two, empty} gives "id2|" with its
    // bar left at the end.
    EXPECT_EQ(data.walkSounds, id1 + "|" + id2);
    EXPECT_EQ(data.runSounds, id2 + "|");

    steps->footstepSounds = {two};
    steps->runSounds = {one};
    remember->LoadData(record);
    // The gaps are not rebuilt: three walk entries come back as two, and the run list's closing
    // bar does not add an empty clip.
    EXPECT_EQ(steps->footstepSounds.size(), 2u);
    EXPECT_EQ(steps->footstepSounds[0].get(), one);
    ASSERT_EQ(steps->runSounds.size(), 1u);
    EXPECT_EQ(steps->runSounds[0].get(), two);

    // Clips that are no longer saveable assets leave the lists alone.
    FootstepSoundData gone;
    // The ID matches no asset the test has written, so no clip is found and the walk list keeps
    // its two entries instead of being emptied.
    gone.walkSounds = "engine.AudioClipNothing|";
    remember->LoadData(Serializer::SaveScriptData(gone));
    EXPECT_EQ(steps->footstepSounds.size(), 2u);
}

TEST_F(RememberPlayback, ATimelineStoppedAtThreeAndAHalfSecondsShowsThatFrameAgain) {
    auto* director = Find<engine::PlayableDirector>("Director");
    auto* remember = Find<RememberTimeline>("Director");
    // The time is set by hand between Play and Pause, so the record holds exactly 3.5 and no frame
    // step can shift it.
    director->Play();
    director->time = 3.5;
    director->Pause();
    const std::string record = remember->SaveData();
    const TimelineData data = Decode<TimelineData>(record);
    EXPECT_FALSE(data.isPlaying);
    EXPECT_DOUBLE_EQ(data.currentTime, 3.5);
    // One ID per track, in track order: 40 is Prop's Constant ID, and 0 stands for the track
    // without a binding.
    EXPECT_EQ(data.trackObjectData, "40,0");

    director->Stop();
    // Stopping and binding Spare spoils the time, the state and the binding, so the load has all
    // three to put back.
    director->SetGenericBinding("Slide", engine::GameObject::Find("Spare"));
    remember->LoadData(record);
    EXPECT_EQ(director->state(), engine::PlayState::Paused);
    EXPECT_DOUBLE_EQ(director->time, 3.5);
    EXPECT_EQ(director->GetGenericBinding("Slide"), engine::GameObject::Find("Prop"));
    // At 3.5 of 5 seconds along a slide of 10 the target is at x = 7. It is Prop that stands
    // there, the object of the restored binding.
    EXPECT_NEAR(engine::GameObject::Find("Prop")->transform()->position().x, 7.0f, 1e-4f);

    // The same record with two fields changed covers the other branch: a playing record leaves the
    // director playing from the saved time.
    TimelineData playing = data;
    playing.isPlaying = true;
    playing.currentTime = 1.0;
    remember->LoadData(Serializer::SaveScriptData(playing));
    EXPECT_EQ(director->state(), engine::PlayState::Playing);
    EXPECT_DOUBLE_EQ(director->time, 1.0);
}

TEST_F(RememberPlayback, ParticlesComeBackPlayingPausedOrStoppedAtTheirTime) {
    auto* remember = Remember<RememberParticleSystem>("Smoke", 37);
    auto* smoke = remember->gameObject()->AddComponent<engine::ParticleSystem>();
    smoke->Play();
    // Some steps must pass first, so that the clock is past zero and there are particles to bring
    // back.
    game.Step(30);
    const float playedFor = smoke->time();
    const std::string playing = remember->SaveData();
    smoke->Pause();
    const std::string paused = remember->SaveData();

    smoke->Stop();
    remember->LoadData(playing);
    EXPECT_TRUE(smoke->isPlaying());
    EXPECT_FLOAT_EQ(smoke->time(), playedFor);
    // The system was stopped before loading, so more than its clock has to return: particles must
    // be there again too.
    EXPECT_GT(smoke->particleCount(), 0);
    // The paused record is loaded over a running system, so the pause has to come from the record.
    smoke->Stop();
    smoke->Play();
    remember->LoadData(paused);
    EXPECT_TRUE(smoke->isPaused());
    smoke->Pause();
    // This record sets neither a playing nor a paused state, which loads as stopped, even over a
    // system that is paused.
    ParticleSystemData stopped;
    stopped.currentTime = 0.0f;
    remember->LoadData(Serializer::SaveScriptData(stopped));
    EXPECT_TRUE(smoke->isStopped());
    EXPECT_EQ(Remember<RememberParticleSystem>("NoSmoke", 38)->SaveData(), "");
}

}  // namespace
}  // namespace QV
