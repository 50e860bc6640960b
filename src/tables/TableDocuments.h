#pragma once

// A table screen as a document: its title, the asset, the column titles, the CSV export. Pure:
// the table's texts come from its labels, as the screen shows them.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Documents.h"
#include "tables/PlanTypes.h"

namespace amort::plan {

// The column titles of the grid, in the order of Column, and of the degressive rate columns
// (the year, then Remaining, Degressive, Retained).
inline constexpr std::array<const char*, kGridColumns> kGridTitles{"Période", "VO",    "Taux",
                                                                   "Annuité", "Cumul", "VNA"};
inline constexpr std::array<const char*, 4> kRateTitles{"Année", "Taux linéaire restant",
                                                        "Taux dégressif", "Taux retenu"};

// "Tableau linéaire" / "Tableau dégressif": the screens' titles.
std::string TableTitle(bool linear);

// The asset in four fields: the method, the duration or the rate, the acquisition date (as
// typed: 15/03/19) and the VO.
std::vector<std::string> AssetFields(const Record& record, bool linear);

// "amortissement-lineaire.csv", "amortissement-degressif.pdf".
std::string FileName(bool linear, std::string_view extension);

// The CSV of a table: UTF-8 with a byte-order mark; the asset's fields on the first line, the
// column titles on the second, then one line per row of `grid`, with the row of `rates` of the
// same year beside it (its year column left out: the period says it) when there is one. Fields
// are separated by ';' when the decimal separator is ',', by ',' otherwise; a field holding the
// separator, a quote or a line break is quoted. Lines end with CR LF.
std::string CsvOf(const std::vector<std::string>& asset, const TextTable& grid,
                  const TextTable* rates, char decimalSeparator);

}  // namespace amort::plan
