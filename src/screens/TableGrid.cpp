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
    const ObjectId box = b.Container("tableau", parent, Layout::Column);
    // The period stays in view while the figures scroll sideways.
    const ObjectId grid = b.Table("tableau.grille", box, 6, TableHints{1, 0});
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

void AddTableLinks(ScreenBuilder& b, ObjectId parent, bool linear) {
    if (linear) {
        b.Button(parent, "FormRecall.OpenDegressive", "Voir le tableau dégressif");
    } else {
        b.Button(parent, "FormRecall.OpenLinear", "Voir le tableau linéaire");
    }
    b.Button(parent, "FormRecall.Edit", "Modifier", StyleRole::SecondaryButton);
}

void AddRateColumns(ScreenBuilder& b, ObjectId parent, RemplirLeTableau& table) {
    const ObjectId box = b.Container("taux", parent, Layout::Column);
    // The year numbers stay in view, and only name their rows: a year with no rate is not drawn.
    const ObjectId grid = b.Table("taux.grille", box, 4, TableHints{1, 1});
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
