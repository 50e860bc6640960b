// Float parse of arbitrary bytes in both locales. Whatever it accepts as digits must be the
// binary32 nearest to them, which the C library's correctly rounded strtof gives for the same
// digits written with '.'; a text that is plainly digits in the locale's grammar must be accepted.
#include <bit>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/NumberText.h"
#include "support/FuzzCheck.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// sign? digits* (sep digits*)? ([eE] sign? digits+)? with at least one mantissa digit.
bool IsPlainNumber(std::string_view text, char separator) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t mantissaDigits = 0;
    while (i < n && IsDigit(text[i])) ++i, ++mantissaDigits;
    if (i < n && text[i] == separator) {
        ++i;
        while (i < n && IsDigit(text[i])) ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t exponentStart = i;
        while (i < n && IsDigit(text[i])) ++i;
        if (i == exponentStart) return false;
    }
    return i == n;
}

bool SameFloat(float a, float b) {
    if (std::isnan(a) && std::isnan(b)) return true;
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

void CheckIn(std::string_view text, char separator) {
    const auto format = amort::NumberFormat::WithSeparator(separator);
    const auto parsed = amort::TryFloatParse(text, format);

    std::string_view core = text;
    while (!core.empty() && IsBlank(core.front())) core.remove_prefix(1);
    while (!core.empty() && IsBlank(core.back())) core.remove_suffix(1);
    if (!IsPlainNumber(core, separator)) {
        // Only the locale's symbols for the non-finite values are accepted besides digits.
        if (parsed)
            FUZZ_CHECK(!std::isfinite(*parsed), "accepted \"%s\"", std::string(text).c_str());
        return;
    }
    FUZZ_CHECK(parsed.has_value(), "rejected the number \"%s\"", std::string(text).c_str());

    std::string dotted(core);
    for (char& c : dotted) {
        if (c == separator) c = '.';
    }
    // Exponents of thousands of digits are legal; strtof reads them, only slowly.
    errno = 0;
    char* end = nullptr;
    const float expected = std::strtof(dotted.c_str(), &end);
    FUZZ_CHECK(end == dotted.c_str() + dotted.size(), "strtof stopped early on \"%s\"",
               dotted.c_str());
    FUZZ_CHECK(SameFloat(*parsed, expected), "\"%s\" read as %a, the nearest float is %a",
               std::string(text).c_str(), static_cast<double>(*parsed),
               static_cast<double>(expected));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_ALL, "C");  // strtof must read '.'
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckIn(text, '.');
    CheckIn(text, ',');
    return 0;
}
