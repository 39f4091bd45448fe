/*
 * Replaces tokens by cutting the text into a list of segments, each marked with where it came
 * from. Game-defined tokens are handled in one pass, then the framework's own tokens in repeated
 * passes for as long as a pass brings in fresh text. Every pass builds a new list in the same
 * order, so joining the segments at the end gives the finished text. The origin marks decide what
 * a later pass may look at, and which parts still go through the custom conversion.
 */
#include "qv/core/TokenReplacer.h"

#include <cctype>
#include <charconv>
#include <string_view>

namespace QV {

namespace {

enum class Kind { Line, Param, ParamVal, ParamLabel, Var, LocalVar, CompVar };

struct Prefix {
    std::string_view text;
    Kind kind;
};

// Matching is case-sensitive, which is why "[Var:" has its own entry. Each prefix ends in a colon,
// so none is the start of another and the order of the table does not matter.
constexpr Prefix kPrefixes[] = {
    {"[line:", Kind::Line},         {"[param:", Kind::Param},
    {"[paramval:", Kind::ParamVal}, {"[paramlabel:", Kind::ParamLabel},
    {"[var:", Kind::Var},           {"[Var:", Kind::Var},
    {"[localvar:", Kind::LocalVar}, {"[compvar:", Kind::CompVar},
};

// Fresh text still has to be scanned; Scanned text has been; Value text is never scanned.
enum class Origin { Fresh, Scanned, Value };

struct Segment {
    std::string text;
    Origin origin;
};

// As the designers' data writes IDs: optional blanks around an optionally signed integer.
std::optional<int> ParseID(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    // from_chars accepts a minus sign but not a plus sign, so the plus is taken off first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be used up: " 12 " gives 12, while "12a" and a number too large for int
    // give nothing.
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

struct Resolved {
    std::string text;
    Origin origin;
};

// Turns one token into its text, or nothing, in which case the token stays as written. Only a Line
// comes back Fresh, so only its text is scanned for further tokens.
std::optional<Resolved> Resolve(Kind kind, std::string_view value, TokenSource& source) {
    if (kind == Kind::CompVar) {
        // Splits at the first colon: "5:2" asks for variable 2 of constant ID 5. "5:2:1" fails
        // because "2:1" is not a number, and a constant ID of 0 is refused.
        const size_t colon = value.find(':');
        if (colon == std::string_view::npos) return std::nullopt;
        const auto constantID = ParseID(value.substr(0, colon));
        const auto variableID = ParseID(value.substr(colon + 1));
        if (!constantID || *constantID == 0 || !variableID) return std::nullopt;
        auto text = source.ComponentVariableText(*constantID, *variableID);
        if (!text) return std::nullopt;
        return Resolved{std::move(*text), Origin::Value};
    }
    const auto id = ParseID(value);
    if (!id) return std::nullopt;
    std::optional<std::string> text;
    switch (kind) {
        case Kind::Line:
            text = source.LineText(*id);
            // An empty line would only hide the token.
            if (!text || text->empty()) return std::nullopt;
            return Resolved{std::move(*text), Origin::Fresh};
        case Kind::Param:
            text = source.ParameterText(*id);
            break;
        case Kind::ParamVal:
            text = source.ParameterValueText(*id);
            break;
        case Kind::ParamLabel:
            text = source.ParameterLabel(*id);
            break;
        case Kind::Var:
            text = source.GlobalVariableText(*id);
            break;
        case Kind::LocalVar:
            text = source.LocalVariableText(*id);
            break;
        case Kind::CompVar:
            break;
    }
    // Unlike a speech line, an empty answer is accepted here and makes the token vanish.
    if (!text) return std::nullopt;
    return Resolved{std::move(*text), Origin::Value};
}

// Copies literal runs and splices resolved tokens into out, in order. Returns whether any new
// fresh text was spliced in (which the next pass has to scan).
template <class Match>
bool ScanSegment(const std::string& text, std::vector<Segment>& out, Match match) {
    bool fresh = false;
    size_t literalStart = 0;
    // With "a[var:1]b" and the value X, the bracket is found at 1 and the token is 7 long, so
    // literalStart becomes 8 and the segments are "a", "X" and "b".
    size_t i = text.find('[');
    while (i != std::string::npos) {
        std::optional<std::pair<Resolved, size_t>> hit = match(std::string_view(text).substr(i));
        if (hit) {
            if (i > literalStart)
                out.push_back({text.substr(literalStart, i - literalStart), Origin::Scanned});
            fresh = fresh || hit->first.origin == Origin::Fresh;
            out.push_back({std::move(hit->first.text), hit->first.origin});
            literalStart = i + hit->second;
            i = text.find('[', literalStart);
        } else {
            // The bracket stays in the literal run and the search moves on by one character, so in
            // "[[var:1]" the second bracket still starts a token.
            i = text.find('[', i + 1);
        }
    }
    if (literalStart < text.size()) out.push_back({text.substr(literalStart), Origin::Scanned});
    return fresh;
}

// The token's value: the text after the prefix up to the next "]", never empty. Returns the
// value and the token's whole length.
std::optional<std::pair<std::string_view, size_t>> TokenValue(std::string_view at,
                                                              std::string_view prefix) {
    if (at.substr(0, prefix.size()) != prefix) return std::nullopt;
    const size_t close = at.find(']', prefix.size());
    if (close == std::string_view::npos || close == prefix.size()) return std::nullopt;
    // For "[var:12]" the bracket closes at 7, giving the value "12" and the length 8.
    return std::make_pair(at.substr(prefix.size(), close - prefix.size()), close + 1);
}

void ReplaceEventTokens(std::vector<Segment>& segments, TokenSource& source) {
    std::vector<std::string> keys = source.TextEventTokenKeys();
    // An empty key would give the prefix "[:" and claim text such as "[:x]".
    std::erase_if(keys, [](const std::string& k) { return k.empty(); });
    if (keys.empty()) return;
    std::vector<Segment> out;
    for (Segment& segment : segments) {
        if (segment.origin == Origin::Value) {
            out.push_back(std::move(segment));
            continue;
        }
        ScanSegment(segment.text, out,
                    [&](std::string_view at) -> std::optional<std::pair<Resolved, size_t>> {
                        // The first key that matches wins, and its answer is used even when empty.
                        // These tokens run before the framework's, so a game key "var" takes over
                        // "[var:1]".
                        for (const std::string& key : keys) {
                            const std::string prefix = "[" + key + ":";
                            if (auto token = TokenValue(at, prefix)) {
                                std::string value(token->first);
                                return std::make_pair(
                                    Resolved{source.TextEventToken(key, value), Origin::Value},
                                    token->second);
                            }
                        }
                        return std::nullopt;
                    });
    }
    // What was not a token is scanned again for the framework's own tokens.
    for (Segment& segment : out) {
        // Without this, the framework pass would copy these pieces through unscanned.
        if (segment.origin == Origin::Scanned) segment.origin = Origin::Fresh;
    }
    segments = std::move(out);
}

bool ReplaceFrameworkTokens(std::vector<Segment>& segments, TokenSource& source) {
    std::vector<Segment> out;
    bool fresh = false;
    for (Segment& segment : segments) {
        if (segment.origin != Origin::Fresh) {
            out.push_back(std::move(segment));
            continue;
        }
        // The scan must stand to the left of ||. If fresh came first, a true value would skip the
        // call, and the segment's text would be missing from out.
        fresh =
            ScanSegment(segment.text, out,
                        [&](std::string_view at) -> std::optional<std::pair<Resolved, size_t>> {
                            for (const Prefix& p : kPrefixes) {
                                if (auto token = TokenValue(at, p.text)) {
                                    if (auto resolved = Resolve(p.kind, token->first, source)) {
                                        return std::make_pair(std::move(*resolved), token->second);
                                    }
                                    // The token becomes literal text marked Scanned and is not
                                    // tried again. In "[line:[var:1]]" the inner token is
                                    // replaced, but the outer one stays literal because its pieces
                                    // are never rejoined for scanning.
                                    return std::nullopt;
                                }
                            }
                            return std::nullopt;
                        }) ||
            fresh;
    }
    segments = std::move(out);
    return fresh;
}

}  // namespace

std::string TokenReplacer::Replace(const std::string& text, TokenSource& source) {
    if (text.empty()) return text;
    std::vector<Segment> segments{{text, Origin::Fresh}};
    ReplaceEventTokens(segments, source);
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (!ReplaceFrameworkTokens(segments, source)) break;
    }
    std::string result;
    for (Segment& segment : segments) {
        if (segment.origin == Origin::Value) {
            result += segment.text;
        } else {
            // Called once per segment, so a custom token that spans a spliced-in value is not seen
            // whole.
            result += source.ConvertCustomTokens(segment.text);
        }
    }
    return result;
}

}  // namespace QV
