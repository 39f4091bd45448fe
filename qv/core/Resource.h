#pragma once
// The few built-in assets the framework itself needs, loaded from the resource store on first
// use and cached.

namespace engine {
class GameObject;
class Object;
}  // namespace engine

namespace QV {

class References;

class Resource {
public:
    Resource() = delete;

    static constexpr const char* persistentEngine = "PersistentEngine";
    static constexpr const char* references = "References";
    static constexpr const char* dragCollider = "DragCollider";
    static constexpr const char* emptySlot = "EmptySlot";
    static constexpr const char* backgroundImageUI = "BackgroundImageUI";

    // The asset named "References"; when that fails, the first References asset already loaded.
    static QV::References* References();
    static void References(QV::References* value);
    // The object template carrying the collider of dragged objects.
    static engine::GameObject* DragCollider();
    // The sprite named "EmptySlot", as a plain asset for the caller to cast.
    static engine::Object* EmptySlot();
    static engine::GameObject* BackgroundImageUI();
};

}  // namespace QV
