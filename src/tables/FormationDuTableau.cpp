#include "tables/FormationDuTableau.h"

#include <string>

#include "platform/NumberText.h"
#include "platform/World.h"
#include "shell/WithInfos.h"

namespace amort {

void FormationDuTableau::Start() {
    const WithInfos& record = world().Single<WithInfos>();
    const std::int32_t value = record.RetourneNARetourneTaux();
    if (record.NAOUTAUX()) {
        // Years: the quotient is taken in double and rounded once, so 3 years give the float
        // nearest 1/3.
        taux = static_cast<float>(1.0 / static_cast<double>(value));
    } else {
        // A rate in percent: single precision throughout.
        taux = static_cast<float>(value) / 100.0f;
    }
    textTaux.SetText("Le Taux est :" + FloatText(taux, Numbers()));
}

}  // namespace amort
