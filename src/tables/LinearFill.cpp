#include "platform/NumberText.h"
#include "platform/World.h"
#include "shell/WithInfos.h"
#include "tables/FormationDuTableau.h"
#include "tables/PeriodLabels.h"
#include "tables/RemplirLeTableau.h"

namespace amort {

namespace {

// The month fraction of a prorated charge: the month count as a float over 12, in single precision.
float MonthFraction(std::int64_t months) {
    return static_cast<float>(months) / 12.0f;
}

}  // namespace

// The linear plan in two passes: the period label of each accounting year, then the figures of
// each labelled row. Every figure after the first is computed from the float parse of texts
// already written, so the rounding to 7 digits shown is the one carried on.
void RemplirLeTableau::CommencerARemplirConstant() {
    const Grid grid = GatherGrid();
    const WithInfos& record = world().Single<WithInfos>();

    // Month count: n years, or 1200 / p for a rate in percent (truncated). Counted in 64 bits so
    // that no record can overflow it.
    const std::int64_t value = record.RetourneNARetourneTaux();
    const std::int64_t months = record.NAOUTAUX() ? value * 12 : (value == 0 ? 0 : 1200 / value);
    nombreDeMois = Saturated(months);

    // Pass 1: period labels. The first period runs from the acquisition date to December; then
    // whole calendar years while at least twelve months are left, and a shortened last year.
    premiereDate = false;
    const periods::FirstPeriod first =
        periods::FirstPeriodOf(record.RetourneDAM(), record.RetourneDAJ(), record.RetourneDAA());
    grid.date[0].SetText(first.label);
    nombreDeMoisPremiere = Saturated(first.months);
    std::int64_t left = months - first.months;
    std::int64_t year = first.year + 1;
    bool closed = false;
    // The months of the last labelled row's own period: the row that closes the plan is charged
    // for them (a whole year keeps its whole charge). With a month count that is a multiple of 12
    // this is 12 - nombreDeMoisPremiere, but with rates such as 7 %, 15 % or 30 % it is not.
    std::int64_t lastMonths = first.months;
    int rows = 1;
    for (int r = 1; r < kRows; ++r) {
        if (closed || left <= 0) {
            grid.date[r].SetText("");
            closed = true;
        } else if (left >= 12) {
            grid.date[r].SetText(periods::WholeYear(year));
            left -= 12;
            ++year;
            lastMonths = 12;
            ++rows;
        } else {
            grid.date[r].SetText(periods::ShortLastYear(year, left));
            lastMonths = left;
            closed = true;
            ++year;
            ++rows;
        }
    }
    // A plan longer than the grid still has months after row 11: the rows shown are all whole
    // years of an unfinished plan, so none of them is prorated or marked "=0".
    const bool planEnds = closed || left <= 0;

    auto taux = [this] { return world().Single<FormationDuTableau>().taux; };
    const std::int32_t vo = record.RetourneVO();

    // Pass 2, row 1: its charge takes the header's rate as a number, prorated by the months of
    // the first period.
    grid.taux[0].SetText(Text(taux()));
    grid.vo[0].SetText(IntegerText(vo));
    const float base = taux() * Parse(grid.vo[0]);
    grid.amo[0].SetText(Text(base * MonthFraction(nombreDeMoisPremiere)));
    grid.cumamo[0].SetText(grid.amo[0].Text());
    grid.vna[0].SetText(Text(Parse(grid.vo[0]) - Parse(grid.amo[0])));

    // Rows 2 to the last: a year's charge on the rate read back from its text; the row that closes
    // the plan within the grid is charged for its own months only.
    for (int r = 1; r < rows; ++r) {
        grid.vo[r].SetText(IntegerText(vo));
        grid.taux[r].SetText(Text(taux()));
        float charge = Parse(grid.taux[r]) * Parse(grid.vo[r]);
        if (r == rows - 1 && planEnds && lastMonths < 12) {
            charge = charge * MonthFraction(lastMonths);
        }
        grid.amo[r].SetText(Text(charge));
        grid.cumamo[r].SetText(Text(Parse(grid.cumamo[r - 1]) + Parse(grid.amo[r])));
        grid.vna[r].SetText(Text(Parse(grid.vna[r - 1]) - Parse(grid.amo[r])));
    }
    if (planEnds) grid.vna[rows - 1].Append("=0");

    // Rows after the plan are emptied, whatever the screen showed in them.
    for (int r = rows; r < kRows; ++r) {
        for (const Column* column : {&grid.vo, &grid.taux, &grid.amo, &grid.cumamo, &grid.vna}) {
            (*column)[r].SetText("");
        }
    }
}

}  // namespace amort
