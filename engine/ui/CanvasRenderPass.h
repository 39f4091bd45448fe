#pragma once
// Draws the canvases into the frame: world-space canvases and camera canvases through the
// cameras that show them (by sorting order), overlay canvases over every camera by sorting
// order. Within a canvas, objects draw parent first, children in order, each graphic with
// the alpha of the canvas groups above it.

#include <vector>

#include "engine/render/RenderPass.h"

namespace engine {

class Canvas;
class GameObject;
class UIDrawContext;

class CanvasRenderPass : public RenderPass {
public:
    void DrawCamera(const Camera& camera, DrawList& list) override;
    void DrawOverlay(DrawList& list) override;

private:
    void DrawCanvas(Canvas& canvas, const Camera* camera, DrawList& list);
    void DrawObject(const GameObject& object, UIDrawContext& context, float alpha);
    void SortedRoots(bool overlay, const Camera* camera);

    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> roots_;
};

}  // namespace engine
