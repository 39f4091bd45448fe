#pragma once
// Outside text and JSON values as they appear in messages: short, on one line, with control
// characters escaped (a NUL would otherwise cut the message), whatever their size or depth.

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The text with control characters as \n, \t or \xNN, cut to about maxBytes with "...".
std::string ShowText(std::string_view text, std::size_t maxBytes = 80);

// The value as compact JSON, written only as far as maxBytes (then "..."), so that neither a
// huge nor a deeply nested value costs more than the message shows.
std::string ShowJson(const nlohmann::json& value, std::size_t maxBytes = 40);

}  // namespace engine
