#include "exercises/KeyboardInput.h"
#include "screens/ExerciseLayout.h"
#include "screens/Screens.h"

namespace amort::screens {

// Result of a sale: months of use, accumulated depreciation and net book value at the sale date.
void DefineExercice1(ScreenBuilder& b) {
    using K = KeyboardInput;
    const ExerciseTexts texts{
        "Exercice 1 : résultat de cession",
        {"Le 01/04/15, une entreprise acquiert une machine pour une valeur d'origine de 120 (hors "
         "taxes). La machine est amortie linéairement sur 5 ans.",
         "En septembre 18, l'entreprise cède la machine pour un prix de vente de 50.",
         "1) Calculez le nombre de mois d'utilisation jusqu'à la fin du mois de cession.\n"
         "2) Calculez le cumul des amortissements et la VNA à la date de cession.\n"
         "3) Déterminez le résultat de cession (prix de vente - VNA)."},
        "KeyboardInput.Verification"};
    BuildExercise<K>(
        b, texts,
        {{"acquisition",
          "Acquisition",
          {{&K::dam, "dam", "Mois d'acquisition (1 à 12)"},
           {&K::daa, "daa", "Année d'acquisition (2 chiffres)", ContentType::Integer, kUnsigned},
           {&K::mtAquis, "mtAquis", "Valeur d'origine (HT)"},
           {&K::dureeAnnee, "dureeAnnee", "Durée d'amortissement (en années, 1 à 10)"}}},
         {"cession",
          "Cession",
          {{&K::dvm, "dvm", "Mois de cession (1 à 12)"},
           {&K::dva, "dva", "Année de cession (2 chiffres)", ContentType::Integer, kUnsigned},
           {&K::mtVente, "mtVente", "Prix de vente", ContentType::Decimal}}}});
}

}  // namespace amort::screens
