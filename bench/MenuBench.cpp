// Menu costs. One frame of the menu runtime (input routing, the update of every menu and the
// GUI pass recording the framework-drawn ones) with 20 menus, 5 of them on, of 10 elements of
// 10 slots each; the frame must stay under 50 us and allocate nothing once steady. And the
// automatic size of a label: measured once per font, size, text and width, against measuring
// afresh each time. The "allocations" counters are per iteration.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"
#include "bench/MenuFrame.h"
#include "engine/core/Host.h"
#include "engine/gui/GUI.h"
#include "qv/core/KickStarter.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/menus/elements/MenuLabel.h"

namespace {

// 20 menus side by side, the first 5 on at the start; each holds 10 labels of 10 slots.
std::string Menus() {
    std::string list = "[";
    for (int m = 0; m < 20; ++m) {
        list += m ? ", " : "";
        list += R"({"type": "Menu", "id": )" + std::to_string(m) + R"(, "title": "Menu )" +
                std::to_string(m) + R"(", "enabledOnStart": )" + (m < 5 ? "true" : "false") +
                R"(, "elements": [)";
        for (int e = 0; e < 10; ++e) {
            list += e ? ", " : "";
            list += R"({"type": "MenuLabel", "ID": )" + std::to_string(e) +
                    R"(, "label": "A label long enough to need its own buffer", "numSlots": 10,
                       "isClickable": true, "orientation": "Horizontal", "sizeType": "Manual",
                       "slotSize": [1.5, 1.5], "fontScaleFactor": 1})";
        }
        list += "]}";
    }
    return list + "]";
}

// The bench game with the menus, the menu system and what menus read each frame.
class MenuRig {
public:
    MenuRig()
        : game_("", "", ", \"menus\": " + Menus(),
                R"(, {"type": "MenuSystem"}, {"type": "Dialog"}, {"type": "PlayerInteraction"})") {
        for (int i = 0; i < 5; ++i) game_.host().Step();
        menus_ = QV::KickStarter::playerMenus();
    }

    QV::PlayerMenus* menus() const { return menus_; }

    void Frame() { bench::MenuFrame(*menus_); }

private:
    bench::BenchGame game_;
    QV::PlayerMenus* menus_ = nullptr;
};

void BM_MenuFrame(benchmark::State& state) {
    MenuRig rig;
    int on = 0;
    for (QV::Menu* menu : rig.menus()->GetMenus()) on += menu->IsOn();
    for (int i = 0; i < 10; ++i) rig.Frame();  // steady
    qvbench::MeasureAllocations(state, [&] { rig.Frame(); });
    state.counters["menusOn"] = on;
    state.counters["guiCommands"] = static_cast<double>(engine::GUI::commands().size());
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

QV::MenuLabel* FirstLabel(MenuRig& rig) {
    return dynamic_cast<QV::MenuLabel*>(rig.menus()->GetMenus()[0]->elements[0].get());
}

void BM_AutoSizeCached(benchmark::State& state) {
    MenuRig rig;
    QV::MenuLabel* label = FirstLabel(rig);
    label->sizeType = QV::QV_SizeType::Automatic;
    for (auto _ : state) label->AutoSize();
}
BENCHMARK(BM_AutoSizeCached);

void BM_AutoSizeAfresh(benchmark::State& state) {
    MenuRig rig;
    QV::MenuLabel* label = FirstLabel(rig);
    label->sizeType = QV::QV_SizeType::Automatic;
    for (auto _ : state) {
        label->ClearCache();
        label->AutoSize();
    }
}
BENCHMARK(BM_AutoSizeAfresh);

}  // namespace

BENCHMARK_MAIN();
