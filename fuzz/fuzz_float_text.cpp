// Float text of any binary32, in the '.' and the ',' format: the digits are the exact value
// rounded half away from zero to 7 significant digits (checked against a reference built from the
// C library's exact expansion), the two formats differ only in the separator, and float parse of
// the text gives the float nearest to the digits shown (strtof of the '.' text).
#include <bit>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/NumberText.h"
#include "support/FuzzCheck.h"

namespace {

// The text the '.' format must show for a finite value.
std::string Reference(float value) {
    if (value == 0.0f) return "0";
    // A binary32 has at most 112 significant decimal digits: 119 after the point is exact.
    char exact[200];
    std::snprintf(exact, sizeof exact, "%.119e", std::fabs(static_cast<double>(value)));
    std::string digits;
    digits.push_back(exact[0]);
    digits.append(exact + 2, 6);
    int exponent = std::atoi(std::strchr(exact, 'e') + 1);
    if (exact[8] >= '5') {  // exact digits: 5 or more is at least half a unit, ties go up
        int i = 6;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text = std::signbit(value) ? "-" : "";
    if (exponent >= 7 || exponent < -5) {
        text += digits[0];
        if (digits.size() > 1) text += "." + digits.substr(1);
        char tail[8];
        std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        text += tail;
    } else if (exponent >= 0) {
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            text += digits + std::string(whole - digits.size(), '0');
        } else {
            text += digits.substr(0, whole) + "." + digits.substr(whole);
        }
    } else {
        text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return text;
}

bool SameFloat(float a, float b) {
    if (std::isnan(a) && std::isnan(b)) return true;
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    std::uint32_t bits;
    std::memcpy(&bits, data, sizeof bits);
    const float value = std::bit_cast<float>(bits);
    const auto dotFormat = amort::NumberFormat::WithSeparator('.');
    const auto commaFormat = amort::NumberFormat::WithSeparator(',');
    const std::string dot = amort::FloatText(value, dotFormat);
    const std::string comma = amort::FloatText(value, commaFormat);

    std::string swapped = dot;
    for (char& c : swapped) {
        if (c == '.') c = ',';
    }
    FUZZ_CHECK(comma == swapped, "0x%08x: \"%s\" against \"%s\"", bits, comma.c_str(), dot.c_str());

    if (!std::isfinite(value)) {
        const std::string& symbol = std::isnan(value) ? dotFormat.notANumber
                                    : value > 0       ? dotFormat.positiveInfinity
                                                      : dotFormat.negativeInfinity;
        FUZZ_CHECK(dot == symbol, "0x%08x shown as \"%s\"", bits, dot.c_str());
    } else {
        const std::string expected = Reference(value);
        FUZZ_CHECK(dot == expected, "0x%08x shown as \"%s\", expected \"%s\"", bits, dot.c_str(),
                   expected.c_str());
    }

    // Float parse gives back the float nearest to the digits shown, in either format.
    const auto fromDot = amort::TryFloatParse(dot, dotFormat);
    const auto fromComma = amort::TryFloatParse(comma, commaFormat);
    FUZZ_CHECK(fromDot && fromComma, "0x%08x: \"%s\" does not read back", bits, dot.c_str());
    float nearest;
    if (std::isfinite(value)) {
        char* end = nullptr;
        nearest = std::strtof(dot.c_str(), &end);
        FUZZ_CHECK(*end == '\0', "strtof stopped early on \"%s\"", dot.c_str());
    } else {
        nearest = value;
    }
    FUZZ_CHECK(SameFloat(*fromDot, nearest) && SameFloat(*fromComma, nearest),
               "0x%08x: \"%s\" read back as %a, the nearest float is %a", bits, dot.c_str(),
               static_cast<double>(*fromDot), static_cast<double>(nearest));
    return 0;
}
