/*
 * Turns outside text and JSON into short single-line message text. AppendEscaped writes characters
 * with control codes spelled out, and Walk adds JSON punctuation around it while recursing through
 * a value. Both stop once the output reaches a limit, which the two entry points set one byte
 * above the permitted size. Cut then uses that extra byte to tell a text that fits from one that
 * needs dots.
 */
#include "engine/formats/ShownText.h"

#include <fmt/format.h>

namespace engine {

namespace {

void AppendEscaped(std::string& out, std::string_view text, std::size_t limit) {
    for (const char c : text) {
        // Checked before each character, so the last escape may run a few bytes over; Cut removes
        // the excess.
        if (out.size() >= limit) return;
        // Plain char may be signed; without this, bytes from 0x80 up could compare below 0x20 and
        // be escaped.
        const auto u = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (u < 0x20 || u == 0x7f) {
            // Always two hex digits: a NUL becomes \x00 and byte 27 becomes \x1b.
            out += fmt::format("\\x{:02x}", u);
        } else {
            out += c;
        }
    }
}

// Writes until the text passes limit; each level adds a character, so the walk never goes
// deeper than the limit either.
void Walk(const nlohmann::json& j, std::string& out, std::size_t limit) {
    if (out.size() >= limit) return;
    switch (j.type()) {
        case nlohmann::json::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = j.begin(); it != j.end() && out.size() < limit; ++it) {
                if (!first) out += ',';
                first = false;
                out += '"';
                AppendEscaped(out, it.key(), limit);
                out += "\":";
                Walk(it.value(), out, limit);
            }
            // Written even past the limit; Cut drops the surplus.
            out += '}';
            return;
        }
        case nlohmann::json::value_t::array: {
            out += '[';
            bool first = true;
            for (auto it = j.begin(); it != j.end() && out.size() < limit; ++it) {
                if (!first) out += ',';
                first = false;
                Walk(*it, out, limit);
            }
            out += ']';
            return;
        }
        case nlohmann::json::value_t::string:
            out += '"';
            AppendEscaped(out, j.get_ref<const std::string&>(), limit);
            out += '"';
            return;
        default:
            out += j.dump();  // a scalar: short
            return;
    }
}

// Ends a text that ran past maxBytes with "...", within maxBytes.
std::string Cut(std::string text, std::size_t maxBytes) {
    if (text.size() > maxBytes) {
        text.resize(maxBytes > 3 ? maxBytes - 3 : 0);
        text += "...";
    }
    return text;
}

}  // namespace

std::string ShowText(std::string_view text, std::size_t maxBytes) {
    std::string out;
    // With maxBytes 5, "hello" stays whole, while "hello!" reaches 6 bytes and becomes "he...".
    AppendEscaped(out, text, maxBytes + 1);
    return Cut(std::move(out), maxBytes);
}

std::string ShowJson(const nlohmann::json& value, std::size_t maxBytes) {
    std::string out;
    Walk(value, out, maxBytes + 1);
    return Cut(std::move(out), maxBytes);
}

}  // namespace engine
