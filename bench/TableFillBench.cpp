// The linear and the degressive fill of a full grid: a 10-year plan from 15/03/19 (eleven rows,
// the last one shortened), submitted through the real form, then the fill run again on the open
// table screen with the component's working fields back at their defaults, as a newly opened
// screen has them. BM_IdleFrame is the same frame with no fill due, and BM_Open* the whole
// opening of the screen (its objects built, then the fill) as the user waits for it.
#include <benchmark/benchmark.h>

#include "BenchApp.h"
#include "tables/RemplirLeTableau.h"

namespace {

using amort::RemplirLeTableau;
using amort::bench::BenchApp;

const char* TableScreen(bool linear) {
    return linear ? "ResultatTabConstant" : "ResultatTabDegressif";
}

// The form filled for a 10-year plan and submitted; false when the table did not open.
bool OpenTenYearPlan(BenchApp& app, bool linear) {
    app.Open("Formulaire");
    app.Type("inputTextna", "10");
    app.Type("inputTextdaj", "15");
    app.Type("inputTextdam", "3");
    app.Type("inputTextdaa", "19");
    app.Type("inputTextvo", "700");
    app.Press(linear ? "PageLoad.Verification" : "PageLoad.Verification2");
    return app.world().ActiveName() == TableScreen(linear);
}

void ResetToNewScreen(RemplirLeTableau& table) {
    table.nombreDeMois = 0;
    table.premiereDate = true;
    table.premiereUpdate = true;
    table.nombreDeMoisPremiere = 12;
    table.anneeTaux = 0;
    table.multiplicateur = 0.0f;
}

// Complete: the linear plan closes on row 11 with its mark, the degressive one has ten rows.
bool Filled(BenchApp& app, bool linear) {
    return linear ? app.Label("vna11").ends_with("=0") : !app.Label("vna10").empty();
}

void Fill(benchmark::State& state, bool linear, bool fill) {
    BenchApp app;
    if (!OpenTenYearPlan(app, linear)) {
        state.SkipWithError("the table screen did not open");
        return;
    }
    auto& table = app.world().Single<RemplirLeTableau>();
    for (auto _ : state) {
        if (fill) ResetToNewScreen(table);
        app.world().RunFrame();
    }
    if (!Filled(app, linear)) state.SkipWithError("the grid is not filled");
}

void Open(benchmark::State& state, bool linear) {
    BenchApp app;
    if (!OpenTenYearPlan(app, linear)) {
        state.SkipWithError("the table screen did not open");
        return;
    }
    for (auto _ : state) {
        app.world().LoadScreen(TableScreen(linear));
        app.world().RunFrame();
    }
    if (!Filled(app, linear)) state.SkipWithError("the grid is not filled");
}

void BM_LinearFill(benchmark::State& state) {
    Fill(state, true, true);
}
void BM_DegressiveFill(benchmark::State& state) {
    Fill(state, false, true);
}
void BM_IdleFrame_LinearTable(benchmark::State& state) {
    Fill(state, true, false);
}
void BM_OpenLinearTable(benchmark::State& state) {
    Open(state, true);
}
void BM_OpenDegressiveTable(benchmark::State& state) {
    Open(state, false);
}

BENCHMARK(BM_LinearFill);
BENCHMARK(BM_DegressiveFill);
BENCHMARK(BM_IdleFrame_LinearTable);
BENCHMARK(BM_OpenLinearTable);
BENCHMARK(BM_OpenDegressiveTable);

}  // namespace
