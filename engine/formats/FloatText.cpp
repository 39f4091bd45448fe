/*
 * Turns floats and doubles into text and back without consulting a locale. Formatting goes from
 * FormatRoundTrip to Digits, which produces the significant digits and exponent; ReadsBack uses
 * the same digits to decide whether the short precision is enough. Parsing is one pass in Parse:
 * trim, match the special words, take the sign, then std::from_chars. DecimalMagnitude is
 * consulted when that call reports a value out of range, to tell underflow from overflow.
 */
#include "engine/formats/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

// Significant digits and decimal exponent of a positive value at the given precision,
// rounded half away from zero on the decimal expansion, as the reference runtime rounds
// (24481.90625 at 9 digits is 24481.9063, not the round-half-even 24481.9062).
template <class T>
void Digits(T value, int precision, std::string& digits, int& exponent) {
    // The value must be finite and positive. 40 digits are asked for, far more than the 17 that
    // callers need, so the digit just after the cut exists to round on; a float widens to double
    // exactly, so its expansion does not change.
    char buf[128];
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::scientific, 39);
    std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    const std::size_t e = s.find('e');
    std::string all;
    for (std::size_t i = 0; i < e; ++i) {
        if (s[i] >= '0' && s[i] <= '9') all += s[i];
    }
    exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
    digits = all.substr(0, static_cast<std::size_t>(precision));
    // Looking at this one digit is enough for rounding half away from zero: 5 or more goes up,
    // whatever follows.
    if (all[static_cast<std::size_t>(precision)] >= '5') {
        // The carry runs left over nines. If all of them were nines, 9999999|6 at 7 digits becomes
        // 0000000, then 1000000 with the exponent one higher, so the length stays at the
        // precision.
        int i = precision - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// The digits are read as an integer with a shifted exponent: 1.5 gives "15" and exponent 0, hence
// "15e-1". Reading into T matters, since a float must be compared after float rounding. Rounding
// up near the largest value can overflow on reading, which counts as not reading back.
template <class T>
bool ReadsBack(T value, int precision) {
    std::string digits;
    int exponent = 0;
    Digits(value, precision, digits, exponent);
    const std::string text = digits + "e" + std::to_string(exponent - static_cast<int>(digits.size()) + 1);
    T back{};
    auto p = std::from_chars(text.data(), text.data() + text.size(), back);
    return p.ec == std::errc() && back == value;
}

// The general ("G") layout at a precision: positional unless the exponent is at least the
// precision or below -4.
template <class T>
std::string FormatRoundTrip(T value, int shortPrecision, int longPrecision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";  // the reference writes negative zero as "0" too
    // The long precision needs no check of its own: 9 digits identify a float and 17 a double.
    const int precision = ReadsBack(std::fabs(value), shortPrecision) ? shortPrecision : longPrecision;
    std::string digits;
    int exponent = 0;
    Digits(std::fabs(value), precision, digits, exponent);
    std::string out = value < 0 ? "-" : "";
    // The limit is the precision chosen above, so float 1234567 (exponent 6) stays positional
    // while 10000000 (exponent 7, precision 7) becomes "1E+07".
    if (exponent >= precision || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += exponent < 0 ? "E-" : "E+";
        const int a = std::abs(exponent);
        if (a < 10) out += '0';
        out += std::to_string(a);
    } else if (exponent < 0) {
        out += "0.";
        // For 0.00123 the exponent is -3, which puts two zeros before "123".
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        // Digits dropped trailing zeros, so they are put back here: 1200 arrives as "12" with
        // exponent 3 and gets two. 12.5 arrives as "125" with exponent 1 and is split after two
        // digits.
        const auto intDigits = static_cast<std::size_t>(exponent + 1);
        if (digits.size() <= intDigits) {
            out += digits;
            out.append(intDigits - digits.size(), '0');
        } else {
            out.append(digits, 0, intDigits);
            out += '.';
            out.append(digits, intDigits);
        }
    }
    return out;
}

// Roughly the power of ten of a decimal text's first significant digit (plus one).
long DecimalMagnitude(std::string_view s) {
    std::size_t i = 0;
    long intDigits = 0;
    long fracZeros = 0;
    bool seenNonZero = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        if (s[i] != '0') seenNonZero = true;
        if (seenNonZero) ++intDigits;
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        // Zeros after the point count only while no nonzero digit came before it.
        while (!seenNonZero && i < s.size() && s[i] == '0') {
            ++fracZeros;
            ++i;
        }
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    }
    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool neg = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
        while (i < s.size() && s[i] >= '0' && s[i] <= '9' && exponent < 100000) exponent = exponent * 10 + (s[i++] - '0');
        if (neg) exponent = -exponent;
    }
    // "1e-400" gives 1 - 400 = -399 and "1e400" gives 401; the sign is what the caller uses.
    return (intDigits > 0 ? intDigits : -fracZeros) + exponent;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

template <class T>
DecodeResult<T> Parse(std::string_view text) {
    using Result = DecodeResult<T>;
    std::string_view s = text;
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    // Quotes the untrimmed text, cut to 64 bytes so that a huge input cannot flood the message.
    const std::string quoted = "number text \"" + std::string(text.substr(0, 64)) + "\": ";
    // The words are matched before the sign is taken off, so "-NaN" and "+NaN" fall through to the
    // digit check and fail.
    if (s == "NaN") return std::numeric_limits<T>::quiet_NaN();
    if (s == "Infinity" || s == "+Infinity") return std::numeric_limits<T>::infinity();
    if (s == "-Infinity") return -std::numeric_limits<T>::infinity();
    bool negative = false;
    // from_chars does not accept a leading "+", so the sign is handled here. A second sign, as in
    // "--5", then fails the check below.
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // from_chars would also take "inf", "nan" and hex forms; only plain decimals get there.
    if (s.empty() || !((s.front() >= '0' && s.front() <= '9') || s.front() == '.')) {
        return Result::Failure(quoted + "not a number");
    }
    T value{};
    auto r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Too small reads as zero, as the reference does; too large is an overflow.
        if (DecimalMagnitude(s) <= 0) {
            value = 0;
        } else {
            return Result::Failure(quoted + "out of range");
        }
    } else if (r.ec != std::errc()) {
        return Result::Failure(quoted + "not a number");
    }
    // from_chars stops at the first character it cannot use, so "2,5" ends at the comma and is
    // refused here. Text that underflowed to zero is checked as well.
    if (r.ptr != s.data() + s.size()) return Result::Failure(quoted + "unexpected characters");
    return negative ? -value : value;
}

}  // namespace

std::string FloatText::Format(float value) { return FormatRoundTrip(value, 7, 9); }
std::string FloatText::Format(double value) { return FormatRoundTrip(value, 15, 17); }

DecodeResult<float> FloatText::ParseFloat(std::string_view text) { return Parse<float>(text); }
DecodeResult<double> FloatText::ParseDouble(std::string_view text) { return Parse<double>(text); }

}  // namespace engine
