#include "tables/DegressiveRates.h"

#include "tables/PlanRecorder.h"

namespace amort::plan {

Figure& DegressiveRates::At(Cell cell) {
    RateYear& year = entries[static_cast<std::size_t>(cell.row)];
    switch (cell.column) {
        case Column::Remaining:
            return year.remaining;
        case Column::Degressive:
            return year.degressive;
        case Column::Retained:
        default:  // the grid's columns are not the rate columns'
            return year.retained;
    }
}

const Figure& DegressiveRates::At(Cell cell) const {
    return const_cast<DegressiveRates&>(*this).At(cell);
}

std::int32_t PlanYears(const Record& record) {
    if (record.byYears) return record.duration;
    // The form lets only rates of 1 to 100 through; a rate of 0 would make no plan at all.
    return record.duration == 0 ? 0 : 100 / record.duration;
}

DegressiveRates DegressiveRatesOf(std::int32_t years, float coefficient,
                                  const NumberFormat& format) {
    DegressiveRates rates;
    rates.years = years;
    rates.coefficient = coefficient;
    if (years <= 2) {
        // Only a rate of 34 % or more gets here; the plan is still drawn, on the remaining-years
        // rates alone, since the coefficient keeps its value (0 on a new screen).
        rates.log = "Nombre D'anne Invalide";
    } else if (years <= 4) {
        rates.coefficient = 1.5f;
    } else if (years <= 6) {
        rates.coefficient = 2.0f;
    } else {
        rates.coefficient = 3.0f;
    }

    Recorder fill(rates, format, kRows * 3);
    float left = static_cast<float>(years);
    int filled = 0;
    for (int i = 0; i < kRows; ++i) {
        if (left > 0.0f) {
            fill.Write(Column::Remaining, i, fill.Text(1.0f / left));
            rates.entries[static_cast<std::size_t>(i)].yearsLeft = left;
            left -= 1.0f;
            ++filled;
        } else {
            fill.Write(Column::Remaining, i, "");
        }
    }

    // As many degressive rates as remaining-years rates, all the same text.
    const Figure degressive =
        filled > 0 ? fill.Shown(fill.Text(rates.coefficient / static_cast<float>(years)))
                   : Figure{};
    for (int i = 0; i < kRows; ++i) {
        fill.Write(Column::Degressive, i, i < filled ? degressive : Figure{});
    }

    for (int i = 0; i < kRows; ++i) {
        RateYear& year = rates.entries[static_cast<std::size_t>(i)];
        if (year.degressive.text.empty() || year.remaining.text.empty()) {
            fill.Write(Column::Retained, i, "");
            continue;
        }
        const auto remaining = fill.Read(year.remaining);
        const auto degressiveRate = fill.Read(year.degressive);
        if (!remaining || !degressiveRate) return rates;
        // On equality the remaining-years rate is the one kept.
        year.chosen = *remaining >= *degressiveRate ? Retained::Remaining : Retained::Degressive;
        fill.Write(Column::Retained, i,
                   year.chosen == Retained::Remaining ? year.remaining : year.degressive);
    }
    return rates;
}

}  // namespace amort::plan
