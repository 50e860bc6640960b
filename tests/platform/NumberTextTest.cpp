#include "platform/NumberText.h"
#include "support/FloatBits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/Failures.h"

namespace amort {
namespace {

using amort::testing::BitsOf;
using amort::testing::FromBits;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMax = std::numeric_limits<float>::max();
constexpr float kMin = std::numeric_limits<float>::min();
constexpr float kDenormMin = std::numeric_limits<float>::denorm_min();

const NumberFormat kDot = NumberFormat::WithSeparator('.');
const NumberFormat kComma = NumberFormat::WithSeparator(',');
const float kLargestDenormal = FromBits(0x007fffff);

// Cases are written once with '.', the ',' format only changes the separator.
std::string WithSeparator(std::string text, char separator) {
    for (char& c : text) {
        if (c == '.') c = separator;
    }
    return text;
}

// Bitwise, so that 0 and -0 differ and a NaN equals itself.
bool SameFloat(float a, float b) {
    if (std::isnan(a) && std::isnan(b)) return true;
    return BitsOf(a) == BitsOf(b);
}

std::string Describe(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.9g (0x%08x)", static_cast<double>(value),
                  static_cast<unsigned>(BitsOf(value)));
    return buffer;
}

// ---------------------------------------------------------------------------------------------
// Float text

struct TextCase {
    float value;
    const char* text;  // with '.'
};

const TextCase kTextCases[] = {
    {0.2f, "0.2"},
    {1.0f / 3.0f, "0.3333333"},
    {12.0f, "12"},
    {1.0f, "1"},
    {-1.5f, "-1.5"},
    {0.1f, "0.1"},
    {123456.7f, "123456.7"},
    {1000000.0f, "1000000"},
    {350.0f / 3.0f, "116.6667"},
    // Exponent -5 is still written out.
    {0.0000305f, "0.0000305"},
    {std::ldexp(13.0f, -17), "0.00009918213"},
    {-std::ldexp(1.0f, -15), "-0.00003051758"},
    // Exponent form from 10^7 up and below 10^-5.
    {1e7f, "1E+07"},
    {6.198883e-6f, "6.198883E-06"},
    {9.999999e-6f, "9.999999E-06"},
    {1e-6f, "1E-06"},
    {5e7f / 3.0f, "1.666667E+07"},
    {16777216.0f, "1.677722E+07"},
    {99999992.0f, "9.999999E+07"},
    {1e8f, "1E+08"},
    {kMax, "3.402823E+38"},
    {-kMax, "-3.402823E+38"},
    // Trailing zeros go in exponent form as well: 7.346840E-40.
    {std::ldexp(1.0f, -130), "7.34684E-40"},
    // Denormals.
    {kDenormMin, "1.401298E-45"},
    {-kDenormMin, "-1.401298E-45"},
    {std::ldexp(1.0f, -140), "7.174648E-43"},
    {kLargestDenormal, "1.175494E-38"},
    {kMin, "1.175494E-38"},
    // Exact ties go away from zero; half-even would give ...812 and 8388606.
    {std::ldexp(1.0f, -11), "0.0004882813"},
    {-std::ldexp(1.0f, -11), "-0.0004882813"},
    {8388606.5f, "8388607"},
    {-8388606.5f, "-8388607"},
    {1234567.5f, "1234568"},
    {9999999.0f, "9999999"},
    // Each of these floats lies just under a power of ten (0.0099999998, 9.9999997e-6,
    // 99999997952): the carry adds a digit and may switch between the two forms.
    {0.01f, "0.01"},
    {0.0001f, "0.0001"},
    {1e-5f, "0.00001"},
    {99999997952.0f, "1E+11"},
    // Both zeros.
    {0.0f, "0"},
    {-0.0f, "0"},
};

TEST(FloatTextTest, WritesSevenSignificantDigitsInBothSeparators) {
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(Describe(c.value));
        EXPECT_EQ(FloatText(c.value, kDot), c.text);
        EXPECT_EQ(FloatText(c.value, kComma), WithSeparator(c.text, ','));
    }
}

TEST(FloatTextTest, NonFiniteValuesUseTheFormatSymbols) {
    NumberFormat custom = NumberFormat::WithSeparator(',');
    custom.positiveInfinity = "Infini";
    custom.negativeInfinity = "\xE2\x88\x92Infini";  // U+2212 minus
    custom.notANumber = "Non-nombre";

    struct Case {
        float value;
        const char* byDefault;
        const char* inCustom;
    };
    const Case cases[] = {
        {kInf, "\xE2\x88\x9E", "Infini"},
        {-kInf, "-\xE2\x88\x9E", "\xE2\x88\x92Infini"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN", "Non-nombre"},
        {-std::numeric_limits<float>::quiet_NaN(), "NaN", "Non-nombre"},
        {FromBits(0x7f800001), "NaN", "Non-nombre"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.value));
        EXPECT_EQ(FloatText(c.value, kDot), c.byDefault);
        EXPECT_EQ(FloatText(c.value, custom), c.inCustom);
    }
}

// ---------------------------------------------------------------------------------------------
// Integers

TEST(IntegerTextTest, WritesPlainDecimal) {
    struct Case {
        std::int32_t value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {-1, "-1"},
        {10, "10"},
        {-100, "-100"},
        {1000000, "1000000"},
        {std::numeric_limits<std::int32_t>::max(), "2147483647"},
        {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntegerText(c.value), c.text);
    }
}

TEST(IntegerParseTest, AcceptsSignedDigitsBetweenBlanks) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    const Case cases[] = {
        {"0", 0},
        {"-0", 0},
        {"+0", 0},
        {"5", 5},
        {"  +5 ", 5},
        {"007", 7},
        {"-12", -12},
        {"\t\n\v\f\r42\r\n", 42},
        {"2147483647", 2147483647},
        {"+2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"0000000000000000000000000000002147483647", 2147483647},
        {"-0000000000000000000000000000002147483648", std::numeric_limits<std::int32_t>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TryIntegerParse(c.text), c.value);
        EXPECT_EQ(IntegerParse(c.text), c.value);
    }
}

TEST(IntegerParseTest, RejectsEverythingElse) {
    const char* const cases[] = {
        "",
        "   ",
        "\t\n",
        "-",
        "+",
        "+-1",
        "--1",
        "- 1",
        "+ 5",
        "1 2",
        "1.0",
        "1,0",
        "1.",
        ".1",
        "12a",
        "a12",
        "0x10",
        "1e3",
        "1_000",
        "2147483648",
        "-2147483649",
        "4294967296",
        "9999999999999999999999999999999999999999",
        "-9999999999999999999999999999999999999999",
        "\u00A01",  // a no-break space is not a blank
        "1\xC2\xA0",
        "\xD9\xA3",  // an Arabic-Indic digit
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TryIntegerParse(text), std::nullopt);
        EXPECT_THROW(static_cast<void>(IntegerParse(text)), ParseFailure);
    }
}

TEST(IntegerParseTest, FailureEndsTheCall) {
    EXPECT_THROW(static_cast<void>(IntegerParse("x")), CallEnded);
    EXPECT_THROW(static_cast<void>(FloatParse("x", kDot)), CallEnded);
}

TEST(IntegerParseTest, ReadsBackWhatIntegerTextWrites) {
    std::vector<std::int32_t> values = {0, 1, -1, std::numeric_limits<std::int32_t>::max(),
                                        std::numeric_limits<std::int32_t>::min()};
    std::mt19937 random(20240611);
    for (int i = 0; i < 20000; ++i) values.push_back(static_cast<std::int32_t>(random()));
    for (const std::int32_t value : values) {
        const std::string text = IntegerText(value);
        ASSERT_EQ(IntegerParse(text), value) << text;
        // The float reader takes integer texts too, rounding them to nearest even like the cast.
        ASSERT_TRUE(SameFloat(FloatParse(text, kDot), static_cast<float>(value))) << text;
        ASSERT_TRUE(SameFloat(FloatParse(text, kComma), static_cast<float>(value))) << text;
    }
}

// ---------------------------------------------------------------------------------------------
// Float parse

struct ParseCase {
    std::string text;  // with '.'
    float value;
};

std::vector<ParseCase> AcceptedCases() {
    const float one = 1.0f;
    return {
        // Shapes.
        {"0", 0.0f},
        {"-0", -0.0f},
        {"+0", 0.0f},
        {"0.000", 0.0f},
        {"-.0", -0.0f},
        {"-0.0e-7", -0.0f},
        {"1", 1.0f},
        {"+1", 1.0f},
        {"-1", -1.0f},
        {"007", 7.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"-.25", -0.25f},
        {"+5.e1", 50.0f},
        {"  2.5  ", 2.5f},
        {"\t\n\v\f\r-2.5\r\n", -2.5f},
        {"1e3", 1000.0f},
        {"1E3", 1000.0f},
        {"1e+3", 1000.0f},
        {"1e-3", 0.001f},
        {"1.5E-3", 0.0015f},
        {"15e-4", 0.0015f},
        {"0.00015e1", 0.0015f},
        {"1e0000000000000000000000003", 1000.0f},
        // What FloatText writes.
        {"0.1", 0.1f},
        {"0.3333333", 0.3333333f},
        {"116.6667", 116.6667f},
        {"0.00009918213", 0.00009918213f},
        {"-0.00003051758", -0.00003051758f},
        {"1E+07", 1e7f},
        {"6.198883E-06", 6.198883e-6f},
        {"1.666667E+07", 1.666667e7f},
        {"1.401298E-45", kDenormMin},
        {"3.402823E+38", 3.402823e38f},
        // Ties between neighbouring floats go to the even one, anything past them to the nearer.
        {"16777216", 16777216.0f},
        {"16777217", 16777216.0f},
        {"16777218", 16777218.0f},
        {"16777219", 16777220.0f},
        {"16777216.9999999999", 16777216.0f},
        {"16777217.0000000001", 16777218.0f},
        {"1.000000059604644775390625", one},
        {"1.00000005960464477539062499", one},
        // Through double this becomes the tie above and then 1; once rounded it is 1 + 2^-23.
        {"1.0000000596046447753906251", one + std::ldexp(1.0f, -23)},
        // The top: halfway between the largest float and 2^128 already overflows.
        {"3.4028235e38", kMax},
        {"340282356779733661637539395458142568447", kMax},
        {"340282356779733661637539395458142568448", kInf},
        {"3.5e38", kInf},
        {"-3.5e38", -kInf},
        {"9.99e38", kInf},
        {"1e39", kInf},
        {"1e999999999999", kInf},
        {"-1e999999999999", -kInf},
        {"1e99999999999999999999999999999999999999", kInf},
        // The bottom: subnormals, the smallest one and half of it (a tie, so 0).
        {"1.4e-45", kDenormMin},
        {"7.006493e-46", kDenormMin},
        {"7.006492e-46", 0.0f},
        {"7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319"
         "094181060791015625e-46",
         0.0f},
        {"7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319"
         "094181060791015625000001e-46",
         kDenormMin},
        // 3 x 2^-150, halfway between 2^-149 and 2^-148: the even one is 2^-148.
        {"2.10194769648722560638559437493487419692039291281477365763560242583468662402879090222995"
         "7282543182373046875e-45",
         std::ldexp(1.0f, -148)},
        {"7.174648E-43", std::ldexp(1.0f, -140)},
        {"1.1754942e-38", kLargestDenormal},
        {"1.17549435e-38", kMin},
        {"1e-46", 0.0f},
        {"-1e-46", -0.0f},
        {"1e-50", 0.0f},
        {"-1e-50", -0.0f},
        {"1e-999999999999", 0.0f},
        {"-1e-999999999999", -0.0f},
        {"0e999999999999", 0.0f},
        {"-0e999999999999", -0.0f},
        // Very long digit runs.
        {"16777217." + std::string(5000, '0'), 16777216.0f},
        {"16777217." + std::string(5000, '0') + "1", 16777218.0f},
        {std::string(3000, '0') + "1", 1.0f},
        {"0." + std::string(5000, '0') + "15e5001", 1.5f},
        {"1" + std::string(4000, '0') + "e-4000", 1.0f},
        {std::string(4000, '9') + "e-4000", 1.0f},
        {"-0." + std::string(3000, '0'), -0.0f},
        {"1" + std::string(3000, '0'), kInf},
        {"0." + std::string(3000, '0') + "1", 0.0f},
        // Non-finite symbols.
        {"\xE2\x88\x9E", kInf},
        {"+\xE2\x88\x9E", kInf},
        {"-\xE2\x88\x9E", -kInf},
        {" \t\xE2\x88\x9E\n", kInf},
        {"NaN", std::numeric_limits<float>::quiet_NaN()},
        {"  NaN\t", std::numeric_limits<float>::quiet_NaN()},
    };
}

TEST(FloatParseTest, ReadsTheNearestFloatInBothSeparators) {
    for (const ParseCase& c : AcceptedCases()) {
        const std::string shown = c.text.substr(0, 60);
        for (const NumberFormat* format : {&kDot, &kComma}) {
            const std::string text = WithSeparator(c.text, format->decimalSeparator);
            SCOPED_TRACE(WithSeparator(shown, format->decimalSeparator));
            const std::optional<float> parsed = TryFloatParse(text, *format);
            ASSERT_TRUE(parsed.has_value());
            EXPECT_TRUE(SameFloat(*parsed, c.value))
                << Describe(*parsed) << " instead of " << Describe(c.value);
            EXPECT_TRUE(SameFloat(FloatParse(text, *format), c.value));
        }
    }
}

TEST(FloatParseTest, RejectsMalformedTextInBothSeparators) {
    const char* const cases[] = {
        "",
        " ",
        "\t\n",
        "-",
        "+",
        ".",
        "-.",
        "+.e5",
        "e5",
        "E5",
        "-e5",
        "1e",
        "1E",
        "1e+",
        "1e-",
        "1e+-3",
        "1e5e5",
        "1e5.5",
        "1e 5",
        "1 e5",
        "1.5.3",
        "1..5",
        "+-1",
        "--1",
        "- 1",
        "1 000",
        "1 000.5",
        "1_000",
        "1.5f",
        "0x10",
        "0x1p3",
        "inf",
        "-inf",
        "+inf",
        "infinity",
        "Infinity",
        "-Infinity",
        "nan",
        "NAN",
        "+NaN",
        "-NaN",
        "NaN1",
        "1NaN",
        "\xE2\x88\x9E\xE2\x88\x9E",
        "--\xE2\x88\x9E",
        "+-\xE2\x88\x9E",
        "-+\xE2\x88\x9E",
        "- \xE2\x88\x9E",
        "1\xE2\x88\x9E",
        "\u00A01",  // a no-break space is not a blank
        "1\xC2\xA0",
    };
    for (const char* dotText : cases) {
        for (const NumberFormat* format : {&kDot, &kComma}) {
            const std::string text = WithSeparator(dotText, format->decimalSeparator);
            SCOPED_TRACE(text);
            EXPECT_EQ(TryFloatParse(text, *format), std::nullopt);
            EXPECT_THROW(static_cast<void>(FloatParse(text, *format)), ParseFailure);
        }
    }
}

TEST(FloatParseTest, RejectsTheOtherSeparatorAndGrouping) {
    struct Case {
        const NumberFormat* format;
        const char* text;
    };
    const Case cases[] = {
        {&kDot, "1,5"},       {&kDot, ",5"},        {&kDot, "5,"},      {&kDot, "1,000.5"},
        {&kDot, "1.000,5"},   {&kComma, "1.5"},     {&kComma, ".5"},    {&kComma, "5."},
        {&kComma, "1.000,5"}, {&kComma, "1,000.5"}, {&kComma, "1.5e3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.format->decimalSeparator) + " " + c.text);
        EXPECT_EQ(TryFloatParse(c.text, *c.format), std::nullopt);
    }
}

TEST(FloatParseTest, ReadsTheSymbolsOfTheFormat) {
    NumberFormat custom = NumberFormat::WithSeparator(',');
    custom.positiveInfinity = "Infini";
    custom.negativeInfinity = "\xE2\x88\x92Infini";  // U+2212 minus
    custom.notANumber = "Non-nombre";

    struct Case {
        const char* text;
        std::optional<float> value;
    };
    const Case cases[] = {
        {"Infini", kInf},
        {"+Infini", kInf},
        {" \xE2\x88\x92Infini ", -kInf},
        // A plain minus before the positive symbol is read as the negative one.
        {"-Infini", -kInf},
        {"Non-nombre", std::numeric_limits<float>::quiet_NaN()},
        {"1,5", 1.5f},
        // The default symbols mean nothing in this format.
        {"\xE2\x88\x9E", std::nullopt},
        {"-\xE2\x88\x9E", std::nullopt},
        {"NaN", std::nullopt},
        {"+Non-nombre", std::nullopt},
        {"infini", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<float> parsed = TryFloatParse(c.text, custom);
        ASSERT_EQ(parsed.has_value(), c.value.has_value());
        if (parsed) {
            EXPECT_TRUE(SameFloat(*parsed, *c.value)) << Describe(*parsed);
        }
    }

    // Empty symbols must not turn blank texts into numbers.
    NumberFormat empty;
    empty.positiveInfinity.clear();
    empty.negativeInfinity.clear();
    empty.notANumber.clear();
    for (const char* text : {"", "  ", "+", "-"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TryFloatParse(text, empty), std::nullopt);
    }
}

// ---------------------------------------------------------------------------------------------
// Round trip: text -> float -> text

// The independent check of the rounding: glibc's printf rounds the exact value half to even. Off
// ties that is FloatText's rounding too; on a tie, printf of the next double up (past the tie,
// short of any other rounding boundary) gives the rounding away from zero.
std::string CheckRoundingAgainstPrintf(float x, const std::string& dotText) {
    double magnitude = std::fabs(static_cast<double>(x));
    // A tie has exactly eight significant digits, the last a 5: "d.dddddd5e..".
    char eightDigits[32];
    std::snprintf(eightDigits, sizeof eightDigits, "%.7e", magnitude);
    bool tie = eightDigits[8] == '5';
    if (tie) {
        char exact[160];
        std::snprintf(exact, sizeof exact, "%.120e", magnitude);
        for (const char* p = exact + 9; *p != 'e' && *p != '\0'; ++p) tie = tie && *p == '0';
    }
    if (tie) magnitude = std::nextafter(magnitude, 1e300);
    char expectedText[32];
    std::snprintf(expectedText, sizeof expectedText, "%.6e",
                  std::signbit(x) ? -magnitude : magnitude);
    const double shown = std::strtod(dotText.c_str(), nullptr);
    if (shown != std::strtod(expectedText, nullptr)) {
        return "rounded to " + dotText + " but printf gives " + expectedText +
               (tie ? " on a tie" : "");
    }
    const bool exponentForm = dotText.find('E') != std::string::npos;
    const double shownMagnitude = std::fabs(shown);
    if (exponentForm != (shownMagnitude >= 1e7 || (shownMagnitude < 1e-5 && shown != 0.0))) {
        return "wrong form " + dotText;
    }
    const std::size_t end = exponentForm ? dotText.find('E') : dotText.size();
    if (dotText.find('.') != std::string::npos &&
        (dotText[end - 1] == '0' || dotText[end - 1] == '.')) {
        return "trailing zero or separator in " + dotText;
    }
    return {};
}

// "1E+28", "-1E-38", "0.0001", "1000": a one and zeros only.
bool IsPowerOfTen(const std::string& dotText) {
    const std::size_t end = std::min(dotText.find('E'), dotText.size());
    int ones = 0;
    for (std::size_t i = 0; i < end; ++i) {
        const char c = dotText[i];
        if (c == '1') {
            ++ones;
        } else if (c != '0' && c != '.' && !(c == '-' && i == 0)) {
            return false;
        }
    }
    return ones == 1;
}

std::string CheckRoundTrip(float x) {
    const std::string dotText = FloatText(x, kDot);
    const std::string commaText = FloatText(x, kComma);
    if (commaText != WithSeparator(dotText, ',')) return dotText + " but " + commaText;

    if (!std::isfinite(x)) {
        // Every NaN reads back as a NaN, the infinities as themselves.
        const float expected = std::isnan(x) ? std::numeric_limits<float>::quiet_NaN() : x;
        if (!SameFloat(FloatParse(dotText, kDot), expected) ||
            !SameFloat(FloatParse(commaText, kComma), expected)) {
            return "non-finite " + dotText + " read back differently";
        }
        return {};
    }

    // glibc's strtof rounds correctly, and reads the '.' text in the C locale of the tests.
    const float nearest = std::strtof(dotText.c_str(), nullptr);
    const float fromDot = FloatParse(dotText, kDot);
    const float fromComma = FloatParse(commaText, kComma);
    if (!SameFloat(fromDot, nearest) || !SameFloat(fromComma, nearest)) {
        return dotText + " read as " + Describe(fromDot) + " / " + Describe(fromComma) +
               ", nearest is " + Describe(nearest);
    }
    // Showing x itself again would prove nothing.
    if (!SameFloat(nearest, x)) {
        const std::string again = FloatText(nearest, kDot);
        // The one way the text can change: the digits are a power of ten that no float equals and
        // the nearest float lies just under it, in the decade below where the seventh digit is
        // ten times finer (1E+28 reads as 9.99999944e27, shown 9.999999E+27). That text is then
        // stable: it reads back as the same float.
        const bool settlesBelowPowerOfTen =
            IsPowerOfTen(dotText) &&
            std::fabs(nearest) < std::fabs(std::strtod(dotText.c_str(), nullptr)) &&
            SameFloat(FloatParse(again, kDot), nearest);
        if (again != dotText && !settlesBelowPowerOfTen) {
            return dotText + " read back as " + Describe(nearest) + " shows as " + again;
        }
    }
    return CheckRoundingAgainstPrintf(x, dotText);
}

std::vector<float> RoundTripSample() {
    std::vector<float> sample;
    // Every power of two, normal and subnormal, and its neighbours.
    for (int e = -149; e <= 127; ++e) {
        const float power = std::ldexp(1.0f, e);
        for (const float p : {power, -power}) {
            sample.push_back(p);
            sample.push_back(std::nextafter(p, 0.0f));
            sample.push_back(std::nextafter(p, 2.0f * p));
        }
    }
    // A few floats on each side of every power of ten, where the carry and the change of form
    // happen.
    for (int k = -45; k <= 38; ++k) {
        const float power = std::strtof(("1e" + std::to_string(k)).c_str(), nullptr);
        float below = power;
        float above = power;
        for (int step = 0; step < 8; ++step) {
            sample.push_back(below);
            sample.push_back(above);
            sample.push_back(-above);
            below = std::nextafter(below, 0.0f);
            above = std::nextafter(above, kInf);
        }
    }
    // Random bit patterns, NaNs and infinities included; as many as keep a Debug run near a second.
    std::mt19937 random(0x5eed);
    for (int i = 0; i < 150000; ++i) {
        sample.push_back(FromBits(static_cast<std::uint32_t>(random())));
    }
    return sample;
}

TEST(FloatRoundTripTest, TextReadsBackAsTheNearestFloatAndShowsTheSame) {
    std::vector<std::string> failures;
    for (const float x : RoundTripSample()) {
        std::string failure = CheckRoundTrip(x);
        if (!failure.empty() && failures.size() < 10) {
            failures.push_back(Describe(x) + ": " + failure);
        }
    }
    std::string report;
    for (const std::string& f : failures) report += f + "\n";
    EXPECT_TRUE(failures.empty()) << report;
}

}  // namespace
}  // namespace amort
