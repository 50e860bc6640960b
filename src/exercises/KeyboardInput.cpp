#include "exercises/KeyboardInput.h"

#include <string>

#include "exercises/ExerciseOutcome.h"
#include "exercises/SaleDeadline.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/World.h"

namespace amort {

namespace {
constexpr const char* kIncomplete = "**Informations Incomplete";
constexpr const char* kAnnees = "**Annee de vente doit etre superieur a l'annee d'achat";
constexpr const char* kMois =
    "**Date d'aquitision et de vente en Mois doit etre comprise entre 1 et 12.";
constexpr const char* kDuree = "**Duree d'Amortissement doit etre comprse entre 1 et 10.";
constexpr const char* kDateVente = "Date de vente Maximal : Le ";
constexpr const char* kValeur = "**Valeur d'achat doit etre superieur a 0.";
constexpr const char* kCalcule =
    "-Calcule de la CumAmo : \r\nCumAmo = (VO)x(NombreDeMoisDutilisation)x(Taux)/12\r\n";
}  // namespace

KeyboardInput::KeyboardInput() : Behaviour("KeyboardInput") {
    RegisterAction("Verification", [this] { Verification(); });
    RegisterAction("Resultat", [this] { Resultat(); });
    RegisterAction("Verification2", [this] { Verification2(); });
    RegisterAction("Resultat2", [this] { Resultat2(); });
}

std::int64_t KeyboardInput::MonthsToSale() const {
    const std::int64_t years = std::int64_t{IntegerParse(dva.Text())} - IntegerParse(daa.Text());
    if (years <= 0) return 0;
    return 12 * years + (std::int64_t{IntegerParse(dvm.Text())} - IntegerParse(dam.Text())) + 1;
}

bool KeyboardInput::Check() {
    auto number = [](const InputRef& field) { return IntegerParse(field.Text()); };
    auto fail = [this](const std::string& message) {
        textError.SetText(message);
        return false;
    };
    if (dam.IsEmpty() || daa.IsEmpty() || dvm.IsEmpty() || dva.IsEmpty() || mtAquis.IsEmpty() ||
        mtVente.IsEmpty() || dureeAnnee.IsEmpty()) {
        return fail(kIncomplete);
    }
    if (!IsReachable(services().reachability->Current())) return fail(messages::kConnexion);
    if (number(dva) <= number(daa)) return fail(kAnnees);
    if (number(dam) > 12 || number(dam) < 1 || number(dvm) > 12 || number(dvm) < 1) {
        return fail(kMois);
    }
    if (number(dureeAnnee) > 10 || number(dureeAnnee) < 1) return fail(kDuree);
    if (const auto end = SaleAfterPlanEnd(number(dam), number(daa), number(dvm), number(dva),
                                          number(dureeAnnee))) {
        return fail(kDateVente + LastSaleDayText(*end));
    }
    if (number(mtAquis) < 1) return fail(kValeur);
    // The sale price is read before anything is shown: a text the solution could not read ends
    // the check silently instead of leaving a solution cut short on screen.
    FloatParse(mtVente.Text(), Numbers());
    return true;
}

void KeyboardInput::Verification() {
    if (!Check()) return;
    ShowSolutionView(world(), image, exercice, textError);
    Resultat();
}

void KeyboardInput::Verification2() {
    if (!Check()) return;
    ShowSolutionView(world(), image, exercice, textError);
    Resultat2();
}

void KeyboardInput::Resultat() {
    const SolutionFigures figures(Numbers());
    SolutionRows rows(resultatExercice);

    // Every figure is single precision, each operation rounded in the order written.
    const std::int64_t n = MonthsToSale();
    rows << "Du: 01/" + dam.Text() + "/" + daa.Text() + ", Au: 31/" + dvm.Text() + "/" +
                dva.Text() + ": Nombre de mois est " + WholeText(n) + ".\r\n";
    rows << kCalcule;
    rows << "-Taux = 1/Nombre d'annee = 1/" + dureeAnnee.Text() + "\r\n";
    const float taux = 1.0f / figures.Read(dureeAnnee);
    rows << "-CumAmo = " + mtAquis.Text() + "x" + WholeText(n) + "x" + figures.Text(taux) +
                "/12 \r\n";
    const float vo = figures.Read(mtAquis);
    const float cumAmo = LinearCumAmo(taux, vo, n);
    rows << "CumAmo = " + figures.Text(cumAmo) + "\r\n";
    rows << "Donc: VNA = VO-CumAmo\r\n";
    rows << "VNA = " + mtAquis.Text() + "-" + figures.Text(cumAmo) + "\r\n";
    const float vna = vo - cumAmo;
    rows << "VNA = " + figures.Text(vna) + "\r\n";
    rows << "-Le resultat = Prix De Vente-VNA\r\n";
    const float result = figures.Read(mtVente) - vna;
    rows << "Le resultat=" + mtVente.Text() + "-" + figures.Text(vna) + "=" + figures.Text(result);
}

void KeyboardInput::Resultat2() {
    const SolutionFigures figures(Numbers());
    SolutionRows rows(resultatExercice);

    // Every figure is single precision, each operation rounded in the order written.
    rows << "1-Le taux = 1/nombreD'annee = 1/" + dureeAnnee.Text() + ".\r\n";
    const float taux = 1.0f / figures.Read(dureeAnnee);
    rows << "Le Taux = " + figures.Text(taux) + "\r\n";
    rows << "2-Pour calculer le CUM AMO,le montant d'aquisition doit etre HT.\r\n";
    rows << "Donc VO = MT D'aquisition/1.2\r\n";
    rows << "VO = " + IntegerText(IntegerParse(mtAquis.Text())) + "/1.2\r\n";
    // The original value excluding tax is carried as its text, and every figure after it starts
    // from that text read back, so what is shown is what is used.
    const std::string voText = figures.Text(figures.Read(mtAquis) / 1.2f);
    const float vo = figures.Read(voText);
    rows << "VO = " + figures.Text(vo) + "\r\n";

    rows << kCalcule;
    // From the first day of the acquisition month through 31 December of the following year.
    const std::int64_t n1 = 25 - std::int64_t{IntegerParse(dam.Text())};
    rows << "Du: 01/" + dam.Text() + "/" + daa.Text() + ", Au: 31/12/" +
                WholeText(std::int64_t{IntegerParse(daa.Text())} + 1) + ": Nombre de mois est " +
                WholeText(n1) + ".\r\n";
    rows << "CumAmo = " + voText + "x" + WholeText(n1) + "x" + figures.Text(taux) + "/12 \r\n";
    const float cumAmo1 = LinearCumAmo(taux, vo, n1);
    rows << "CumAmo = " + figures.Text(cumAmo1) + "\r\n";
    rows << "3-VNA = VO-CumAmo\r\n";
    rows << "VNA = " + voText + "-" + figures.Text(cumAmo1) + "\r\n";
    const float vna1 = vo - cumAmo1;
    rows << "VNA = " + figures.Text(vna1) + "\r\n";

    rows << "4-Pour calculer le resultat, on doit commencer par calculer la VNA de la date de "
            "vente.\r\n";
    const std::int64_t n2 = MonthsToSale();
    rows << "Du: 01/" + dam.Text() + "/" + daa.Text() + ", Au: 31/" + dvm.Text() + "/" +
                dva.Text() + ": Nombre de mois est " + WholeText(n2) + ".\r\n";
    rows << kCalcule;
    rows << "CumAmo = " + voText + "x" + WholeText(n2) + "x" + figures.Text(taux) + "/12 \r\n";
    const float cumAmo2 = LinearCumAmo(taux, vo, n2);
    rows << "CumAmo = " + figures.Text(cumAmo2) + "\r\n";
    rows << "Donc: VNA = VO-CumAmo\r\n";
    rows << "VNA = " + voText + "-" + figures.Text(cumAmo2) + "\r\n";
    const float vna2 = vo - cumAmo2;
    rows << "VNA = " + figures.Text(vna2) + "\r\n";
    rows << "-Le resultat = Prix De Vente-VNA\r\n";
    const float result = figures.Read(mtVente) - vna2;
    rows << "Le resultat=" + mtVente.Text() + "-" + figures.Text(vna2) + "=" + figures.Text(result);
}

}  // namespace amort
