/*
 * Supplies the base write context, which turns every link into null.
 */
#include "engine/formats/JsonWriteContext.h"

#include <nlohmann/json.hpp>

namespace engine {

JsonWriteContext::~JsonWriteContext() = default;

nlohmann::json JsonWriteContext::LinkTo(const Object*) {
    return nullptr;
}

}  // namespace engine
