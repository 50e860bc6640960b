#include "tables/GraphiqueDuTableau.h"

#include "platform/World.h"
#include "tables/PlanChart.h"
#include "tables/RemplirLeTableau.h"

namespace amort {

void GraphiqueDuTableau::Frame() {
    if (drawn_) return;
    drawn_ = true;  // a screen without its table reports it once
    const RemplirLeTableau& table = world().Single<RemplirLeTableau>();
    const plan::DrawnTable* drawn = table.Drawn();
    if (drawn == nullptr) {
        // The table fills on its first frame; one that has had it and kept no plan (its record
        // failed) never will.
        drawn_ = !table.WantsFrames();
        return;
    }
    // A fill that ended early shows less than its plan: no chart of figures the table lacks.
    if (!table.Filled()) return;
    ChartElement chart = plan::ChartOf(*drawn);
    resumeGraphique.SetText(chart.summary);
    graphique.Set(std::move(chart));
}

}  // namespace amort
