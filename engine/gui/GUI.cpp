#include "engine/gui/GUI.h"

#include "engine/gui/GUIEvent.h"

namespace engine {

namespace {

struct State {
    Color color = Color::white();
    glm::mat4 matrix{1.0f};
    int depth = 0;
    std::vector<GUICommand> commands;
};

State& S() {
    static State state;
    return state;
}

// Outside a GUI pass (tests, tools) every call draws; inside it only the repaint does, so the
// key events delivered first do not draw the frame again.
bool Drawing() {
    const GUIEvent* e = GUIEvent::current();
    return !e || e->type == GUIEventType::Repaint;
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

void GUI::Label(const Rect& position, const std::string& text, const GUIStyle& style) {
    Record(GUICommandType::Label, position, text, style);
}

void GUI::Box(const Rect& position, const std::string& text, const GUIStyle& style) {
    Record(GUICommandType::Box, position, text, style);
}

void GUI::Record(GUICommandType type, const Rect& position, const std::string& text,
                 const GUIStyle& style) {
    if (!Drawing()) return;
    State& s = S();
    GUICommand command;
    command.type = type;
    command.rect = position;
    command.text = text;
    command.style = style;
    command.color = s.color;
    command.matrix = s.matrix;
    command.depth = s.depth;
    s.commands.push_back(std::move(command));
}

const std::vector<GUICommand>& GUI::commands() {
    return S().commands;
}

void GUI::BeginFrame() {
    State& s = S();
    s.commands.clear();
    s.color = Color::white();
    s.matrix = glm::mat4(1.0f);
    s.depth = 0;
}

void GUI::ClearCommands() {
    S().commands.clear();
}

}  // namespace engine
