#pragma once
// The scanner behind QuelGame's text tokens. It asks a TokenSource for each token's text and
// splices the answers in. Values (variables, parameters, game-script answers) are spliced in
// verbatim and never scanned again, so text a player typed cannot expand or loop; only the
// text of speech lines, which designers write, is scanned again for the tokens it holds,
// for a bounded number of passes.

#include <optional>
#include <string>
#include <vector>

namespace QV {

// Answers the text for each kind of token, or nothing when its target does not exist.
class TokenSource {
public:
    virtual ~TokenSource() = default;

    virtual std::optional<std::string> LineText(int /*lineID*/) { return std::nullopt; }
    virtual std::optional<std::string> ParameterText(int /*parameterID*/) { return std::nullopt; }
    virtual std::optional<std::string> ParameterValueText(int /*parameterID*/) {
        return std::nullopt;
    }
    virtual std::optional<std::string> ParameterLabel(int /*parameterID*/) { return std::nullopt; }
    virtual std::optional<std::string> GlobalVariableText(int /*variableID*/) {
        return std::nullopt;
    }
    virtual std::optional<std::string> LocalVariableText(int /*variableID*/) {
        return std::nullopt;
    }
    virtual std::optional<std::string> ComponentVariableText(int /*constantID*/,
                                                             int /*variableID*/) {
        return std::nullopt;
    }

    // Keys of game-defined "[key:value]" tokens, answered by TextEventToken.
    virtual std::vector<std::string> TextEventTokenKeys() { return {}; }
    virtual std::string TextEventToken(const std::string& /*key*/, const std::string& /*value*/) {
        return {};
    }

    // Applied last, to the text that is not a spliced-in value.
    virtual std::string ConvertCustomTokens(const std::string& text) { return text; }
};

class TokenReplacer {
public:
    // Speech lines that hold tokens of speech lines nest at most this deep; deeper tokens
    // (a line that names itself, say) are left as they are.
    static constexpr int kMaxPasses = 8;

    // Game-defined tokens first, then the framework's tokens ("[line:ID]", "[param:ID]",
    // "[paramval:ID]", "[paramlabel:ID]", "[var:ID]", "[Var:ID]", "[localvar:ID]",
    // "[compvar:C:V]"), then custom tokens. Every occurrence that resolves is replaced; the
    // others stay as written.
    static std::string Replace(const std::string& text, TokenSource& source);
};

}  // namespace QV
