#pragma once
// Turns the immediate-mode GUI's commands into drawing commands: backgrounds (nine-sliced by
// the style's border), text laid out in the style (alignment, padding, wrapping, rich text),
// textures by scale mode or texture coordinates, all through the GUI matrix and the group
// clips. Lower depths are drawn later (on top); equal depths keep call order.

#include <vector>

#include "engine/gui/GUI.h"
#include "engine/gui/TextLayout.h"

namespace engine {

class DrawList;

class GUIRenderer {
public:
    void Draw(const std::vector<GUICommand>& commands, DrawList& list);

    // The rectangle and texture coordinates DrawTexture uses for a scale mode.
    static void FitTexture(const Rect& position, float textureAspect, ScaleMode mode, Rect& outRect,
                           Rect& outUV);

private:
    void DrawCommandOf(const GUICommand& c, DrawList& list);
    void DrawBackground(const GUICommand& c, const GUIStyleState& state, DrawList& list);
    void DrawText(const GUICommand& c, const GUIStyleState& state, DrawList& list);

    std::vector<size_t> order_;
    TextLayout layout_;
};

}  // namespace engine
