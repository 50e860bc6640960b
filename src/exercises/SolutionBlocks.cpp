/*
 * Computes the figures of a linear depreciation and writes them as rows, in blocks shared by
 * several solutions. The taux and a VO, whether typed, freed of tax or worked back from a VNA,
 * feed a stage that yields CumAmo and VNA; the sale block then subtracts that VNA from the price.
 * The blocks hold no state: each returns its figures for the caller to pass on, so the order of
 * the calls is the order of the rows.
 */
#include "exercises/SolutionBlocks.h"

namespace amort {

namespace {
// The accumulated depreciation after `months` at `taux`: the months as a float, VO × months, then
// taux × that product, then the twelfth.
float LinearCumAmo(float taux, float vo, std::int64_t months) {
    // Each step rounds to single precision, so regrouping the operations could change the last
    // digits shown. For VO 1000, 24 months and taux 0.2 the steps give 24000, 4800, then 400.
    const float product = vo * static_cast<float>(months);
    const float rated = taux * product;
    return rated / 12.0f;
}

// Common body of both WriteStage overloads, which differ in how the VO is obtained. readVo is
// called once, after the first row is written, so a typed VO is read at that point and not before.
template <class ReadVo>
StageFigures WriteStageRows(SolutionRows& rows, ExerciseFigures& figures,
                            const DepreciationStage& stage, std::string_view voShown,
                            ReadVo readVo) {
    const std::string indent(stage.indent);
    rows << indent + std::string(stage.formulaMark) + "CumAmo = " + std::string(voShown) + "x" +
                WholeText(stage.months) + "x" + figures.Text(stage.taux) + "/12 \r\n";
    const float vo = readVo();
    const float cumAmo = LinearCumAmo(stage.taux, vo, stage.months);
    rows << indent + "CumAmo = " + figures.Text(cumAmo) + "\r\n";
    rows << indent + std::string(stage.vnaHeading) + "\r\n";
    rows << indent + "VNA = " + std::string(voShown) + "-" + figures.Text(cumAmo) + "\r\n";
    const float vna = vo - cumAmo;
    rows << indent + "VNA = " + figures.Text(vna) + "\r\n";
    return {vo, cumAmo, vna};
}
}  // namespace

float WriteTaux(SolutionRows& rows, ExerciseFigures& figures, const InputRef& dureeAnnee,
                std::string_view indent) {
    rows << "1-Le taux = 1/nombreD'annee = 1/" + dureeAnnee.Text() + ".\r\n";
    // A zero period has no finite taux; the callers' Tests hold it to 1..10.
    const float taux = 1.0f / figures.Float(dureeAnnee);
    rows << std::string(indent) + "Le Taux = " + figures.Text(taux) + "\r\n";
    return taux;
}

TaxExcludedVo TaxExcluded(float amount, const NumberFormat& numbers) {
    TaxExcludedVo vo;
    vo.text = FloatText(amount / 1.2f, numbers);
    // Reading the text back drops any digits the format does not show, so value may differ
    // slightly from the raw quotient.
    vo.value = FloatParse(vo.text, numbers);
    return vo;
}

TaxExcludedVo WriteTaxExcludedVo(SolutionRows& rows, ExerciseFigures& figures,
                                 const InputRef& mtAquis) {
    rows << "2-Pour calculer le CUM AMO,le montant d'aquisition doit etre HT.\r\n";
    rows << "Donc VO = MT D'aquisition/1.2\r\n";
    rows << "VO = " + IntegerText(figures.Integer(mtAquis)) + "/1.2\r\n";
    TaxExcludedVo vo = TaxExcluded(figures.Float(mtAquis), figures.Numbers());
    rows << "VO = " + figures.Text(vo.value) + "\r\n";
    return vo;
}

// Inverts LinearCumAmo: a cumAmo of 400 at taux 0.2 on a VO of 1000 gives 4800/200 = 24 months.
// Neither taux nor vo may be zero.
float MonthsFromCumAmo(float cumAmo, float taux, float vo) {
    const float amortissement = cumAmo * 12.0f;
    const float base = taux * vo;
    return amortissement / base;
}

float WriteVoFromVna(SolutionRows& rows, ExerciseFigures& figures, std::string_view indent,
                     const InputRef& vna, float d) {
    const std::string lead(indent);
    const std::string shownD = figures.Text(d);
    rows << lead + "VNA = VO-VO*" + shownD + "\r\n";
    rows << lead + "VNA = VO*(1-" + shownD + ")\r\n";
    rows << lead + "VO = VNA/(1-" + shownD + ")\r\n";
    rows << lead + "VO = " + vna.Text() + "/(1-" + shownD + ")\r\n";
    // d is the fraction already depreciated and must stay below 1: at 1 the divisor is zero,
    // beyond it a positive VNA gives a negative VO.
    const float reste = 1.0f - d;
    const float vo = figures.Float(vna) / reste;
    rows << lead + "Donc VO = " + figures.Text(vo) + "\r\n";
    return vo;
}

std::string CalculeCumAmoRow(std::string_view indent, std::string_view formulaIndent) {
    return std::string(indent) + "-Calcule de la CumAmo : \r\n" + std::string(formulaIndent) +
           "CumAmo = (VO)x(NombreDeMoisDutilisation)x(Taux)/12\r\n";
}

StageFigures WriteStage(SolutionRows& rows, ExerciseFigures& figures,
                        const DepreciationStage& stage, std::string_view voShown, float vo) {
    return WriteStageRows(rows, figures, stage, voShown, [vo] { return vo; });
}

StageFigures WriteStage(SolutionRows& rows, ExerciseFigures& figures,
                        const DepreciationStage& stage, const InputRef& typedVo) {
    const std::string shown = typedVo.Text();
    return WriteStageRows(rows, figures, stage, shown, [&] { return figures.Float(typedVo); });
}

SaleFigures WriteSaleResult(SolutionRows& rows, ExerciseFigures& figures, std::string_view indent,
                            const InputRef& salePrice, std::int64_t months,
                            const StageFigures& stage) {
    const std::string lead(indent);
    rows << lead + "-Le resultat = Prix De Vente-VNA\r\n";
    const float price = figures.Float(salePrice);
    // Negative when the asset sells below its VNA: 500 - 600 = -100.
    const float result = price - stage.vna;
    rows << lead + "Le resultat=" + salePrice.Text() + "-" + figures.Text(stage.vna) + "=" +
                figures.Text(result);
    return {months, stage.vo, stage.cumAmo, stage.vna, price, result};
}

}  // namespace amort
