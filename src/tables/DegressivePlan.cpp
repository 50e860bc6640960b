#include "tables/DegressivePlan.h"

#include "tables/PeriodLabels.h"
#include "tables/PlanRecorder.h"

namespace amort::plan {

namespace {
// The single-precision constant nearest 1/12: the first year's charge is multiplied by it, which
// is not always the same float as a division by 12.
constexpr float kOneTwelfth = 0.083333336f;
}  // namespace

// Every figure is computed from texts already shown and read back by float parse: the rate of a
// row is a copy of its retained rate, and the value a later year starts from is the text of the
// net value above it.
DegressivePlan DegressivePlanOf(const Record& record, const NumberFormat& format,
                                float coefficient) {
    DegressivePlan plan{.rates = DegressiveRatesOf(PlanYears(record), coefficient, format),
                        .firstMonths = 12,
                        .grid = {}};
    if (plan.rates.fill.unreadable) return plan;
    const std::int32_t years = plan.rates.years;
    Grid& grid = plan.grid;
    Recorder fill(grid, format, kRows * kGridColumns);

    // Period labels: the first year from the acquisition date, then whole calendar years up to
    // the plan's last year; rows after it have none.
    const periods::FirstPeriod first =
        periods::FirstPeriodOf(record.month, record.day, record.year);
    fill.Write(Column::Date, 0, first.label);
    grid.rows[0].periodMonths = first.months;
    plan.firstMonths = Saturated(first.months);
    grid.used = 1;
    for (int r = 1; r < kRows; ++r) {
        if (r < years) {
            fill.Write(Column::Date, r, periods::WholeYear(first.year + r));
            grid.rows[static_cast<std::size_t>(r)].periodMonths = 12;
            ++grid.used;
        } else {
            fill.Write(Column::Date, r, "");
        }
    }

    for (int r = 0; r < kRows; ++r) {
        Row& row = grid.rows[static_cast<std::size_t>(r)];
        const Figure& rate = plan.rates.entries[static_cast<std::size_t>(r)].retained;
        if (row.period.text.empty()) {
            WriteEmptyFigures(fill, r);
        } else if (r == 0) {
            fill.Write(Column::Taux, 0, rate);
            fill.Write(Column::Vo, 0, IntegerText(record.value));
            const auto taux = fill.Read(row.taux);
            const auto base = fill.Read(row.vo);
            if (!taux || !base) return plan;
            // ((rate x VO) x months) x 1/12, each product rounded to single precision in turn.
            const float rateTimesValue = *taux * *base;
            const float timesMonths = rateTimesValue * static_cast<float>(plan.firstMonths);
            row.charge = {*taux, *base, plan.firstMonths, true};
            fill.Write(Column::Amo, 0, fill.Text(timesMonths * kOneTwelfth));
            if (!WriteRunningFigures(fill, grid, 0)) return plan;
        } else {
            fill.Write(Column::Vo, r, grid.rows[static_cast<std::size_t>(r - 1)].vna);
            fill.Write(Column::Taux, r, rate);
            const auto taux = fill.Read(row.taux);
            const auto base = fill.Read(row.vo);
            if (!taux || !base) return plan;
            row.charge = {*taux, *base, 12, false};
            fill.Write(Column::Amo, r, fill.Text(*taux * *base));
            if (!WriteRunningFigures(fill, grid, r)) return plan;
        }
    }
    return plan;
}

}  // namespace amort::plan
