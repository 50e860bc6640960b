#pragma once

// KeyboardInput's two checks share their tests and messages; as far as these targets look the
// solutions differ in their first rows only: both end with the sale result.
#include "support/ExerciseFuzz.h"

namespace amort::fuzz {

inline ExerciseTarget KeyboardInputTarget(bool taxIncluded) {
    enum { dam, daa, dvm, dva, mtAquis, mtVente, dureeAnnee };
    ExerciseTarget target;
    target.screen = taxIncluded ? "Exercice2" : "Exercice1";
    target.button = taxIncluded ? "KeyboardInput.Verification2" : "KeyboardInput.Verification";
    target.fields = {"dam", "daa", "dvm", "dva", "mtAquis", "mtVente", "dureeAnnee"};
    target.fixedMessages = {
        kIncomplete,
        messages::kConnexion,
        "**Annee de vente doit etre superieur a l'annee d'achat",
        "**Date d'aquitision et de vente en Mois doit etre comprise entre 1 et 12.",
        kDureeComprse,
        "**Valeur d'achat doit etre superieur a 0.",
    };
    target.computedMessages = [](const Texts& t) {
        std::vector<std::string> computed;
        const auto month = Parsed(t[dam]);
        const auto year = Parsed(t[daa]);
        const auto years = Parsed(t[dureeAnnee]);
        if (month && year && years) {
            computed.push_back("Date de vente Maximal : Le 31/12/" +
                               std::to_string(*year + *years - 1));
            computed.push_back("Date de vente Maximal : Le 31/" + std::to_string(*month - 1) + "/" +
                               std::to_string(*year + *years));
        }
        return computed;
    };
    target.checkSolution = [taxIncluded](const std::string& s, const Texts& t,
                                         const NumberFormat& numbers) {
        const std::string first =
            taxIncluded ? "1-Le taux = 1/nombreD'annee = 1/" + t[dureeAnnee] + ".\r\n"
                        : "Du: 01/" + t[dam] + "/" + t[daa] + ", Au: 31/" + t[dvm] + "/" + t[dva];
        FUZZ_CHECK(StartsWith(s, first), "solution starts \"%.80s\"", s.c_str());
        // The check reads the sale price too, so a passed check always reaches the last row.
        FUZZ_CHECK(TryFloatParse(t[mtVente], numbers).has_value(),
                   "the check passed a sale price that float parse rejects: \"%s\"",
                   t[mtVente].c_str());
        FUZZ_CHECK(s.find("\r\nLe resultat=" + t[mtVente] + "-") != std::string::npos &&
                       !EndsWith(s, "\r\n"),
                   "solution without its result row: \"%s\"", s.c_str());
    };
    return target;
}

}  // namespace amort::fuzz
