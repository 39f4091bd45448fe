#pragma once
// The system pointer: its lock, its visibility and its hardware image. Headless runs record
// what was asked so that tests can read it back; the windowed device applies it. With no
// input system the values live in one shared record.

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"

namespace engine {

enum class CursorLockMode { None = 0, Locked = 1, Confined = 2 };
QV_ENUM_TABLE(CursorLockMode, {CursorLockMode::None, "None"}, {CursorLockMode::Locked, "Locked"},
              {CursorLockMode::Confined, "Confined"})

enum class CursorMode { Auto = 0, ForceSoftware = 1 };
QV_ENUM_TABLE(CursorMode, {CursorMode::Auto, "Auto"}, {CursorMode::ForceSoftware, "ForceSoftware"})

struct CursorState {
    CursorLockMode lockState = CursorLockMode::None;
    bool visible = true;
    Ref<Object> texture;  // the image asset; empty for the system's own arrow
    Vector2 hotspot{0, 0};
    CursorMode mode = CursorMode::Auto;
    int setCursorCount = 0;  // how often SetCursor was called, so repeats can be seen
};

class Cursor {
public:
    Cursor() = delete;

    static CursorLockMode lockState();
    static void lockState(CursorLockMode value);
    static bool visible();
    static void visible(bool value);

    // texture: an image asset (a Texture2D), or null for the system's arrow. hotspot: the
    // pixel of the image that points, from its top left.
    static void SetCursor(const Object* texture, Vector2 hotspot, CursorMode mode);
    static Object* texture();
    static Vector2 hotspot();
    static CursorMode mode();
    static int setCursorCount();

    static CursorState& state();
};

}  // namespace engine
