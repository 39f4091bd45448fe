/*
 * Finds the keys of a JSON object that no field took: a count tells whether there are any, and a
 * second pass names them.
 */
#include "engine/formats/JsonReader.h"

#include <algorithm>

#include "engine/formats/NearestName.h"
#include "engine/formats/ShownText.h"

namespace engine {

bool JsonReader::HasUnknownFields() {
    // ReportUnknownFields searches this list by bisection, so this must have run first; duplicates
    // would inflate the count.
    std::sort(consumed_.begin(), consumed_.end());
    consumed_.erase(std::unique(consumed_.begin(), consumed_.end()), consumed_.end());
    const size_t known = consumed_.size() + (json_.contains("type") ? 1 : 0);
    return known < json_.size();
}

void JsonReader::ReportUnknownFields(std::span<const std::string_view> known) {
    for (const auto& [key, value] : json_.items()) {
        if (key == "type" ||
            std::binary_search(consumed_.begin(), consumed_.end(), std::string_view(key)))
            continue;
        ctx_.Warn(fmt::format("Unknown field '{}' on {}{}{}", ShowText(key), typeName_,
                              DidYouMean(key, known), ctx_.SuffixFor(&value)));
    }
}

}  // namespace engine
