/*
 * Draws a cursor icon, still or animated, and cuts its sprite sheet into frames. Reset turns the
 * column and row counts into frame fractions, GetAnimatedRect moves frameIndex on, and FrameRect
 * turns a frame number into texture coordinates. Draw and DrawAsInteraction paint straight from
 * the sheet, while the texture and sprite getters build objects once and keep them in a cache. A
 * negative frameWidth means the fractions are not worked out yet, so the paths that need them call
 * Reset first.
 */
#include "qv/control/CursorIconBase.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/GUI.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "qv/cameras/MainCamera.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/cursors/CursorManager.h"

namespace QV {

// Owns what is built from the current texture. The getters hand out raw pointers into it, which
// are dead once the cache is cleared or the icon is assigned to.
struct CursorIconBase::Cache {
    engine::Ref<engine::Texture2D> texture2D;
    std::vector<std::unique_ptr<engine::Texture2D>> textures;
    std::unique_ptr<engine::Sprite> wholeSprite;
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
};

// Defined here, where Cache is complete, because destroying the owning pointer to it needs the
// full type.
CursorIconBase::CursorIconBase() = default;
CursorIconBase::~CursorIconBase() = default;

// The cache is left out on purpose of ownership: its objects belong to one icon, and the copy
// builds its own when asked. The playing position does carry over.
CursorIconBase::CursorIconBase(const CursorIconBase& other)
    : texture(other.texture),
      isAnimated(other.isAnimated),
      numFrames(other.numFrames),
      numRows(other.numRows),
      numCols(other.numCols),
      size(other.size),
      animSpeed(other.animSpeed),
      endAnimOnLastFrame(other.endAnimOnLastFrame),
      skipFirstFrameWhenLooping(other.skipFirstFrameWhenLooping),
      clickOffset(other.clickOffset),
      frameSpeeds(other.frameSpeeds),
      alwaysAnimate(other.alwaysAnimate),
      uniqueIdentifier(other.uniqueIdentifier),
      frameIndex(other.frameIndex),
      frameWidth(other.frameWidth),
      frameHeight(other.frameHeight),
      firstFrameRect(other.firstFrameRect) {}

CursorIconBase& CursorIconBase::operator=(const CursorIconBase& other) {
    if (this == &other) return *this;
    CursorIconBase copy(other);
    texture = copy.texture;
    isAnimated = copy.isAnimated;
    numFrames = copy.numFrames;
    numRows = copy.numRows;
    numCols = copy.numCols;
    size = copy.size;
    animSpeed = copy.animSpeed;
    endAnimOnLastFrame = copy.endAnimOnLastFrame;
    skipFirstFrameWhenLooping = copy.skipFirstFrameWhenLooping;
    clickOffset = copy.clickOffset;
    frameSpeeds = copy.frameSpeeds;
    alwaysAnimate = copy.alwaysAnimate;
    uniqueIdentifier = copy.uniqueIdentifier;
    frameIndex = copy.frameIndex;
    frameWidth = copy.frameWidth;
    frameHeight = copy.frameHeight;
    firstFrameRect = copy.firstFrameRect;
    // The cached cuts came from the old texture, so they must go with it.
    cache_.reset();
    warnedLayout_ = false;
    return *this;
}

// The frames must fit the grid: 4 columns by 2 rows take up to 8 frames, and 9 are refused. The
// product is worked out in long long so that large counts cannot overflow int. The warning comes
// once per icon until an assignment or Copy clears the flag; a count below 1 is left to Reset to
// report.
bool CursorIconBase::HasFrames() {
    const bool valid =
        numCols >= 1 && numRows >= 1 && numFrames >= 1 &&
        static_cast<long long>(numFrames) <= static_cast<long long>(numCols) * numRows;
    if (!valid && !warnedLayout_ && numFrames >= 1) {
        warnedLayout_ = true;
        QVDebug::LogWarning("Cannot animate the cursor icon " +
                            (texture ? texture->name : std::string()) + ": a sheet of " +
                            std::to_string(numFrames) + " frames in " + std::to_string(numCols) +
                            " columns and " + std::to_string(numRows) +
                            " rows has no frame layout - the whole texture is drawn.");
    }
    return valid;
}

// For 4 columns and 2 rows the frame is 0.25 by 0.5 and the first rect is (0, 0.5, 0.25, 0.5):
// texture coordinates start at the bottom, while frames count from the top row.
void CursorIconBase::Reset() {
    if (!isAnimated) {
        // A still icon is one frame: the whole texture.
        frameWidth = 1.0f;
        frameHeight = 1.0f;
        firstFrameRect = {0.0f, 0.0f, 1.0f, 1.0f};
        return;
    }
    if (numFrames < 1) {
        QVDebug::LogWarning("Cannot have an animated cursor with less than one frame!");
    }
    frameIndex = 0.0f;
    if (HasFrames()) {
        frameWidth = 1.0f / static_cast<float>(numCols);
        frameHeight = 1.0f / static_cast<float>(numRows);
    } else {
        frameWidth = 1.0f;
        frameHeight = 1.0f;
    }
    // A negative speed would carry frameIndex below 0, where GetAnimatedRect stops advancing it.
    if (animSpeed < 0.0f) animSpeed = 0.0f;
    firstFrameRect = {0.0f, 1.0f - frameHeight, frameWidth, frameHeight};
}

// Expects the frame fractions to be worked out. In a sheet of 4 columns and 2 rows with 8 frames,
// index 5 is column 2, row 2, which gives (0.25, 0, 0.25, 0.5). Also renames uniqueIdentifier
// after the frame it returns.
engine::Rect CursorIconBase::FrameRect(int index) {
    if (!isAnimated || !HasFrames()) return {0.0f, 0.0f, 1.0f, 1.0f};
    index = std::clamp(index, 0, numFrames - 1);
    const int column = index % numCols + 1;
    const int row = index / numCols + 1;
    if (texture) uniqueIdentifier = texture->name + std::to_string(column) + std::to_string(row);
    return {frameWidth * static_cast<float>(column - 1),
            frameHeight * static_cast<float>(numRows - row), frameWidth, frameHeight};
}

int CursorIconBase::CurrentFrame() const {
    // frameIndex holds a fraction between frames, so 2.9 is still frame 2. The inner max keeps the
    // upper bound from falling below 0 when there are no frames.
    return std::clamp(static_cast<int>(std::max(frameIndex, 0.0f)), 0, std::max(numFrames - 1, 0));
}

// Each call advances the animation, so calling it twice in one drawn frame plays at double speed.
// With animSpeed 4, a frame speed of 1 and a delta of 0.02, a call adds 0.08, and a frame lasts
// about 13 calls.
engine::Rect CursorIconBase::GetAnimatedRect() {
    if (frameWidth < 0.0f) Reset();
    if (!HasFrames()) return {0.0f, 0.0f, 1.0f, 1.0f};
    const bool looping = !endAnimOnLastFrame;
    // Without looping, the advance stops as soon as the last frame is reached.
    if (frameIndex >= 0.0f && frameIndex < static_cast<float>(numFrames) &&
        (looping || frameIndex < static_cast<float>(numFrames - 1))) {
        const size_t at = static_cast<size_t>(frameIndex);
        // Frames without an entry of their own play at normal speed.
        const float speed = at < frameSpeeds.size() ? frameSpeeds[at] : 1.0f;
        float dt = engine::Time::deltaTime();
        // When the delta is zero, as with a stopped time scale, a fixed step keeps the cursor
        // moving.
        if (engine::Mathf::Approximately(dt, 0.0f)) dt = 0.02f;
        frameIndex += speed * dt * animSpeed;
    }
    if (frameIndex >= static_cast<float>(numFrames)) {
        if (endAnimOnLastFrame) {
            frameIndex = static_cast<float>(numFrames - 1);
        } else {
            // The overshoot is dropped, so a loop restarts at the beginning of its first frame.
            frameIndex = skipFirstFrameWhenLooping && numFrames > 1 ? 1.0f : 0.0f;
        }
    }
    // Column and row come from the kept whole frame, so an overshoot never leaves the sheet.
    return FrameRect(CurrentFrame());
}

engine::Rect CursorIconBase::GetAnimatedRect(int index) {
    // A negative index means "the playing frame" and advances it; any other index leaves
    // frameIndex alone.
    if (index < 0) return GetAnimatedRect();
    if (frameWidth < 0.0f) Reset();
    return FrameRect(index);
}

// Creates the cache even when the texture is of another kind and the result is null; the getters
// below rely on this when they use cache_ without a test.
engine::Texture2D* CursorIconBase::Texture2D() {
    if (!cache_) cache_ = std::make_unique<Cache>();
    if (!cache_->texture2D) cache_->texture2D = dynamic_cast<engine::Texture2D*>(texture.get());
    return cache_->texture2D.get();
}

engine::Texture* CursorIconBase::Draw(const engine::Vector2& position, bool canAnimate) {
    engine::Texture* tex = texture.get();
    if (!tex) return nullptr;
    const float screenWidth = static_cast<float>(engine::Screen::width());
    const float screenHeight = static_cast<float>(engine::Screen::height());
    MainCamera* mainCamera = KickStarter::mainCamera();
    const float playableWidth =
        mainCamera ? mainCamera->GetPlayableScreenArea(false).width : screenWidth;
    float s = size;
    const CursorManager* cursors = KickStarter::cursorManager();
    if (cursors && cursors->cursorRendering == CursorRendering::Hardware && playableWidth > 0.0f) {
        // Makes s times the playable width equal the texture's own width: 64 pixels over 1600
        // gives 0.04, and p comes back to 64. Otherwise size is itself the fraction of the
        // playable width.
        s = static_cast<float>(tex->width()) / playableWidth;
    }
    const float p = s * playableWidth;
    engine::Rect rect =
        QuelGame::GUIRect(position.x / screenWidth, (screenHeight - position.y) / screenHeight,
                          p / screenWidth, p / screenWidth);
    rect.x -= clickOffset.x * p;
    rect.y -= clickOffset.y * p;

    if (isAnimated && numFrames > 0) {
        if (!canAnimate && !alwaysAnimate) {
            // GetAnimatedRect below still advances, but starting from 0 at each draw a step
            // shorter than one frame stays within the first.
            frameIndex = 0.0f;
        } else if (skipFirstFrameWhenLooping && frameIndex < 1.0f) {
            // Moves past the first frame at once, so an icon that skips it shows it only while not
            // animating.
            frameIndex = 1.0f;
        }
        const engine::Rect frame = GetAnimatedRect();
        if (!Texture2D()) {
            QVDebug::LogWarning("Cannot animate texture " + tex->name +
                                " as it is not a plain 2D texture.");
            return nullptr;
        }
        engine::GUI::DrawTextureWithTexCoords(rect, tex, frame);
        return tex;
    }
    engine::GUI::DrawTexture(rect, tex, engine::ScaleMode::ScaleToFit);
    return tex;
}

void CursorIconBase::DrawAsInteraction(const engine::Rect& rect, bool isActive) {
    engine::Texture* tex = texture.get();
    if (!tex) return;
    if (!isAnimated) {
        engine::GUI::DrawTexture(rect, tex, engine::ScaleMode::ScaleToFit);
        return;
    }
    if (frameWidth < 0.0f) Reset();
    // An inactive icon shows frame 0 without touching frameIndex, so it resumes where it stopped.
    const engine::Rect frame = (isActive || alwaysAnimate) ? GetAnimatedRect() : GetAnimatedRect(0);
    engine::GUI::DrawTextureWithTexCoords(rect, tex, frame);
}

engine::Texture2D* CursorIconBase::GetAnimatedTexture(bool canAnimate) {
    engine::Texture2D* sheet = Texture2D();
    if (!sheet) return nullptr;
    if (!isAnimated) return sheet;
    const engine::Rect frame =
        (canAnimate || alwaysAnimate) ? GetAnimatedRect() : GetAnimatedRect(0);
    // Read after GetAnimatedRect has advanced, so that the cache slot matches the rect just
    // returned.
    const int index = (canAnimate || alwaysAnimate) ? CurrentFrame() : 0;
    auto& textures = cache_->textures;
    if (textures.size() <= static_cast<size_t>(index))
        textures.resize(static_cast<size_t>(index) + 1);
    std::unique_ptr<engine::Texture2D>& cut = textures[static_cast<size_t>(index)];
    if (!cut) {
        // Cut once per frame and kept.
        const int x = static_cast<int>(std::lround(frame.x * static_cast<float>(sheet->width())));
        const int y = static_cast<int>(std::lround(frame.y * static_cast<float>(sheet->height())));
        const int w = std::max(
            1, static_cast<int>(std::lround(frame.width * static_cast<float>(sheet->width()))));
        const int h = std::max(
            1, static_cast<int>(std::lround(frame.height * static_cast<float>(sheet->height()))));
        std::vector<engine::Color> pixels;
        cut = std::make_unique<engine::Texture2D>(w, h);
        cut->filterMode = sheet->filterMode;
        cut->name = sheet->name + "_" + std::to_string(index);
        // The block is clipped to the sheet's edge, and the pixels are stored only if a full w by
        // h block came back.
        if (sheet->GetPixels(x, y, std::min(w, sheet->width() - x),
                             std::min(h, sheet->height() - y), pixels) &&
            static_cast<int>(pixels.size()) == w * h) {
            cut->SetPixels(pixels);
        }
        cut->Apply();
    }
    return cut.get();
}

// Covers the whole sheet, whatever the frame layout.
engine::Sprite* CursorIconBase::GetSprite() {
    engine::Texture2D* sheet = Texture2D();
    if (!sheet) return nullptr;
    if (!cache_->wholeSprite) {
        cache_->wholeSprite =
            engine::Sprite::Create(sheet, engine::Rect(0, 0, static_cast<float>(sheet->width()),
                                                       static_cast<float>(sheet->height())));
        if (cache_->wholeSprite) cache_->wholeSprite->name = sheet->name + "_0";
    }
    return cache_->wholeSprite.get();
}

engine::Sprite* CursorIconBase::GetAnimatedSprite(int index) {
    engine::Texture2D* sheet = Texture2D();
    // Unlike GetAnimatedRect, a negative index gives nothing here.
    if (!sheet || index < 0) return nullptr;
    if (frameWidth < 0.0f) Reset();
    auto& sprites = cache_->sprites;
    if (sprites.size() <= static_cast<size_t>(index))
        sprites.resize(static_cast<size_t>(index) + 1);
    std::unique_ptr<engine::Sprite>& sprite = sprites[static_cast<size_t>(index)];
    if (!sprite) {
        // FrameRect clamps, so with a valid layout an index past the end gets a slot of its own
        // showing the last frame.
        const engine::Rect frame = FrameRect(index);
        const float w = static_cast<float>(sheet->width());
        const float h = static_cast<float>(sheet->height());
        sprite = engine::Sprite::Create(
            sheet, engine::Rect(frame.x * w, frame.y * h, frame.width * w, frame.height * h));
        if (sprite) sprite->name = sheet->name + "_" + std::to_string(index);
    }
    return sprite.get();
}

engine::Sprite* CursorIconBase::GetAnimatedSprite(bool canAnimate) {
    if (!isAnimated) return GetSprite();
    if (canAnimate) {
        // Called only to advance frameIndex; the rect is not needed.
        GetAnimatedRect();
        return GetAnimatedSprite(CurrentFrame());
    }
    // The literal 0 is an int and so picks the index overload; false would call this method again
    // without end.
    return GetAnimatedSprite(0);
}

void CursorIconBase::ReplaceTexture(engine::Texture* newTexture) {
    // The same texture keeps its cuts, so this can be called repeatedly at little cost.
    if (texture.get() == newTexture) return;
    texture = newTexture;
    ClearSprites();
    ClearCache();
}

void CursorIconBase::ClearCache() {
    cache_.reset();
}

void CursorIconBase::ClearSprites() {
    if (!cache_) return;
    cache_->wholeSprite.reset();
    cache_->sprites.clear();
}

// Takes the settings but, unlike assignment, neither the playing position nor the identifier.
// Reset then works out the frame fractions afresh and rewinds an animated icon.
void CursorIconBase::Copy(const CursorIconBase& other) {
    texture = other.texture;
    isAnimated = other.isAnimated;
    numFrames = other.numFrames;
    numRows = other.numRows;
    numCols = other.numCols;
    animSpeed = other.animSpeed;
    endAnimOnLastFrame = other.endAnimOnLastFrame;
    skipFirstFrameWhenLooping = other.skipFirstFrameWhenLooping;
    frameSpeeds = other.frameSpeeds;
    size = other.size;
    clickOffset = other.clickOffset;
    alwaysAnimate = other.alwaysAnimate;
    ClearCache();
    warnedLayout_ = false;
    Reset();
}

void CursorIconBase::SyncFrameSpeeds() {
    // Speeds already set are kept, added frames get 1 and surplus ones are dropped: going from 3
    // frames to 5 appends two entries of 1. A negative count empties the list.
    frameSpeeds.resize(static_cast<size_t>(std::max(numFrames, 0)), 1.0f);
}

}  // namespace QV
