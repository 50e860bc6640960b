#pragma once

// How the plans are drawn: each step writes a cell or reads one back, in the order the screen's
// fill makes them. Internal to the plan model.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/NumberText.h"
#include "tables/PlanTypes.h"

namespace amort::plan {

// Records the writes of one fill into `table` (a Grid or the rate columns): each text with the
// value it reads back as, and the order of the writes. The first read of a text that float parse
// rejects ends the fill, as a parse failure ends the screen's: the plan stops drawing when a read
// gives nothing.
template <class Table>
class Recorder {
public:
    Recorder(Table& table, const NumberFormat& format, std::size_t writes)
        : table_(table), format_(format) {
        table_.fill.writes.reserve(writes);
    }

    // A figure as the screen shows `text`: with the value it reads back as.
    Figure Shown(std::string text) const {
        std::optional<float> value = TryFloatParse(text, format_);
        return {std::move(text), value};
    }

    // A copy of a figure shown elsewhere is the same figure: its text and its value.
    void Write(Column column, int row, Figure figure) {
        const Cell cell{column, row};
        table_.At(cell) = std::move(figure);
        table_.fill.writes.push_back(cell);
    }
    void Write(Column column, int row, std::string text) {
        Write(column, row,
              column == Column::Date ? Figure{std::move(text), std::nullopt}
                                     : Shown(std::move(text)));
    }

    // The value a later figure is computed from; nothing once the fill has ended.
    std::optional<float> Read(const Figure& figure) {
        if (table_.fill.unreadable) return std::nullopt;
        if (!figure.value) table_.fill.unreadable = figure.text;
        return figure.value;
    }

    std::string Text(float value) const { return FloatText(value, format_); }

private:
    Table& table_;
    const NumberFormat& format_;
};

// After the charge of row r (from 0): its accumulated depreciation and its net value. Row 1 copies
// its charge's text and takes the charge from its VO; a later row adds the charge to the
// accumulated depreciation above and takes it from the net value above, as shown. False when the
// fill has ended.
bool WriteRunningFigures(Recorder<Grid>& fill, Grid& grid, int r);

// A row after the plan: its five figures emptied, whatever the screen showed in them.
void WriteEmptyFigures(Recorder<Grid>& fill, int r);

// A 64-bit count kept in a 32-bit working field of the screen, clamped rather than wrapped.
inline std::int32_t Saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace amort::plan
