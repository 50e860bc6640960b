#include "exercises/Keyboard4.h"

#include <string>

#include "exercises/ExerciseOutcome.h"
#include "exercises/SaleDeadline.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/World.h"

namespace amort {

namespace {
constexpr const char* kIncomplete = "**Informations Incomplete";
constexpr const char* kMois = "**La Date en Mois doit etre comprise entre 1 et 12.";
constexpr const char* kDuree = "**Duree d'Amortissement doit etre comprse entre 1 et 10.";
constexpr const char* kDateVente = "**Erreur date de vente: Date de vente Maximal est ";
constexpr const char* kPositif = "**La Valeur de vente et La VNA doivent etre superieur a 0.";
constexpr const char* kDateVna =
    "**La date VNA doit etre comprise entre la date d'aquisition et de cession.";
constexpr const char* kFinPlan = "**La date VNA doit etre anterieure a la fin de l'amortissement.";
}  // namespace

Keyboard4::Keyboard4() : Behaviour("Keyboard4") {
    RegisterAction("Verification", [this] { Verification(); });
    RegisterAction("Resultat", [this] { Resultat(); });
}

std::int64_t Keyboard4::MonthsThrough(const InputRef& month, const InputRef& year) const {
    return 12 * (std::int64_t{IntegerParse(year.Text())} - IntegerParse(aAquis.Text())) +
           IntegerParse(month.Text()) - IntegerParse(mAquis.Text()) + 1;
}

bool Keyboard4::Check() {
    auto number = [](const InputRef& field) { return IntegerParse(field.Text()); };
    auto fail = [this](const std::string& message) {
        textError.SetText(message);
        return false;
    };
    if (mAquis.IsEmpty() || aAquis.IsEmpty() || mVNA.IsEmpty() || aVNA.IsEmpty() ||
        mVendus.IsEmpty() || aVendus.IsEmpty() || mtVNA.IsEmpty() || mtVendus.IsEmpty() ||
        dureeAnnee.IsEmpty()) {
        return fail(kIncomplete);
    }
    if (!IsReachable(services().reachability->Current())) return fail(messages::kConnexion);
    if (number(mVendus) > 12 || number(mVendus) < 1) return fail(kMois);
    if (number(mAquis) > 12 || number(mAquis) < 1) return fail(kMois);
    // The month of the known net book value is ranged like the others: a month 13 would be counted
    // as January of the next year.
    if (number(mVNA) > 12 || number(mVNA) < 1) return fail(kMois);
    if (number(dureeAnnee) > 10 || number(dureeAnnee) < 1) return fail(kDuree);
    if (const auto end = SaleAfterPlanEnd(number(mAquis), number(aAquis), number(mVendus),
                                          number(aVendus), number(dureeAnnee))) {
        return fail(kDateVente + LastSaleDayText(*end) + ".");
    }
    if (number(mtVendus) < 1 || number(mtVNA) < 1) return fail(kPositif);
    if ((number(mVNA) < number(mAquis) && number(aVNA) == number(aAquis)) ||
        (number(mVNA) > number(mVendus) && number(aVNA) == number(aVendus)) ||
        number(aVNA) < number(aAquis) || number(aVNA) > number(aVendus)) {
        return fail(kDateVna);
    }
    // At the last month of the plan nothing is left to recover the original value from: 1 - D
    // would be 0.
    if (MonthsThrough(mVNA, aVNA) >= 12 * std::int64_t{number(dureeAnnee)}) return fail(kFinPlan);
    return true;
}

void Keyboard4::Verification() {
    if (!Check()) return;
    ShowSolutionView(world(), image, exercice, textError);
    Resultat();
}

void Keyboard4::Resultat() {
    const SolutionFigures figures(Numbers());
    SolutionRows rows(resultatExercice);

    // Every figure is single precision, each operation rounded in the order written.
    rows << "1-Le taux = 1/nombreD'annee = 1/" + dureeAnnee.Text() + ".\r\n";
    const float taux = 1.0f / figures.Read(dureeAnnee);
    rows << "  Le Taux = " + figures.Text(taux) + "\r\n";
    rows << "2-La VO = CUMAMO+VNA\r\n";
    rows << "  VO = VNA + VO*Taux*nombredeMoisDutilisation/12\r\n";
    const std::int64_t n1 = MonthsThrough(mVNA, aVNA);
    rows << "Du:01/" + mAquis.Text() + "/" + aAquis.Text() + ".Au:31/" + mVNA.Text() + "/" +
                aVNA.Text() + ". Le NombredeMoisDutilisation=" + WholeText(n1) + ".\r\n";
    rows << "  VNA = VO - VO*Taux*nombredeMoisDutilisation/12 \r\n";
    rows << "  VNA = VO(1-Taux*nombredeMoisDutilisation/12)\r\n";
    rows << "  VO = VNA/(1-Taux*nombredeMoisDutilisation/12)\r\n";
    const float part = taux * static_cast<float>(n1);
    const float d = part / 12.0f;
    const float reste = 1.0f - d;
    rows << "  VO = " + mtVNA.Text() + "/" + figures.Text(reste) + "\r\n";
    rows << "  VNA = VO-VO*" + figures.Text(d) + "\r\n";
    rows << "  VNA = VO*(1-" + figures.Text(d) + ")\r\n";
    rows << "  VO = VNA/(1-" + figures.Text(d) + ")\r\n";
    rows << "  VO = " + mtVNA.Text() + "/(1-" + figures.Text(d) + ")\r\n";
    const float vo = figures.Read(mtVNA) / reste;
    rows << "  Donc VO = " + figures.Text(vo) + "\r\n";
    rows << "4-Pour calculer le resultat, on doit commencer par calculer la VNA de la date de "
            "vente.\r\n";
    const std::int64_t n2 = MonthsThrough(mVendus, aVendus);
    rows << "Du:01/" + mAquis.Text() + "/" + aAquis.Text() + ".Au:31/" + mVendus.Text() + "/" +
                aVendus.Text() + ": Nombre de mois est " + WholeText(n2) + ".\r\n";
    rows << "  -Calcule de la CumAmo : \r\n CumAmo = (VO)x(NombreDeMoisDutilisation)x(Taux)/12\r\n";
    rows << "  CumAmo = " + figures.Text(vo) + "x" + WholeText(n2) + "x" + figures.Text(taux) +
                "/12 \r\n";
    const float cumAmo = LinearCumAmo(taux, vo, n2);
    rows << "  CumAmo = " + figures.Text(cumAmo) + "\r\n";
    rows << "  Donc: VNA = VO-CumAmo\r\n";
    rows << "  VNA = " + figures.Text(vo) + "-" + figures.Text(cumAmo) + "\r\n";
    const float vna = vo - cumAmo;
    rows << "  VNA = " + figures.Text(vna) + "\r\n";
    rows << "  -Le resultat = Prix De Vente-VNA\r\n";
    const float result = figures.Read(mtVendus) - vna;
    rows << "  Le resultat=" + mtVendus.Text() + "-" + figures.Text(vna) + "=" +
                figures.Text(result);
}

}  // namespace amort
