// Integer parse against a reference reading of the grammar: optional blanks, an optional sign,
// decimal digits, optional blanks, the value within 32 bits. Also checks that integer text reads
// back, through both parses, as the value it was written from.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/NumberText.h"
#include "support/FuzzCheck.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The reference: what integer parse must give for `text`.
std::optional<std::int32_t> Reference(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    if (text.size() > 10) return std::nullopt;
    std::int64_t magnitude = 0;
    for (char c : text) magnitude = magnitude * 10 + (c - '0');
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = amort::TryIntegerParse(text);
    const auto expected = Reference(text);
    FUZZ_CHECK(parsed.has_value() == expected.has_value(), "accepted/rejected differs for \"%s\"",
               std::string(text).c_str());
    if (parsed) {
        FUZZ_CHECK(*parsed == *expected, "\"%s\" read as %d, expected %d",
                   std::string(text).c_str(), *parsed, *expected);
    }

    if (size >= 4) {
        std::int32_t value;
        std::memcpy(&value, data, sizeof value);
        const std::string written = amort::IntegerText(value);
        FUZZ_CHECK(written == std::to_string(value), "%d written as \"%s\"", value,
                   written.c_str());
        const auto back = amort::TryIntegerParse(written);
        FUZZ_CHECK(back && *back == value, "\"%s\" does not read back as %d", written.c_str(),
                   value);
        // Float parse accepts integer text too and gives the nearest float.
        for (char separator : {'.', ','}) {
            const auto number = amort::NumberFormat::WithSeparator(separator);
            const auto asFloat = amort::TryFloatParse(written, number);
            FUZZ_CHECK(asFloat && *asFloat == static_cast<float>(value),
                       "\"%s\" does not read as the nearest float", written.c_str());
        }
    }
    return 0;
}
