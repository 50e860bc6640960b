// Float text and parse against the standard library's own exact conversions, where it has them
// (std::to_chars and std::from_chars for floats; libc++ 13, used by the WebAssembly build, lacks
// them, and there tools/run-wasm-tests compares the two builds instead). Number text goes through
// the C library so that every build takes the same path; these tests pin that path to the exact
// answers.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/NumberText.h"
#include "support/FloatBits.h"

namespace amort {
namespace {

using amort::testing::BitsOf;
using amort::testing::FromBits;

#if defined(__cpp_lib_to_chars)

// Powers of two and ten and their neighbours (where rounding intervals are lopsided and
// digits carry), then random bit patterns.
std::vector<float> Sample() {
    std::vector<float> sample;
    for (int e = -149; e <= 127; ++e) {
        float value = std::ldexp(1.0f, e);
        for (int step = 0; step < 3; ++step) value = std::nextafter(value, 0.0f);
        for (int step = 0; step < 7; ++step, value = std::nextafter(value, INFINITY)) {
            sample.push_back(value);
        }
    }
    for (int k = -45; k <= 38; ++k) {
        float value = std::strtof(("1e" + std::to_string(k)).c_str(), nullptr);
        for (int step = 0; step < 3; ++step) value = std::nextafter(value, 0.0f);
        for (int step = 0; step < 7; ++step, value = std::nextafter(value, INFINITY)) {
            sample.push_back(value);
        }
    }
    std::mt19937 random(0x7e57);
    for (int i = 0; i < 200000; ++i)
        sample.push_back(FromBits(static_cast<std::uint32_t>(random())));
    return sample;
}

double ReferenceShortest(float value) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double result = 0.0;
    std::from_chars(text, end, result);
    return result;
}

TEST(NumberTextReference, ShortestDecimalIsTheShortestThatReadsBack) {
    int failures = 0;
    for (const float value : Sample()) {
        if (!std::isfinite(value)) continue;
        const double expected = ReferenceShortest(value);
        const double actual = ShortestDecimal(value);
        if (std::memcmp(&expected, &actual, sizeof expected) != 0 && ++failures <= 10) {
            ADD_FAILURE() << std::hexfloat << value << ": " << actual << ", expected " << expected;
        }
    }
    EXPECT_EQ(failures, 0);
}

// The digits of the exact value, from the standard library's exact expansion, rounded half away
// from zero to 7 digits: the digits FloatText must show.
std::string ReferenceDigits(float value) {
    char exact[160];
    const auto end =
        std::to_chars(exact, exact + sizeof exact, std::fabs(static_cast<double>(value)),
                      std::chars_format::scientific, 120)
            .ptr;
    std::string digits(1, exact[0]);
    digits.append(exact + 2, exact + 8);
    int exponent = 0;
    // exact: d '.' 120 digits 'e' sign digits; from_chars takes a '-' but no '+'.
    std::from_chars(exact + 123 + (exact[123] == '+' ? 1 : 0), end, exponent);
    if (exact[8] >= '5') {
        int i = 6;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';
            ++exponent;
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return digits + "e" + std::to_string(exponent);
}

// FloatText's digits and exponent, read back from the text it wrote.
std::string ShownDigits(float value) {
    const std::string text = FloatText(value, NumberFormat::WithSeparator('.'));
    std::string digits;
    int exponent = 0;
    int pointAt = -1;
    int firstAt = -1;
    std::size_t i = text[0] == '-' ? 1 : 0;
    int position = 0;
    for (; i < text.size() && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            pointAt = position;
            continue;
        }
        if (firstAt < 0 && text[i] != '0') firstAt = position;
        if (firstAt >= 0) digits.push_back(text[i]);
        ++position;
    }
    if (pointAt < 0) pointAt = position;
    exponent = pointAt - firstAt - 1;
    if (i < text.size()) exponent += std::stoi(text.substr(i + 1));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return digits + "e" + std::to_string(exponent);
}

TEST(NumberTextReference, FloatTextShowsTheExactValueRoundedToSevenDigits) {
    int failures = 0;
    for (const float value : Sample()) {
        if (!std::isfinite(value) || value == 0.0f) continue;
        const std::string expected = ReferenceDigits(value);
        const std::string actual = ShownDigits(value);
        if (actual != expected && ++failures <= 10) {
            ADD_FAILURE() << std::hexfloat << value << ": " << actual << ", expected " << expected;
        }
    }
    EXPECT_EQ(failures, 0);
}

// Texts at and around the exact midpoints between neighbouring floats, and long digit runs: the
// nearest float must come out as the standard library's correctly rounded parse gives it.
TEST(NumberTextReference, FloatParseGivesTheNearestFloat) {
    std::mt19937 random(0x9a55e);
    std::vector<std::string> texts;
    for (const float value : Sample()) {
        if (!std::isfinite(value)) continue;
        const float low = std::fabs(value);
        const double middle =
            (static_cast<double>(low) + static_cast<double>(std::nextafter(low, INFINITY))) / 2.0;
        char text[200];
        for (int digits : {9, 17, 40, 70, 110}) {
            std::snprintf(text, sizeof text, "%.*e", digits, middle);
            texts.emplace_back(text);
        }
        std::string run;
        for (unsigned i = 0; i < 1 + random() % 60; ++i)
            run.push_back(static_cast<char>('0' + random() % 10));
        run.insert(random() % (run.size() + 1), ".");
        texts.push_back(run + "e" + std::to_string(static_cast<int>(random() % 100) - 60));
    }
    int failures = 0;
    for (const std::string& text : texts) {
        float expected = 0.0f;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), expected);
        if (result.ec == std::errc::result_out_of_range) {
            // The standard reader reports the ends; the nearest float there is zero or infinity.
            expected = std::strtof(text.c_str(), nullptr);
        }
        const std::optional<float> actual = TryFloatParse(text, NumberFormat::WithSeparator('.'));
        if ((!actual || std::memcmp(&*actual, &expected, sizeof expected) != 0) &&
            ++failures <= 10) {
            ADD_FAILURE() << text << ": " << std::hexfloat << actual.value_or(NAN) << ", expected "
                          << expected;
        }
    }
    EXPECT_EQ(failures, 0);
}

#else

TEST(NumberTextReference, NeedsTheStandardFloatConversions) {
    GTEST_SKIP() << "no std::to_chars for floats here; tools/run-wasm-tests compares the builds";
}

#endif

}  // namespace
}  // namespace amort
