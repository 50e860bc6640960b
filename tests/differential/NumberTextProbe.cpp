// Prints float text and parse over random values and texts, one result a line, so that two
// builds (native and WebAssembly, with different C and C++ libraries) can be compared byte for
// byte: tools/run-wasm-tests runs both and compares their output.
//
// usage: amort_number_probe COUNT [SEED]
// For each of COUNT random bit patterns: the float's text in both separators and its shortest
// decimal; for each of COUNT random texts: its parse in both separators. The draws come from
// mt19937's raw output (the same in every standard library), never from a distribution.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "platform/NumberText.h"
#include "support/FloatBits.h"

namespace {

using amort::testing::BitsOf;
using amort::testing::FromBits;

using amort::NumberFormat;

class Draw {
public:
    explicit Draw(std::uint32_t seed) : engine_(seed) {}
    std::uint32_t Bits() { return static_cast<std::uint32_t>(engine_()); }
    std::uint32_t Below(std::uint32_t bound) { return Bits() % bound; }
    bool Chance(std::uint32_t percent) { return Below(100) < percent; }
    char Digit() { return static_cast<char>('0' + Below(10)); }

private:
    std::mt19937 engine_;
};

std::string Digits(Draw& draw, std::uint32_t count) {
    std::string digits;
    for (std::uint32_t i = 0; i < count; ++i) digits.push_back(draw.Digit());
    return digits;
}

// The exact decimal halfway between a float and the next one up: the hardest texts to round.
std::string Midpoint(Draw& draw, char separator) {
    const float low = std::fabs(FromBits(draw.Bits() & 0x7f7fffffu));
    const float high = std::nextafter(low, INFINITY);
    const double middle = (static_cast<double>(low) + static_cast<double>(high)) / 2.0;
    char text[160];
    std::snprintf(text, sizeof text, "%.*e", 60 + static_cast<int>(draw.Below(50)), middle);
    std::string result = text;
    for (char& c : result) {
        if (c == '.') c = separator;
    }
    return result;
}

// A text for the parser: mostly numbers of every shape, some of them malformed.
std::string Text(Draw& draw) {
    const char separator = draw.Chance(50) ? '.' : ',';
    switch (draw.Below(8)) {
        case 0:
            return Midpoint(draw, separator);
        case 1:
            return amort::FloatText(FromBits(draw.Bits()), NumberFormat::WithSeparator(separator));
        case 2: {
            // A long run of digits around a separator.
            std::string text = Digits(draw, draw.Below(120));
            text.push_back(separator);
            return text + Digits(draw, draw.Below(120));
        }
        default:
            break;
    }
    std::string text;
    if (draw.Chance(10)) text.push_back(draw.Chance(50) ? ' ' : '\t');
    if (draw.Chance(30)) text.push_back(draw.Chance(70) ? '-' : '+');
    if (draw.Chance(5)) return text + "\xE2\x88\x9E";
    if (draw.Chance(20)) text += std::string(draw.Below(5), '0');
    text += Digits(draw, draw.Below(12));
    if (draw.Chance(50)) {
        text.push_back(draw.Chance(85) ? separator : (separator == '.' ? ',' : '.'));
        text += Digits(draw, draw.Below(12));
    }
    if (draw.Chance(35)) {
        text.push_back(draw.Chance(50) ? 'e' : 'E');
        if (draw.Chance(60)) text.push_back(draw.Chance(50) ? '-' : '+');
        text += Digits(draw, draw.Chance(5) ? 25 : 1 + draw.Below(3));
    }
    if (draw.Chance(5)) text.push_back(static_cast<char>(' ' + draw.Below(95)));
    if (draw.Chance(10)) text.push_back(' ');
    return text;
}

void PrintParse(const std::string& text, const NumberFormat& format) {
    const std::optional<float> value = amort::TryFloatParse(text, format);
    if (!value) {
        std::fputs(" -", stdout);
    } else if (std::isnan(*value)) {
        std::fputs(" nan", stdout);  // NaN payloads are not the parser's to choose
    } else {
        std::printf(" %08x", static_cast<unsigned>(BitsOf(*value)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: amort_number_probe COUNT [SEED]\n", stderr);
        return 2;
    }
    const long count = std::strtol(argv[1], nullptr, 10);
    const auto seed = static_cast<std::uint32_t>(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1);
    const NumberFormat dot = NumberFormat::WithSeparator('.');
    const NumberFormat comma = NumberFormat::WithSeparator(',');
    Draw draw(seed);
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    for (long i = 0; i < count; ++i) {
        const float value = FromBits(draw.Bits());
        std::printf("%08x %s %s %a\n", static_cast<unsigned>(BitsOf(value)),
                    amort::FloatText(value, dot).c_str(), amort::FloatText(value, comma).c_str(),
                    amort::ShortestDecimal(value));
        const std::string text = Text(draw);
        std::printf("[%s]", text.c_str());
        PrintParse(text, dot);
        PrintParse(text, comma);
        std::putchar('\n');
    }
    return 0;
}
