// Frames of the menus that hold the player's things and options. A 20-slot inventory box shown
// over 20 carried stacks; an options menu of ten controls (toggles, sliders and cycles that
// read their source every frame) beside a crafting menu whose ingredients make soup. Each
// must allocate nothing once steady, and the options frame must cost under 20 us. The plain
// version in the same run is a menu of ten labels and a two-label menu: the same menu runtime
// with nothing to read. The "allocations" counters are per iteration.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"
#include "bench/MenuFrame.h"
#include "engine/core/Host.h"
#include "engine/gui/GUI.h"
#include "qv/core/KickStarter.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/menus/PlayerMenus.h"

namespace {

enum { kApple = 100, kSalt = 101, kSoup = 102 };

std::string Element(const std::string& type, int id, const std::string& fields) {
    return R"({"type": ")" + type + R"(", "ID": )" + std::to_string(id) + R"(, "title": "E)" +
           std::to_string(id) + R"(", "isClickable": true, "sizeType": "Manual",
           "slotSize": [10, 4], "fontScaleFactor": 1)" +
           fields + "}";
}

std::string Menu(int id, const std::string& title, const std::string& elements) {
    return R"({"type": "Menu", "id": )" + std::to_string(id) + R"(, "title": ")" + title +
           R"(", "appearType": "Manual", "enabledOnStart": true, "elements": [)" + elements + "]}";
}

// Twenty items, each carried from the start, and the soup recipe.
std::string Inventory() {
    std::string items = R"(, "items": [)";
    for (int i = 0; i < 20; ++i) {
        items += (i ? ", " : "") + std::string(R"({"id": )") + std::to_string(i) +
                 R"(, "label": "Item )" + std::to_string(i) +
                 R"(", "carryOnStart": true, "canCarryMultiple": true, "maxCount": 10,
                    "count": 3})";
    }
    items += R"(, {"id": 100, "label": "Apple", "canCarryMultiple": true, "maxCount": 10},
                {"id": 101, "label": "Salt", "canCarryMultiple": true, "maxCount": 10},
                {"id": 102, "label": "Soup"}])";
    return items + R"(, "recipes": [{"id": 0, "label": "Soup", "resultID": 102, "ingredients": [
        {"itemID": 100, "amount": 2, "slotNumber": 1},
        {"itemID": 101, "amount": 1, "slotNumber": 2}]}])";
}

std::string Options() {
    std::string controls;
    int id = 0;
    auto add = [&](const std::string& type, const std::string& fields) {
        controls += (controls.empty() ? "" : ", ") + Element(type, id++, fields);
    };
    for (int i = 0; i < 2; ++i) {
        add("MenuToggle", R"(, "label": "Subtitles", "toggleType": "Subtitles")");
        add("MenuToggle", R"(, "label": "Hints", "toggleType": "CustomScript", "isOn": true)");
    }
    add("MenuSlider", R"(, "label": "Music", "sliderType": "Music")");
    add("MenuSlider", R"(, "label": "Effects", "sliderType": "SFX")");
    add("MenuSlider", R"(, "label": "Speech", "sliderType": "Speech")");
    add("MenuCycle", R"(, "label": "Language", "cycleType": "Language")");
    add("MenuCycle",
        R"(, "label": "Speed", "cycleType": "CustomScript", "optionsArray": ["Slow", "Fast"])");
    add("MenuCycle",
        R"(, "label": "Text", "cycleType": "CustomScript", "optionsArray": ["Small", "Big"])");
    return controls;
}

std::string Labels(int count) {
    std::string labels;
    for (int i = 0; i < count; ++i) {
        labels += (i ? ", " : "") + Element("MenuLabel", i, R"(, "label": "A plain caption")");
    }
    return labels;
}

std::string Crafting() {
    return Element(
               "MenuCrafting", 0,
               R"(, "craftingType": "Ingredients", "numSlots": 4, "displayType": "IconAndText")") +
           ", " + Element("MenuCrafting", 1, R"(, "craftingType": "Output", "numSlots": 1)");
}

std::string InventoryBox() {
    return Element("MenuInventoryBox", 0,
                   R"(, "inventoryBoxType": "Default", "maxSlots": 20, "numSlots": 20,
                      "displayType": "IconAndText")");
}

// The bench game with the given menus on, and what menus read each frame.
class Rig {
public:
    explicit Rig(const std::string& menus)
        : game_("", "", ", \"menus\": [" + menus + "]",
                R"(, {"type": "MenuSystem"}, {"type": "Dialog"}, {"type": "PlayerInteraction"})",
                Inventory()) {
        for (int i = 0; i < 5; ++i) game_.host().Step();
        menus_ = QV::KickStarter::playerMenus();
    }

    void Frame() { bench::MenuFrame(*menus_); }

    // Two apples and a salt in the ingredient slots, so that the output shows soup.
    void FillIngredients() {
        QV::RuntimeInventory* inventory = QV::KickStarter::runtimeInventory();
        QV::InvCollection* slots = inventory->GetIngredientsInvCollection("Crafting", "E0");
        if (!slots) return;
        slots->Add(std::make_shared<QV::InvInstance>(kApple, 2));
        slots->Add(std::make_shared<QV::InvInstance>(kSalt, 1));
        menus_->ResetInventoryBoxes();
    }

private:
    bench::BenchGame game_;
    QV::PlayerMenus* menus_ = nullptr;
};

void Measure(benchmark::State& state, Rig& rig) {
    for (int i = 0; i < 10; ++i) rig.Frame();  // steady
    qvbench::MeasureAllocations(state, [&] { rig.Frame(); });
    state.counters["guiCommands"] = static_cast<double>(engine::GUI::commands().size());
}

void BM_InventoryBoxFrame(benchmark::State& state) {
    Rig rig(Menu(0, "Inventory", InventoryBox()));
    Measure(state, rig);
}
BENCHMARK(BM_InventoryBoxFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainLabelsFrame_20(benchmark::State& state) {
    Rig rig(Menu(0, "Captions", Labels(20)));
    Measure(state, rig);
}
BENCHMARK(BM_PlainLabelsFrame_20)->Unit(benchmark::kMicrosecond);

void BM_OptionsAndCraftingFrame(benchmark::State& state) {
    Rig rig(Menu(0, "Options", Options()) + ", " + Menu(1, "Crafting", Crafting()));
    rig.FillIngredients();
    Measure(state, rig);
}
BENCHMARK(BM_OptionsAndCraftingFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainLabelsFrame_10_2(benchmark::State& state) {
    Rig rig(Menu(0, "Captions", Labels(10)) + ", " + Menu(1, "More", Labels(2)));
    Measure(state, rig);
}
BENCHMARK(BM_PlainLabelsFrame_10_2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
