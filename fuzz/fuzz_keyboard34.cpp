// The original-value exercice (Keyboard34.Verification on Exercice4) with arbitrary field texts.
#include "support/ExerciseFuzz.h"

namespace {

using namespace amort::fuzz;

ExerciseTarget Keyboard34Target() {
    // Indexes into the texts, so the order must match target.fields below: dureeAnnee is 5, the
    // sixth name.
    enum { dvnam, dvnaa, vnaImo, mtAquis, amoImobi, dureeAnnee, autreAmo };
    ExerciseTarget target;
    target.screen = "Exercice4";
    target.button = "Keyboard34.Verification";
    target.fields = {"dvnam", "dvnaa", "vnaImo", "mtAquis", "amoImobi", "dureeAnnee", "autreAmo"};
    target.fixedMessages = {
        kIncomplete,
        amort::messages::kConnexion,
        "**Montant d'aquisition doit etre superieur au Montant d'amortissement",
        "**La Date en Mois doit etre comprise entre 1 et 12.",
        "**La Date d'aquisition du mobilier de bureau doit etre egal ou superieur a 01/01/10",
        kDureeComprse,
        "**Duree d'Amortissement doit etre comprise entre 1 et 10.",
        "**La Valeur d'achat et La VNA doivent etre superieur a 0.",
        "**La Date d'aquisition du materiel de bureau doit etre avant le 01/12/19.",
        // Refused rather than shown as an infinite or negative original value.
        "**La VNA du 31/12/19 doit etre nulle: le bien est totalement amorti.",
    };
    // No message for this exercise is built from the typed figures.
    target.computedMessages = [](const Texts&) { return std::vector<std::string>{}; };
    target.checkSolution = [](const std::string& s, const Texts& t, const amort::NumberFormat&) {
        // The duration is quoted as typed: "5" must give "1/5." in the first row.
        FUZZ_CHECK(StartsWith(s, "1-Le taux = 1/nombreD'annee = 1/" + t[dureeAnnee] + ".\r\n"),
                   "solution starts \"%.80s\"", s.c_str());
        // Checked before the search below, which counts on the closing line break.
        FUZZ_CHECK(EndsWith(s, "\r\n"), "solution cut inside a row: \"%s\"", s.c_str());
        // The check asks for the second period too, so a passed check reaches the last row.
        const auto last = s.rfind("\r\n", s.size() - 3);
        // The search starts at size - 3 to pass over the closing break. In "A\r\nB\r\n" it starts
        // at 3, finds the break at 1, and the last row is "B\r\n".
        FUZZ_CHECK(last != std::string::npos && StartsWith(s.substr(last + 2), "CumAmo="),
                   "solution without its CumAmo row: \"%s\"", s.c_str());
    };
    return target;
}

// Built once and shared by all inputs; its lambdas capture nothing, so they carry no state from
// one input to the next.
const ExerciseTarget kTarget = Keyboard34Target();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return RunExercise(kTarget, data, size);
}
