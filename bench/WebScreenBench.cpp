// What the page asks of the module on the accountant's plan screen, natively: the drawn tree of
// the screen as JSON (at every load of it: its hidden parts left out), and the changes of a
// 30-year plan computed (the first time with the plan's part of the screen built) and of its
// first comparison (with the comparison's part). The page's own share (the DOM) is measured in the
// browser: bench/web/.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "BenchApp.h"
#include "web/ScreenMirror.h"

namespace {

using amort::bench::BenchApp;

void TypeThirtyYears(BenchApp& app) {
    app.Type("valeurOrigine", "1 500 000");
    app.Type("miseEnService", "15/03/2019");
    app.Type("duree", "30");
}

void BM_PageTreeOfPlanScreen(benchmark::State& state) {
    BenchApp app;
    app.Open("PlanComptable");
    amort::web::ScreenMirror mirror(app.world());
    for (auto _ : state) benchmark::DoNotOptimize(mirror.Screen());
}
BENCHMARK(BM_PageTreeOfPlanScreen)->Unit(benchmark::kMicrosecond);

// The linear table of the page's press bench (a 5-year plan of 700 from 15/03/19).
void BM_PageTreeOfLinearTable(benchmark::State& state) {
    BenchApp app;
    app.Open("Formulaire");
    for (const auto& [field, text] : {std::pair{"inputTextna", "5"},
                                      {"inputTextdaj", "15"},
                                      {"inputTextdam", "3"},
                                      {"inputTextdaa", "19"},
                                      {"inputTextvo", "700"}}) {
        app.Type(field, text);
    }
    app.Press("PageLoad.Verification");
    app.world().RunFrame();
    amort::web::ScreenMirror mirror(app.world());
    for (auto _ : state) benchmark::DoNotOptimize(mirror.Screen());
}
BENCHMARK(BM_PageTreeOfLinearTable)->Unit(benchmark::kMicrosecond);

void BM_PageChangesOfThirtyYearPlan(benchmark::State& state) {
    BenchApp app;
    app.Open("PlanComptable");
    TypeThirtyYears(app);
    amort::web::ScreenMirror mirror(app.world());
    static_cast<void>(mirror.Screen());
    for (auto _ : state) {
        state.PauseTiming();
        app.Type("duree", "29");
        app.Press("PlanComptable.Calculer");
        static_cast<void>(mirror.Changes());
        app.Type("duree", "30");
        state.ResumeTiming();
        app.Press("PlanComptable.Calculer");
        benchmark::DoNotOptimize(mirror.Changes());
    }
}
BENCHMARK(BM_PageChangesOfThirtyYearPlan)->Unit(benchmark::kMicrosecond);

// The first press of `button` on a fresh plan screen (after `before`), its changes as JSON: the
// part of the screen it shows is built then.
template <class Before>
void FirstChanges(benchmark::State& state, const char* button, Before before) {
    // Each screen is made and let go while the timing is paused.
    std::unique_ptr<amort::web::ScreenMirror> mirror;
    std::unique_ptr<BenchApp> app;
    for (auto _ : state) {
        state.PauseTiming();
        mirror.reset();
        app = std::make_unique<BenchApp>();
        app->Open("PlanComptable");
        TypeThirtyYears(*app);
        mirror = std::make_unique<amort::web::ScreenMirror>(app->world());
        static_cast<void>(mirror->Screen());
        before(*app, *mirror);
        state.ResumeTiming();
        app->Press(button);
        benchmark::DoNotOptimize(mirror->Changes());
    }
}

void BM_PageChangesOfFirstPlan(benchmark::State& state) {
    FirstChanges(state, "PlanComptable.Calculer", [](BenchApp&, amort::web::ScreenMirror&) {});
}
BENCHMARK(BM_PageChangesOfFirstPlan)->Unit(benchmark::kMicrosecond);

void BM_PageChangesOfFirstComparison(benchmark::State& state) {
    FirstChanges(state, "ComparaisonDesPlans.Comparer",
                 [](BenchApp& app, amort::web::ScreenMirror& mirror) {
                     app.Press("PlanComptable.Calculer");
                     static_cast<void>(mirror.Changes());
                 });
}
BENCHMARK(BM_PageChangesOfFirstComparison)->Unit(benchmark::kMicrosecond);

}  // namespace
