#include "exercises/Keyboard34.h"

#include <cstdint>
#include <string>

#include "exercises/ExerciseOutcome.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/World.h"

namespace amort {

namespace {
constexpr const char* kIncomplete = "**Informations Incomplete";
constexpr const char* kMontant =
    "**Montant d'aquisition doit etre superieur au Montant d'amortissement";
constexpr const char* kMois = "**La Date en Mois doit etre comprise entre 1 et 12.";
constexpr const char* kAnneeMin =
    "**La Date d'aquisition du mobilier de bureau doit etre egal ou superieur a 01/01/10";
// The two period messages differ in one word; each field keeps its own.
constexpr const char* kDuree = "**Duree d'Amortissement doit etre comprse entre 1 et 10.";
constexpr const char* kAutreDuree = "**Duree d'Amortissement doit etre comprise entre 1 et 10.";
constexpr const char* kPositif = "**La Valeur d'achat et La VNA doivent etre superieur a 0.";
constexpr const char* kAnneeMax =
    "**La Date d'aquisition du materiel de bureau doit etre avant le 01/12/19.";
constexpr const char* kAmorti =
    "**La VNA du 31/12/19 doit etre nulle: le bien est totalement amorti.";

// Months of use of the second asset from 01/month/year through 31/12/19, both months included.
std::int64_t MonthsTo311219(std::int32_t month, std::int32_t year) {
    return 12 * (19 - std::int64_t{year}) + 13 - month;
}
}  // namespace

Keyboard34::Keyboard34() : Behaviour("Keyboard34") {
    RegisterAction("Verification", [this] { Verification(); });
    RegisterAction("Resultat", [this] { Resultat(); });
}

bool Keyboard34::Check() {
    auto number = [](const InputRef& field) { return IntegerParse(field.Text()); };
    auto fail = [this](const char* message) {
        textError.SetText(message);
        return false;
    };
    // An empty second period would let the check pass and the solution stop half-way.
    if (dvnam.IsEmpty() || dvnaa.IsEmpty() || vnaImo.IsEmpty() || mtAquis.IsEmpty() ||
        amoImobi.IsEmpty() || dureeAnnee.IsEmpty() || autreAmo.IsEmpty()) {
        return fail(kIncomplete);
    }
    if (!IsReachable(services().reachability->Current())) return fail(messages::kConnexion);
    if (number(mtAquis) < number(amoImobi)) return fail(kMontant);
    if (number(dvnam) > 12 || number(dvnam) < 1) return fail(kMois);
    if (number(dvnaa) <= 9) return fail(kAnneeMin);
    if (number(dureeAnnee) > 10 || number(dureeAnnee) < 1) return fail(kDuree);
    if (number(autreAmo) > 10 || number(autreAmo) < 1) return fail(kAutreDuree);
    if (number(mtAquis) < 1 || number(vnaImo) < 1 || number(amoImobi) < 1) return fail(kPositif);
    // Only the year bounds the date: any month of year 19 passes.
    if (number(dvnaa) >= 20) return fail(kAnneeMax);
    // A second asset depreciated for its whole period has no original value to recover: the
    // quotient by 1 - D would be infinite or negative.
    if (MonthsTo311219(number(dvnam), number(dvnaa)) >= 12 * std::int64_t{number(autreAmo)}) {
        return fail(kAmorti);
    }
    return true;
}

void Keyboard34::Verification() {
    if (!Check()) return;
    ShowSolutionView(world(), image, exercice, textError);
    Resultat();
}

void Keyboard34::Resultat() {
    const SolutionFigures figures(Numbers());
    SolutionRows rows(resultatExercice);

    // Every figure is single precision, each operation rounded in the order written.
    rows << "1-Le taux = 1/nombreD'annee = 1/" + dureeAnnee.Text() + ".\r\n";
    const float taux = 1.0f / figures.Read(dureeAnnee);
    rows << "Le Taux = " + figures.Text(taux) + "\r\n";
    rows << "2-Pour calculer le CUM AMO,le montant d'aquisition doit etre HT.\r\n";
    rows << "Donc VO = MT D'aquisition/1.2\r\n";
    rows << "VO = " + IntegerText(IntegerParse(mtAquis.Text())) + "/1.2\r\n";
    rows << "NombreDeMoisDutilisation=(" + amoImobi.Text() + "*12)/(" + mtAquis.Text() + "*" +
                figures.Text(taux) + ")\r\n";
    const float amortissement = figures.Read(amoImobi) * 12.0f;
    const float base = taux * figures.Read(mtAquis);
    const float h = amortissement / base;
    rows << "NombreDeMoisDutilisation = " + figures.Text(h) + ".\r\n";

    // Whole years off the months of use; exactly 12 months stay 12. The loop also stops once the
    // subtraction no longer changes the value, which only a figure far beyond any period reaches.
    float rest = h;
    std::int64_t years = 0;
    while (rest > 12.0f) {
        const float less = rest - 12.0f;
        if (less == rest) break;
        rest = less;
        ++years;
    }
    const float month = (12.0f - rest) + 1.0f;
    rows << "Donc la date d'aquisition est :01/" + figures.Text(month) + "/" +
                WholeText(19 - years) + "\r\n";
    rows << "2-La VO = CUMAMO+VNA\r\n";
    rows << "VNA = VO - CumAmo\r\n";
    rows << "VNA == VO-VO*Taux*nombredeMoisDutilisation/12\r\n";

    const std::int64_t r = MonthsTo311219(IntegerParse(dvnam.Text()), IntegerParse(dvnaa.Text()));
    rows << "Du : 01/" + dvnam.Text() + "/" + dvnaa.Text() +
                " Au : 31/12/19. Le NombredeMoisDutilisation = " + WholeText(r) + "\r\n";
    const float autre = figures.Read(autreAmo);
    rows << "VNA = VO-VO*" + figures.Text(1.0f / autre) + "*" + WholeText(r) + "/12\r\n";
    const float mois = autre * 12.0f;
    const float d = static_cast<float>(r) / mois;
    rows << "VNA = VO-VO*" + figures.Text(d) + "\r\n";
    rows << "VNA = VO*(1-" + figures.Text(d) + ")\r\n";
    rows << "VO = VNA/(1-" + figures.Text(d) + ")\r\n";
    rows << "VO = " + vnaImo.Text() + "/(1-" + figures.Text(d) + ")\r\n";
    const float reste = 1.0f - d;
    const float vo = figures.Read(vnaImo) / reste;
    rows << "Donc VO = " + figures.Text(vo) + "\r\n";
    rows << "Et On sait que le CumAmo = VO-VNA\r\n";
    rows << "Donc CumAMO = " + figures.Text(vo) + "-" + vnaImo.Text() + "\r\n";
    const float cumAmo = vo - figures.Read(vnaImo);
    rows << "CumAmo=" + figures.Text(cumAmo) + "\r\n";
}

}  // namespace amort
