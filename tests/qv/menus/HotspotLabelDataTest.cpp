// The hotspot-label record: what it names, when two records name the same thing, what a copy
// keeps, and where it puts the menu that follows it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Find.h"
#include "qv/control/Hotspot.h"
#include "qv/control/HotspotLabelData.h"
#include "qv/inventory/InvInstance.h"
#include "qv/menus/elements/MenuLabel.h"
#include "tests/qv/menus/MenuFixture.h"

namespace QV::menutest {
namespace {

class HotspotLabel : public MenuFixture {
protected:
    void StartWithHotspot() {
        Start("[]", "", "", R"({"name": "Door", "position": [3.125, 0, 0],
                             "components": [{"type": "Hotspot"}]})");
        door = engine::FindFirst<Hotspot>();
        ASSERT_NE(door, nullptr);
    }
    Hotspot* door = nullptr;
};

TEST_F(HotspotLabel, WhatARecordNamesAndWhenTwoMatch) {
    StartWithHotspot();
    HotspotLabelData record;
    EXPECT_FALSE(record.HasLabel());
    EXPECT_FALSE(record.HasData());

    // A cursor verb alone is a label but names nothing.
    record.SetData("Walk to");
    EXPECT_TRUE(record.HasLabel());
    EXPECT_FALSE(record.HasData());

    record.SetData(door, "Door");
    EXPECT_TRUE(record.HasData());
    // Text-only right after: the hotspot goes, and stays as the backup for positioning.
    record.SetData("Use");
    EXPECT_EQ(record.Hotspot(), nullptr);
    EXPECT_EQ(record.backupHotspot.get(), door);
    record.ClearString();
    EXPECT_FALSE(record.HasLabel());

    HotspotLabelData a, b;
    a.SetData(door, "Open the door");
    b.SetData(door, "Look at the door");
    EXPECT_TRUE(a.SourceMatches(b));  // the text is not compared

    MenuLabel element;
    a.SetData(&element, 0, "First");
    b.SetData(&element, 1, "First");
    EXPECT_FALSE(a.SourceMatches(b));

    auto item = std::make_shared<InvInstance>();
    a.SetData(item, "Key");
    b.SetData(std::make_shared<InvInstance>(), "Key");
    EXPECT_FALSE(a.SourceMatches(b));  // two stacks are two sources
    EXPECT_FALSE(a.HasData());         // an invalid stack names nothing
}

TEST_F(HotspotLabel, ACopyFromAnEmptyRecordKeepsTheBackup) {
    StartWithHotspot();
    HotspotLabelData record;
    record.SetData(door, "Door");
    record.SetData("");
    ASSERT_EQ(record.backupHotspot.get(), door);
    HotspotLabelData empty;
    record.Copy(empty);
    EXPECT_EQ(record.backupHotspot.get(), door);
    EXPECT_FALSE(record.HasLabel());

    HotspotLabelData other;
    other.SetData("Look");
    record.Copy(other);
    EXPECT_EQ(record.backupHotspot.get(), nullptr);
    EXPECT_EQ(record.HotspotLabel(), "Look");
}

TEST_F(HotspotLabel, AMenuOnTheLabelStaysAtTheHotspotItLastNamed) {
    StartWithHotspot();
    Menu menu;
    menu.rect = {0, 0, 100, 40};
    menu.manualPosition = {50.0f, 50.0f};  // percent of the screen around the source: none
    // The door stands a quarter of the view right of the centre: at (750, 400) on screen.
    menu.hotspotLabelData.SetData(door, "Door");
    menu.hotspotLabelData.UpdateAutoPosition(&menu);
    EXPECT_EQ(menu.GetCentre(), engine::Vector2(750.0f, 400.0f));
    menu.rect.x = 0;
    menu.hotspotLabelData.SetData("Use");
    menu.hotspotLabelData.UpdateAutoPosition(&menu);
    EXPECT_EQ(menu.GetCentre(), engine::Vector2(750.0f, 400.0f));
    // The menu's own position is an offset in percent of the screen.
    menu.manualPosition = {50.0f, 40.0f};
    menu.hotspotLabelData.UpdateAutoPosition(&menu);
    EXPECT_NEAR(menu.GetCentre().x, 750.0f, 1e-3f);
    EXPECT_NEAR(menu.GetCentre().y, 320.0f, 1e-3f);
}

TEST_F(HotspotLabel, ACanvasMenuWithoutItsCanvasWarnsAtEachAttemptAndStays) {
    StartWithHotspot();
    Menu menu;
    menu.title = "Label";
    menu.menuSource = MenuSource::EngineUiPrefab;
    menu.rect = {10, 10, 100, 40};
    menu.hotspotLabelData.SetData(door, "Door");
    game.log().Clear();
    menu.hotspotLabelData.UpdateAutoPosition(&menu);
    menu.hotspotLabelData.UpdateAutoPosition(&menu);
    int warnings = 0;
    for (const auto& e : game.log().entries()) {
        if (e.message.find("Cannot move UI menu Label as no Canvas is assigned!") == 0) ++warnings;
    }
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(menu.rect.position(), engine::Vector2(10.0f, 10.0f));
}

}  // namespace
}  // namespace QV::menutest
