#include "tables/TableCellNames.h"

#include <charconv>

#include "tables/RemplirLeTableau.h"

namespace amort::cells {

namespace {

constexpr const char* kYearStem = "taux.annee";

const char* RatesStem(plan::Column column) {
    switch (column) {
        case plan::Column::Remaining:
            return "textDegressif";
        case plan::Column::Degressive:
            return "textConstant";
        default:
            return "textARetenir";
    }
}

// The number that makes up all of `text`, if it is one from `low` to `high`.
std::optional<int> Number(std::string_view text, int low, int high) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || text[0] == '0' || ec != std::errc() || ptr != end) return std::nullopt;
    if (value < low || value > high) return std::nullopt;
    return value;
}

}  // namespace

std::string GridName(plan::Column column, int row) {
    return RemplirLeTableau::GridColumns()[static_cast<std::size_t>(column)].stem +
           std::to_string(row + 1);
}

std::string RatesName(plan::Column column, int row) {
    return std::string(RatesStem(column)) + "[" + std::to_string(row) + "]";
}

std::string YearName(int row) {
    return kYearStem + std::to_string(row + 1);
}

std::optional<plan::TableCell> Named(std::string_view name) {
    using Kind = plan::TableCell::Kind;
    if (name == kRateHeader) return plan::TableCell{Kind::RateHeader, plan::Column::Taux, 0};
    if (name.starts_with(kYearStem)) {
        const auto year = Number(name.substr(std::string_view(kYearStem).size()), 1, plan::kRows);
        if (year) return plan::TableCell{Kind::Year, plan::Column::Retained, *year - 1};
        return std::nullopt;
    }
    for (const plan::Column column :
         {plan::Column::Remaining, plan::Column::Degressive, plan::Column::Retained}) {
        const std::string_view stem = RatesStem(column);
        if (!name.starts_with(stem) || !name.ends_with(']')) continue;
        std::string_view index = name.substr(stem.size());
        if (index.size() < 3 || index.front() != '[') continue;
        index = index.substr(1, index.size() - 2);
        // "[0]" is the first entry: the one index that starts with a zero.
        if (index == "0") return plan::TableCell{Kind::Rates, column, 0};
        if (const auto row = Number(index, 1, plan::kRows - 1)) {
            return plan::TableCell{Kind::Rates, column, *row};
        }
    }
    const auto& columns = RemplirLeTableau::GridColumns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const std::string_view stem = columns[c].stem;
        if (!name.starts_with(stem)) continue;
        if (const auto row = Number(name.substr(stem.size()), 1, plan::kRows)) {
            return plan::TableCell{Kind::Grid, static_cast<plan::Column>(c), *row - 1};
        }
    }
    return std::nullopt;
}

const std::vector<std::string>& AllNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all{kRateHeader};
        for (int r = 0; r < plan::kRows; ++r) {
            for (int c = 0; c < plan::kGridColumns; ++c) {
                all.push_back(GridName(static_cast<plan::Column>(c), r));
            }
            all.push_back(YearName(r));
            for (const plan::Column column :
                 {plan::Column::Remaining, plan::Column::Degressive, plan::Column::Retained}) {
                all.push_back(RatesName(column, r));
            }
        }
        return all;
    }();
    return names;
}

}  // namespace amort::cells
