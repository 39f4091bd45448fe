#pragma once
// Numbers as text in saves: "." whatever the device's culture, and the round-trip form the
// reference runtime writes ("R": the 7 (float) or 15 (double) significant digits when they
// read back to the same value, else 9 or 17), so texts compare equal with the reference.

#include <string>
#include <string_view>

#include "engine/formats/NrbfResult.h"

namespace engine {

class FloatText {
public:
    static std::string Format(float value);
    static std::string Format(double value);

    // Accepts surrounding whitespace, a sign, digits with one ".", an exponent, and "NaN",
    // "Infinity", "-Infinity". No group separators: "2,5" is an error, not 25.
    static DecodeResult<float> ParseFloat(std::string_view text);
    static DecodeResult<double> ParseDouble(std::string_view text);
};

}  // namespace engine
