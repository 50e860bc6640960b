#include <array>
#include <string>

#include "exercises/CompletionEntry.h"
#include "exercises/CompletionProgress.h"
#include "exercises/EcrituresEntry.h"
#include "exercises/ExerciseList.h"
#include "exercises/ReverseEntry.h"
#include "screens/Common.h"
#include "screens/Screens.h"
#include "shell/PageLoad.h"

namespace amort::screens {

namespace {

// One exercise of the list: its title and summary, its status, and a button that opens it.
void Exercise(ScreenBuilder& b, ObjectId parent, ExerciseList& list, int number,
              const std::string& title, const std::string& text) {
    const std::string name = "exercice" + std::to_string(number);
    b.Label(name + ".titre", parent, title, StyleRole::Heading);
    b.Label(name, parent, text);
    list.statut.push_back(b.LabelAt(b.Label(name + ".statut", parent, "", StyleRole::Caption)));
    static const std::array<const Action*, 4> kOpen = {
        &Bind<&PageLoad::LoadExercice1>(), &Bind<&PageLoad::LoadExercice2>(),
        &Bind<&PageLoad::LoadExercice3>(), &Bind<&PageLoad::LoadExercice4>()};
    b.Button(parent, *kOpen.at(static_cast<std::size_t>(number - 1)), "Ouvrir l'exercice",
             StyleRole::SecondaryButton);
}

// A kind of exercise with numbered statements, opened apart from the run: its entry (the
// behaviour `entry`, of the class Entry), its title, summary and status, the button that opens
// it; the list writes its status again once the progress is cleared.
struct Kind {
    const char* entry;
    const char* name;  // the labels' names: "<name>.titre", "<name>", "<name>.statut"
    const char* title;
    const char* text;
    const char* open;  // the button's caption
    const char* key;   // its key in the progress store
};

template <class Entry>
void AddKind(ScreenBuilder& b, const ScreenFrame& frame, ExerciseList& list, const Kind& kind) {
    Entry& entry = b.Add<Entry>(b.Panel(kind.entry, frame.root));
    const std::string name = kind.name;
    b.Label(name + ".titre", frame.body, kind.title, StyleRole::Heading);
    b.Label(name, frame.body, kind.text);
    entry.statut = b.LabelAt(b.Label(name + ".statut", frame.body, "", StyleRole::Caption));
    b.Button(frame.body, Bind<&Entry::Open>(), kind.open, StyleRole::SecondaryButton);
    list.kinds.push_back({entry.statut, kind.key});
}

}  // namespace

// The start of the exercise run: the exercises follow this screen in build order, so the button
// moves to the next screen; each one also opens directly from the list, with its status.
void DefineExercicesForAll(ScreenBuilder& b) {
    const ScreenFrame frame = BeginScreen(b, "Exercices corrigés");
    ExerciseList& list = b.Add<ExerciseList>(b.Panel("ExerciseList", frame.root));
    b.Label("intro", frame.body,
            "Quatre exercices d'entraînement, dans l'ordre, puis trois autres à ouvrir à part. "
            "Pour chacun, lisez l'énoncé, saisissez vos réponses puis vérifiez : la correction "
            "détaillée s'affiche étape par étape.");
    Exercise(b, frame.body, list, 1, "Exercice 1 : résultat de cession",
             "Compter les mois d'utilisation jusqu'à la cession, calculer le cumul des "
             "amortissements, la VNA et le résultat de cession (prix de vente − VNA).");
    Exercise(b, frame.body, list, 2, "Exercice 2 : bien acheté TTC",
             "Le même raisonnement, en passant d'abord du montant TTC au montant HT (TTC ÷ 1,2).");
    Exercise(b, frame.body, list, 3, "Exercice 3 : retrouver la VO",
             "Retrouver la valeur d'origine à partir d'une VNA connue à une date donnée, puis "
             "calculer le résultat de cession.");
    Exercise(b, frame.body, list, 4, "Exercice 4 : retrouver la date et la VO",
             "Retrouver la date d'acquisition d'un bien à partir de son cumul d'amortissements, et "
             "la valeur d'origine d'un autre à partir de sa VNA.");
    AddKind<CompletionEntry>(
        b, frame, list,
        {"CompletionEntry", "tableau", "Tableau à compléter",
         "Un plan linéaire ou dégressif (règles du Maroc ou de France) dont quelques cases sont "
         "vides : la première annuité, une VNA, le taux de l'année du passage au linéaire, la "
         "dernière annuité. Chaque case est corrigée à part.",
         "Ouvrir le tableau à compléter", kCompletionKey});
    AddKind<EcrituresEntry>(
        b, frame, list,
        {"EcrituresEntry", "ecritures", "Écritures",
         "Les écritures d'une année, d'une cession ou de l'amortissement dérogatoire : pour "
         "chaque ligne, choisissez le compte et saisissez le montant. Chaque écriture est "
         "corrigée ligne par ligne.",
         "Ouvrir les écritures", kEntriesKey});
    AddKind<ReverseEntry>(
        b, frame, list,
        {"ReverseEntry", "envers", "À l'envers",
         "Remonter d'un plan à ce qui l'a donné : la VO depuis la première annuité et la date "
         "de mise en service, le taux dégressif depuis deux annuités, le mois de mise en service "
         "depuis le cumul ou la VNA.",
         "Ouvrir « À l'envers »", kReverseKey});
    b.Label("conseil", frame.body,
            "Gardez une feuille et une calculatrice à portée de main. Les vérifications demandent "
            "une connexion internet.",
            StyleRole::Caption);
    const ObjectId start =
        b.Button(frame.body, Bind<&PageLoad::LoadNextExercice>(), "Commencer les exercices");
    b.ElementOf<ButtonElement>(start).duty = ButtonDuty::Main;

    // Clearing the progress asks first.
    b.Button(frame.body, Bind<&ExerciseList::ResetProgress>(), "Réinitialiser ma progression",
             StyleRole::SecondaryButton);
    const ObjectId confirmation = b.Container("confirmation", frame.body, Layout::Column);
    b.Hide(confirmation);
    b.Label("confirmation.question", confirmation,
            "Effacer la progression de tous les exercices (les quatre exercices, Tableau à "
            "compléter, Écritures et À l'envers) ? Tous les statuts repartent à « à faire ».");
    b.Button(confirmation, Bind<&ExerciseList::ConfirmReset>(), "Oui, effacer");
    b.Button(confirmation, Bind<&ExerciseList::CancelReset>(), "Annuler",
             StyleRole::SecondaryButton);
    list.confirmation = b.PanelAt(confirmation);
    const ObjectId message = b.Label("progression.message", frame.body, "", StyleRole::Caption);
    b.ElementOf<LabelElement>(message).announcement = Announcement::Polite;
    list.message = b.LabelAt(message);
    const ObjectId problem = b.Label("progression.erreur", frame.body, "", StyleRole::Error);
    b.ElementOf<LabelElement>(problem).announcement = Announcement::Alert;
    list.erreur = b.LabelAt(problem);
}

}  // namespace amort::screens
