// One worked solution of each exercise, on its real screen with the worked figures typed in: the
// solution operation alone, as the check runs it once the figures pass.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "BenchApp.h"
#include "exercises/Keyboard34.h"
#include "exercises/Keyboard4.h"
#include "exercises/KeyboardInput.h"

namespace {

using amort::bench::BenchApp;
using Fields = std::vector<std::pair<const char*, const char*>>;

// Solution is a template argument, so the call is fixed at compile time. It is called directly
// rather than through the screen's button, so the figures passed in must already be acceptable.
template <class Exercise, void (Exercise::*Solution)()>
void Solve(benchmark::State& state, const char* screen, const Fields& fields) {
    // The library may call a benchmark function several times while it settles the iteration
    // count. Each call gets its own world, and this setup stays outside the timed loop.
    BenchApp app;
    app.Open(screen);
    for (const auto& [name, text] : fields) app.Type(name, text);
    // Looked up once, after the screen is open, so the loop doesn't pay for it.
    Exercise& exercise = app.world().Single<Exercise>();
    for (auto _ : state) {
        (exercise.*Solution)();
        // Reading the label keeps the written text observable. Its lookup by name is part of the
        // measured time.
        benchmark::DoNotOptimize(app.Label("resultatExercice").data());
    }
    // Label gives an empty text for a missing label too, so a renamed label is reported here
    // instead of passing as a fast run.
    if (app.Label("resultatExercice").empty()) state.SkipWithError("no solution written");
}

// Field name, then the text typed into it. Both sale benchmarks use these figures, so the names
// must exist on Exercice1 and Exercice2 alike.
const Fields kSale = {{"dam", "4"},       {"daa", "15"},     {"dvm", "9"},       {"dva", "18"},
                      {"mtAquis", "120"}, {"mtVente", "50"}, {"dureeAnnee", "5"}};

void BM_Solution_SaleResult(benchmark::State& state) {
    Solve<amort::KeyboardInput, &amort::KeyboardInput::Resultat>(state, "Exercice1", kSale);
}
// Same component and figures as above; only the operation and the screen differ.
void BM_Solution_SaleResultTaxIncluded(benchmark::State& state) {
    Solve<amort::KeyboardInput, &amort::KeyboardInput::Resultat2>(state, "Exercice2", kSale);
}
void BM_Solution_IntermediateVna(benchmark::State& state) {
    // The braced list becomes a temporary Fields that lives until Solve returns.
    Solve<amort::Keyboard4, &amort::Keyboard4::Resultat>(state, "Exercice3",
                                                         {{"mAquis", "4"},
                                                          {"aAquis", "15"},
                                                          {"mVNA", "12"},
                                                          {"aVNA", "17"},
                                                          {"mVendus", "9"},
                                                          {"aVendus", "18"},
                                                          {"dureeAnnee", "5"},
                                                          {"mtVNA", "54"},
                                                          {"mtVendus", "50"}});
}
void BM_Solution_OriginalValue(benchmark::State& state) {
    Solve<amort::Keyboard34, &amort::Keyboard34::Resultat>(state, "Exercice4",
                                                           {{"dvnam", "7"},
                                                            {"dvnaa", "16"},
                                                            {"vnaImo", "65"},
                                                            {"mtAquis", "144"},
                                                            {"amoImobi", "48"},
                                                            {"dureeAnnee", "5"},
                                                            {"autreAmo", "10"}});
}

BENCHMARK(BM_Solution_SaleResult);
BENCHMARK(BM_Solution_SaleResultTaxIncluded);
BENCHMARK(BM_Solution_IntermediateVna);
BENCHMARK(BM_Solution_OriginalValue);

}  // namespace
