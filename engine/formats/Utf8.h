#pragma once
// UTF-8 text to characters (code points) and back. Malformed bytes read as U+FFFD, so that
// outside text never breaks a reader.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::u32string Utf8ToUtf32(std::string_view text);
std::string Utf32ToUtf8(std::u32string_view text);
// Appends one character's UTF-8 bytes.
void AppendUtf8(std::string& out, char32_t c);
// The byte offset of every character of a UTF-32 text once written as UTF-8, and the total
// length last (text.size() + 1 entries).
std::vector<std::size_t> Utf8Offsets(std::u32string_view text);
// Strict form for typed text: appends the characters of s; false (with out holding those
// before the fault) when s is not well-formed UTF-8.
bool DecodeUtf8(std::string_view s, std::u32string& out);
// Characters (not bytes) in well-formed UTF-8.
int Utf8CharacterCount(std::string_view s);

}  // namespace engine
