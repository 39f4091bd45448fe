/*
 * Converts single JSON values to and from field types, reporting a value that fails its checks
 * through the JsonField, which knows its place. Links take two steps, as their targets may not
 * exist yet: ParseLink checks the shape and notes what is named, and ResolveLink finds the target.
 * Records held by base type carry a "type" name, which WritePolymorphic writes and FindRecordType
 * looks up.
 */
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/formats/JsonValue.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/formats/NearestName.h"
#include "engine/formats/ShownText.h"

namespace engine::json_detail {

namespace {

std::string Shown(const nlohmann::json& j) { return ShowJson(j, 40); }

}  // namespace

void WrongType(const nlohmann::json& j, std::string_view expected, const JsonField& f) {
    f.Warn(fmt::format("expected {}, got {} {}", expected, j.type_name(), Shown(j)));
}

void OutOfRange(const nlohmann::json& j, std::string_view range, const JsonField& f) {
    f.Warn(fmt::format("{} is out of range ({})", Shown(j), range));
}

// Writes out and count only when the whole array has passed, so a caller's presets survive a
// refusal, and entries past count keep them too.
bool ReadFloats(const nlohmann::json& j, float* out, size_t minCount, size_t maxCount,
                size_t& count, std::string_view expected, const JsonField& f) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
        WrongType(j, expected, f);
        return false;
    }
    for (const auto& element : j) {
        if (!element.is_number()) {
            WrongType(j, expected, f);
            return false;
        }
    }
    // A finite number past the float range would become an infinity: refused, as for a
    // float field.
    for (const auto& element : j) {
        const double d = element.get<double>();
        // 1e39 fits a double but not a float and is refused; the first test lets through a value
        // that is already infinite or NaN.
        if (std::isfinite(d) && !std::isfinite(static_cast<float>(d))) {
            OutOfRange(element, "a float", f);
            return false;
        }
    }
    count = j.size();
    for (size_t i = 0; i < count; ++i) out[i] = static_cast<float>(j[i].get<double>());
    return true;
}

void ReadColor(const nlohmann::json& j, Color& out, const JsonField& f) {
    if (j.is_string()) {
        const auto& text = j.get_ref<const std::string&>();
        if (!Color::TryParseHtmlString(text, out))
            f.Warn(fmt::format("'{}' is not a colour", ShowText(text)));
        return;
    }
    // [1, 0, 0] fills three entries and keeps this alpha of 1, so a colour without alpha is
    // opaque.
    float v[4] = {0, 0, 0, 1};
    size_t count = 0;
    if (ReadFloats(j, v, 3, 4, count, "[r, g, b, a] or \"#RRGGBBAA\"", f))
        out = {v[0], v[1], v[2], v[3]};
}

// Three numbers are Euler angles; four are x, y, z, w and need not be of unit length: [0, 0, 0, 2]
// is divided by 2 and gives the identity.
void ReadQuaternion(const nlohmann::json& j, Quaternion& out, const JsonField& f) {
    float v[4] = {};
    size_t count = 0;
    if (!ReadFloats(j, v, 3, 4, count, "Euler angles [x, y, z]", f)) return;
    if (count == 3) {
        out = QuaternionFromEuler({v[0], v[1], v[2]});
    } else {
        const Quaternion q(v[3], v[0], v[1], v[2]);  // glm takes w first
        const float length = glm::length(q);
        // Written as a negation so that a NaN length is refused too. Components near 1e30 overflow
        // when squared, which the second test catches.
        if (!(length > 1e-6f) || !std::isfinite(length)) {
            f.Warn("a rotation of zero length");
            return;
        }
        out = q / length;
    }
}

// 3.0 gives 3 and 3.5 gives nothing. Unsigned is tested first because is_number_integer is true
// for unsigned values as well, and those past the int64_t range must not reach the signed read.
// The float bound lies just under 2^53, up to which a double holds whole numbers exactly.
std::optional<int64_t> ExactInteger(const nlohmann::json& j) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<uint64_t>();
        if (v <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return static_cast<int64_t>(v);
    } else if (j.is_number_integer()) {
        return j.get<int64_t>();
    } else if (j.is_number_float()) {
        const double d = j.get<double>();
        if (std::isfinite(d) && std::trunc(d) == d && std::abs(d) < 9.0e15)
            return static_cast<int64_t>(d);
    }
    return std::nullopt;
}

// Only a string can be matched against the known names. The refusal is counted in the context,
// where ReadJson finds it once the record's fields are read.
void RefuseEnum(const nlohmann::json& j, std::string_view enumName,
                std::span<const std::string_view> known, const JsonField& f) {
    if (j.is_string()) {
        const auto& name = j.get_ref<const std::string&>();
        f.Refuse(fmt::format("unknown {} '{}'{}", enumName, ShowText(name), DidYouMean(name, known)));
    } else if (j.is_number()) {
        f.Refuse(fmt::format("{} is not a {} value", Shown(j), enumName));
    } else {
        f.Refuse(fmt::format("expected a {} name or an integer, got {} {}", enumName,
                             j.type_name(), Shown(j)));
    }
}

// Reads the ids of links, more strictly than ExactInteger: a float is turned down even when whole,
// as is an integer outside int.
std::optional<int> IntIn(const nlohmann::json& j) {
    if (j.is_number_unsigned()) {
        if (FitsIn<int>(j.get<uint64_t>())) return static_cast<int>(j.get<uint64_t>());
    } else if (j.is_number_integer()) {
        if (FitsIn<int>(j.get<int64_t>())) return static_cast<int>(j.get<int64_t>());
    }
    return std::nullopt;
}

// out must come in fresh, as just the members of the form found are written. A null fails the
// object test, so it has to be dealt with beforehand.
bool ParseLink(const nlohmann::json& j, Link& out, const JsonField& f) {
    static constexpr std::string_view kShape =
        "a link: null, {\"object\": id}, {\"object\": id, \"component\": \"Type\"} or {\"asset\": "
        "\"Path\"}";
    if (!j.is_object()) {
        WrongType(j, kShape, f);
        return false;
    }
    auto asset = j.find("asset");
    auto object = j.find("object");
    auto component = j.find("component");
    auto instance = j.find("instance");
    const bool assetOk = asset != j.end() && asset->is_string();
    const std::optional<int> instanceID =
        instance != j.end() ? IntIn(*instance) : std::optional<int>();
    const std::optional<int> id = object != j.end() ? IntIn(*object) : std::optional<int>();
    const bool componentOk = component == j.end() || component->is_string();
    // The exact key count rejects mixed forms and stray keys: {"asset": "A", "object": 5} is
    // allowed one key and has two, while {"object": 5, "component": "C"} is allowed two.
    const size_t expectedKeys =
        (assetOk || instanceID) ? 1 : 1 + (component != j.end() ? 1 : 0);
    if (!(assetOk || id || instanceID) || !componentOk || j.size() != expectedKeys) {
        WrongType(j, kShape, f);
        return false;
    }
    if (assetOk) {
        out.asset = asset->get<std::string>();
    } else if (instanceID) {
        out.hasInstance = true;
        out.instance = *instanceID;
    } else {
        out.hasObject = true;
        out.object = *id;
        if (component != j.end()) out.component = component->get<std::string>();
    }
    return true;
}

std::string DescribeLink(const Link& link) {
    if (link.hasInstance) return fmt::format("instance {}", link.instance);
    if (!link.hasObject) return fmt::format("asset '{}'", link.asset);
    if (link.component.empty()) return fmt::format("object {}", link.object);
    return fmt::format("component {} on object {}", link.component, link.object);
}

// match tells whether an object fits the field. Each null result has already had its warning.
Object* ResolveLink(const Link& link, const JsonField& f, bool (*match)(const Object*),
                    std::string_view targetName) {
    JsonReadContext& ctx = f.ctx;
    if (link.hasInstance) {
        Object* live = Object::FindByInstanceID(link.instance);
        if (!live) {
            f.Warn(fmt::format("no live {}", DescribeLink(link)));
            return nullptr;
        }
        if (match(live)) return live;
        // As with file links: a component type names the component on the linked object.
        if (auto* object = dynamic_cast<GameObject*>(live)) {
            for (const auto& c : object->components()) {
                if (match(c.get())) return c.get();
            }
        }
        f.Warn(fmt::format("no {} on {}", targetName, DescribeLink(link)));
        return nullptr;
    }
    if (!link.hasObject) {
        Object* asset = ctx.LoadAsset(link.asset);
        if (!asset) f.Warn(fmt::format("cannot load asset '{}'", link.asset));
        // A link to a component type on a stored template names the template.
        if (auto* templateObject = dynamic_cast<GameObject*>(asset); templateObject && !match(asset)) {
            for (const auto& c : templateObject->components()) {
                if (match(c.get())) return c.get();
            }
        }
        // Also reached with an asset that match turned down, when no component fits either, so the
        // caller still has to test the type.
        return asset;
    }
    if (!link.component.empty()) {
        Object* found = ctx.FindComponent(link.object, link.component, match);
        if (!found) f.Warn(fmt::format("no {}", DescribeLink(link)));
        return found;
    }
    Object* object = ctx.FindObject(link.object);
    if (!object) {
        f.Warn(fmt::format("no object {}", link.object));
        return nullptr;
    }
    // For {"object": 5}, a field that takes the object itself gets object 5; a component field
    // gets the first component there that fits.
    if (match(object)) return object;
    // A link to a component type names the object that carries it.
    Object* found = ctx.FindComponent(link.object, {}, match);
    if (!found) f.Warn(fmt::format("no {} on object {}", targetName, link.object));
    return found;
}

// isElement serves only to pick names to suggest; a registered type that does not fit the field is
// returned as well, so the caller has to check the fit.
const TypeInfo* FindRecordType(const nlohmann::json& j, const std::type_info& fieldType,
                               bool (*isElement)(const TypeInfo&), const JsonField& f) {
    if (!j.is_object()) {
        WrongType(j, "null or an object with a \"type\"", f);
        return nullptr;
    }
    auto type = j.find("type");
    if (type == j.end()) {
        // A record of the field's own (concrete, registered) type may leave the type out.
        if (const TypeInfo* own = TypeRegistry::Find(fieldType)) return own;
        f.Error("the record has no \"type\"");
        return nullptr;
    }
    if (!type->is_string()) {
        f.Error(fmt::format("\"type\" must be a string, got {}", Shown(*type)));
        return nullptr;
    }
    const auto& name = type->get_ref<const std::string&>();
    const TypeInfo* info = TypeRegistry::Find(name);
    if (!info) {
        std::vector<std::string_view> known;
        for (const TypeInfo* candidate : TypeRegistry::All()) {
            if (isElement(*candidate)) known.push_back(candidate->name);
        }
        // Named at the "type" value, the part of the record that is wrong.
        const JsonField at{f.ctx, f.owner, f.path, f.root, &*type, f.suffix};
        at.Error(fmt::format("unknown type '{}'{}", ShowText(name), DidYouMean(name, known)));
    }
    return info;
}

// 0.1f widened to double would print as 0.10000000149011612. Its shortest text as a float is 0.1,
// and reading that as a double gives a value that prints as 0.1.
double ShortestDouble(float value) {
    if (!std::isfinite(value)) return value;
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    // from_chars leaves its target alone on failure, so the plain widening is the fallback.
    double result = value;
    std::from_chars(text, written.ptr, result);
    return result;
}

void WritePolymorphic(const Object* obj, nlohmann::ordered_json& out, JsonWriteContext& ctx) {
    if (!obj) {
        out = nullptr;
        return;
    }
    // The null test must come first, as typeid on a null pointer's target throws. The type found
    // is the object's own and not the pointer's.
    const TypeInfo* info = TypeRegistry::Find(typeid(*obj));
    if (!info) {
        Log::Error(fmt::format("Cannot write an object of unregistered type {}",
                               TypeRegistry::NameOf(typeid(*obj))),
                   obj);
        out = nullptr;
        return;
    }
    out = nlohmann::ordered_json::object();
    // Set before the fields, and ordered_json keeps that order, so the type leads the record.
    out["type"] = info->name;
    info->writeOrderedJson(*obj, out, ctx);
}

}  // namespace engine::json_detail
