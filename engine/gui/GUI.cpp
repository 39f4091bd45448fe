/*
 * Runs the immediate-mode GUI on one shared state that every call reads or changes. Drawing calls
 * go through Record, which copies the current tint, matrix, depth and group clip into a command,
 * but only while Drawing() holds. Buttons and window drags instead read the current event and mark
 * it used once they take it, so later controls ignore it. BeginFrame clears the commands and
 * resets the per-pass settings, while the pressed control and the drags outlive it, because a
 * press and its release arrive as separate events.
 */
#include "engine/gui/GUI.h"

#include <algorithm>
#include <map>

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "engine/gui/GUIEvent.h"
#include "engine/gui/GUISkin.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Both members are already absolute: BeginGroup adds the outer offset and cuts the clip to the
// outer one, so only the innermost group has to be consulted.
struct Group {
    Vector2 offset;  // of the group's origin in GUI pixels (before the matrix)
    Rect clip;       // in GUI pixels (before the matrix)
};

// Kept per window id between events. While dragging is set, the position in rect overrides the one
// the caller passes to Window.
struct WindowDrag {
    bool dragging = false;
    Vector2 grab{0, 0};  // pointer position relative to the window when the drag began
    Rect rect;
};

struct State {
    Color color = Color::white();
    glm::mat4 matrix{1.0f};
    int depth = 0;
    Ref<GUISkin> skin;
    std::vector<GUICommand> commands;
    // The text buffers of cleared commands, reused so that a steady frame allocates nothing.
    std::vector<std::string> spareTexts;
    std::vector<Group> groups;
    // Control identities are handed out in call order, afresh for every event.
    std::uint64_t eventSerial = 0;
    int nextControl = 0;
    // 0 means that no control is pressed; ids start at 1.
    int hotControl = 0;
    // Far off any control, so no button shows as hovered before the first mouse event.
    Vector2 lastPointer{-1.0e9f, -1.0e9f};
    bool measuring = false;
    // Window being drawn and the drags of each window id.
    int currentWindow = -1;
    Rect currentWindowRect;
    Vector2 windowOrigin{0, 0};  // the current window's corner in GUI pixels
    std::map<int, WindowDrag> drags;
};

State& S() {
    static State state;
    return state;
}

void RecycleCommands(State& s) {
    // The strings are moved out with their buffers, and Record takes them back for new commands.
    for (GUICommand& c : s.commands) s.spareTexts.push_back(std::move(c.text));
    s.commands.clear();
}

// Outside a GUI pass (tests, tools) every call draws; inside it only the repaint does, so the
// key events delivered first do not draw the frame again.
bool Drawing() {
    const GUIEvent* e = GUIEvent::current();
    return !S().measuring && (!e || e->type == GUIEventType::Repaint);
}

int NextControlId() {
    State& s = S();
    // A new serial means another event, so numbering starts again at 1. A button pressed as id 3
    // is recognised on release only if it is again the third button called, so the same buttons
    // must be called in the same order for every event.
    if (s.eventSerial != GUIEvent::serial()) {
        s.eventSerial = GUIEvent::serial();
        s.nextControl = 0;
    }
    return ++s.nextControl;
}

Vector2 GroupOffset() {
    const State& s = S();
    return s.groups.empty() ? Vector2(0, 0) : s.groups.back().offset;
}

// The pointer in the coordinates of the current group (the matrix undone).
Vector2 LocalPointer(const Vector2& guiPointer) {
    // Commands are drawn through the matrix, so the pointer has to go back through its inverse
    // before it can be compared with a control's rectangle.
    const glm::vec4 p = glm::inverse(S().matrix) * glm::vec4(guiPointer, 0.0f, 1.0f);
    return Vector2(p.x, p.y) - GroupOffset();
}

bool IsMouseEvent(const GUIEvent* e) {
    return e && (e->type == GUIEventType::MouseDown || e->type == GUIEventType::MouseUp ||
                 e->type == GUIEventType::MouseDrag);
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax());
    const float y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that don't meet give a size of zero, not a negative one: spans 0 to 10 and 20 to
    // 30 give x 20, width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

const GUIStyle& SkinStyle(const GUIStyle GUISkin::*member) {
    return GUI::skin()->*member;
}

}  // namespace

Color GUI::color() {
    return S().color;
}
void GUI::color(const Color& value) {
    S().color = value;
}
glm::mat4 GUI::matrix() {
    return S().matrix;
}
void GUI::matrix(const glm::mat4& value) {
    S().matrix = value;
}
int GUI::depth() {
    return S().depth;
}
void GUI::depth(int value) {
    S().depth = value;
}

GUISkin* GUI::skin() {
    GUISkin* s = S().skin.get();
    return s ? s : GUISkin::BuiltIn();
}
void GUI::skin(GUISkin* value) {
    S().skin = value;
}

void GUI::SetMeasuring(bool on) {
    S().measuring = on;
}
bool GUI::measuring() {
    return S().measuring;
}

Rect GUI::ToScreen(const Rect& local) {
    const Vector2 o = GroupOffset();
    return {local.x + o.x, local.y + o.y, local.width, local.height};
}

void GUI::Label(const Rect& position, const std::string& text) {
    Label(position, text, SkinStyle(&GUISkin::label));
}
void GUI::Label(const Rect& position, const std::string& text, const GUIStyle& style) {
    Record(GUICommandType::Label, position, text, style);
}
void GUI::Box(const Rect& position, const std::string& text) {
    Box(position, text, SkinStyle(&GUISkin::box));
}
void GUI::Box(const Rect& position, const std::string& text, const GUIStyle& style) {
    Record(GUICommandType::Box, position, text, style);
}

bool GUI::Button(const Rect& position, const std::string& text) {
    return Button(position, text, SkinStyle(&GUISkin::button));
}

bool GUI::Button(const Rect& position, const std::string& text, const GUIStyle& style) {
    State& s = S();
    // Returns before an id is taken, so a measuring pass doesn't shift the ids of the real pass
    // that follows it.
    if (s.measuring) return false;
    const int id = NextControlId();
    GUIEvent* e = GUIEvent::current();
    bool clicked = false;
    if (IsMouseEvent(e)) {
        // Remembered because the hover look is chosen at the repaint, from the position of the
        // last mouse event a button saw.
        s.lastPointer = e->mousePosition;
        const bool inside = position.Contains(LocalPointer(e->mousePosition));
        if (e->type == GUIEventType::MouseDown && inside && e->button == 0) {
            // The press only claims the button; the click is reported at the release.
            s.hotControl = id;
            e->Use();
        } else if (e->type == GUIEventType::MouseUp && s.hotControl == id) {
            // Released wherever the pointer is, so a press that slides off the button ends without
            // a click.
            s.hotControl = 0;
            clicked = inside;
            e->Use();
        }
    }
    if (Drawing()) {
        Record(GUICommandType::Button, position, text, style);
        // Record tests Drawing() as well, so inside this branch the last command is surely this
        // button's.
        GUICommand& c = s.commands.back();
        if (s.hotControl == id) {
            c.state = GUIControlState::Active;
        } else if (position.Contains(LocalPointer(s.lastPointer))) {
            c.state = GUIControlState::Hover;
        }
    }
    return clicked;
}

void GUI::DrawTexture(const Rect& position, const Texture* image, ScaleMode scaleMode,
                      bool alphaBlend, float imageAspect) {
    // Tested here as well as in Record: if Record added nothing, back() below would change an
    // earlier command or read an empty list.
    if (!image || !Drawing()) return;
    Record(GUICommandType::Texture, position, {}, GUIStyle());
    GUICommand& c = S().commands.back();
    c.texture = const_cast<Texture*>(image);
    c.scaleMode = scaleMode;
    c.alphaBlend = alphaBlend;
    c.imageAspect = imageAspect;
}

void GUI::DrawTextureWithTexCoords(const Rect& position, const Texture* image,
                                   const Rect& texCoords, bool alphaBlend) {
    if (!image || !Drawing()) return;
    Record(GUICommandType::TextureWithTexCoords, position, {}, GUIStyle());
    GUICommand& c = S().commands.back();
    c.texture = const_cast<Texture*>(image);
    c.texCoords = texCoords;
    c.alphaBlend = alphaBlend;
}

void GUI::BeginGroup(const Rect& position) {
    State& s = S();
    const Rect screen = ToScreen(position);
    // A child can't draw outside its parent. In a group at x 10, width 100, a child at x 90, width
    // 50 starts at 100 and its clip is 10 wide.
    const Rect clip = s.groups.empty() ? screen : Intersect(s.groups.back().clip, screen);
    s.groups.push_back({screen.position(), clip});
}

void GUI::EndGroup() {
    State& s = S();
    // A surplus EndGroup does nothing.
    if (!s.groups.empty()) s.groups.pop_back();
}

Rect GUI::Window(int id, const Rect& clientRect, const WindowFunction& func,
                 const std::string& text) {
    return Window(id, clientRect, func, text, SkinStyle(&GUISkin::window));
}

// Draws the frame first, so that the contents come out on top, then runs func in a group at the
// window's corner. The caller has to pass the returned rectangle back in the next call: once a
// drag ends the stored position is no longer used, and the window would jump back to clientRect.
Rect GUI::Window(int id, const Rect& clientRect, const WindowFunction& func,
                 const std::string& text, const GUIStyle& style) {
    State& s = S();
    Rect rect = clientRect;
    WindowDrag& drag = s.drags[id];
    // Only the position comes from the drag; the size stays the caller's, so a window can be
    // resized while it moves.
    if (drag.dragging) rect = {drag.rect.x, drag.rect.y, rect.width, rect.height};
    if (Drawing()) {
        Record(GUICommandType::Window, rect, text, style);
        s.commands.back().windowId = id;
    }
    // Saved and restored around func, so that a window opened inside another leaves the outer
    // one's values intact.
    const int outerWindow = s.currentWindow;
    const Rect outerRect = s.currentWindowRect;
    const Vector2 outerOrigin = s.windowOrigin;
    s.currentWindow = id;
    s.currentWindowRect = rect;
    // Taken before BeginGroup, while ToScreen still applies the surrounding group's offset to
    // rect.
    s.windowOrigin = ToScreen(rect).position();
    BeginGroup(rect);
    if (func) func(id);
    EndGroup();
    rect = s.currentWindowRect;  // DragWindow may have moved it
    s.currentWindow = outerWindow;
    s.currentWindowRect = outerRect;
    s.windowOrigin = outerOrigin;
    return rect;
}

void GUI::DragWindow() {
    const State& s = S();
    DragWindow({0, 0, s.currentWindowRect.width, s.currentWindowRect.height});
}

// Call it after the window's buttons: whichever comes first takes the press, and with the default
// area a DragWindow call placed first would leave the buttons none.
void GUI::DragWindow(const Rect& area) {
    State& s = S();
    GUIEvent* e = GUIEvent::current();
    // No window is marked by -1, so a window with a negative id can't be dragged.
    if (s.currentWindow < 0 || s.measuring || !IsMouseEvent(e)) return;
    WindowDrag& drag = s.drags[s.currentWindow];
    // Window coordinates, whatever groups or layout areas the window function opened.
    const glm::vec4 unmatrixed = glm::inverse(s.matrix) * glm::vec4(e->mousePosition, 0.0f, 1.0f);
    const Vector2 local = Vector2(unmatrixed.x, unmatrixed.y) - s.windowOrigin;
    if (e->type == GUIEventType::MouseDown && e->button == 0 && area.Contains(local)) {
        drag.dragging = true;
        drag.grab = local;
        drag.rect = s.currentWindowRect;
        e->Use();
    } else if (e->type == GUIEventType::MouseDrag && drag.dragging) {
        // Moves the window so that the grabbed point is under the pointer again. Grabbed at x 5
        // with the pointer now at x 12, it moves by 7, and the next event measures from the new
        // corner.
        const Vector2 moved = local - drag.grab;
        s.currentWindowRect.x += moved.x;
        s.currentWindowRect.y += moved.y;
        drag.rect = s.currentWindowRect;
        e->Use();
    } else if (e->type == GUIEventType::MouseUp && drag.dragging) {
        drag.dragging = false;
        e->Use();
    }
}

void GUI::Record(GUICommandType type, const Rect& position, const std::string& text,
                 const GUIStyle& style) {
    if (!Drawing()) return;
    State& s = S();
    GUICommand command;
    command.type = type;
    command.rect = ToScreen(position);
    if (!s.spareTexts.empty()) {
        command.text = std::move(s.spareTexts.back());
        s.spareTexts.pop_back();
    }
    // Copies into the recycled string's buffer, which allocates only when the text is longer than
    // that buffer holds.
    command.text.assign(text);
    command.style = style;
    command.color = s.color;
    command.matrix = s.matrix;
    command.depth = s.depth;
    if (!s.groups.empty()) {
        command.clipped = true;
        command.clip = s.groups.back().clip;
    }
    // The command holds its own copy of these settings, so changing the tint or matrix afterwards
    // leaves it as it was.
    s.commands.push_back(std::move(command));
}

const std::vector<GUICommand>& GUI::commands() {
    return S().commands;
}

void GUI::BeginFrame() {
    State& s = S();
    RecycleCommands(s);
    // Drops groups left open by the last pass, which would otherwise offset and clip everything in
    // this one.
    s.groups.clear();
    s.color = Color::white();
    s.matrix = glm::mat4(1.0f);
    s.depth = 0;
    s.measuring = false;
    s.currentWindow = -1;
}

void GUI::ClearCommands() {
    RecycleCommands(S());
}

}  // namespace engine
