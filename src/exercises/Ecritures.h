#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/EntryJudge.h"
#include "exercises/EntryStatement.h"
#include "exercises/ExerciseProgress.h"
#include "platform/Behaviour.h"
#include "platform/ElementRefs.h"

namespace amort {

// The screen "Écritures": a numbered statement whose entries the student passes, each line's
// account chosen from the category's accounts (a list under the entry, opened by the line's
// button) and its amount typed in the debit or the credit column; judged entry by entry and line
// by line, the worked correction as the journal prints it, and the statement's status in the
// progress store.
class Ecritures : public Behaviour {
public:
    void Start() override;

    void NewStatement();
    void ChooseStatement();
    // A line's button ("Ecritures.e0.l1"): opens the list of accounts under its entry.
    void ChoisirLigne(std::string_view button);
    // A button of that list ("Ecritures.e0.compte.3", "Ecritures.e0.compte.aucun").
    void ChoisirCompte(std::string_view button);
    // Escape on an open list ("e0.comptes"): it closes, the line's account as it was.
    void FermerListe(std::string_view list);
    void CheckAnswers();
    void ShowCorrection();

    void ShowStatement(std::int32_t number);
    const EntryStatement& Current() const { return statement_; }

    static constexpr std::size_t kCorrectionRows = 12;  // three entries of up to three lines
    static constexpr std::size_t kCorrectionColumns = 5;

    struct LineView {
        ButtonRef account;
        InputRef debit;
        InputRef credit;
        LabelRef feedback;
    };
    struct EntryView {
        PanelRef box;
        LabelRef title;
        std::array<LineView, kLinesPerEntry> lines{};
        PanelRef picker;
        LabelRef pickerTitle;
        std::array<ButtonRef, kMaxAccounts> choices{};
        LabelRef feedback;
        LabelRef explanation;
    };

    // Bound by the screen.
    std::vector<LabelRef> enonce;
    LabelRef numero;
    LabelRef statutEnonce;  // "Cet énoncé : réussi"
    InputRef numeroEnonce;
    LabelRef numeroMessage;
    std::array<EntryView, kMaxEntries> entries{};
    LabelRef bilan;
    PanelRef correction;
    std::array<std::array<LabelRef, kCorrectionColumns>, kCorrectionRows> journal{};
    LabelRef correctionText;
    LabelRef progression;

private:
    void ShowAccount(std::size_t entry, std::size_t line);
    // Hides the entry's list; the keyboard goes back to the line that opened it.
    void CloseList(std::size_t entry);
    void ShowStatus();
    void Record(ExerciseStatus status);

    EntryStatement statement_;
    std::array<std::array<std::optional<std::size_t>, kLinesPerEntry>, kMaxEntries> chosen_{};
    std::array<std::size_t, kMaxEntries> picking_{};  // the line whose account the list sets
    std::uint64_t draws_ = 0;
};

// The button names' parts: entry and line of "e1.l2", entry and account of "e1.compte.4"
// (kMaxAccounts for "aucun"); nothing for another name.
struct LineKey {
    std::size_t entry = 0;
    std::size_t index = 0;
};
std::optional<LineKey> ParseLineKey(std::string_view button);
// A line's button before its account is chosen: "Ligne 2 : choisir un compte".
std::string NoAccountCaption(std::size_t line);
// Where a line stands, for what screen readers say of its controls: "Écriture 1, ligne 2".
std::string LinePlace(std::size_t entry, std::size_t line);
std::optional<LineKey> ParseAccountKey(std::string_view button);

}  // namespace amort
