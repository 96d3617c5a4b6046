/*
 * Checks the number rules with tables of inputs and exact expected results: rounding with ties to
 * even, narrowing to 16 bits, real and integer division, and reading numbers from text. Failure
 * shows up in three ways: a thrown error, an empty optional, or 0 from leading_number. Where a
 * conversion has two forms, the same values go through both and must agree. The tests share no
 * state, so their order does not matter.
 */
#include "core/number_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace vellumar {
namespace {

TEST(NumberRules, RoundsHalvesToEven) {
    // 1.5 and 2.5 both give 2, so rounding ties upward or away from zero fails here; 2.4999 and
    // 2.5001 show that only an exact half is a tie.
    struct Case {
        double in;
        std::int64_t out;
    } cases[] = {{1.5, 2},   {2.5, 2},        {3.5, 4},    {-1.5, -2},  {-2.5, -2},
                 {0.5, 0},   {-0.5, 0},       {2.4999, 2}, {2.5001, 3}, {47.5, 48},
                 {48.5, 48}, {1924.32, 1924}, {-7.2, -7}};
    for (const Case& c : cases) EXPECT_EQ(round_half_even(c.in), c.out) << c.in;
}

TEST(NumberRules, SixteenBitRangeOverflows) {
    EXPECT_EQ(to_int16(32767.4), 32767);
    EXPECT_EQ(to_int16(-32768.5), -32768);  // half to even stays in range
    // The tie goes to the even 32768, one past the top, so the range is judged after rounding.
    EXPECT_THROW(to_int16(32767.5), OverflowError);
    EXPECT_THROW(to_int16(-32769), OverflowError);
    EXPECT_THROW(checked_int16(40000), OverflowError);
    EXPECT_THROW(round_half_even(std::nan("")), OverflowError);
}

// The pixel loops' conversion gives what the checked one gives, or nothing where that one
// raises.
TEST(NumberRules, FailedSixteenBitConversionsAreValuesNotErrors) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {0.0,      -0.0,        0.5,
                     1.5,      2.5,         -0.5,
                     -1.5,     -2.5,        0.49999999999999994,
                     47.5,     255.5,       32766.5,
                     32767.0,  32767.4,     32767.5,
                     32768.0,  -32767.5,    -32768.0,
                     -32768.5, -32768.6,    -32769.0,
                     1e9,      -1e9,        inf,
                     -inf,     std::nan("")}) {
        // Stays empty when to_int16 throws, so one comparison covers both the value and the
        // failure.
        std::optional<std::int16_t> checked;
        try {
            checked = to_int16(v);
        } catch (const OverflowError&) {
        }
        EXPECT_EQ(try_to_int16(v), checked) << v;
    }
}

TEST(NumberRules, FailedRealDivisionsAreValuesNotErrors) {
    EXPECT_EQ(real_divide(1, 4), 0.25);
    EXPECT_EQ(real_divide(-3, 2), -1.5);
    EXPECT_EQ(real_divide(0, 0), std::nullopt);
    EXPECT_EQ(real_divide(5, -0.0), std::nullopt);
    // The divisor is not zero, but the quotient, about 2.55e322, exceeds the largest double, about
    // 1.8e308; testing for a zero divisor is not enough.
    EXPECT_EQ(real_divide(255, 1e-320), std::nullopt);  // beyond the double range
}

TEST(NumberRules, IntegerDivisionRoundsOperandsFirstThenTruncates) {
    EXPECT_EQ(int_div(100, 48), 2);
    // Dividing first would give exactly 2; with 47.5 rounded to 48 the quotient is about 1.98, cut
    // to 1.
    EXPECT_EQ(int_div(95, 47.5), 1);  // 95 \ 48
    EXPECT_EQ(int_div(94.5, 48), 1);  // 94 \ 48
    EXPECT_EQ(int_div(-50, 48), -1);  // toward zero
    EXPECT_EQ(int_div(47, 48), 0);
    EXPECT_THROW(int_div(5, 0.4), DivisionByZero);  // 0.4 rounds to 0
}

TEST(NumberRules, ReadsNumbersFromText) {
    // The whole text must be a number, with blanks allowed only around it. An empty optional keeps
    // "no number" distinct from a real 0.
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {{"32", 32},   {" 47.5 ", 47.5}, {"+3", 3},   {"-2", -2},  {".5", 0.5},
                 {"1e2", 100}, {"", {}},         {"  ", {}},  {"abc", {}}, {"12abc", {}},
                 {"1 2", {}},  {"inf", {}},      {"nan", {}}, {"-", {}},   {"0x10", {}}};
    for (const Case& c : cases) EXPECT_EQ(parse_number(c.text), c.value) << '"' << c.text << '"';
    EXPECT_THROW(text_to_double("forty"), TypeMismatch);
    EXPECT_DOUBLE_EQ(text_to_double("48"), 48.0);
}

TEST(NumberRules, ReadsTheNumberAtTheStartOfAText) {
    // Unlike parse_number, blanks between digits are skipped, so "1 2" is 12, and reading stops at
    // the first character that cannot continue the number. An exponent without digits is dropped:
    // "3e+" is 3.
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"90", 90},   {"  -30", -30},   {"45abc", 45},  {"abc", 0},    {"", 0},
        {"1 2", 12},  {"- 1\t5", -15},  {"+7", 7},      {".5", 0.5},   {"-.25x", -0.25},
        {"5.", 5},    {"1.5.2", 1.5},   {"2e1", 20},    {"2E-1", 0.2}, {"3e", 3},
        {"3e+", 3},   {"3ex", 3},       {"--5", 0},     {"-", 0},      {".", 0},
        {"1e999", 0}, {"-1e999", 0},    {"1e-999", 0},  {"inf", 0},    {"nan", 0},
        {"0x10", 0},  {"1e308", 1e308}, {"12\n3", 123},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(leading_number(c.text), c.value) << '"' << c.text << '"';
    }
    EXPECT_EQ(leading_number(std::string(400, '9')), 0);  // overflows a double
}

TEST(NumberRules, UncheckedRoundingMatchesTheCheckedOne) {
    // 0.49999999999999994 catches rounding done by adding 0.5, since that sum becomes 1.0. 1e12 +
    // 0.5 is exact in a double, so it is a true tie.
    for (double v : {0.0, 0.5, 1.5, 2.5, 3.49999, 127.5, 128.5, 254.5, 255.5, 255.4999999, -0.5,
                     -1.5, -2.5, 1e-300, 0.49999999999999994, 1e12 + 0.5, -1e12 - 0.5}) {
        EXPECT_EQ(round_half_even_unchecked(v), double(round_half_even(v))) << v;
    }
}

// The handlers that skip a step on a number error catch NumberError alone, so each rule's
// error must be one.
TEST(NumberRules, EveryErrorOfTheRulesIsANumberError) {
    // EXPECT_THROW also accepts types derived from NumberError.
    EXPECT_THROW(to_int16(40000), NumberError);
    EXPECT_THROW(round_half_even(1e300), NumberError);
    EXPECT_THROW(int_div(7, 0.4), NumberError);
    EXPECT_THROW(text_to_double("48px"), NumberError);
}

}  // namespace
}  // namespace vellumar
