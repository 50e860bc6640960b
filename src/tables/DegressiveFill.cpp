#include "platform/NumberText.h"
#include "platform/World.h"
#include "shell/WithInfos.h"
#include "tables/PeriodLabels.h"
#include "tables/RemplirLeTableau.h"

namespace amort {

namespace {
// The single-precision constant nearest 1/12: the first year's charge is multiplied by it, which
// is not always the same float as a division by 12.
constexpr float kOneTwelfth = 0.083333336f;
}  // namespace

// The degressive plan: one row per year of the plan (at most eleven shown), the first prorated by
// its months, each later one charged the retained rate of its year on the value left. Every
// figure is computed from texts already shown and read back by float parse.
void RemplirLeTableau::CommencerARemplirDeressif() {
    const Grid grid = GatherGrid();
    const WithInfos& record = world().Single<WithInfos>();
    anneeTaux = PlanYears();

    // Period labels: the first year from the acquisition date, then whole calendar years up to
    // the plan's last year; rows after it have none.
    premiereDate = false;
    const periods::FirstPeriod first =
        periods::FirstPeriodOf(record.RetourneDAM(), record.RetourneDAJ(), record.RetourneDAA());
    grid.date[0].SetText(first.label);
    nombreDeMoisPremiere = Saturated(first.months);
    for (int r = 1; r < kRows; ++r) {
        grid.date[r].SetText(r < anneeTaux ? periods::WholeYear(first.year + r) : std::string());
    }

    for (int r = 0; r < kRows; ++r) {
        if (grid.date[r].Text().empty()) {
            for (const Column* column :
                 {&grid.vo, &grid.taux, &grid.amo, &grid.cumamo, &grid.vna}) {
                (*column)[r].SetText("");
            }
        } else if (r == 0) {
            grid.taux[0].SetText(textARetenir[0].Text());
            grid.vo[0].SetText(IntegerText(record.RetourneVO()));
            // ((rate x VO) x months) x 1/12, each product rounded to single precision in turn.
            const float rateTimesValue = Parse(grid.taux[0]) * Parse(grid.vo[0]);
            const float timesMonths = rateTimesValue * static_cast<float>(nombreDeMoisPremiere);
            grid.amo[0].SetText(Text(timesMonths * kOneTwelfth));
            grid.cumamo[0].SetText(grid.amo[0].Text());
            grid.vna[0].SetText(Text(Parse(grid.vo[0]) - Parse(grid.amo[0])));
        } else {
            const int p = r - 1;
            grid.vo[r].SetText(grid.vna[p].Text());
            grid.taux[r].SetText(textARetenir[r].Text());
            grid.amo[r].SetText(Text(Parse(grid.taux[r]) * Parse(grid.vo[r])));
            grid.cumamo[r].SetText(Text(Parse(grid.cumamo[p]) + Parse(grid.amo[r])));
            grid.vna[r].SetText(Text(Parse(grid.vna[p]) - Parse(grid.amo[r])));
        }
    }
}

}  // namespace amort
