/*
 * Maps a column to the matching figure of a row, so that cells can be addressed by column and row
 * index.
 */
#include "tables/PlanTypes.h"

namespace amort::plan {

Figure& Row::operator[](Column column) {
    switch (column) {
        case Column::Date:
            return period;
        case Column::Vo:
            return vo;
        case Column::Taux:
            return taux;
        case Column::Amo:
            return amo;
        case Column::Cumamo:
            return cumamo;
        case Column::Vna:
        default:  // the rate columns are not the grid's
            return vna;
    }
}

const Figure& Row::operator[](Column column) const {
    // The cast only reuses the switch above, which changes nothing.
    return const_cast<Row&>(*this)[column];
}

}  // namespace amort::plan
