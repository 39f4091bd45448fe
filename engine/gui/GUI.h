#pragma once
// The immediate-mode GUI: calls made in a GUI pass draw in call order. Each drawing call is
// recorded, with the tint, matrix and depth in force, into a command list that the drawing
// backends replay and tests read. Only the repaint event draws; other events lay out.

#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/gui/GUIStyle.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

enum class GUICommandType { Label = 0, Box = 1 };

struct GUICommand {
    GUICommandType type = GUICommandType::Label;
    Rect rect;  // pixels, Y from the top
    std::string text;
    GUIStyle style;                // as it was at the call
    Color color = Color::white();  // the GUI tint at the call
    glm::mat4 matrix{1.0f};
    int depth = 0;
};

class GUI {
public:
    GUI() = delete;

    // Tints everything drawn after it.
    static Color color();
    static void color(const Color& value);
    static glm::mat4 matrix();
    static void matrix(const glm::mat4& value);
    // Lower depths draw over higher ones between behaviours.
    static int depth();
    static void depth(int value);

    // Text in a style; the style's background (when it has one) is drawn behind it.
    static void Label(const Rect& position, const std::string& text,
                      const GUIStyle& style = GUIStyle());
    static void Box(const Rect& position, const std::string& text,
                    const GUIStyle& style = GUIStyle());

    // What was drawn since the last clear, in call order.
    static const std::vector<GUICommand>& commands();
    // Called by the host before each GUI pass; also resets tint, matrix and depth.
    static void BeginFrame();
    static void ClearCommands();

private:
    static void Record(GUICommandType type, const Rect& position, const std::string& text,
                       const GUIStyle& style);
};

}  // namespace engine
