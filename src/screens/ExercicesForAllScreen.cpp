#include "screens/Common.h"
#include "screens/Screens.h"

namespace amort::screens {

namespace {

void Exercise(ScreenBuilder& b, ObjectId parent, const std::string& name, const std::string& title,
              const std::string& text) {
    b.Label(name + ".titre", parent, title, StyleRole::Heading);
    b.Label(name, parent, text);
}

}  // namespace

// The start of the exercise run: the exercises follow this screen in build order, so the button
// moves to the next screen.
void DefineExercicesForAll(ScreenBuilder& b) {
    const ScreenFrame frame = BeginScreen(b, "Exercices corrigés");
    b.Label("intro", frame.body,
            "Quatre exercices d'entraînement, dans l'ordre. Pour chacun, lisez l'énoncé, saisissez "
            "ses chiffres puis vérifiez : la correction détaillée s'affiche étape par étape.");
    Exercise(b, frame.body, "exercice1", "Exercice 1 : résultat de cession",
             "Compter les mois d'utilisation jusqu'à la cession, calculer le cumul des "
             "amortissements, la VNA et le résultat de cession (prix de vente − VNA).");
    Exercise(b, frame.body, "exercice2", "Exercice 2 : bien acheté TTC",
             "Le même raisonnement, en passant d'abord du montant TTC au montant HT (TTC ÷ 1,2).");
    Exercise(b, frame.body, "exercice3", "Exercice 3 : retrouver la VO",
             "Retrouver la valeur d'origine à partir d'une VNA connue à une date donnée, puis "
             "calculer le résultat de cession.");
    Exercise(b, frame.body, "exercice4", "Exercice 4 : retrouver la date et la VO",
             "Retrouver la date d'acquisition d'un bien à partir de son cumul d'amortissements, et "
             "la valeur d'origine d'un autre à partir de sa VNA.");
    b.Label("conseil", frame.body,
            "Gardez une feuille et une calculatrice à portée de main. Les vérifications demandent "
            "une connexion internet.",
            StyleRole::Caption);
    const ObjectId start =
        b.Button(frame.body, "PageLoad.LoadNextExercice", "Commencer les exercices");
    b.ElementOf<ButtonElement>(start).duty = ButtonDuty::Main;
}

}  // namespace amort::screens
