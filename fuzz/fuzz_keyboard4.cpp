// The sale-result exercice with a net book value at an intermediate date (Keyboard4.Verification
// on Exercice3) with arbitrary field texts.
#include "support/ExerciseFuzz.h"

namespace {

using namespace amort::fuzz;

ExerciseTarget Keyboard4Target() {
    enum { mAquis, aAquis, mVNA, aVNA, mVendus, aVendus, dureeAnnee, mtVNA, mtVendus };
    ExerciseTarget target;
    target.screen = "Exercice3";
    target.button = "Keyboard4.Verification";
    target.fields = {"mAquis",  "aAquis",     "mVNA",  "aVNA",    "mVendus",
                     "aVendus", "dureeAnnee", "mtVNA", "mtVendus"};
    target.fixedMessages = {
        kIncomplete,
        amort::messages::kConnexion,
        "**La Date en Mois doit etre comprise entre 1 et 12.",
        kDureeComprse,
        "**La Valeur de vente et La VNA doivent etre superieur a 0.",
        "**La date VNA doit etre comprise entre la date d'aquisition et de cession.",
        // Refused rather than shown as an infinite original value.
        "**La date VNA doit etre anterieure a la fin de l'amortissement.",
    };
    target.computedMessages = [](const Texts& t) {
        std::vector<std::string> computed;
        const auto month = Parsed(t[mAquis]);
        const auto year = Parsed(t[aAquis]);
        const auto years = Parsed(t[dureeAnnee]);
        if (month && year && years) {
            const std::string prefix = "**Erreur date de vente: Date de vente Maximal est 31/";
            computed.push_back(prefix + std::to_string(*month - 1) + "/" +
                               std::to_string(*year + *years) + ".");
            computed.push_back(prefix + "12/" + std::to_string(*year + *years - 1) + ".");
        }
        return computed;
    };
    target.checkSolution = [](const std::string& s, const Texts& t, const amort::NumberFormat&) {
        FUZZ_CHECK(StartsWith(s, "1-Le taux = 1/nombreD'annee = 1/" + t[dureeAnnee] + ".\r\n"),
                   "solution starts \"%.80s\"", s.c_str());
        // Every text the solution reads passed integer parse in the check.
        FUZZ_CHECK(s.find("\r\n  Le resultat=" + t[mtVendus] + "-") != std::string::npos &&
                       !EndsWith(s, "\r\n"),
                   "solution without its result row: \"%s\"", s.c_str());
    };
    return target;
}

const ExerciseTarget kTarget = Keyboard4Target();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return RunExercise(kTarget, data, size);
}
