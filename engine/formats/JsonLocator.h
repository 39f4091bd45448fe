#pragma once
// Where a value lies in well-formed JSON text, so that a reader that finds the content wrong
// (a missing field, a bad value) can name the line and column as the parser does for
// malformed text.

#include <span>
#include <string_view>

namespace engine {

// One step into a document: an object key, or (index >= 0) an array element.
struct JsonPathStep {
    std::string_view key;
    int index = -1;
};

struct JsonTextPosition {
    int line = 1;    // 1-based
    int column = 1;  // 1-based, in bytes
};

// The position of the value the path names (for a key, its value; with duplicate keys the
// last, which is the one parsers keep). Where the path leaves the document, the position of
// the deepest value it reached. Text that is not well-formed gives some position within it,
// never a read past its end.
JsonTextPosition LocateJsonValue(std::string_view text, std::span<const JsonPathStep> path);

}  // namespace engine
