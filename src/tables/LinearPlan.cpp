#include "tables/LinearPlan.h"

#include "tables/PeriodLabels.h"
#include "tables/PlanRecorder.h"
#include "tables/RateHeader.h"

namespace amort::plan {

namespace {

// The month fraction of a prorated charge: the month count as a float over 12, in single precision.
float MonthFraction(std::int64_t months) {
    return static_cast<float>(months) / 12.0f;
}

}  // namespace

// Two passes: the period label of each accounting year, then the figures of each labelled row.
// Every figure after the first is computed from the float parse of texts already written, so the
// rounding to 7 digits shown is the one carried on.
LinearPlan LinearPlanOf(const Record& record, const NumberFormat& format) {
    LinearPlan plan;
    Grid& grid = plan.grid;
    Recorder fill(grid, format, kRows * kGridColumns);
    plan.taux = LinearRate(record);

    // Month count: n years, or 1200 / p for a rate in percent (truncated). Counted in 64 bits so
    // that no record can overflow it.
    const std::int64_t duration = record.duration;
    const std::int64_t months =
        record.byYears ? duration * 12 : (duration == 0 ? 0 : 1200 / duration);
    plan.months = Saturated(months);

    // Pass 1: period labels. The first period runs from the acquisition date to December; then
    // whole calendar years while at least twelve months are left, and a shortened last year.
    const periods::FirstPeriod first =
        periods::FirstPeriodOf(record.month, record.day, record.year);
    fill.Write(Column::Date, 0, first.label);
    grid.rows[0].periodMonths = first.months;
    plan.firstMonths = Saturated(first.months);
    std::int64_t left = months - first.months;
    std::int64_t year = first.year + 1;
    bool closed = false;
    int used = 1;
    for (int r = 1; r < kRows; ++r) {
        if (closed || left <= 0) {
            fill.Write(Column::Date, r, "");
            closed = true;
        } else if (left >= 12) {
            fill.Write(Column::Date, r, periods::WholeYear(year));
            grid.rows[static_cast<std::size_t>(r)].periodMonths = 12;
            left -= 12;
            ++year;
            ++used;
        } else {
            fill.Write(Column::Date, r, periods::ShortLastYear(year, left));
            grid.rows[static_cast<std::size_t>(r)].periodMonths = left;
            closed = true;
            ++year;
            ++used;
        }
    }
    grid.used = used;
    plan.closes = closed || left <= 0;
    // The row that closes the plan within the grid is charged for the months of its own period (a
    // whole year keeps its whole charge). With a month count that is a multiple of 12 this is
    // 12 - firstMonths, but with rates such as 7 %, 15 % or 30 % it is not.
    const std::int64_t lastMonths = grid.rows[static_cast<std::size_t>(used - 1)].periodMonths;

    // Pass 2. Every row shows the same VO and the same rate. Row 1: its charge takes the
    // header's rate as a number, prorated by the months of the first period.
    const Figure vo = fill.Shown(IntegerText(record.value));
    const Figure taux = fill.Shown(fill.Text(plan.taux));
    {
        Row& row = grid.rows[0];
        fill.Write(Column::Taux, 0, taux);
        fill.Write(Column::Vo, 0, vo);
        const auto base = fill.Read(row.vo);
        if (!base) return plan;
        row.charge = {plan.taux, *base, plan.firstMonths, true};
        fill.Write(Column::Amo, 0,
                   fill.Text((plan.taux * *base) * MonthFraction(plan.firstMonths)));
        if (!WriteRunningFigures(fill, grid, 0)) return plan;
    }

    // Rows 2 to the last: a year's charge on the rate read back from its text; the row that closes
    // the plan within the grid is charged for its own months only.
    for (int r = 1; r < used; ++r) {
        Row& row = grid.rows[static_cast<std::size_t>(r)];
        fill.Write(Column::Vo, r, vo);
        fill.Write(Column::Taux, r, taux);
        const auto rate = fill.Read(row.taux);
        const auto base = fill.Read(row.vo);
        if (!rate || !base) return plan;
        float charge = *rate * *base;
        const bool prorated = r == used - 1 && plan.closes && lastMonths < 12;
        if (prorated) charge = charge * MonthFraction(lastMonths);
        row.charge = {*rate, *base, prorated ? lastMonths : 12, prorated};
        fill.Write(Column::Amo, r, fill.Text(charge));
        if (!WriteRunningFigures(fill, grid, r)) return plan;
    }
    // The mark goes on right after the last net value is written, so it is part of that write.
    if (plan.closes) grid.rows[static_cast<std::size_t>(used - 1)].vna.text += "=0";

    // Rows after the plan are emptied, whatever the screen showed in them.
    for (int r = used; r < kRows; ++r) WriteEmptyFigures(fill, r);
    return plan;
}

}  // namespace amort::plan
