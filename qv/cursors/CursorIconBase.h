#pragma once
// A picture the cursor can show, drawn from one texture: a plain picture, or a sheet of
// frames animated frame by frame (frames left to right, top row first, texture coordinates
// from the bottom left). Authored data; at run time it holds only the animation position and
// the frame textures and sprites cut from the sheet, each cut once and kept.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace engine {
class Sprite;
class Texture;
class Texture2D;
}  // namespace engine

namespace QV {

struct CursorIconBase {
    CursorIconBase();
    virtual ~CursorIconBase();
    // Copies take the authored fields and the animation position, not the caches.
    CursorIconBase(const CursorIconBase& other);
    CursorIconBase& operator=(const CursorIconBase& other);

    engine::Ref<engine::Texture> texture;
    bool isAnimated = false;
    int numFrames = 1;
    int numRows = 1;
    int numCols = 1;
    // Drawn size as a fraction of the playable area's width.
    float size = 0.015f;
    // Frames per second, before the per-frame speeds.
    float animSpeed = 4.0f;
    bool endAnimOnLastFrame = false;
    bool skipFirstFrameWhenLooping = false;
    // The icon's hotspot in icon sizes from its top left.
    engine::Vector2 clickOffset{0.0f, 0.0f};
    std::vector<float> frameSpeeds;
    bool alwaysAnimate = false;

    // Run-time: the frame shown (texture name, column and row), the animation position, and
    // the share of the texture one frame covers (-1 until the first reset).
    std::string uniqueIdentifier;
    float frameIndex = 0.0f;
    float frameWidth = -1.0f;
    float frameHeight = -1.0f;
    engine::Rect firstFrameRect;

    // Back to the first frame, with the frame size worked out from the layout.
    void Reset();
    // The current frame in texture coordinates, advancing the animation.
    engine::Rect GetAnimatedRect();
    // A given frame; a negative index is the advancing one.
    engine::Rect GetAnimatedRect(int frameIndex);
    // Draws the icon at a screen position (pixels, origin bottom left) in the GUI pass and
    // returns the texture drawn; animated icons draw their frame by texture coordinates.
    engine::Texture* Draw(const engine::Vector2& position, bool canAnimate = true);
    void DrawAsInteraction(const engine::Rect& rect, bool isActive);
    // A texture of the current frame (of frame 0 when not animating); the plain texture of a
    // still icon; none without a plain 2D texture.
    engine::Texture2D* GetAnimatedTexture(bool canAnimate = true);
    engine::Sprite* GetSprite();
    engine::Sprite* GetAnimatedSprite(int frameIndex);
    engine::Sprite* GetAnimatedSprite(bool canAnimate);
    void ReplaceTexture(engine::Texture* newTexture);
    // Drops the frame textures and sprites cut from the texture.
    virtual void ClearCache();
    void ClearSprites();
    void Copy(const CursorIconBase& other);
    void SyncFrameSpeeds();
    bool IsValid() const { return static_cast<bool>(texture); }
    const std::string& GetName() const { return uniqueIdentifier; }
    // The texture when it is a plain 2D texture.
    engine::Texture2D* Texture2D();

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(texture);
        QV_FIELD(isAnimated);
        QV_FIELD(numFrames);
        QV_FIELD(numRows);
        QV_FIELD(numCols);
        QV_FIELD(size);
        QV_FIELD(animSpeed);
        QV_FIELD(endAnimOnLastFrame);
        QV_FIELD(skipFirstFrameWhenLooping);
        QV_FIELD(clickOffset);
        QV_FIELD(frameSpeeds);
        QV_FIELD(alwaysAnimate);
    }

private:
    // A sheet with fewer than one row or column, or more frames than cells, has no frames:
    // it draws whole (one warning).
    bool HasFrames();
    engine::Rect FrameRect(int index);
    int CurrentFrame() const;

    struct Cache;
    std::unique_ptr<Cache> cache_;
    bool warnedLayout_ = false;
};

}  // namespace QV
