// What a field takes as it is typed into, and the caption of a refused edit, by content type,
// maximum length and sign flag.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/InputRules.h"

namespace amort {
namespace {

InputElement Field(ContentType type, int maxLength = 9, bool signAllowed = true) {
    InputElement field;
    field.contentType = type;
    field.maxLength = maxLength;
    field.signAllowed = signAllowed;
    return field;
}

struct TypingCase {
    const char* what;
    InputElement field;
    char separator;
    const char* before;
    const char* proposed;
    const char* kept;     // the field's text after the edit
    const char* refusal;  // "" when taken
};

class Typing : public ::testing::TestWithParam<TypingCase> {};

TEST_P(Typing, TakesOrRefusesTheEditWithItsReason) {
    const TypingCase& c = GetParam();
    const TypedText typed = CheckTyping(c.field, c.before, c.proposed, c.separator);
    EXPECT_EQ(typed.accepted, std::string(c.refusal).empty());
    EXPECT_EQ(typed.text, c.kept);
    EXPECT_EQ(typed.refusal, c.refusal);
}

const InputElement kInteger = Field(ContentType::Integer);
const InputElement kYear = Field(ContentType::Integer, 9, false);
const InputElement kDecimal = Field(ContentType::Decimal);
const InputElement kFreeDecimal = Field(ContentType::Decimal, 0);

INSTANTIATE_TEST_SUITE_P(
    Fields, Typing,
    ::testing::Values(
        TypingCase{"digits", kInteger, '.', "70", "700", "700", ""},
        TypingCase{"sign first", kInteger, '.', "", "-", "-", ""},
        TypingCase{"nine digits and a sign", kInteger, '.', "-12345678", "-123456789", "-123456789",
                   ""},
        TypingCase{"point", kInteger, '.', "700", "700.", "700",
                   "Nombre entier : le point n'est pas accepté"},
        TypingCase{"comma", kInteger, ',', "700", "700,", "700",
                   "Nombre entier : la virgule n'est pas acceptée"},
        TypingCase{"letter", kInteger, '.', "1", "1a", "1", "Nombre entier : chiffres seulement"},
        TypingCase{"blank", kInteger, '.', "1", "1 ", "1", "Nombre entier : chiffres seulement"},
        TypingCase{"digit of another script", kInteger, '.', "", "\xD9\xA3", "",
                   "Nombre entier : chiffres seulement"},
        TypingCase{"tenth digit", kInteger, '.', "999999999", "9999999999", "999999999",
                   "9 chiffres au plus"},
        TypingCase{"sign after a digit", kInteger, '.', "5", "5-", "5",
                   "Le signe moins se tape en tête du nombre"},
        TypingCase{"plus sign", kInteger, '.', "", "+", "",
                   "Le signe moins se tape en tête du nombre"},
        TypingCase{"sign in a year", kYear, '.', "", "-", "",
                   "Nombre positif : le signe n'est pas accepté"},
        TypingCase{"year digits", kYear, '.', "1", "19", "19", ""},
        TypingCase{"paste", kInteger, '.', "", "700.5", "",
                   "Collage refusé. Nombre entier : le point n'est pas accepté"},
        TypingCase{"paste of eleven digits", kInteger, '.', "", "99999999999", "",
                   "Collage refusé. 9 chiffres au plus"},
        TypingCase{"paste taken", kInteger, '.', "", "700", "700", ""},
        TypingCase{"device separator", kDecimal, ',', "12", "12,", "12,", ""},
        TypingCase{"point in a comma locale", kDecimal, ',', "12", "12.", "12,", ""},
        TypingCase{"comma in a point locale", kDecimal, '.', "12", "12,", "12.", ""},
        TypingCase{"pasted decimal, other separator", kDecimal, ',', "", "-12.50", "-12,50", ""},
        TypingCase{"second separator", kDecimal, '.', "12.5", "12.5.", "12.5",
                   "Un seul séparateur décimal"},
        TypingCase{"exponent", kDecimal, '.', "1", "1e", "1",
                   "Nombre : chiffres et séparateur décimal seulement"},
        TypingCase{"digits past the limit", kDecimal, '.', "123456.789", "123456.7891",
                   "123456.789", "9 chiffres au plus"},
        TypingCase{"no limit", kFreeDecimal, '.', "1234567890", "12345678901", "12345678901", ""},
        TypingCase{"text up to its length", Field(ContentType::Text, 4), '.', "abc", "abcé", "abcé",
                   ""},
        TypingCase{"text past its length", Field(ContentType::Text, 4), '.', "abcd", "abcde",
                   "abcd", "4 caractères au plus"},
        TypingCase{"text without limit", Field(ContentType::Text, 0), '.', "", "700.5 x", "700.5 x",
                   ""},
        TypingCase{"emptied", kInteger, '.', "700", "", "", ""}),
    [](const ::testing::TestParamInfo<TypingCase>& info) {
        std::string name;
        for (const char* c = info.param.what; *c != '\0'; ++c) {
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

}  // namespace
}  // namespace amort
