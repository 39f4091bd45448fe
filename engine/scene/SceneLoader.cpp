#include "engine/scene/SceneLoader.h"

#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/JsonText.h"
#include "engine/formats/JsonReadContext.h"
#include "engine/formats/JsonReader.h"
#include "engine/formats/JsonWriteContext.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

const char* const kObjectKeys[] = {"type",     "name",     "id",    "tag",        "layer",
                                   "active",   "position", "rotation", "scale", "components",
                                   "children"};

bool IsObjectKey(const std::string& key) {
    for (const char* k : kObjectKeys) {
        if (key == k) return true;
    }
    return false;
}

// Resolves {"object": id} links against the objects of one file.
class FileReadContext : public JsonReadContext {
public:
    FileReadContext(std::string file, ResourceStore& resources)
        : JsonReadContext(std::move(file)), resources_(resources) {}

    Object* FindObject(int id) override {
        auto it = objects_.find(id);
        return it == objects_.end() ? nullptr : it->second;
    }

    Object* FindComponent(int id, std::string_view typeName, bool (*match)(const Object*)) override {
        auto it = objects_.find(id);
        if (it == objects_.end()) return nullptr;
        const TypeInfo* wanted = typeName.empty() ? nullptr : TypeRegistry::Find(typeName);
        if (!typeName.empty() && !wanted) return nullptr;
        for (const auto& c : it->second->components()) {
            if (wanted) {
                const TypeInfo* actual = TypeRegistry::Find(typeid(*c));
                if (actual != wanted) continue;
            }
            if (!match || match(c.get())) return c.get();
        }
        return nullptr;
    }

    Object* LoadAsset(std::string_view path) override { return resources_.Load(path); }

    bool Register(int id, GameObject* g) {
        return objects_.emplace(id, g).second;
    }

private:
    ResourceStore& resources_;
    std::unordered_map<int, GameObject*> objects_;
};

// Writes links for a clone: inside the copied hierarchy by id, assets by path, other live
// objects by instance.
class CloneWriteContext : public JsonWriteContext {
public:
    CloneWriteContext(ResourceStore& resources) : resources_(resources) {}

    nlohmann::json LinkTo(const Object* target) override {
        if (!target) return nullptr;
        if (auto it = ids_.find(target); it != ids_.end()) return {{"object", it->second}};
        if (auto* c = dynamic_cast<const Component*>(target)) {
            auto it = ids_.find(c->gameObject());
            const TypeInfo* info = TypeRegistry::Find(typeid(*c));
            if (it != ids_.end() && info) return {{"object", it->second}, {"component", info->name}};
        }
        const std::string path = resources_.PathOf(target);
        if (!path.empty()) return {{"asset", path}};
        // Anything else alive outside the copy keeps being linked.
        return {{"instance", target->GetInstanceID()}};
    }

    void Number(const GameObject& g) {
        ids_[&g] = next_++;
        for (const auto& c : g.children()) Number(*c);
    }
    int IdOf(const GameObject& g) const { return ids_.at(&g); }

private:
    ResourceStore& resources_;
    std::unordered_map<const Object*, int> ids_;
    int next_ = 1;
};

bool ReadVector(const nlohmann::json& j, const char* key, float* out, int count,
                JsonReadContext& ctx, const std::string& objectName) {
    if (!j.contains(key)) return true;
    const auto& v = j[key];
    if (!v.is_array() || static_cast<int>(v.size()) != count) {
        ctx.Warn("Object '" + objectName + "': '" + key + "' must be a list of " +
                 std::to_string(count) + " numbers (" + ctx.fileName() + ")");
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (!v[static_cast<size_t>(i)].is_number()) {
            ctx.Warn("Object '" + objectName + "': '" + key + "' must hold numbers (" +
                     ctx.fileName() + ")");
            return false;
        }
    }
    for (int i = 0; i < count; ++i) out[i] = v[static_cast<size_t>(i)].get<float>();
    return true;
}

class ObjectBuilder {
public:
    ObjectBuilder(const GameData& game, FileReadContext& ctx) : game_(game), ctx_(ctx) {}

    std::unique_ptr<GameObject> Build(const nlohmann::json& j) {
        if (!j.is_object()) {
            ctx_.Error("An object must be a JSON object (" + ctx_.fileName() + ")");
            return nullptr;
        }
        auto g = std::make_unique<GameObject>(j.value("name", std::string("GameObject")));
        for (const auto& [key, value] : j.items()) {
            if (!IsObjectKey(key)) {
                ctx_.Warn("Unknown field '" + key + "' on GameObject '" + g->name + "' (" +
                          ctx_.fileName() + ")");
            }
        }
        ReadIdentity(j, *g);
        ReadPose(j, *g);
        ReadComponents(j, *g);
        if (j.contains("children")) {
            if (!j["children"].is_array()) {
                ctx_.Warn("Object '" + g->name + "': 'children' must be a list (" +
                          ctx_.fileName() + ")");
            } else {
                for (const auto& child : j["children"]) {
                    if (auto c = Build(child)) g->AdoptChild(std::move(c));
                }
            }
        }
        return g;
    }

private:
    void ReadIdentity(const nlohmann::json& j, GameObject& g) {
        if (j.contains("id")) {
            if (!j["id"].is_number_integer()) {
                ctx_.Warn("Object '" + g.name + "': 'id' must be an integer (" + ctx_.fileName() + ")");
            } else if (!ctx_.Register(j["id"].get<int>(), &g)) {
                ctx_.Warn("Object '" + g.name + "': id " + std::to_string(j["id"].get<int>()) +
                          " is already used in this file (" + ctx_.fileName() + ")");
            }
        }
        if (j.contains("tag") && j["tag"].is_string()) {
            g.tag = j["tag"].get<std::string>();
            if (!game_.IsTagDefined(g.tag)) {
                ctx_.Warn("Object '" + g.name + "': tag '" + g.tag + "' is not defined (" +
                          ctx_.fileName() + ")");
            }
        }
        if (j.contains("layer")) {
            const auto& l = j["layer"];
            int layer = -1;
            if (l.is_string()) layer = game_.NameToLayer(l.get<std::string>());
            if (l.is_number_integer()) layer = l.get<int>();
            if (layer < 0 || layer >= GameData::kLayerCount) {
                ctx_.Warn("Object '" + g.name + "': unknown layer " + l.dump() + " (" +
                          ctx_.fileName() + ")");
            } else {
                g.layer = layer;
            }
        }
        if (j.contains("active")) {
            if (j["active"].is_boolean()) {
                g.SetActive(j["active"].get<bool>());
            } else {
                ctx_.Warn("Object '" + g.name + "': 'active' must be true or false (" +
                          ctx_.fileName() + ")");
            }
        }
    }

    void ReadPose(const nlohmann::json& j, GameObject& g) {
        Transform* t = g.transform();
        float p[3];
        if (j.contains("position") && ReadVector(j, "position", p, 3, ctx_, g.name)) {
            t->localPosition(Vector3(p[0], p[1], p[2]));
        }
        if (j.contains("rotation") && ReadVector(j, "rotation", p, 3, ctx_, g.name)) {
            t->localEulerAngles(Vector3(p[0], p[1], p[2]));
        }
        if (j.contains("scale") && ReadVector(j, "scale", p, 3, ctx_, g.name)) {
            t->localScale(Vector3(p[0], p[1], p[2]));
        }
    }

    void ReadComponents(const nlohmann::json& j, GameObject& g) {
        if (!j.contains("components")) return;
        if (!j["components"].is_array()) {
            ctx_.Warn("Object '" + g.name + "': 'components' must be a list (" + ctx_.fileName() + ")");
            return;
        }
        for (const auto& cj : j["components"]) {
            const std::string type = cj.is_object() ? cj.value("type", std::string()) : std::string();
            const TypeInfo* info = type.empty() ? nullptr : TypeRegistry::Find(type);
            if (!info) {
                ctx_.Error("Object '" + g.name + "': unknown component type '" + type + "' (" +
                           ctx_.fileName() + ")");
                continue;
            }
            std::unique_ptr<Object> made = info->create();
            auto* component = dynamic_cast<Component*>(made.get());
            if (!component || dynamic_cast<Transform*>(component)) {
                ctx_.Error("Object '" + g.name + "': '" + type + "' is not a component that can be added (" +
                           ctx_.fileName() + ")");
                continue;
            }
            made.release();
            Component* added = g.AddComponent(std::unique_ptr<Component>(component));
            if (added) info->readJson(*added, cj, ctx_);
        }
    }

    const GameData& game_;
    FileReadContext& ctx_;
};

nlohmann::json WriteObject(const GameObject& g, CloneWriteContext& ctx) {
    nlohmann::json j;
    j["name"] = g.name;
    j["id"] = ctx.IdOf(g);
    j["tag"] = g.tag;
    j["layer"] = g.layer;
    j["active"] = g.activeSelf();
    const Transform* t = g.transform();
    const Vector3 p = t->localPosition();
    const Vector3 r = t->localEulerAngles();
    const Vector3 s = t->localScale();
    j["position"] = {p.x, p.y, p.z};
    j["rotation"] = {r.x, r.y, r.z};
    j["scale"] = {s.x, s.y, s.z};
    j["components"] = nlohmann::json::array();
    for (const auto& c : g.components()) {
        if (c.get() == t) continue;
        const TypeInfo* info = TypeRegistry::Find(typeid(*c));
        if (!info) {
            Log::Warning("A component of an unregistered type is not copied", &g);
            continue;
        }
        nlohmann::json cj;
        cj["type"] = info->name;
        info->writeJson(*c, cj, ctx);
        j["components"].push_back(std::move(cj));
    }
    j["children"] = nlohmann::json::array();
    for (const auto& child : g.children()) j["children"].push_back(WriteObject(*child, ctx));
    return j;
}

}  // namespace

SceneLoader::SceneLoader(const GameData& game, ResourceStore& resources)
    : game_(game), resources_(resources) {}

bool SceneLoader::Populate(Scene& scene) { return Populate(scene, game_.ScenePath(scene.name)); }

bool SceneLoader::Populate(Scene& scene, const std::filesystem::path& file) {
    nlohmann::json j;
    std::string error;
    if (!ParseJsonFile(file, j, error)) {
        Log::Error(error);
        return false;
    }
    const std::string fileName = file.string();
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
        Log::Error(fileName + ": a scene file needs an \"objects\" list");
        return false;
    }
    FileReadContext ctx(fileName, resources_);
    ObjectBuilder builder(game_, ctx);
    std::vector<std::unique_ptr<GameObject>> roots;
    for (const auto& oj : j["objects"]) {
        if (auto g = builder.Build(oj)) roots.push_back(std::move(g));
    }
    ctx.ResolveDeferred();
    for (auto& g : roots) scene.AdoptRoot(std::move(g));
    return true;
}

std::unique_ptr<GameObject> SceneLoader::BuildTemplate(const nlohmann::json& objectJson,
                                                       const std::string& fileName) {
    FileReadContext ctx(fileName, resources_);
    ObjectBuilder builder(game_, ctx);
    auto g = builder.Build(objectJson);
    ctx.ResolveDeferred();
    return g;
}

std::unique_ptr<GameObject> SceneLoader::Clone(const GameObject& original) {
    CloneWriteContext writeCtx(resources_);
    writeCtx.Number(original);
    const nlohmann::json j = WriteObject(original, writeCtx);
    return BuildTemplate(j, "copy of " + original.name);
}

}  // namespace engine
