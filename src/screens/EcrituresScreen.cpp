#include <string>

#include "exercises/Ecritures.h"
#include "exercises/EcrituresEntry.h"
#include "screens/Common.h"
#include "screens/Screens.h"
#include "screens/StatementChoice.h"

namespace amort::screens {

namespace {

constexpr const char* kHeadings[] = {"Débit", "Crédit", "Comptes et libellés", "Montant débit",
                                     "Montant crédit"};

ObjectId Announced(ScreenBuilder& b, ObjectId label, Announcement announcement) {
    b.ElementOf<LabelElement>(label).announcement = announcement;
    return label;
}

// An amount column of a line: its caption above its field, the field named with its entry and
// line ("Écriture 1, ligne 2, débit"), as every entry has its "Débit".
InputRef AmountField(ScreenBuilder& b, ObjectId row, const Ecritures& drill,
                     const std::string& name, const std::string& caption,
                     const std::string& spoken) {
    const ObjectId column = b.Container(name + ".colonne", row, Layout::Column);
    const ObjectId field = CaptionedInput(b, column, name, caption, ContentType::Text, true, 24);
    b.ElementOf<InputElement>(field).accessibleName = spoken;
    return b.InputAt(drill, field);
}

void AddLine(ScreenBuilder& b, ObjectId parent, Ecritures& drill, std::size_t e, std::size_t l) {
    const std::string key = "e" + std::to_string(e) + ".l" + std::to_string(l);
    const ObjectId box = b.Container(key, parent, Layout::Column);
    Ecritures::LineView& view = drill.entries[e].lines[l];
    view.account = b.ButtonAt(b.KeyedButton(box, Bind<&Ecritures::ChoisirLigne>(), key,
                                            NoAccountCaption(l), StyleRole::SecondaryButton));
    const ObjectId amounts = b.Container(key + ".montants", box, Layout::Row);
    const std::string place = LinePlace(e, l);
    view.debit = AmountField(b, amounts, drill, key + ".debit", "Débit", place + ", débit");
    view.credit = AmountField(b, amounts, drill, key + ".credit", "Crédit", place + ", crédit");
    view.feedback =
        b.LabelAt(Announced(b, b.Label(key + ".retour", box, ""), Announcement::Polite));
}

// The accounts to choose from, under the entry, opened by a line's button.
void AddPicker(ScreenBuilder& b, ObjectId parent, Ecritures& drill, std::size_t e) {
    const std::string name = "e" + std::to_string(e) + ".comptes";
    const ObjectId box = b.Container(name, parent, Layout::Column);
    b.Hide(box);
    b.ClosedByEscape(box, Bind<&Ecritures::FermerListe>());
    Ecritures::EntryView& view = drill.entries[e];
    view.picker = b.PanelAt(box);
    view.pickerTitle = b.LabelAt(b.Label(name + ".titre", box, "", StyleRole::Caption));
    for (std::size_t a = 0; a < kMaxAccounts; ++a) {
        const std::string key = "e" + std::to_string(e) + ".compte." + std::to_string(a);
        view.choices[a] = b.ButtonAt(b.KeyedButton(box, Bind<&Ecritures::ChoisirCompte>(), key, "",
                                                   StyleRole::SecondaryButton));
    }
    b.KeyedButton(box, Bind<&Ecritures::ChoisirCompte>(), "e" + std::to_string(e) + ".compte.aucun",
                  "Aucun compte (ligne vide)", StyleRole::SecondaryButton);
}

void AddEntry(ScreenBuilder& b, ObjectId parent, Ecritures& drill, std::size_t e) {
    const std::string name = "e" + std::to_string(e);
    const ObjectId box = b.Container(name, parent, Layout::Column);
    Ecritures::EntryView& view = drill.entries[e];
    view.box = b.PanelAt(box);
    view.title = b.LabelAt(b.Label(name + ".titre", box, "", StyleRole::Heading));
    for (std::size_t l = 0; l < kLinesPerEntry; ++l) AddLine(b, box, drill, e, l);
    AddPicker(b, box, drill, e);
    view.feedback =
        b.LabelAt(Announced(b, b.Label(name + ".retour", box, ""), Announcement::Polite));
    view.explanation = b.LabelAt(b.Label(name + ".explication", box, "", StyleRole::Caption));
}

// The correction: the entries as the journal prints them, then how each amount is computed.
void AddCorrection(ScreenBuilder& b, ObjectId parent, Ecritures& drill) {
    const ObjectId correction = b.Container("correction", parent, Layout::Column);
    b.Hide(correction);
    b.Label("correction.titre", correction, "Correction", StyleRole::Heading);
    const ObjectId grid = b.Table("correction.journal", correction,
                                  static_cast<int>(Ecritures::kCorrectionColumns), {0, 1});
    for (std::size_t c = 0; c < Ecritures::kCorrectionColumns; ++c) {
        b.Label("correction.titre." + std::to_string(c), grid, kHeadings[c],
                StyleRole::TableHeader);
    }
    for (std::size_t r = 0; r < Ecritures::kCorrectionRows; ++r) {
        for (std::size_t c = 0; c < Ecritures::kCorrectionColumns; ++c) {
            const std::string cell = "journal." + std::to_string(r) + "." + std::to_string(c);
            drill.journal[r][c] = b.LabelAt(b.Label(cell, grid, "", StyleRole::TableCell));
        }
    }
    drill.correctionText = b.LabelAt(b.Label("correction.texte", correction, ""));
    drill.correction = b.PanelAt(correction);
}

}  // namespace

// The entries of a year, of a sale or of the dérogatoire, passed line by line.
void DefineEcritures(ScreenBuilder& b) {
    const ScreenFrame frame = BeginScreen(b, "Écritures");
    Ecritures& drill = b.Add<Ecritures>(b.Panel("Ecritures", frame.root));
    AddStatementChoice<&Ecritures::NewStatement, &Ecritures::ChooseStatement>(b, frame.body, drill);
    for (int i = 0; i < 4; ++i) {
        drill.enonce.push_back(b.LabelAt(b.Label("enonce" + std::to_string(i), frame.body, "")));
    }
    for (std::size_t e = 0; e < kMaxEntries; ++e) AddEntry(b, frame.body, drill, e);
    const ObjectId check =
        b.Button(frame.body, Bind<&Ecritures::CheckAnswers>(), "Vérifier mes écritures");
    b.ElementOf<ButtonElement>(check).duty = ButtonDuty::Main;
    drill.bilan = b.LabelAt(
        Announced(b, b.Label("bilan", frame.body, "", StyleRole::Heading), Announcement::Polite));
    b.Button(frame.body, Bind<&Ecritures::ShowCorrection>(), "Voir la correction",
             StyleRole::SecondaryButton);
    AddCorrection(b, frame.body, drill);
    drill.progression = b.LabelAt(Announced(
        b, b.Label("progression.erreur", frame.body, "", StyleRole::Error), Announcement::Alert));
    b.Add<EcrituresEntry>(b.Panel("EcrituresEntry", frame.root));
    b.Button(frame.body, Bind<&EcrituresEntry::BackToList>(), "Retour aux exercices",
             StyleRole::SecondaryButton);
}

}  // namespace amort::screens
