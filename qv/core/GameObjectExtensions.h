#pragma once
// Questions about scene objects that the engine does not answer directly.

namespace engine {
class GameObject;
}  // namespace engine

namespace QV {

class GameObjectExtensions {
public:
    GameObjectExtensions() = delete;

    // Kept across scene loads: it lives in the engine's scene of persistent objects (or in a
    // scene with no name and no build index, which is how that scene looks from outside).
    static bool IsPersistent(const engine::GameObject* gameObject);
};

}  // namespace QV
