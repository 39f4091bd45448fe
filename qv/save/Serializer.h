#pragma once
// Class-wide helpers of the save records: the constant IDs that name objects, and paths as
// text. (The record formats themselves come with the save system.)

#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace QV {

class Paths;

class Serializer {
public:
    Serializer() = delete;

    // The object's ConstantID number, 0 without one (warned about when asked).
    static int GetConstantID(const engine::GameObject* gameObject, bool reportMissing = true);
    static int GetConstantID(const engine::Transform* transform);

    // The nodes as "x:y:z" entries joined by "|"; "" for a path without nodes.
    static std::string CreatePathData(const Paths* path);
    // Replaces the path's nodes with those of the text (a forward-only route that moves the
    // character vertically, without pauses); none without a path or a text. An unreadable
    // coordinate reads as 0; an entry of fewer than three coordinates is skipped.
    static Paths* RestorePathData(Paths* path, const std::string& pathData);
};

}  // namespace QV
