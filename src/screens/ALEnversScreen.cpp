#include <string>

#include "exercises/ALEnvers.h"
#include "exercises/ReverseEntry.h"
#include "screens/Common.h"
#include "screens/DrillEnd.h"
#include "screens/Screens.h"
#include "screens/StatementChoice.h"

namespace amort::screens {

namespace {

void AddAnswer(ScreenBuilder& b, ObjectId parent, ALEnvers& drill) {
    drill.question = b.LabelAt(b.Label("question", parent, "", StyleRole::Heading));
    drill.reponse = b.InputAt(
        drill, CaptionedInput(b, parent, "reponse", "Votre réponse", ContentType::Text, true, 24));
    const ObjectId check = b.Button(parent, Bind<&ALEnvers::CheckAnswer>(), "Vérifier ma réponse");
    b.ElementOf<ButtonElement>(check).duty = ButtonDuty::Main;
    const ObjectId feedback = b.Label("reponseMessage", parent, "");
    b.ElementOf<LabelElement>(feedback).announcement = Announcement::Polite;
    drill.reponseMessage = b.LabelAt(feedback);
}

}  // namespace

// A question that goes back from a plan's figures to what it was drawn from.
void DefineALEnvers(ScreenBuilder& b) {
    const ScreenFrame frame = BeginScreen(b, "À l'envers");
    ALEnvers& drill = b.Add<ALEnvers>(b.Panel("ALEnvers", frame.root));
    AddStatementChoice<&ALEnvers::NewStatement, &ALEnvers::ChooseStatement>(b, frame.body, drill);
    for (std::size_t i = 0; i < ALEnvers::kLines; ++i) {
        drill.enonce.push_back(b.LabelAt(b.Label("enonce" + std::to_string(i), frame.body, "")));
    }
    AddAnswer(b, frame.body, drill);
    AddDrillEnd<&ALEnvers::ShowCorrection, ReverseEntry, &ReverseEntry::BackToList>(b, frame, drill,
                                                                                    "ReverseEntry");
}

}  // namespace amort::screens
