// The table form on its real screen: the six fields typed from fuzz bytes, then the linear (or,
// with option 'd', the degressive) button. The outcome must be the one the checks' fixed order
// gives: one of the eight messages, a silent end that leaves the message line as it was, or the
// record written with what integer parse reads and the table screen opened (and filled, a few
// frames later, without a fault whatever the accepted figures).
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "shell/WithInfos.h"
#include "support/ScreenFuzz.h"

namespace {

using amort::TryIntegerParse;
using namespace amort::fuzz;

const char* const kMessages[] = {
    "**Champ Incorrect: Nombre D'annee.",
    "**Champ Incomplet: Nombre D'annee.",
    "**Information Obligatoir: Date d'aquisition en jour, en mois,en annee et Valeur d'Origne.",
    amort::messages::kConnexion,
    "**Information Incorect: Nombre D'annee doit etre comprise entre 3 et 10",
    "**Information Incorect: Le Taux doit etre comprit entre 1% et 100%",
    "**Informations Incorect: Jour et Mois",
    "**Valeur d'Origine doit etre Positive",
};

enum Field { kNa, kTaux, kVo, kDaj, kDam, kDaa, kFieldCount };
const char* const kFieldNames[] = {"inputTextna",  "inputTexttaux", "inputTextvo",
                                   "inputTextdaj", "inputTextdam",  "inputTextdaa"};

struct Outcome {
    const char* message = nullptr;  // shown message, or none
    bool submitted = false;         // the record written and the table screen asked for
    bool yearRejected = false;      // the record's duration written, then the year ended it
};

// The checks in their fixed order, each number read at the test that needs it.
Outcome Expected(const std::string (&f)[kFieldCount], bool reachable) {
    auto fail = [](int step) { return Outcome{kMessages[step - 1]}; };
    const bool hasYears = !f[kNa].empty();
    const bool hasRate = !f[kTaux].empty();
    if (hasYears && hasRate) return fail(1);
    if (!hasYears && !hasRate) return fail(2);
    if (f[kDaa].empty() || f[kDaj].empty() || f[kDam].empty() || f[kVo].empty()) return fail(3);
    if (!reachable) return fail(4);
    const Outcome silent{};
    if (hasYears) {
        const auto years = TryIntegerParse(f[kNa]);
        if (!years) return silent;
        if (*years > 10 || *years <= 2) return fail(5);
    }
    if (hasRate) {
        const auto rate = TryIntegerParse(f[kTaux]);
        if (!rate) return silent;
        if (*rate > 100 || *rate <= 0) return fail(6);
    }
    const auto month = TryIntegerParse(f[kDam]);
    if (!month) return silent;
    if (*month > 12 || *month < 1) return fail(7);
    const auto day = TryIntegerParse(f[kDaj]);
    if (!day) return silent;
    if (*day > 31 || *day <= 0) return fail(7);
    const auto value = TryIntegerParse(f[kVo]);
    if (!value) return silent;
    if (*value <= 0) return fail(8);
    if (!TryIntegerParse(f[kDaa])) return Outcome{nullptr, false, true};
    return Outcome{nullptr, true, false};
}

struct Record {
    bool naTaux;
    std::int32_t natauxe, daae, dam2, daj2, vo2;
    bool constant;
};

Record Read(const amort::WithInfos& r) {
    return Record{r.NAOUTAUX(),
                  r.RetourneNARetourneTaux(),
                  r.RetourneDAA(),
                  r.RetourneDAM(),
                  r.RetourneDAJ(),
                  r.RetourneVO(),
                  r.RemplirTabMethodeConstantOuLineaire()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input = Decode(data, size, kFieldCount);
    FuzzScreen app(input, "Formulaire");
    std::string texts[kFieldCount];
    for (int i = 0; i < kFieldCount; ++i) {
        texts[i] = input.fields[i];
        app.Type(kFieldNames[i], texts[i]);
    }
    const bool degressive = input.Has('d');
    const Outcome expected = Expected(texts, amort::IsReachable(input.Network()));

    app.Label("infosText") = kLabelBefore;
    const Record before = Read(app.world().Single<amort::WithInfos>());
    app.Press(degressive ? "PageLoad.Verification2" : "PageLoad.Verification");

    const std::string target = degressive ? "ResultatTabDegressif" : "ResultatTabConstant";
    const bool opened = app.world().ActiveName() == target;
    FUZZ_CHECK(opened == expected.submitted, "the table screen %s",
               opened ? "opened after a failed check" : "did not open");
    const Record after = Read(app.world().Single<amort::WithInfos>());
    if (!opened) {
        const std::string& shown = app.Label("infosText");
        const char* want = expected.message ? expected.message : kLabelBefore;
        FUZZ_CHECK(shown == want, "the message line holds \"%s\", expected \"%s\"", shown.c_str(),
                   want);
        const bool durationStored = expected.yearRejected;
        const bool durationField = !texts[kNa].empty();
        const Record want_ =
            durationStored
                ? Record{durationField,  *TryIntegerParse(texts[durationField ? kNa : kTaux]),
                         before.daae,    before.dam2,
                         before.daj2,    before.vo2,
                         before.constant}
                : before;
        FUZZ_CHECK(after.naTaux == want_.naTaux && after.natauxe == want_.natauxe &&
                       after.daae == want_.daae && after.dam2 == want_.dam2 &&
                       after.daj2 == want_.daj2 && after.vo2 == want_.vo2 &&
                       after.constant == want_.constant,
                   "a refused form changed the record beyond what was read before the year");
        return 0;
    }

    const bool byYears = !texts[kNa].empty();
    FUZZ_CHECK(after.naTaux == byYears, "years-or-rate flag");
    FUZZ_CHECK(after.natauxe == *TryIntegerParse(texts[byYears ? kNa : kTaux]), "years or rate");
    FUZZ_CHECK(after.daae == *TryIntegerParse(texts[kDaa]), "year");
    FUZZ_CHECK(after.dam2 == *TryIntegerParse(texts[kDam]), "month");
    FUZZ_CHECK(after.daj2 == *TryIntegerParse(texts[kDaj]), "day");
    FUZZ_CHECK(after.vo2 == *TryIntegerParse(texts[kVo]), "value");
    FUZZ_CHECK(after.constant == !degressive, "method flag");
    // The table screen fills its grid on its first frames from whatever the form accepted.
    for (int i = 0; i < 3; ++i) app.world().RunFrame();
    return 0;
}
