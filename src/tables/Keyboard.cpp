#include "tables/Keyboard.h"

#include <cstdint>

#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/World.h"
#include "shell/AdmobManager.h"
#include "shell/FormRecall.h"
#include "shell/WithInfos.h"

namespace amort {

namespace {
[[nodiscard]] std::int32_t Number(const InputRef& field) {
    return IntegerParse(field.Text());
}

constexpr const char* kDeuxDurees = "**Champ Incorrect: Nombre D'annee.";
constexpr const char* kAucuneDuree = "**Champ Incomplet: Nombre D'annee.";
constexpr const char* kObligatoire =
    "**Information Obligatoir: Date d'aquisition en jour, en mois,en annee et Valeur d'Origne.";
constexpr const char* kAnnees =
    "**Information Incorect: Nombre D'annee doit etre comprise entre 3 et 10";
constexpr const char* kTaux = "**Information Incorect: Le Taux doit etre comprit entre 1% et 100%";
constexpr const char* kJourMois = "**Informations Incorect: Jour et Mois";
constexpr const char* kValeur = "**Valeur d'Origine doit etre Positive";
}  // namespace

Keyboard::Keyboard() : Behaviour("Keyboard") {
    RegisterAction("Verification", [this] { Verification(); });
    RegisterAction("Verification2", [this] { Verification2(); });
}

void Keyboard::Verification() {
    Submit(true, "ResultatTabConstant");
}

void Keyboard::Verification2() {
    Submit(false, "ResultatTabDegressif");
}

bool Keyboard::Check() {
    auto fail = [this](const char* message) {
        infosText.SetText(message);
        return false;
    };
    const bool hasYears = !inputTextna.IsEmpty();
    const bool hasRate = !inputTexttaux.IsEmpty();
    if (hasYears && hasRate) return fail(kDeuxDurees);
    if (!hasYears && !hasRate) return fail(kAucuneDuree);
    if (inputTextdaa.IsEmpty() || inputTextdaj.IsEmpty() || inputTextdam.IsEmpty() ||
        inputTextvo.IsEmpty()) {
        return fail(kObligatoire);
    }
    if (!IsReachable(services().reachability->Current())) return fail(messages::kConnexion);
    // Each number is the integer parse of its field, read once at the first test that needs it: a
    // rejected text ends the action there, silently. The day is read only once the month passed.
    if (hasYears) {
        const std::int32_t years = Number(inputTextna);
        if (years > 10 || years <= 2) return fail(kAnnees);
    }
    if (hasRate) {
        const std::int32_t rate = Number(inputTexttaux);
        if (rate > 100 || rate <= 0) return fail(kTaux);
    }
    const std::int32_t month = Number(inputTextdam);
    if (month > 12 || month < 1) return fail(kJourMois);
    const std::int32_t day = Number(inputTextdaj);
    if (day > 31 || day <= 0) return fail(kJourMois);
    if (Number(inputTextvo) <= 0) return fail(kValeur);
    return true;
}

void Keyboard::Submit(bool constant, const char* screen) {
    if (!Check()) return;
    if (!inputTextna.IsEmpty()) {
        naOui = true;
        naTaux = inputTextna.Text();
    } else {
        naOui = false;
        naTaux = inputTexttaux.Text();
    }
    WithInfos& record = world().Single<WithInfos>();
    record.Information(naOui, *naTaux, inputTextdaa.Text(), inputTextdam.Text(),
                       inputTextdaj.Text(), inputTextvo.Text());
    record.ConsOuLineaire(constant);
    world().Single<AdmobManager>().StartVideo();
    world().LoadScreen(screen);
    // What was typed, for the table screen's way back to the form and to the other table.
    FormRecall::Texts texts;
    for (const InputRef* field : {&inputTextna, &inputTexttaux, &inputTextdaj, &inputTextdam,
                                  &inputTextdaa, &inputTextvo}) {
        texts.emplace_back(world().Get(field->Id()).name, field->Text());
    }
    world().Single<FormRecall>().Remember(std::move(texts));
}

}  // namespace amort
