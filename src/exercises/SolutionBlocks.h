#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "exercises/ExerciseFigures.h"
#include "exercises/SolutionFigures.h"
#include "exercises/SolutionRows.h"
#include "platform/ElementRefs.h"

namespace amort {

// The blocks of rows that more than one worked solution writes. Every figure is single precision,
// each operation rounded in the order written; each block reads a field only when its row needs it.

// Rows that stand in more than one solution as they are.
inline constexpr const char* kVoEgaleCumAmoPlusVnaRow = "2-La VO = CUMAMO+VNA\r\n";
inline constexpr const char* kVnaDeLaDateDeVenteRow =
    "4-Pour calculer le resultat, on doit commencer par calculer la VNA de la date de vente.\r\n";

// "1-Le taux = 1/nombreD'annee = 1/<period as typed>." and "<indent>Le Taux = <taux>"; returns
// taux, 1 ÷ the float parse of the period.
float WriteTaux(SolutionRows& rows, ExerciseFigures& figures, const InputRef& dureeAnnee,
                std::string_view indent);

// The original value excluding tax of an amount that includes it: the single-precision quotient
// by 1.2 as float text, and that text read back, the value every later figure starts from (what
// is shown is what is used).
struct TaxExcludedVo {
    std::string text;
    float value = 0;
};
TaxExcludedVo TaxExcluded(float amount, const NumberFormat& numbers);

// The announcement that the amount is taken excluding tax, down to "VO = <amount>/1.2" with the
// amount's integer parse, then "VO = <VO HT>". Returns the VO HT.
TaxExcludedVo WriteTaxExcludedVo(SolutionRows& rows, ExerciseFigures& figures,
                                 const InputRef& mtAquis);

// Months of use of a linearly depreciated asset from its accumulated depreciation:
// (cumAmo × 12) ÷ (taux × vo), the two products formed first.
float MonthsFromCumAmo(float cumAmo, float taux, float vo);

// From VNA = VO-VO*D down to "Donc VO = <VO>", each row after `indent`: VO is the float parse of
// `vna` ÷ (1 − D), read once the rows before it are written. Returns VO.
float WriteVoFromVna(SolutionRows& rows, ExerciseFigures& figures, std::string_view indent,
                     const InputRef& vna, float d);

// "-Calcule de la CumAmo : " and the CumAmo formula, one row of two lines.
std::string CalculeCumAmoRow(std::string_view indent, std::string_view formulaIndent);

inline constexpr const char* kDoncVna = "Donc: VNA = VO-CumAmo";

// One stage of a linear plan from its original value: "CumAmo = VO x months x taux/12", the
// CumAmo, `vnaHeading`, "VNA = VO-CumAmo" in figures and the VNA, each row after `indent`.
struct DepreciationStage {
    std::string_view indent;
    std::string_view formulaMark;  // between the indent and the first row's "CumAmo = "
    std::string_view vnaHeading;   // kDoncVna unless the solution numbers it
    std::int64_t months = 0;
    float taux = 0;
};

// What a stage ends with.
struct StageFigures {
    float vo = 0;
    float cumAmo = 0;
    float vna = 0;
};

// Writes the stage from a VO already computed, shown as `voShown`.
StageFigures WriteStage(SolutionRows& rows, ExerciseFigures& figures,
                        const DepreciationStage& stage, std::string_view voShown, float vo);
// Writes the stage from a VO typed into `typedVo`, shown as typed and read by float parse once the
// first row is written.
StageFigures WriteStage(SolutionRows& rows, ExerciseFigures& figures,
                        const DepreciationStage& stage, const InputRef& typedVo);

// "-Le resultat = Prix De Vente-VNA" and "Le resultat=<price as typed>-<VNA>=<result>", the result
// being the float parse of the price minus the VNA. The last row of a solution: no line break.
// Returns the sale's figures: the stage's, the price and the result.
SaleFigures WriteSaleResult(SolutionRows& rows, ExerciseFigures& figures, std::string_view indent,
                            const InputRef& salePrice, std::int64_t months,
                            const StageFigures& stage);

}  // namespace amort
