#include "screens/TableGrid.h"

#include <array>
#include <string>

namespace amort::screens {

namespace {

std::string Indexed(const char* field, int k) {
    return std::string(field) + "[" + std::to_string(k) + "]";
}

}  // namespace

RemplirLeTableau& AddTableComponent(ScreenBuilder& b, ObjectId parent) {
    return b.Add<RemplirLeTableau>(b.Panel("RemplirLeTableau", parent));
}

void AddTableGrid(ScreenBuilder& b, ObjectId parent, RemplirLeTableau& table) {
    const ObjectId scroll = b.Container("tableau", parent, Layout::Scroll);
    const ObjectId grid = b.Container("tableau.grille", scroll, Layout::Grid, StyleRole::None, 6);
    static constexpr std::array<const char*, 6> kHeadings{"Période", "VO",    "Taux",
                                                          "Annuité", "Cumul", "VNA"};
    const auto& columns = RemplirLeTableau::GridColumns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        b.Label(std::string("tableau.titre.") + columns[c].stem, grid, kHeadings[c],
                StyleRole::TableHeader);
    }
    for (int r = 0; r < RemplirLeTableau::kRows; ++r) {
        for (const auto& column : columns) {
            const ObjectId cell = b.Label(std::string(column.stem) + std::to_string(r + 1), grid,
                                          "", StyleRole::TableCell);
            table.*column.rows[static_cast<std::size_t>(r)] = b.LabelAt(cell);
        }
    }
}

void AddRateColumns(ScreenBuilder& b, ObjectId parent, RemplirLeTableau& table) {
    const ObjectId scroll = b.Container("taux", parent, Layout::Scroll);
    const ObjectId grid = b.Container("taux.grille", scroll, Layout::Grid, StyleRole::None, 4);
    b.Label("taux.titre.annee", grid, "Année", StyleRole::TableHeader);
    b.Label("taux.titre.textDegressif", grid, "Taux linéaire restant", StyleRole::TableHeader);
    b.Label("taux.titre.textConstant", grid, "Taux dégressif", StyleRole::TableHeader);
    b.Label("taux.titre.textARetenir", grid, "Taux retenu", StyleRole::TableHeader);
    for (int k = 0; k < RemplirLeTableau::kRows; ++k) {
        b.Label("taux.annee" + std::to_string(k + 1), grid, std::to_string(k + 1),
                StyleRole::TableCell);
        table.textDegressif[static_cast<std::size_t>(k)] =
            b.LabelAt(b.Label(Indexed("textDegressif", k), grid, "", StyleRole::TableCell));
        table.textConstant[static_cast<std::size_t>(k)] =
            b.LabelAt(b.Label(Indexed("textConstant", k), grid, "", StyleRole::TableCell));
        table.textARetenir[static_cast<std::size_t>(k)] =
            b.LabelAt(b.Label(Indexed("textARetenir", k), grid, "", StyleRole::TableCell));
    }
}

}  // namespace amort::screens
