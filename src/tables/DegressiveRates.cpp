#include "platform/Services.h"
#include "tables/RemplirLeTableau.h"

namespace amort {

// The three rate columns of the degressive screen, one entry per year of the plan. The retained
// rate is chosen here, on the values read back from the texts shown, and the degressive fill only
// copies it.
void RemplirLeTableau::TabTauxDegressif() {
    anneeTaux = PlanYears();
    const std::int32_t years = anneeTaux;

    if (years <= 2) {
        // Only a rate of 34 % or more gets here; the plan is still drawn, on the remaining-years
        // rates alone, since the coefficient keeps its value (0 on a new screen).
        services().log->Write("Nombre D'anne Invalide");
    } else if (years <= 4) {
        multiplicateur = 1.5f;
    } else if (years <= 6) {
        multiplicateur = 2.0f;
    } else {
        multiplicateur = 3.0f;
    }

    float left = static_cast<float>(years);
    int filled = 0;
    for (const LabelRef& label : textDegressif) {
        if (left > 0.0f) {
            label.SetText(Text(1.0f / left));
            left -= 1.0f;
            ++filled;
        } else {
            label.SetText("");
        }
    }

    for (const LabelRef& label : textConstant) {
        if (filled >= 1) {
            label.SetText(Text(multiplicateur / static_cast<float>(years)));
            --filled;
        } else {
            label.SetText("");
        }
    }

    for (std::size_t i = 0; i < textARetenir.size(); ++i) {
        const LabelRef& remaining = textDegressif[i];
        const LabelRef& degressive = textConstant[i];
        if (degressive.Text().empty() || remaining.Text().empty()) {
            textARetenir[i].SetText("");
        } else if (Parse(remaining) >= Parse(degressive)) {
            // On equality the remaining-years rate is the one kept.
            textARetenir[i].SetText(remaining.Text());
        } else {
            textARetenir[i].SetText(degressive.Text());
        }
    }
}

}  // namespace amort
