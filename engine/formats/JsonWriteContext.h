#pragma once
// What a JSON write needs from its surroundings: how to name a linked object. The scene
// writer names objects of its file by id; the default knows no one and writes null.

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Object;

class JsonWriteContext {
public:
    JsonWriteContext() = default;
    virtual ~JsonWriteContext();

    // {"object": id}, {"object": id, "component": "Type"}, {"asset": "Path"} or null.
    virtual nlohmann::json LinkTo(const Object* target);
};

}  // namespace engine
