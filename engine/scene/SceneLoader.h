#pragma once
// Builds game objects from authored JSON: scene files, object templates and clones. Objects
// are built whole (every object and component of the file) before links between them are
// resolved; callbacks run later, when the objects enter a scene.

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class GameData;
class GameObject;
class JsonPositions;
class ResourceStore;
class Scene;

class SceneLoader {
public:
    SceneLoader(const GameData& game, ResourceStore& resources);

    // Fills a scene from Scenes/<name>.json; false (with the error logged) when the name is not
    // a plain file name, or the file is not a regular file, or missing, or malformed.
    bool Populate(Scene& scene);
    bool Populate(Scene& scene, const std::filesystem::path& file);
    // One object hierarchy from its JSON (a template asset: {"type": "GameObject", ...}).
    std::unique_ptr<GameObject> BuildTemplate(const nlohmann::json& objectJson,
                                              const std::string& fileName,
                                              const JsonPositions* positions = nullptr);
    // A deep copy of an object hierarchy, links inside it pointing into the copy.
    std::unique_ptr<GameObject> Clone(const GameObject& original);

private:
    const GameData& game_;
    ResourceStore& resources_;
};

}  // namespace engine
