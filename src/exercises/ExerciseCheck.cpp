#include "exercises/ExerciseCheck.h"

#include <algorithm>

#include "exercises/ExerciseMessages.h"
#include "exercises/ExercisePractice.h"
#include "platform/Messages.h"
#include "platform/World.h"
#include "shell/AdmobManager.h"

namespace amort {

void RunCheck(World& world, const ExerciseViews& views,
              std::initializer_list<std::reference_wrapper<const InputRef>> required,
              const ExerciseTests& tests, const ExerciseSolution& solution) {
    const auto fail = [&](const std::string& message) { views.textError.SetText(message); };
    if (std::any_of(required.begin(), required.end(),
                    [](const InputRef& field) { return field.IsEmpty(); })) {
        return fail(messages::kIncomplete);
    }
    if (!IsReachable(world.services().reachability->Current())) {
        return fail(messages::kConnexion);
    }
    ExerciseFigures figures(*world.services().numbers);
    if (const auto message = tests(figures)) return fail(*message);

    ExercisePractice* practice = ExercisePractice::OnScreen(world);
    const bool judging = practice != nullptr && practice->JudgingAnswer();
    std::string worked;
    if (judging) {
        SolutionRows unseen(worked);
        if (!practice->AnswerMatches(solution(unseen, figures))) return;
    }

    world.Single<AdmobManager>().StartVideo();
    views.image.Show();
    views.exercice.Hide();
    views.textError.SetText("");
    if (judging) {
        views.resultatExercice.SetText(std::move(worked));
    } else {
        SolutionRows rows(views.resultatExercice);
        solution(rows, figures);
    }
    if (practice != nullptr) practice->CorrectionShown();
}

}  // namespace amort
