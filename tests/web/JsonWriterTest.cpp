// The page's JSON written straight into a string: the same bytes as the library's dump of the
// same values, for any text (bytes that are not UTF-8 included), any number and any nesting.
#include "web/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

namespace amort::web {
namespace {

using Json = nlohmann::ordered_json;

std::string LibraryDump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Written(std::string_view text) {
    JsonWriter json;
    json.String(text);
    return json.Take();
}

std::string Printable(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        shown += "\\x";
        shown += kHex[byte >> 4];
        shown += kHex[byte & 0xF];
    }
    return shown;
}

TEST(JsonWriter, TextsAreEscapedAsTheLibraryDumpsThem) {
    const std::vector<std::string> cases = {
        "",
        "Tableau linéaire",
        "700 × 0,2 × 10 ÷ 12 = 116,6667",
        "\"quoted\" and back\\slash",
        "line\nfeed\r\ntab\tbell\x07 backspace\b form\f",
        std::string("nul\0inside", 10),
        "\x1f\x7f",                       // the last control character; DEL goes as it is
        "\xE2\x82\xAC \xF0\x9F\x98\x80",  // three and four bytes
        "\xC3",                           // cut at the end
        "\xE2\x82",                       // cut at the end, two of three
        "\xC3(",                          // cut by an ASCII byte, which is kept
        "\x80\xBF",                       // continuation bytes alone
        "\xC0\x80\xC1\xBF",               // overlong two-byte forms
        "\xE0\x80\x80",                   // overlong three-byte form
        "\xED\xA0\x80",                   // a surrogate
        "\xF4\x90\x80\x80",               // above U+10FFFF
        "\xF5\xFF\xFE",                   // bytes that start nothing
        "\xE2\xE2\x82\xAC",               // a new start inside a sequence
        "\xF0\x9F\x98",                   // four bytes cut at the end
        "a\xF0\x9F\x98"
        "b",  // and cut in the middle
    };
    for (const std::string& text : cases) {
        EXPECT_EQ(Written(text), LibraryDump(Json(text))) << Printable(text);
    }
}

// Random bytes, mostly the bytes UTF-8 is made of, so that well-formed, cut and broken
// sequences all come up; AMORT_JSON_TEXTS sets how many.
TEST(JsonWriter, AnyBytesAreWrittenAsTheLibraryDumpsThem) {
    const char* setting = std::getenv("AMORT_JSON_TEXTS");
    const long count = setting != nullptr ? std::strtol(setting, nullptr, 10) : 4000;
    const unsigned char kinds[] = {0x00, 0x0A, 0x1F, 0x22, 0x41, 0x5C, 0x7F, 0x80, 0x9F, 0xA0,
                                   0xBF, 0xC0, 0xC2, 0xDF, 0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF5};
    constexpr int kAny = static_cast<int>(sizeof kinds);  // any byte at all
    std::mt19937 random(20270104);
    std::uniform_int_distribution<int> length(0, 12), kind(0, kAny), any(0, 255);
    for (long n = 0; n < count; ++n) {
        std::string text;
        for (int i = length(random); i > 0; --i) {
            const int k = kind(random);
            text += static_cast<char>(k == kAny ? any(random) : kinds[k]);
        }
        ASSERT_EQ(Written(text), LibraryDump(Json(text))) << Printable(text);
    }
}

TEST(JsonWriter, NumbersAreTheLibrarysShortestForms) {
    const double doubles[] = {0.0,
                              -0.0,
                              1.0,
                              -2.5,
                              0.1,
                              1.0 / 3.0,
                              static_cast<double>(116.6667f),
                              1e-4,
                              1e-5,
                              1e15,
                              1e16,
                              123456789012345678.0,
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
    for (const double value : doubles) {
        JsonWriter json;
        json.Double(value);
        EXPECT_EQ(json.Take(), LibraryDump(Json(value))) << value;
    }
    for (const std::int64_t value :
         {std::int64_t{0}, std::int64_t{-1}, std::int64_t{255},
          std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
        JsonWriter json;
        json.Int(value);
        EXPECT_EQ(json.Take(), LibraryDump(Json(value))) << value;
    }
    JsonWriter json;
    json.Unsigned(std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(json.Take(), LibraryDump(Json(std::numeric_limits<std::uint64_t>::max())));
}

TEST(JsonWriter, NestedValuesAreSeparatedAsTheLibrarySeparatesThem) {
    JsonWriter json;
    json.BeginObject();
    json.Key("list");
    json.BeginArray();
    json.Int(1);
    json.BeginObject();
    json.Key("none");
    json.Null();
    json.Key("empty");
    json.BeginArray();
    json.EndArray();
    json.EndObject();
    json.BeginObject();
    json.EndObject();
    json.String("last");
    json.EndArray();
    json.Bool("flag", false);
    json.Double("half", 0.5);
    json.String("name", "Période");
    json.EndObject();
    const Json expected = {
        {"list", {1, {{"none", nullptr}, {"empty", Json::array()}}, Json::object(), "last"}},
        {"flag", false},
        {"half", 0.5},
        {"name", "Période"}};
    EXPECT_EQ(json.Take(), LibraryDump(expected));
    // Taken, it starts again: the next value has no comma before it.
    json.Bool(true);
    EXPECT_EQ(json.Take(), "true");
    EXPECT_TRUE(json.Empty());
}

}  // namespace
}  // namespace amort::web
