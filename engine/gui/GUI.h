#pragma once
// The immediate-mode GUI: calls made in a GUI pass draw in call order. Each drawing call is
// recorded, with the tint, matrix, depth and group clip in force, into a command list that
// the drawing backends replay and tests read. Only the repaint event draws; other events lay
// out and drive buttons and window drags.

#include <functional>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Ref.h"
#include "engine/gui/GUIStyle.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class GUISkin;
class Texture;

enum class GUICommandType {
    Label = 0,
    Box = 1,
    Button = 2,
    Texture = 3,
    TextureWithTexCoords = 4,
    Window = 5
};

// How DrawTexture fits a texture into a rectangle of another shape.
enum class ScaleMode { StretchToFill = 0, ScaleAndCrop = 1, ScaleToFit = 2 };
QV_ENUM_TABLE(ScaleMode, {ScaleMode::StretchToFill, "StretchToFill"},
              {ScaleMode::ScaleAndCrop, "ScaleAndCrop"}, {ScaleMode::ScaleToFit, "ScaleToFit"})

// Which look of a style a button shows.
enum class GUIControlState { Normal = 0, Hover = 1, Active = 2 };

struct GUICommand {
    GUICommandType type = GUICommandType::Label;
    Rect rect;  // pixels, Y from the top, with the groups' offsets applied
    std::string text;
    GUIStyle style;                // as it was at the call
    Color color = Color::white();  // the GUI tint at the call
    glm::mat4 matrix{1.0f};
    int depth = 0;
    Ref<Texture> texture;        // Texture and TextureWithTexCoords
    Rect texCoords{0, 0, 1, 1};  // origin bottom left
    ScaleMode scaleMode = ScaleMode::StretchToFill;
    bool alphaBlend = true;
    float imageAspect = 0.0f;  // 0: the texture's own
    bool clipped = false;      // inside a group (or window): drawn only within clip
    Rect clip;
    GUIControlState state = GUIControlState::Normal;
    int windowId = -1;
};

class GUI {
public:
    GUI() = delete;
    using WindowFunction = std::function<void(int id)>;

    // Tints everything drawn after it.
    static Color color();
    static void color(const Color& value);
    static glm::mat4 matrix();
    static void matrix(const glm::mat4& value);
    // Lower depths draw over higher ones between behaviours.
    static int depth();
    static void depth(int value);
    // The styles used by the calls that take none; null goes back to the built-in skin.
    static GUISkin* skin();
    static void skin(GUISkin* value);

    // Text in a style; the style's background (when it has one) is drawn behind it.
    static void Label(const Rect& position, const std::string& text);
    static void Label(const Rect& position, const std::string& text, const GUIStyle& style);
    static void Box(const Rect& position, const std::string& text);
    static void Box(const Rect& position, const std::string& text, const GUIStyle& style);
    // True on the event that releases the pointer over the button it was pressed on.
    static bool Button(const Rect& position, const std::string& text);
    static bool Button(const Rect& position, const std::string& text, const GUIStyle& style);

    static void DrawTexture(const Rect& position, const Texture* image,
                            ScaleMode scaleMode = ScaleMode::StretchToFill, bool alphaBlend = true,
                            float imageAspect = 0.0f);
    // A part of the texture (texture coordinates, origin bottom left) stretched over the
    // rectangle.
    static void DrawTextureWithTexCoords(const Rect& position, const Texture* image,
                                         const Rect& texCoords, bool alphaBlend = true);

    // Everything until EndGroup is placed relative to the rectangle and clipped to it.
    static void BeginGroup(const Rect& position);
    static void EndGroup();

    // A window: its frame and title, then its contents drawn by func inside it (as in a
    // group). Returns the rectangle, moved when func called DragWindow and the pointer drags.
    static Rect Window(int id, const Rect& clientRect, const WindowFunction& func,
                       const std::string& text);
    static Rect Window(int id, const Rect& clientRect, const WindowFunction& func,
                       const std::string& text, const GUIStyle& style);
    // Inside a window function: the window is dragged by the pointer pressed within the
    // area (window coordinates; the whole window by default).
    static void DragWindow();
    static void DragWindow(const Rect& area);

    // What was drawn since the last clear, in call order.
    static const std::vector<GUICommand>& commands();
    // Called by the host before each GUI pass; also resets tint, matrix, depth and groups.
    static void BeginFrame();
    static void ClearCommands();

    // While on, calls record nothing and react to no event (layout measuring passes).
    static void SetMeasuring(bool on);
    static bool measuring();
    // The rectangle a group-relative rectangle covers in GUI pixels.
    static Rect ToScreen(const Rect& local);

private:
    static void Record(GUICommandType type, const Rect& position, const std::string& text,
                       const GUIStyle& style);
};

}  // namespace engine
