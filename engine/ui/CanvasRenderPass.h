#pragma once
// Draws the canvases into the frame: world-space canvases and camera canvases through the
// cameras that show them (by sorting order), overlay canvases over every camera by sorting
// order. Within a canvas, objects draw parent first, children in order, each graphic with
// the alpha of the canvas groups above it.

#include <typeinfo>
#include <vector>

#include "engine/render/RenderPass.h"

namespace engine {

class Canvas;
class Component;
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

    // What a component is to the pass. A class's kind is found once, by dynamic_cast, and
    // then read from its type: the pass visits every component of every UI object each
    // frame, and most are of a handful of classes.
    enum class Kind : unsigned char { Other, Group, Graphic, Layout };
    Kind KindOf(const Component& component);
    struct KnownClass {
        const std::type_info* type;
        Kind kind;
    };

    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> roots_;
    std::vector<KnownClass> classes_;
};

}  // namespace engine
