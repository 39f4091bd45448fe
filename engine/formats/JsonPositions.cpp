#include "engine/formats/JsonPositions.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {

void JsonPositions::SetText(std::string_view text) {
    lineStarts_.assign(1, 0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') lineStarts_.push_back(i + 1);
    }
    offsets_.clear();
}

void JsonPositions::Record(const nlohmann::json* value, std::size_t offset) {
    offsets_[value] = static_cast<std::uint32_t>(offset);
}

std::string JsonPositions::Of(const nlohmann::json* value) const {
    const auto it = offsets_.find(value);
    return it == offsets_.end() ? std::string() : AtOffset(it->second);
}

std::string JsonPositions::AtOffset(std::size_t offset) const {
    if (lineStarts_.empty()) return {};
    const auto line = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset) - 1;
    return fmt::format("{}:{}", line - lineStarts_.begin() + 1, offset - *line + 1);
}

}  // namespace engine
