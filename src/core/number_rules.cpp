/*
 * Turns doubles and text into checked numbers. The integer conversions all pass through
 * round_half_even first and test their range on the rounded result. Text is read either strictly,
 * where parse_number must consume all of it, or leniently, where leading_number copies the usable
 * characters into a clean string before converting. Failures are thrown, returned as nullopt, or
 * in the lenient reader turned into 0.
 */
#include "core/number_rules.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace vellumar {

std::int64_t round_half_even(double value) {
    // The bounds sit just inside the 64-bit range, so the cast below is always defined.
    if (std::isnan(value) || value >= 9.2e18 || value <= -9.2e18) {
        throw OverflowError("Overflow");
    }
    double floor_value = std::floor(value);
    double diff = value - floor_value;
    auto result = static_cast<std::int64_t>(floor_value);
    // An exact half goes up only from an odd floor: 2.5 has floor 2 and stays 2, while -2.5 has
    // floor -3 and becomes -2. The remainder of a negative odd number is -1, hence the test
    // against 0 rather than 1.
    if (diff > 0.5 || (diff == 0.5 && (result % 2 != 0))) {
        ++result;
    }
    return result;
}

std::int16_t checked_int16(std::int64_t value) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        throw OverflowError("Overflow");
    }
    return static_cast<std::int16_t>(value);
}

// The range applies after rounding: -32768.5 becomes -32768 and fits, but 32767.5 becomes 32768
// and throws.
std::int16_t to_int16(double value) { return checked_int16(round_half_even(value)); }

std::int32_t to_int32(double value) {
    std::int64_t rounded = round_half_even(value);
    if (rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max()) {
        throw OverflowError("Overflow");
    }
    return static_cast<std::int32_t>(rounded);
}

std::optional<double> real_divide(double dividend, double divisor) {
    if (divisor == 0) return std::nullopt;
    double quotient = dividend / divisor;
    if (!std::isfinite(quotient)) return std::nullopt;
    return quotient;
}

// Rounding comes first, so 7.5 by 2.5 is 8 / 2 = 4, and a divisor of 0.5 rounds to 0 and throws.
std::int64_t int_div(double dividend, double divisor) {
    std::int64_t a = round_half_even(dividend);
    std::int64_t b = round_half_even(divisor);
    if (b == 0) {
        throw DivisionByZero("Division by zero");
    }
    return a / b;  // C++ integer division truncates toward zero
}

std::optional<double> parse_number(std::string_view text) {
    auto is_space = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    // from_chars does not accept a leading plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    // from_chars accepts "inf" and "nan"; a number here starts with a digit, a point or '-'.
    char first = text.front() == '-' && text.size() > 1 ? text[1] : text.front();
    if (!(std::isdigit(static_cast<unsigned char>(first)) || first == '.')) return std::nullopt;
    double value = 0;
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Stopping short of the end means trailing characters, so "12x" is refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Blanks may split a number: "1 2.5 e 3x" is gathered as "12.5e3" and gives 12500.
double leading_number(std::string_view text) {
    std::string number;
    std::size_t i = 0;
    auto skip_blanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
    };
    auto is_digit = [&] {
        return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
    };
    // Also skips the blanks after the last digit, so the caller can test the next character
    // directly.
    auto take_digits = [&] {
        bool any = false;
        for (skip_blanks(); is_digit(); skip_blanks()) {
            number += text[i++];
            any = true;
        }
        return any;
    };
    skip_blanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') number += '-';
        ++i;
    }
    bool digits = take_digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        number += '.';
        // take_digits stands first because || would otherwise skip the call, and the fraction,
        // whenever digits came before the point.
        digits = take_digits() || digits;
    }
    if (!digits) return 0;
    skip_blanks();
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::string mantissa = number;
        ++i;
        number += 'e';
        skip_blanks();
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
        if (!take_digits()) number = mantissa;  // "5e" is 5
    }
    double value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::general);
    // Beyond the range of a double, either way: too large turns by nothing, too small is 0.
    if (error != std::errc() || !std::isfinite(value)) return 0;
    return value;
}

double text_to_double(std::string_view text) {
    auto value = parse_number(text);
    if (!value) throw TypeMismatch("Type mismatch");
    return *value;
}

}  // namespace vellumar
