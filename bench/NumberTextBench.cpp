// Float text and float parse throughput over a fixed spread of binary32 values: every binade from
// the denormals to the largest, both signs, in the '.' format.
#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/NumberText.h"

namespace {

const amort::NumberFormat kDot = amort::NumberFormat::WithSeparator('.');

std::vector<float> Values() {
    // A fixed seed, and the standard defines this engine's sequence, so each run converts the same
    // values.
    std::mt19937 engine(7);
    std::vector<float> values;
    while (values.size() < 4096) {
        // Random bits rather than a random number: each exponent is equally likely, so tiny and
        // huge values are as common as ordinary ones.
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(engine()));
        // About one pattern in 256 is an infinity or a NaN. It is dropped and another drawn, so
        // the list still reaches 4096.
        if (std::isfinite(value)) values.push_back(value);
    }
    return values;
}

// Figures like the tables show: amounts and rates of a few digits.
std::vector<float> TableFigures() {
    std::mt19937 engine(11);
    std::vector<float> values;
    // Gives 0 to 99999.99: 1234567 becomes 12345.67. The integers stay below 2^24, so the
    // conversion to float is exact before the division.
    for (int i = 0; i < 4096; ++i)
        values.push_back(static_cast<float>(engine() % 10'000'000) / 100);
    return values;
}

void FloatText(benchmark::State& state, const std::vector<float>& values) {
    std::size_t i = 0;
    for (auto _ : state) {
        // Qualified because this helper has the same name.
        benchmark::DoNotOptimize(amort::FloatText(values[i], kDot));
        i = (i + 1) % values.size();
    }
    // One conversion per iteration, so the reported rate is conversions per second.
    state.SetItemsProcessed(state.iterations());
}

void FloatParse(benchmark::State& state, const std::vector<float>& values) {
    std::vector<std::string> texts;
    // Written before the loop so that only parsing is timed, and in the same format the parse is
    // given.
    for (float value : values) texts.push_back(amort::FloatText(value, kDot));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(amort::TryFloatParse(texts[i], kDot));
        i = (i + 1) % texts.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_FloatText_AnyFloat(benchmark::State& state) {
    FloatText(state, Values());
}
void BM_FloatText_TableFigures(benchmark::State& state) {
    FloatText(state, TableFigures());
}
void BM_FloatParse_AnyFloat(benchmark::State& state) {
    FloatParse(state, Values());
}
void BM_FloatParse_TableFigures(benchmark::State& state) {
    FloatParse(state, TableFigures());
}

BENCHMARK(BM_FloatText_AnyFloat);
BENCHMARK(BM_FloatText_TableFigures);
BENCHMARK(BM_FloatParse_AnyFloat);
BENCHMARK(BM_FloatParse_TableFigures);

}  // namespace
