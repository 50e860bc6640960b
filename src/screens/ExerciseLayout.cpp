#include "screens/ExerciseLayout.h"

namespace amort::screens {

ExerciseView OpenExercise(ScreenBuilder& b, const ExerciseTexts& texts) {
    // "Exercice 3 : VO retrouvée et résultat de cession" is headed "Exercice 3".
    const ScreenFrame frame =
        BeginScreen(b, texts.title, true, texts.title.substr(0, texts.title.find(" : ")));
    ExerciseView view{};
    view.body = frame.body;
    // The component is named after its class, the part of the check action before the dot.
    view.component = b.Panel(texts.checkAction.substr(0, texts.checkAction.find('.')), frame.root);

    view.exercice = b.Container("exercice", view.body, Layout::Column);
    const ObjectId statement = b.Container("enonce", view.exercice, Layout::Column);
    b.Label("enonce.titre", statement, "Énoncé", StyleRole::Heading);
    for (std::size_t i = 0; i < texts.statement.size(); ++i) {
        b.Label("enonce." + std::to_string(i + 1), statement, texts.statement[i]);
    }
    view.fields = b.Container("donnees", view.exercice, Layout::Column);
    b.Label("donnees.titre", view.fields, "Vos données", StyleRole::Heading);
    b.Label("donnees.aide", view.fields,
            "Saisissez les chiffres de l'énoncé, puis vérifiez pour voir la correction.",
            StyleRole::Caption);
    return view;
}

ObjectId FieldGroup(ScreenBuilder& b, const ExerciseView& view, const std::string& name,
                    const std::string& heading) {
    const ObjectId group = b.Container(name, view.fields, Layout::Column);
    b.Label(name + ".titre", group, heading, StyleRole::Heading);
    return group;
}

void CloseExercise(ScreenBuilder& b, ExerciseView& view, const ExerciseTexts& texts) {
    const ObjectId check =
        b.Button(view.exercice, texts.checkAction, "Vérifier et voir la correction");
    b.ElementOf<ButtonElement>(check).duty = ButtonDuty::Main;

    view.textError = b.Label("textError", view.body, "", StyleRole::Error);
    b.ElementOf<LabelElement>(view.textError).announcement = Announcement::Alert;

    view.image = b.Container("image", view.body, Layout::Column);
    b.Hide(view.image);
    b.Label("correction.titre", view.image, "Correction", StyleRole::Heading);
    const ObjectId scroll = b.Container("correction", view.image, Layout::Scroll);
    view.resultatExercice = b.Label("resultatExercice", scroll, "");
    // The header's button already leads to the menu on every screen, and a button is named after
    // its action: the last exercise offers no second one, only the note that the run is over.
    if (texts.last) {
        b.Label("correction.fin", view.image,
                "Vous avez terminé la série d'exercices. Le bouton « < Menu » en haut de l'écran "
                "vous ramène au menu.",
                StyleRole::Caption);
    } else {
        const ObjectId next = b.Button(view.image, "PageLoad.LoadNextExercice", "Exercice suivant");
        b.ElementOf<ButtonElement>(next).duty = ButtonDuty::Main;
    }
}

}  // namespace amort::screens
