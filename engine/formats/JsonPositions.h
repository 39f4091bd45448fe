#pragma once
// Where each value of a parsed JSON document stood in its text, so that messages about a
// field can name its line and column. Filled by ParseJsonText; valid while the document
// it was parsed with lives and is not changed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class JsonPositions {
public:
    // Offsets of the starts of lines, for turning an offset into line and column.
    void SetText(std::string_view text);
    void Record(const nlohmann::json* value, std::size_t offset);

    // "LINE:COLUMN" (1-based, columns in bytes) of the value, or empty when it is unknown.
    std::string Of(const nlohmann::json* value) const;
    // "LINE:COLUMN" of an offset of the text.
    std::string AtOffset(std::size_t offset) const;

    // A key written twice in one object: the parse keeps the last value.
    struct DuplicateKey {
        std::string key;
        std::size_t offset;  // of the later key
    };
    void RecordDuplicateKey(std::string key, std::size_t offset);
    const std::vector<DuplicateKey>& duplicateKeys() const { return duplicateKeys_; }

private:
    std::vector<std::size_t> lineStarts_;
    // Recorded in parse order, sorted by address on the first look-up: places are asked for
    // only when something is reported, so recording must cost next to nothing.
    mutable std::vector<std::pair<const nlohmann::json*, std::uint32_t>> offsets_;
    mutable bool sorted_ = true;
    std::vector<DuplicateKey> duplicateKeys_;
};

}  // namespace engine
