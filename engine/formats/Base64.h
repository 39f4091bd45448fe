#pragma once
// Base64 with the standard alphabet and "=" padding.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formats/NrbfResult.h"

namespace engine {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view text);

    // Whitespace (space, tab, CR, LF) is skipped, as the reference decoder does; any other
    // character outside the alphabet, a length that is not a multiple of four or padding
    // anywhere but at the end is an error.
    static DecodeResult<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace engine
