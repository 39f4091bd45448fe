/*
 * Stacks controls downwards by keeping a list of open areas, each with a cursor that Next moves on
 * by the height it hands out. Every area is paired with a GUI group, which does the positioning
 * and clipping. Window runs its contents twice, first to measure and then for real.
 */
#include "engine/gui/GUILayout.h"

#include <algorithm>
#include <vector>

#include "engine/gui/GUISkin.h"

namespace engine {

namespace {

struct Area {
    Rect rect;
    float cursor = 0.0f;  // from the area's top
};

std::vector<Area>& Areas() {
    static std::vector<Area> areas;
    return areas;
}

}  // namespace

void GUILayout::BeginArea(const Rect& area) {
    GUI::BeginGroup(area);
    // Starts at 0, 0 because the group opened above already carries the area's position.
    Areas().push_back({{0, 0, area.width, area.height}, 0.0f});
}

void GUILayout::EndArea() {
    if (Areas().empty()) return;
    Areas().pop_back();
    GUI::EndGroup();
}

Rect GUILayout::Next(float height) {
    // Without an open area, controls stack in a practically unbounded one that stays in the list.
    if (Areas().empty()) Areas().push_back({{0, 0, 1.0e6f, 1.0e6f}, 0.0f});
    Area& a = Areas().back();
    const Rect r{a.rect.x, a.rect.y + a.cursor, a.rect.width, height};
    a.cursor += height;
    return r;
}

void GUILayout::Label(const std::string& text) {
    Label(text, GUI::skin()->label);
}
void GUILayout::Label(const std::string& text, const GUIStyle& style) {
    const float width = Areas().empty() ? 1.0e6f : Areas().back().rect.width;
    GUI::Label(Next(style.CalcHeight(text, width)), text, style);
}

bool GUILayout::Button(const std::string& text) {
    return Button(text, GUI::skin()->button);
}
bool GUILayout::Button(const std::string& text, const GUIStyle& style) {
    const float width = Areas().empty() ? 1.0e6f : Areas().back().rect.width;
    return GUI::Button(Next(style.CalcHeight(text, width)), text, style);
}

void GUILayout::Space(float pixels) {
    // A negative space counts as zero, so the cursor never moves back over earlier controls.
    Next(std::max(0.0f, pixels));
}

Rect GUILayout::Window(int id, const Rect& screenRect, const GUI::WindowFunction& func,
                       const std::string& text) {
    return Window(id, screenRect, func, text, GUI::skin()->window);
}

Rect GUILayout::Window(int id, const Rect& screenRect, const GUI::WindowFunction& func,
                       const std::string& text, const GUIStyle& style) {
    const RectOffset& pad = style.padding;
    const float innerWidth =
        std::max(0.0f, screenRect.width - static_cast<float>(pad.horizontal()));
    auto content = [&](int windowId) {
        BeginArea({static_cast<float>(pad.left), static_cast<float>(pad.top), innerWidth, 1.0e6f});
        if (func) func(windowId);
        // Has to be read before EndArea removes the area and its cursor.
        const float used = Areas().empty() ? 0.0f : Areas().back().cursor;
        EndArea();
        return used;
    };
    // Measuring pass: the same calls, recording nothing and taking no events.
    const bool outer = GUI::measuring();
    // func therefore runs twice per call, and whatever it does besides GUI calls happens twice;
    // buttons return false in this first run.
    GUI::SetMeasuring(true);
    const float needed = content(id) + static_cast<float>(pad.vertical());
    // Puts back the earlier value instead of false, so a window nested in a measuring pass doesn't
    // end that pass.
    GUI::SetMeasuring(outer);
    Rect rect = screenRect;
    // Grows but never shrinks: contents of 90 with 20 of padding turn a height of 60 into 110.
    rect.height = std::max(rect.height, needed);
    return GUI::Window(
        id, rect, [&](int windowId) { content(windowId); }, text, style);
}

}  // namespace engine
