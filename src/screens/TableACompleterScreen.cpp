#include <string>

#include "exercises/CompletionEntry.h"
#include "exercises/TableACompleter.h"
#include "screens/Common.h"
#include "screens/DrillEnd.h"
#include "screens/Screens.h"
#include "screens/StatementChoice.h"

namespace amort::screens {

namespace {

constexpr const char* kHeadings[] = {"Année", "Base", "Taux", "Annuité", "Cumul", "VNA"};

void AddPlanTable(ScreenBuilder& b, ObjectId parent, TableACompleter& drill) {
    // Six-figure amounts in six columns: drawn smaller where they would not fit a phone.
    const ObjectId grid =
        b.Table("plan.grille", parent, 6,
                TableHints{.frozenColumns = 1, .labelColumns = 0, .shrinksToFit = true});
    for (std::size_t c = 0; c < TableACompleter::kColumns; ++c) {
        b.Label("plan.titre." + std::to_string(c), grid, kHeadings[c], StyleRole::TableHeader);
    }
    for (std::size_t r = 0; r < TableACompleter::kRows; ++r) {
        for (std::size_t c = 0; c < TableACompleter::kColumns; ++c) {
            const std::string name = "plan." + std::to_string(r) + "." + std::to_string(c);
            drill.cells[r][c] = b.LabelAt(b.Label(name, grid, "", StyleRole::TableCell));
        }
    }
}

void AddBlank(ScreenBuilder& b, ObjectId parent, TableACompleter& drill, std::size_t i) {
    const std::string letter(1, static_cast<char>('a' + i));
    const std::string name = "case" + letter;
    const ObjectId box = b.Container(name + ".boite", parent, Layout::Column);
    TableACompleter::BlankView& view = drill.blanks[i];
    view.box = b.PanelAt(box);
    view.question = b.LabelAt(b.Label(name + ".question", box, "", StyleRole::Heading));
    view.field = b.InputAt(
        drill, CaptionedInput(b, box, name, "Case (" + letter + ")", ContentType::Text, true, 24));
    const ObjectId feedback = b.Label(name + ".retour", box, "");
    b.ElementOf<LabelElement>(feedback).announcement = Announcement::Polite;
    view.feedback = b.LabelAt(feedback);
    view.explanation = b.LabelAt(b.Label(name + ".explication", box, "", StyleRole::Caption));
}

}  // namespace

// A plan of the accountant's model with a few cells blank, judged cell by cell.
void DefineTableACompleter(ScreenBuilder& b) {
    const ScreenFrame frame = BeginScreen(b, "Tableau à compléter", true, "À compléter");
    TableACompleter& drill = b.Add<TableACompleter>(b.Panel("TableACompleter", frame.root));
    AddStatementChoice<&TableACompleter::NewStatement, &TableACompleter::ChooseStatement>(
        b, frame.body, drill);
    for (int i = 0; i < 4; ++i) {
        drill.enonce.push_back(b.LabelAt(b.Label("enonce" + std::to_string(i), frame.body, "")));
    }
    AddPlanTable(b, frame.body, drill);
    for (std::size_t i = 0; i < TableACompleter::kBlanks; ++i) AddBlank(b, frame.body, drill, i);
    const ObjectId check =
        b.Button(frame.body, Bind<&TableACompleter::CheckAnswers>(), "Vérifier mes réponses");
    b.ElementOf<ButtonElement>(check).duty = ButtonDuty::Main;
    const ObjectId bilan = b.Label("bilan", frame.body, "", StyleRole::Heading);
    b.ElementOf<LabelElement>(bilan).announcement = Announcement::Polite;
    drill.bilan = b.LabelAt(bilan);
    AddDrillEnd<&TableACompleter::ShowCorrection, CompletionEntry, &CompletionEntry::BackToList>(
        b, frame, drill, "CompletionEntry");
}

}  // namespace amort::screens
