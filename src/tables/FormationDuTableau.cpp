#include "tables/FormationDuTableau.h"

#include "platform/World.h"
#include "tables/PlanRecord.h"
#include "tables/RateHeader.h"

namespace amort {

void FormationDuTableau::Start() {
    taux = plan::LinearRate(PlanRecordOf(world().Single<WithInfos>()));
    textTaux.SetText(plan::RateHeaderText(taux, Numbers()));
}

}  // namespace amort
