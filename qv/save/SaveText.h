#pragma once
// Small pieces of the save texts: splitting at separators, reading IDs and numbers the way
// every save text reads them, and the shortest float text that reads back to the same value
// ("." as the decimal separator whatever the device's culture).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QV {

class SaveText {
public:
    SaveText() = delete;

    // Every piece between separators, empty ones included ("" gives one empty piece).
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    static std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

    // A decimal integer with an optional sign and surrounding blanks; none otherwise.
    static std::optional<int> ParseInt(std::string_view text);
    static int ParseIntOrZero(std::string_view text) { return ParseInt(text).value_or(0); }
    // Any decimal form with "." (the round-trip and the shortest forms alike); none otherwise.
    static std::optional<float> ParseFloat(std::string_view text);
    static float ParseFloatOrZero(std::string_view text) { return ParseFloat(text).value_or(0.0f); }

    static std::string FloatToString(float value);

    // Every occurrence of `from` replaced.
    static std::string ReplaceAll(std::string_view text, std::string_view from,
                                  std::string_view to);
};

}  // namespace QV
