#include "engine/formats/JsonWriteContext.h"

namespace engine {

JsonWriteContext::~JsonWriteContext() = default;

nlohmann::json JsonWriteContext::LinkTo(const Object*) {
    return nullptr;
}

}  // namespace engine
