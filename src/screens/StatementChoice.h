#pragma once

#include "platform/ScreenBuilder.h"
#include "screens/Common.h"

namespace amort::screens {

// The head a numbered practice screen shares with the others: its statement's number, the
// statement's status where the drill keeps one (`statutEnonce`), "Nouvel énoncé" (run by
// `NewStatement`), the number a teacher types, "Afficher cet énoncé" (run by `ChooseStatement`,
// which Enter in the number presses) and the message of a number refused.
template <auto NewStatement, auto ChooseStatement, class Drill>
void AddStatementChoice(ScreenBuilder& b, ObjectId parent, Drill& drill) {
    drill.numero = b.LabelAt(b.Label("numero", parent, "", StyleRole::Heading));
    if constexpr (requires(Drill & d) { d.statutEnonce; }) {
        drill.statutEnonce = b.LabelAt(b.Label("statutEnonce", parent, "", StyleRole::Caption));
    }
    b.Button(parent, Bind<NewStatement>(), "Nouvel énoncé", StyleRole::SecondaryButton);
    drill.numeroEnonce =
        b.InputAt(drill, CaptionedInput(b, parent, "numeroEnonce", "Numéro d'énoncé (0 à 99999)",
                                        ContentType::Integer, kUnsigned, 5));
    const ObjectId choose = b.Button(parent, Bind<ChooseStatement>(), "Afficher cet énoncé",
                                     StyleRole::SecondaryButton);
    // The number stands alone: Enter shows its statement.
    b.ElementOf<InputElement>(drill.numeroEnonce.Id()).enterPresses = b.world().Get(choose).name;
    const ObjectId message = b.Label("numeroMessage", parent, "", StyleRole::Error);
    b.ElementOf<LabelElement>(message).announcement = Announcement::Alert;
    drill.numeroMessage = b.LabelAt(message);
}

}  // namespace amort::screens
