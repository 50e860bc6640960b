#pragma once

// What the table plans are made of: the record they are drawn from, the figures of each cell with
// what they were computed from, and the order in which a fill writes them. Plain values: no
// screen, no labels, no services.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace amort::plan {

// Rows of the grid, and entries of each degressive rate column.
inline constexpr int kRows = 11;

// The asset record's values, as the form stored them.
struct Record {
    bool byYears = false;       // the duration is a number of years; otherwise a rate in percent
    std::int32_t duration = 0;  // the years, or the rate in whole percent
    std::int32_t year = 0;      // acquisition date, as typed
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::int32_t value = 0;  // VO
};

// One cell as the screen shows it, and the value read back from that text by float parse: the
// value every later figure is computed from, so rounded to the digits shown. No value when float
// parse rejects the text (an empty cell); a period label has none either.
struct Figure {
    std::string text;
    std::optional<float> value;
};

// The labels a fill writes: the six columns of the grid in screen order, then the three rate
// columns of the degressive screen.
enum class Column : std::uint8_t {
    Date,
    Vo,
    Taux,
    Amo,
    Cumamo,
    Vna,
    Remaining,
    Degressive,
    Retained
};
inline constexpr int kGridColumns = 6;

struct Cell {
    Column column;
    int row;  // from 0
    friend bool operator==(const Cell&, const Cell&) = default;
};

// The cells a fill writes, in the order it writes them. When a text that the fill reads back is
// rejected by float parse the fill ends there: `writes` are those made before it.
struct FillOrder {
    std::vector<Cell> writes;
    std::optional<std::string> unreadable;
};

// A year's charge: rate x base, then for a prorated year times its months over 12 (the linear
// plan: x (months / 12); the degressive first year: x months x the float nearest 1/12).
struct Charge {
    float rate = 0.0f;  // as used: read back from the rate cell, except the linear first row's,
                        // which is the rate header's number
    float base = 0.0f;  // the depreciable value, read back
    std::int64_t months = 12;
    bool prorated = false;
};

// accumulated = previous + charge, net = previous - charge, on figures read back. In the first row
// the accumulated depreciation is the charge's own text (previous 0) and the net value starts from
// the depreciable value.
struct Running {
    float previous = 0.0f;
    float charge = 0.0f;
};

// One row of the grid: one accounting year. A row after the plan has empty texts.
struct Row {
    Figure period;                  // two lines, "Du: ..." and "Au: ..."
    std::int64_t periodMonths = 0;  // months of the period it shows
    Figure vo, taux, amo, cumamo, vna;
    Charge charge;
    Running accumulated;
    Running net;

    Figure& operator[](Column column);
    const Figure& operator[](Column column) const;
};

// The grid of a plan and how its fill writes it.
struct Grid {
    std::array<Row, kRows> rows;
    int used = 0;  // rows with a period label; they come first
    FillOrder fill;

    Figure& At(Cell cell) { return rows[static_cast<std::size_t>(cell.row)][cell.column]; }
    const Figure& At(Cell cell) const {
        return rows[static_cast<std::size_t>(cell.row)][cell.column];
    }
};

}  // namespace amort::plan
