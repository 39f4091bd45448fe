#pragma once
// UTF-8 to characters and back, for typed text.

#include <string>
#include <string_view>

namespace engine {

// Appends the characters of s; false (with out holding those before the fault) when s is not
// well-formed UTF-8.
bool DecodeUtf8(std::string_view s, std::u32string& out);
// Appends c as UTF-8; characters past U+10FFFF are dropped.
void AppendUtf8(std::string& out, char32_t c);
int Utf8CharacterCount(std::string_view s);

}  // namespace engine
