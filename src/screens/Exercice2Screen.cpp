#include "exercises/KeyboardInput.h"
#include "screens/ExerciseLayout.h"
#include "screens/Screens.h"

namespace amort::screens {

// Result of a sale when the purchase amount includes tax: the original value excluding tax
// first, then the depreciation at 31/12 of the following year and at the sale date.
void DefineExercice2(ScreenBuilder& b) {
    using K = KeyboardInput;
    const ExerciseTexts texts{
        "Exercice 2 : cession d'un bien acheté TTC",
        {"Le 01/04/15, une entreprise achète une machine pour un montant de 144 toutes taxes "
         "comprises (TVA 20 % : le montant hors taxes s'obtient en divisant par 1,2). La machine "
         "est amortie linéairement sur 5 ans.",
         "En septembre 18, l'entreprise cède la machine pour un prix de vente de 50.",
         "1) Calculez la valeur d'origine hors taxes et le taux d'amortissement.\n"
         "2) Calculez le cumul des amortissements et la VNA au 31/12/16.\n"
         "3) Calculez la VNA à la date de cession, puis le résultat de cession."},
        "KeyboardInput.Verification2"};
    BuildExercise<K>(
        b, texts,
        {{"acquisition",
          "Acquisition",
          {{&K::dam, "dam", "Mois d'acquisition (1 à 12)"},
           {&K::daa, "daa", "Année d'acquisition (2 chiffres)", ContentType::Integer, kUnsigned},
           {&K::mtAquis, "mtAquis", "Montant d'acquisition (TTC)"},
           {&K::dureeAnnee, "dureeAnnee", "Durée d'amortissement (en années, 1 à 10)"}}},
         {"cession",
          "Cession",
          {{&K::dvm, "dvm", "Mois de cession (1 à 12)"},
           {&K::dva, "dva", "Année de cession (2 chiffres)", ContentType::Integer, kUnsigned},
           {&K::mtVente, "mtVente", "Prix de vente", ContentType::Decimal}}}});
}

}  // namespace amort::screens
