/*
 * Carries the running totals from row to row through the recorder, so rows must be filled from the
 * top, each after its charge is written. A false return tells the caller to stop filling.
 */
#include "tables/PlanRecorder.h"

namespace amort::plan {

bool WriteRunningFigures(Recorder<Grid>& fill, Grid& grid, int r) {
    Row& row = grid.rows[static_cast<std::size_t>(r)];
    if (r == 0) {
        fill.Write(Column::Cumamo, 0, row.amo);
        const auto vo = fill.Read(row.vo);
        const auto charge = fill.Read(row.amo);
        if (!vo || !charge) return false;
        // With VO 1000 and a charge of 200, the row ends at 200 accumulated and 800 net.
        row.accumulated = {0.0f, *charge};
        row.net = {*vo, *charge};
        fill.Write(Column::Vna, 0, fill.Text(*vo - *charge));
        return true;
    }
    const Row& above = grid.rows[static_cast<std::size_t>(r - 1)];
    const auto accumulated = fill.Read(above.cumamo);
    const auto charge = fill.Read(row.amo);
    if (!accumulated || !charge) return false;
    row.accumulated = {*accumulated, *charge};
    fill.Write(Column::Cumamo, r, fill.Text(*accumulated + *charge));

    // Read only after the accumulated figure is written, so that write stays recorded if this read
    // ends the fill.
    const auto net = fill.Read(above.vna);
    if (!net) return false;
    row.net = {*net, *charge};
    fill.Write(Column::Vna, r, fill.Text(*net - *charge));
    return true;
}

void WriteEmptyFigures(Recorder<Grid>& fill, int r) {
    for (const Column column :
         {Column::Vo, Column::Taux, Column::Amo, Column::Cumamo, Column::Vna}) {
        fill.Write(column, r, "");
    }
}

}  // namespace amort::plan
