#pragma once
// The program's one home for number conversions: rounding halves to even, the 16-bit
// range with its overflow error, integer division after rounding, and reading numbers
// from text. Every rule that needs them calls these; none re-derives them.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vellumar {

// The errors of these rules, as one: where a rule says a step that meets one is skipped,
// its handler catches this and nothing else (not a failed allocation, say).
struct NumberError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Raised when a value leaves the range of the type it is converted to.
struct OverflowError : NumberError {
    using NumberError::NumberError;
};

// Raised by an integer division whose divisor rounds to zero.
struct DivisionByZero : NumberError {
    using NumberError::NumberError;
};

// Raised when a text that must hold a number does not.
struct TypeMismatch : NumberError {
    using NumberError::NumberError;
};

// 1.5 -> 2, 2.5 -> 2, -1.5 -> -2. Throws OverflowError past the 64-bit range or on NaN.
std::int64_t round_half_even(double value);

// Rounds half to even and checks the signed 16-bit range (-32768..32767).
std::int16_t to_int16(double value);

// Rounds half to even without a check, for values known to lie well inside +-2^51 such as
// colour channels in pixel loops: no branch, no exception. Adding 1.5 * 2^52 leaves no bits
// below the units, so the addition itself rounds, to nearest with ties to even.
inline double round_half_even_unchecked(double value) {
    constexpr double kShift = 6755399441055744.0;
    return (value + kShift) - kShift;
}

// Like to_int16, but a value outside the range (or NaN) gives nullopt instead of raising, for
// pixel loops where a failed conversion is an ordinary outcome. Inline, for those loops.
inline std::optional<std::int16_t> try_to_int16(double value) {
    // Anything that can round into the range lies strictly between these; NaN fails both.
    if (!(value > -32769.0 && value < 32768.0)) return std::nullopt;
    const double rounded = round_half_even_unchecked(value);
    if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

// Checks that an exact integer result lies in the signed 16-bit range.
std::int16_t checked_int16(std::int64_t value);

// Rounds half to even and checks the signed 32-bit range.
std::int32_t to_int32(double value);

// A real division; nullopt where it is an error: a zero divisor, or a quotient beyond the
// range of a double.
std::optional<double> real_divide(double dividend, double divisor);

// Both operands rounded half to even, then divided truncating toward zero.
std::int64_t int_div(double dividend, double divisor);

// Reads a whole text as a number: optional spaces around, an optional sign, digits with
// an optional decimal point, an optional exponent. Anything else gives nullopt.
std::optional<double> parse_number(std::string_view text);

// Like parse_number, but a text that is not a number raises TypeMismatch.
double text_to_double(std::string_view text);

// The number at the start of a text: blanks, tabs and line feeds are skipped wherever they
// stand, then an optional sign, digits with an optional decimal point, an optional exponent;
// reading stops at the first other character. A text that does not begin with a number
// gives 0, and so does a number too large for a double, so that whatever is typed can be
// used as it is.
double leading_number(std::string_view text);

}  // namespace vellumar
