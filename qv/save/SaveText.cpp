/*
 * Splits, parses and formats the small texts inside a save without consulting a locale. Pieces are
 * views into the caller's text, which must outlive them, while formatted and replaced texts are
 * new strings.
 */
#include "qv/save/SaveText.h"

#include <charconv>
#include <cmath>

#include "engine/formats/FloatText.h"

namespace QV {

std::vector<std::string_view> SaveText::Split(std::string_view text, char separator) {
    // The view of the local character is needed only during the call; the pieces point into text.
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string_view> SaveText::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // The rest after the last separator is a piece too: "a||b" split at '|' gives "a", ""
            // and "b".
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

std::optional<int> SaveText::ParseInt(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars accepts a minus sign but not a plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" gives none, as does a number too large for int.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> SaveText::ParseFloat(std::string_view text) {
    auto parsed = engine::FloatText::ParseFloat(text);
    if (!parsed) return std::nullopt;
    return *parsed;
}

std::string SaveText::FloatToString(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating null, so the length comes from result.ptr.
    return std::string(buffer, result.ptr);
}

std::string SaveText::ReplaceAll(std::string_view text, std::string_view from,
                                 std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    while (true) {
        // An empty pattern would match without moving start, so it counts as no match.
        const std::size_t at = from.empty() ? std::string_view::npos : text.find(from, start);
        if (at == std::string_view::npos) {
            out.append(text.substr(start));
            return out;
        }
        out.append(text.substr(start, at - start));
        out.append(to);
        // Continues after the match, so inserted text is not searched again.
        start = at + from.size();
    }
}

}  // namespace QV
