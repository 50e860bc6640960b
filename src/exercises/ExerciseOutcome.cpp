#include "exercises/ExerciseOutcome.h"

#include "platform/World.h"
#include "shell/AdmobManager.h"

namespace amort {

void ShowSolutionView(World& world, const PanelRef& image, const PanelRef& exercice,
                      const LabelRef& textError) {
    world.Single<AdmobManager>().StartVideo();
    image.Show();
    exercice.Hide();
    textError.SetText("");
}

SolutionRows& SolutionRows::operator<<(std::string_view row) {
    if (first_) {
        label_.SetText(std::string(row));
        first_ = false;
    } else {
        label_.Append(row);
    }
    return *this;
}

std::string WholeText(std::int64_t value) {
    return std::to_string(value);
}

float LinearCumAmo(float taux, float vo, std::int64_t months) {
    const float product = vo * static_cast<float>(months);
    const float rated = taux * product;
    return rated / 12.0f;
}

}  // namespace amort
