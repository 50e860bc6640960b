#include "exercises/Ecritures.h"

#include <algorithm>
#include <charconv>

#include "accounting/JournalTable.h"
#include "exercises/CompletionProgress.h"
#include "exercises/ExercisePractice.h"
#include "exercises/StatementGenerator.h"
#include "platform/NumberText.h"
#include "platform/World.h"

namespace amort {

namespace {

std::optional<std::size_t> Index(std::string_view digits, std::size_t below) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || value >= below)
        return std::nullopt;
    return value;
}

// "e1." off the front of a button's key (after "Ecritures."): the entry's index.
std::optional<std::size_t> EntryOf(std::string_view& key) {
    const std::size_t dot = key.find('.');
    if (dot != std::string_view::npos) key.remove_prefix(dot + 1);  // the class
    if (!key.starts_with('e')) return std::nullopt;
    const std::size_t next = key.find('.');
    if (next == std::string_view::npos) return std::nullopt;
    const auto entry = Index(key.substr(1, next - 1), kMaxEntries);
    key.remove_prefix(next + 1);
    return entry;
}

// The entry of a list of accounts, from its name "e1.comptes"; nothing for another name.
std::optional<std::size_t> ListEntry(std::string_view list) {
    constexpr std::string_view kSuffix = ".comptes";
    if (!list.starts_with('e') || !list.ends_with(kSuffix)) return std::nullopt;
    return Index(list.substr(1, list.size() - 1 - kSuffix.size()), kMaxEntries);
}

std::string BilanText(std::size_t right, std::size_t all) {
    if (right == all) return "Bravo ! Toutes les écritures sont justes.";
    return std::to_string(right) + (right > 1 ? " écritures justes sur " : " écriture juste sur ") +
           std::to_string(all) + ".";
}

}  // namespace

std::string NoAccountCaption(std::size_t line) {
    return "Ligne " + std::to_string(line + 1) + " : choisir un compte";
}

std::string LinePlace(std::size_t entry, std::size_t line) {
    return "Écriture " + std::to_string(entry + 1) + ", ligne " + std::to_string(line + 1);
}

std::optional<LineKey> ParseLineKey(std::string_view button) {
    const auto entry = EntryOf(button);
    if (!entry || !button.starts_with('l')) return std::nullopt;
    const auto line = Index(button.substr(1), kLinesPerEntry);
    if (!line) return std::nullopt;
    return LineKey{*entry, *line};
}

std::optional<LineKey> ParseAccountKey(std::string_view button) {
    const auto entry = EntryOf(button);
    if (!entry || !button.starts_with("compte.")) return std::nullopt;
    button.remove_prefix(7);
    if (button == "aucun") return LineKey{*entry, kMaxAccounts};
    const auto account = Index(button, kMaxAccounts);
    if (!account) return std::nullopt;
    return LineKey{*entry, *account};
}

void Ecritures::Start() {
    ShowStatement(0);
}

void Ecritures::ShowStatement(std::int32_t number) {
    statement_ = DrawEntries(number);
    const std::vector<std::string> lines = EntryLines(statement_);
    for (std::size_t i = 0; i < enonce.size(); ++i) {
        enonce[i].SetText(i < lines.size() ? lines[i] : std::string());
    }
    numero.SetText(StatementNumberText(statement_.number));
    ShowStatus();
    chosen_ = {};
    picking_ = {};
    for (std::size_t e = 0; e < kMaxEntries; ++e) {
        EntryView& view = entries[e];
        const bool used = e < statement_.entries.size();
        used ? view.box.Show() : view.box.Hide();
        view.title.SetText(used ? EntryTitle(statement_, e) : std::string());
        for (std::size_t l = 0; l < kLinesPerEntry; ++l) {
            world().SetInputText(view.lines[l].debit.Id(), "");
            world().SetInputText(view.lines[l].credit.Id(), "");
            view.lines[l].feedback.SetText("");
            ShowAccount(e, l);
        }
        for (std::size_t a = 0; a < kMaxAccounts; ++a) {
            const bool offered = a < statement_.accounts.size();
            view.choices[a].SetCaption(offered ? AccountCaption(statement_.accounts[a])
                                               : std::string());
            const PanelRef choice(world(), view.choices[a].Id());
            offered ? choice.Show() : choice.Hide();
        }
        view.picker.Hide();
        view.feedback.SetText("");
        view.explanation.SetText("");
    }
    for (const LabelRef* message : {&bilan, &numeroMessage, &progression, &correctionText}) {
        message->SetText("");
    }
    for (auto& row : journal) {
        for (const LabelRef& cell : row) cell.SetText("");
    }
    correction.Hide();
}

void Ecritures::ShowAccount(std::size_t entry, std::size_t line) {
    const auto& chosen = chosen_[entry][line];
    const ButtonRef& button = entries[entry].lines[line].account;
    if (!chosen) {
        button.SetCaption(NoAccountCaption(line));
        // "Écriture 1, ligne 2 : choisir un compte": the caption, with its entry.
        button.SetAccessibleName(LinePlace(entry, line) + " : choisir un compte");
        return;
    }
    std::string caption = AccountCaption(statement_.accounts[*chosen]);
    std::string spoken = caption;
    std::replace(spoken.begin(), spoken.end(), '\n', ' ');
    button.SetCaption(std::move(caption));
    button.SetAccessibleName(LinePlace(entry, line) + " : " + spoken);
}

void Ecritures::NewStatement() {
    const auto ticks = static_cast<std::uint64_t>(world().Now().count());
    ShowStatement(NextStatementNumber(statement_.number, ticks * 0x9E3779B97F4A7C15u + ++draws_));
}

void Ecritures::ChooseStatement() {
    const auto number = TryIntegerParse(numeroEnonce.Text());
    if (!number || *number < 0 || *number > kLastEntryNumber) {
        numeroMessage.SetText("Saisissez un numéro d'énoncé de 0 à 99999.");
        return;
    }
    ShowStatement(*number);
}

void Ecritures::ChoisirLigne(std::string_view button) {
    const auto key = ParseLineKey(button);
    if (!key || key->entry >= statement_.entries.size()) return;
    picking_[key->entry] = key->index;
    EntryView& view = entries[key->entry];
    view.pickerTitle.SetText("Compte de la ligne " + std::to_string(key->index + 1) + " :");
    view.picker.Show();
    world().Reveal(view.picker.Id());
    // The keyboard goes on in the list, at its first account.
    world().Focus(view.choices[0].Id());
}

void Ecritures::ChoisirCompte(std::string_view button) {
    const auto key = ParseAccountKey(button);
    if (!key || key->entry >= statement_.entries.size()) return;
    const bool none = key->index == kMaxAccounts;
    if (!none && key->index >= statement_.accounts.size()) return;
    const std::size_t line = picking_[key->entry];
    chosen_[key->entry][line] = none ? std::nullopt : std::optional<std::size_t>(key->index);
    ShowAccount(key->entry, line);
    CloseList(key->entry);
}

void Ecritures::FermerListe(std::string_view list) {
    const auto entry = ListEntry(list);
    if (!entry || *entry >= statement_.entries.size()) return;
    CloseList(*entry);
}

void Ecritures::CloseList(std::size_t entry) {
    entries[entry].picker.Hide();
    const ObjectId opener = entries[entry].lines[picking_[entry]].account.Id();
    world().Reveal(opener);
    // The list's buttons, the one pressed too, are hidden with it: the keyboard goes back to the
    // line.
    world().Focus(opener);
}

void Ecritures::CheckAnswers() {
    std::size_t right = 0;
    for (std::size_t e = 0; e < statement_.entries.size(); ++e) {
        EntryView& view = entries[e];
        std::vector<TypedLine> typed;
        for (std::size_t l = 0; l < kLinesPerEntry; ++l) {
            typed.push_back(
                {chosen_[e][l], view.lines[l].debit.Text(), view.lines[l].credit.Text()});
        }
        const EntryVerdict verdict = JudgeEntry(statement_, e, typed);
        for (std::size_t l = 0; l < kLinesPerEntry; ++l)
            view.lines[l].feedback.SetText(verdict.lines[l].feedback);
        view.feedback.SetText(verdict.feedback);
        view.explanation.SetText(verdict.explanation);
        right += verdict.right ? 1 : 0;
    }
    bilan.SetText(BilanText(right, statement_.entries.size()));
    world().Reveal(bilan.Id());
    if (right == statement_.entries.size()) Record(ExerciseStatus::Reussi);
}

void Ecritures::ShowCorrection() {
    std::vector<accounting::JournalEntry> asked;
    std::string text;
    for (std::size_t e = 0; e < statement_.entries.size(); ++e) {
        asked.push_back(statement_.entries[e].entry);
        if (!text.empty()) text += "\n\n";
        text += EntryTitle(statement_, e) + "\n" + statement_.entries[e].entry.explanation;
    }
    const std::vector<accounting::JournalTableRow> rows = accounting::JournalTable(asked);
    std::string date;
    for (std::size_t r = 0; r < kCorrectionRows; ++r) {
        const bool used = r < rows.size();
        if (used && !rows[r].date.empty()) date = rows[r].date;
        std::string label = used ? rows[r].text : std::string();
        if (used && rows[r].kind == accounting::JournalRowKind::Label) label = date + " : " + label;
        const std::array<std::string, kCorrectionColumns> cells =
            used ? std::array<std::string, kCorrectionColumns>{rows[r].debitAccount,
                                                               rows[r].creditAccount, label,
                                                               rows[r].debit, rows[r].credit}
                 : std::array<std::string, kCorrectionColumns>{};
        for (std::size_t c = 0; c < kCorrectionColumns; ++c) journal[r][c].SetText(cells[c]);
    }
    correctionText.SetText(std::move(text));
    correction.Show();
    world().Reveal(correction.Id());
    Record(ExerciseStatus::Corrige);
}

void Ecritures::Record(ExerciseStatus status) {
    progression.SetText(
        CompletionProgress(services().progress, kEntriesKey).Record(statement_.number, status));
    ShowStatus();
}

void Ecritures::ShowStatus() {
    const ExerciseStatus status =
        CompletionProgress(services().progress, kEntriesKey).Status(statement_.number);
    statutEnonce.SetText(std::string("Cet énoncé : ") + StatusText(status));
}

}  // namespace amort
