/*
 * Builds GameObject trees from JSON, and copies live objects by writing them to JSON and reading
 * that back. Populate parses a scene file, has ObjectBuilder build each root with its children,
 * resolves the links between objects and only then hands the roots to the scene. Clone numbers the
 * hierarchy, writes it out and goes through BuildTemplate, which uses the same builder. The read
 * context, made anew for each call, maps ids to the objects built so far. A bad value is reported
 * and passed over while the rest of the tree is still built.
 */
#include "engine/scene/SceneLoader.h"

#include <optional>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/JsonPositions.h"
#include "engine/formats/JsonText.h"
#include "engine/formats/JsonReadContext.h"
#include "engine/formats/JsonReader.h"
#include "engine/formats/JsonValue.h"
#include "engine/formats/JsonWriteContext.h"
#include "engine/formats/NearestName.h"
#include "engine/formats/ShownText.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// The keys Build accepts without a warning; a field newly read by ObjectBuilder has to be listed
// here too. "type" is accepted on an object, but the builder doesn't read it.
const char* const kObjectKeys[] = {"type",     "name",     "id",    "tag",        "layer",
                                   "active",   "position", "rotation", "scale", "components",
                                   "children"};

bool IsObjectKey(const std::string& key) {
    for (const char* k : kObjectKeys) {
        if (key == k) return true;
    }
    return false;
}

std::string NearestObjectKey(std::string_view key) {
    std::vector<std::string_view> known(std::begin(kObjectKeys), std::end(kObjectKeys));
    return DidYouMean(key, known);
}

// The registered types a scene may add to an object.
std::string NearestComponentType(std::string_view type) {
    std::vector<std::string_view> known;
    for (const TypeInfo* info : TypeRegistry::All()) {
        // Transform is left out because ReadComponents refuses it, so suggesting it would only
        // lead to the next error.
        if (TypeRegistry::IsA<Component>(*info) && !TypeRegistry::IsA<Transform>(*info))
            known.push_back(info->name);
    }
    return DidYouMean(type, known);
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

    // Returns the first component, in the object's order, that passes both tests. An empty type
    // name leaves the choice to `match`, while a name that isn't registered finds nothing. The
    // type has to be exactly the named one: a component of a derived type doesn't count.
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

    // The first object to use an id keeps it: emplace leaves an existing entry alone and the
    // result is false. With two objects of id 7, links to 7 lead to the one built first, and the
    // second is still built but can't be linked by id.
    bool Register(int id, GameObject* g) {
        return objects_.emplace(id, g).second;
    }

private:
    ResourceStore& resources_;
    // Not owning. Build gives up on an object only before ReadIdentity registers it, so a
    // registered object stays in the tree being built.
    std::unordered_map<int, GameObject*> objects_;
};

// Writes links for a clone: inside the copied hierarchy by id, assets by path, other live
// objects by instance.
class CloneWriteContext : public JsonWriteContext {
public:
    CloneWriteContext(ResourceStore& resources) : resources_(resources) {}

    // The order decides the kind of link: a target inside the copy must be found by id first, or
    // the copy would point back at the original. A null target becomes JSON null.
    nlohmann::json LinkTo(const Object* target) override {
        if (!target) return nullptr;
        if (auto it = ids_.find(target); it != ids_.end()) return {{"object", it->second}};
        // Components have no number of their own, so the link gives the id of their object and
        // their registered type name, the two things FindComponent searches by.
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

    // Numbers parents before children: a root gets 1, its first child 2, that child's own child 3
    // and the root's second child 4. The whole hierarchy must be numbered before WriteObject
    // starts, since a link may point at an object that is written later.
    void Number(const GameObject& g) {
        ids_[&g] = next_++;
        for (const auto& c : g.children()) Number(*c);
    }
    // Throws std::out_of_range for an object that Number didn't visit.
    int IdOf(const GameObject& g) const { return ids_.at(&g); }

private:
    ResourceStore& resources_;
    std::unordered_map<const Object*, int> ids_;
    int next_ = 1;
};

// Reads every field of an authored object through the checked readers of the JSON binding, so
// that a value of the wrong kind or range is one message naming the file, the place in it and
// the field, and never an exception.
class ObjectBuilder {
public:
    ObjectBuilder(const GameData& game, FileReadContext& ctx) : game_(game), ctx_(ctx) {}

    // Null (reported) for a value that is not an object or whose name is not a string; the
    // document's nesting bound keeps the recursion into children shallow.
    std::unique_ptr<GameObject> Build(const nlohmann::json& j) {
        if (!j.is_object()) {
            ctx_.Error("An object must be a JSON object, got " + std::string(j.type_name()) + " " +
                       ShowJson(j) + ctx_.SuffixFor(&j));
            return nullptr;
        }
        std::string name = "GameObject";
        if (auto it = j.find("name"); it != j.end()) {
            if (!it->is_string()) {
                // No object exists yet and the name is unusable, so the message falls back on the
                // default name.
                const JsonField field{ctx_, "GameObject", "name", nullptr, &*it};
                field.Error(fmt::format("expected a string, got {} {}; the object is skipped",
                                        it->type_name(), ShowJson(*it)));
                return nullptr;
            }
            name = it->get<std::string>();
        }
        auto g = std::make_unique<GameObject>(name);
        const std::string owner = "GameObject '" + ShowText(name) + "'";
        for (const auto& [key, value] : j.items()) {
            if (!IsObjectKey(key)) {
                // Only a warning: the unknown field is ignored and the object is still built.
                ctx_.Warn("Unknown field '" + ShowText(key) + "' on " + owner + NearestObjectKey(key) +
                          ctx_.SuffixFor(&value));
            }
        }
        // The id is registered before components and children are read, so the object can already
        // be looked up while they are being built.
        ReadIdentity(j, *g, owner);
        ReadPose(j, *g, owner);
        ReadComponents(j, *g, owner);
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array()) {
                json_detail::WrongType(*it, "a list of objects", Field(owner, "children", *it));
            } else {
                for (const auto& child : *it) {
                    // A refused child has been reported inside its own Build; it is dropped with
                    // everything below it, and its siblings are kept.
                    if (auto c = Build(child)) g->AdoptChild(std::move(c));
                }
            }
        }
        return g;
    }

private:
    // Passes on the address of `value`, so callers must give an element of the parsed document and
    // not a temporary copy.
    JsonField Field(const std::string& owner, std::string_view name, const nlohmann::json& value) {
        return JsonField{ctx_, owner, name, nullptr, &value};
    }

    void ReadIdentity(const nlohmann::json& j, GameObject& g, const std::string& owner) {
        if (auto it = j.find("id"); it != j.end()) {
            const JsonField field = Field(owner, "id", *it);
            if (const auto id = json_detail::ReadInteger<int>(*it, field)) {
                if (!ctx_.Register(*id, &g)) field.Warn(fmt::format("id {} is already used in this file", *id));
            }
        }
        if (auto it = j.find("tag"); it != j.end()) {
            const JsonField field = Field(owner, "tag", *it);
            if (!it->is_string()) {
                json_detail::WrongType(*it, "a tag name", field);
            } else {
                g.tag = it->get<std::string>();
                // An undefined tag is still set on the object; only the warning tells of it.
                if (!game_.IsTagDefined(g.tag)) field.Warn("tag '" + ShowText(g.tag) + "' is not defined");
            }
        }
        if (auto it = j.find("layer"); it != j.end()) {
            const JsonField field = Field(owner, "layer", *it);
            std::optional<int> layer;
            if (it->is_string()) {
                layer = game_.NameToLayer(it->get<std::string>());
            } else if (it->is_number()) {
                layer = json_detail::ReadInteger<int>(*it, field);
                if (!layer) return;  // reported
            } else {
                json_detail::WrongType(*it, "a layer name or number", field);
                return;
            }
            // Numbers and looked-up names share this check. Valid layers run from 0 to kLayerCount
            // - 1; for anything else the object keeps the layer it was created with.
            if (*layer < 0 || *layer >= GameData::kLayerCount) {
                field.Warn("unknown layer " + ShowJson(*it));
            } else {
                g.layer = *layer;
            }
        }
        if (auto it = j.find("active"); it != j.end()) {
            // Starts from the current state, so if no value is stored here SetActive merely
            // repeats it.
            bool active = g.activeSelf();
            ReadJsonValue(*it, active, Field(owner, "active", *it));
            g.SetActive(active);
        }
    }

    // Each coordinate is checked as a float field is: a number past the float range is
    // refused rather than turned into an infinity.
    void ReadPose(const nlohmann::json& j, GameObject& g, const std::string& owner) {
        Transform* t = g.transform();
        // Shared by the three reads and used only when one succeeds, so a missing or refused field
        // leaves that part of the transform as it was created.
        Vector3 v;
        if (ReadVector(j, "position", owner, v)) t->localPosition(v);
        if (ReadVector(j, "rotation", owner, v)) t->localEulerAngles(v);
        if (ReadVector(j, "scale", owner, v)) t->localScale(v);
    }

    bool ReadVector(const nlohmann::json& j, const char* key, const std::string& owner, Vector3& out) {
        auto it = j.find(key);
        if (it == j.end()) return false;
        // Left unset on purpose: it is read only after ReadFloats has succeeded, and `out` isn't
        // touched otherwise.
        float v[3];
        size_t count = 0;
        if (!json_detail::ReadFloats(*it, v, 3, 3, count, "[x, y, z]", Field(owner, key, *it))) {
            return false;
        }
        out = Vector3(v[0], v[1], v[2]);
        return true;
    }

    void ReadComponents(const nlohmann::json& j, GameObject& g, const std::string& owner) {
        auto list = j.find("components");
        if (list == j.end()) return;
        if (!list->is_array()) {
            json_detail::WrongType(*list, "a list of components", Field(owner, "components", *list));
            return;
        }
        // Each entry stands alone: one that can't be used is reported and skipped, and the
        // following ones are still added.
        for (size_t i = 0; i < list->size(); ++i) {
            const nlohmann::json& cj = (*list)[i];
            // Places the message in the list, counting from 0: a bad type in the third entry is
            // reported at components[2].type.
            const std::string path = fmt::format("components[{}]", i);
            if (!cj.is_object()) {
                Field(owner, path, cj).Error(fmt::format("expected a component, got {} {}; it is skipped",
                                                         cj.type_name(), ShowJson(cj)));
                continue;
            }
            auto typeField = cj.find("type");
            if (typeField == cj.end() || !typeField->is_string()) {
                // With no type there is no value to point at, so the message points at the
                // component itself.
                const nlohmann::json& at = typeField == cj.end() ? cj : *typeField;
                Field(owner, path + ".type", at)
                    .Error(fmt::format("a component needs a type name, got {}; it is skipped",
                                       typeField == cj.end() ? "none" : ShowJson(*typeField)));
                continue;
            }
            const std::string& type = typeField->get_ref<const std::string&>();
            const TypeInfo* info = TypeRegistry::Find(type);
            if (!info) {
                ctx_.Error(owner + ": unknown component type '" + ShowText(type) + "'" +
                           NearestComponentType(type) + ctx_.SuffixFor(&*typeField));
                continue;
            }
            std::unique_ptr<Object> made = info->create();
            auto* component = dynamic_cast<Component*>(made.get());
            // The registry also creates objects that aren't components, and the object already has
            // the transform that ReadPose fills. On refusal `made` still owns the new object and
            // frees it.
            if (!component || dynamic_cast<Transform*>(component)) {
                ctx_.Error(owner + ": '" + ShowText(type) + "' is not a component that can be added" +
                           ctx_.SuffixFor(&*typeField));
                continue;
            }
            // Ownership passes from the Object pointer to a Component pointer; without the release
            // both would delete the same object.
            made.release();
            Component* added = g.AddComponent(std::unique_ptr<Component>(component));
            // Fields are read only once the component sits on its object, and not at all when
            // AddComponent returns null.
            if (added) info->readJson(*added, cj, ctx_);
        }
    }

    const GameData& game_;
    FileReadContext& ctx_;
};

// Writes the keys that ObjectBuilder reads, so a property of the object itself reaches a clone
// only if it is written here and read there. Component fields go through the type's own writeJson
// and readJson.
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
        // The transform is already written as position, rotation and scale, and ReadComponents
        // would refuse it as a component.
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

bool SceneLoader::Populate(Scene& scene) {
    // Checked before the name becomes part of a path.
    if (!GameData::IsSceneName(scene.name)) {
        Log::Error("Scene '" + ShowText(scene.name) + "': a scene name is a plain file name in Scenes/");
        return false;
    }
    const std::filesystem::path file = game_.ScenePath(scene.name);
    // Like resources, scene files are read only as regular files inside the game folder.
    std::error_code ec;
    // symlink_status looks at the link itself, where status would follow it and report the target.
    // A file that doesn't exist passes this test and is left to ParseJsonFile.
    const auto status = std::filesystem::symlink_status(file, ec);
    if (std::filesystem::is_symlink(status) || (std::filesystem::exists(status) &&
                                                !std::filesystem::is_regular_file(status))) {
        Log::Error(file.string() + ": not a regular file in the game folder");
        return false;
    }
    return Populate(scene, file);
}

// Uses the path as given; the checks on name and kind of file belong to the other overload. False
// means nothing was added to the scene. True means the list was read, though single objects in it
// may have been reported and skipped.
bool SceneLoader::Populate(Scene& scene, const std::filesystem::path& file) {
    nlohmann::json j;
    std::string error;
    JsonPositions positions;
    if (!ParseJsonFile(file, j, error, &positions)) {
        Log::Error(error);
        return false;
    }
    const std::string fileName = file.string();
    // The order matters: on a non-const json, operator[] throws for most other kinds of value and
    // would insert a missing key as null.
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
        Log::Error(fileName + ": a scene file needs an \"objects\" list");
        return false;
    }
    FileReadContext ctx(fileName, resources_);
    ctx.positions(&positions);
    ctx.WarnDuplicateKeys();
    ObjectBuilder builder(game_, ctx);
    // Held here until the links are resolved, so the scene doesn't receive half-linked objects.
    std::vector<std::unique_ptr<GameObject>> roots;
    for (const auto& oj : j["objects"]) {
        if (auto g = builder.Build(oj)) roots.push_back(std::move(g));
    }
    // Comes after the last root is built, when the ids of all built objects are registered, so a
    // link may name an object further down the file.
    ctx.ResolveDeferred();
    for (auto& g : roots) scene.AdoptRoot(std::move(g));
    return true;
}

// The caller owns the result, which isn't placed in a scene here; it is null when the outermost
// object was refused.
std::unique_ptr<GameObject> SceneLoader::BuildTemplate(const nlohmann::json& objectJson,
                                                       const std::string& fileName,
                                                       const JsonPositions* positions) {
    FileReadContext ctx(fileName, resources_);
    ctx.positions(positions);
    ctx.WarnDuplicateKeys();
    ObjectBuilder builder(game_, ctx);
    auto g = builder.Build(objectJson);
    ctx.ResolveDeferred();
    return g;
}

// Links inside the hierarchy end up inside the copy: a child's link to the original root is
// written as {"object": 1}, and when read back, id 1 is the new root. Links to other live objects
// keep pointing at the same instances.
std::unique_ptr<GameObject> SceneLoader::Clone(const GameObject& original) {
    CloneWriteContext writeCtx(resources_);
    writeCtx.Number(original);
    const nlohmann::json j = WriteObject(original, writeCtx);
    return BuildTemplate(j, "copy of " + original.name);
}

}  // namespace engine
