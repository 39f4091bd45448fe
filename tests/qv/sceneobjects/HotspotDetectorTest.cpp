// The player's nearby-hotspot detector: what it collects on touch, which hotspot it offers in
// each vicinity mode, cycling and forgetting.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "qv/control/Hotspot.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/sceneobjects/DetectHotspots.h"
#include "qv/sceneobjects/Highlight.h"
#include "qv/settings/SettingsManager.h"
#include "tests/qv/variables/FrameworkFixture.h"

namespace QV {
namespace {

constexpr int kHotspotLayer = 0;  // "Default"
constexpr int kOffLayer = 2;      // "Ignore Raycast"
constexpr int kDistantLayer = 4;  // "Water", named as the distant layer below

class HotspotDetector : public qvtest::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        WriteManagers();
        game.Write("Scenes/Main.json", SceneFile());
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        KickStarter::settingsManager()->distantHotspotLayer = "Water";
        engine::GameObject* probe = game.host().CreateGameObject("Detector");
        probe->layer = kOffLayer;
        detector = probe->AddComponent<DetectHotspots>();
        game.Step();
    }
    // A hotspot with a collider at x on the given layer.
    Hotspot* Spot(const std::string& name, float x, int layer = kHotspotLayer) {
        engine::GameObject* object = game.host().CreateGameObject(name);
        object->layer = layer;
        object->transform()->position({x, 0, 0});
        object->AddComponent<engine::BoxCollider>();
        return object->AddComponent<Hotspot>();
    }
    void Touch(Hotspot* hotspot) {
        detector->OnTriggerStay(hotspot->GetComponent<engine::BoxCollider>());
    }
    void Mode(HotspotsInVicinity mode) {
        KickStarter::settingsManager()->hotspotsInVicinity = mode;
    }

    DetectHotspots* detector = nullptr;
};

TEST_F(HotspotDetector, TouchesCollectOnceAndTiesGoToTheNewcomer) {
    Hotspot* left = Spot("Left", -2);
    Hotspot* right = Spot("Right", 2);
    Hotspot* far = Spot("Far", 5);
    Hotspot* off = Spot("Off", 1, kOffLayer);
    Touch(left);
    Touch(far);  // farther: not the nearest
    EXPECT_EQ(detector->NearestHotspot(), left);
    Touch(right);  // as near as the nearest: the newcomer wins
    Touch(left);   // already held: no second entry, but nearest again
    Touch(off);    // not on a hotspot layer: ignored
    EXPECT_EQ(detector->NearestHotspot(), left);
    EXPECT_EQ(detector->GetAllDetectedHotspots(), (std::vector<Hotspot*>{left, far, right}));
    EXPECT_FALSE(detector->IsHotspotInTrigger(off));
}

TEST_F(HotspotDetector, TheModifyEventsAnswerReplacesTheList) {
    Hotspot* a = Spot("A", 1);
    Hotspot* b = Spot("B", 2);
    engine::ScopedConnection reverse = EventManager::OnModifyHotspotDetectorCollection.Subscribe(
        [](DetectHotspots*, std::vector<Hotspot*> list) {
            std::reverse(list.begin(), list.end());
            return list;
        });
    Touch(a);
    Touch(b);  // [a] reversed is [a]; then [a, b] reversed
    EXPECT_EQ(detector->GetAllDetectedHotspots(), (std::vector<Hotspot*>{b, a}));
}

TEST_F(HotspotDetector, CyclingWrapsAndCycleMultipleClampsTheSelection) {
    Hotspot* spots[] = {Spot("A", 1), Spot("B", 2), Spot("C", 3)};
    for (Hotspot* h : spots) detector->AddHotspot(h);
    Mode(HotspotsInVicinity::CycleMultiple);
    detector->selected = 2;
    detector->CycleHotspots(true);
    EXPECT_EQ(detector->GetSelected(), spots[0]);
    detector->CycleHotspots(false);
    EXPECT_EQ(detector->GetSelected(), spots[2]);

    detector->RemoveHotspot(spots[0]);
    detector->selected = 5;
    EXPECT_EQ(detector->GetSelected(), spots[2]);  // clamped to index 1
    EXPECT_EQ(detector->selected, 1);
    // A held hotspot that moved off the hotspot layer is dropped when asked for.
    spots[2]->gameObject()->layer = kOffLayer;
    EXPECT_EQ(detector->GetSelected(), nullptr);
    EXPECT_EQ(detector->GetAllDetectedHotspots(), (std::vector<Hotspot*>{spots[1]}));
}

TEST_F(HotspotDetector, NearestOnlyNeverOffersADistantNearest) {
    Mode(HotspotsInVicinity::NearestOnly);
    Hotspot* near = Spot("Near", 1);
    Touch(near);
    EXPECT_EQ(detector->GetSelected(), near);
    Hotspot* distant = Spot("Distant", 0.5f, kDistantLayer);
    Touch(distant);  // collected and nearest, but on the distant layer
    EXPECT_TRUE(detector->IsHotspotInTrigger(distant));
    EXPECT_EQ(detector->NearestHotspot(), distant);
    detector->selected = 0;  // the entry at the selection is the valid one
    EXPECT_EQ(detector->GetSelected(), nullptr);
    EXPECT_EQ(detector->NearestHotspot(), nullptr);
    Mode(HotspotsInVicinity::ShowAll);
    EXPECT_EQ(detector->GetSelected(), nullptr);
}

TEST_F(HotspotDetector, ForgettingAHotspotUnhighlightsItAndASwitchedOffNearestIsDropped) {
    Hotspot* lamp = Spot("Lamp", 1);
    lamp->gameObject()->AddComponent<engine::MeshRenderer>();
    lamp->highlight = lamp->gameObject()->AddComponent<Highlight>();
    Touch(lamp);
    detector->HighlightAll();
    EXPECT_EQ(lamp->highlight->highlightState, HighlightState::Normal);
    EXPECT_EQ(lamp->highlight->direction, 1);
    lamp->highlight->HighlightOnInstant();
    detector->ForceRemoveHotspot(lamp);
    EXPECT_FALSE(detector->IsHotspotInTrigger(lamp));
    EXPECT_EQ(detector->NearestHotspot(), nullptr);
    // Turned off: fading down, or off at once when it had not risen yet.
    EXPECT_TRUE(lamp->highlight->highlightState == HighlightState::None ||
                lamp->highlight->direction == -1);

    Touch(lamp);
    lamp->gameObject()->layer = kOffLayer;
    detector->_Update();
    EXPECT_EQ(detector->NearestHotspot(), nullptr);
    EXPECT_TRUE(detector->IsHotspotInTrigger(lamp));  // found stale only when asked for
}

}  // namespace
}  // namespace QV
