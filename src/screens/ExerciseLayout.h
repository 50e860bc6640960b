#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/ScreenBuilder.h"
#include "screens/Common.h"

namespace amort::screens {

// The layout every exercise screen shares: the header, the panel `exercice` (statement, the
// fields the user fills in from it, the check button), the error label `textError` under it, and
// the panel `image` (hidden until a check succeeds) with the solution `resultatExercice` in a
// scroll area and the way on.

// One input field of an exercise, bound to the component's field of the same name.
template <class Component>
struct ExerciseField {
    InputRef Component::*member;
    const char* name;
    const char* caption;
    ContentType type = ContentType::Integer;
    bool signAllowed = true;
};

// Fields shown together under a heading (one asset, or the dates of one event).
template <class Component>
struct ExerciseFieldGroup {
    const char* name;  // of the group's container
    const char* heading;
    std::vector<ExerciseField<Component>> fields;
};

struct ExerciseTexts {
    std::string title;
    std::vector<std::string> statement;  // paragraphs of the statement
    std::string checkAction;             // "Class.Action" of the check button
    bool last = false;                   // the last exercise leads back to the menu
};

// The objects the layout made that the component is bound to.
struct ExerciseView {
    ObjectId component;  // carries the exercise's behaviour
    ObjectId body;       // the screen's scroll body, which holds the rest
    ObjectId exercice;
    ObjectId fields;  // where the field groups go, above the check button
    ObjectId textError;
    ObjectId image;
    ObjectId resultatExercice;
};

// Header, statement and the field area; the check button and what follows come with
// CloseExercise, so that the fields can be created in between.
ExerciseView OpenExercise(ScreenBuilder& b, const ExerciseTexts& texts);
ObjectId FieldGroup(ScreenBuilder& b, const ExerciseView& view, const std::string& name,
                    const std::string& heading);
void CloseExercise(ScreenBuilder& b, ExerciseView& view, const ExerciseTexts& texts);

// Builds the whole screen around a new `Component`, binding its input fields, `textError`,
// `resultatExercice`, `image` and `exercice`.
template <class Component>
Component& BuildExercise(ScreenBuilder& b, const ExerciseTexts& texts,
                         std::initializer_list<ExerciseFieldGroup<Component>> groups) {
    ExerciseView view = OpenExercise(b, texts);
    Component& component = b.Add<Component>(view.component);
    for (const auto& group : groups) {
        const ObjectId box = FieldGroup(b, view, group.name, group.heading);
        for (const auto& field : group.fields) {
            const ObjectId input =
                CaptionedInput(b, box, field.name, field.caption, field.type, field.signAllowed);
            component.*(field.member) = b.InputAt(input);
        }
    }
    CloseExercise(b, view, texts);
    component.views = {.textError = b.LabelAt(view.textError),
                       .resultatExercice = b.LabelAt(view.resultatExercice),
                       .image = b.PanelAt(view.image),
                       .exercice = b.PanelAt(view.exercice)};
    return component;
}

}  // namespace amort::screens
