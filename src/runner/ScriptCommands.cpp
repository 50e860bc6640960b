#include "runner/ScriptCommands.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <optional>
#include <ostream>

#include "exercises/ExercisePractice.h"
#include "exercises/StatementGenerator.h"
#include "ledger/ExportDuPlan.h"
#include "platform/NumberText.h"
#include "runner/OutputFile.h"
#include "runner/PlanCommand.h"
#include "runner/ScriptInput.h"
#include "tables/ExportDuTableau.h"

namespace amort {

namespace {

// Seconds written as a plain decimal: an optional minus, digits with an optional point, an
// optional exponent; nothing else (no plus, no blanks, no symbols). Nullopt for anything else and
// for a value past what a double holds (too large, or not zero yet read as zero).
std::optional<double> ParseSeconds(std::string_view text) {
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    const std::size_t n = text.size();
    const bool negative = i < n && text[i] == '-';
    if (negative) ++i;
    std::string digits;
    long long fractionDigits = 0;
    for (; i < n && isDigit(text[i]); ++i) digits.push_back(text[i]);
    if (i < n && text[i] == '.') {
        for (++i; i < n && isDigit(text[i]); ++i, ++fractionDigits) digits.push_back(text[i]);
    }
    // At least one digit is needed on either side of the point: "5." and ".5" pass, "." and "-" do
    // not.
    if (digits.empty()) return std::nullopt;
    long long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        const bool negativeExponent = j < n && text[j] == '-';
        // A plus is accepted here, in the exponent, though not in front of the number.
        if (j < n && (text[j] == '-' || text[j] == '+')) ++j;
        if (j == n || !isDigit(text[j])) return std::nullopt;
        // Far past any double's exponent, the value stops growing: no overflow however long.
        for (; j < n && isDigit(text[j]); ++j) {
            // The check comes before the multiplication, so the exponent stays below 10^10 and
            // fits a long long. The remaining digits are still consumed, so the end-of-text test
            // below holds.
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[j] - '0');
        }
        if (negativeExponent) exponent = -exponent;
        i = j;
    }
    if (i != n) return std::nullopt;

    const std::size_t first = digits.find_first_not_of('0');
    // Zero is settled here whatever its exponent, so "0e999" is 0. Further down a zero result can
    // then only mean that a nonzero number was too small.
    if (first == std::string::npos) return negative ? -0.0 : 0.0;
    digits.erase(0, first);
    // value = digits x 10^scale; the C library reads it with no decimal point for its locale.
    const long long scale = exponent - fractionDigits;
    // The value lies from 10^(magnitude-1) up to, but not including, 10^magnitude: "150e-2" has
    // magnitude 1 and is 1.5. Doubles reach from about 10^-324 to 10^308, so the limits of 400
    // reject only hopeless values, and the test after strtod decides the close ones.
    const long long magnitude = scale + static_cast<long long>(digits.size());
    if (magnitude > 400 || magnitude < -400) return std::nullopt;
    const std::string scaled = digits + "e" + std::to_string(scale);
    const double value = std::strtod(scaled.c_str(), nullptr);
    if (value == 0.0 || std::isinf(value)) return std::nullopt;
    return negative ? -value : value;
}

// The whole text as a decimal integer from `min` to `max`, as from_chars reads it (digits after
// an optional minus, nothing before or after them); nullopt for anything else.
std::optional<int> ParseBounded(std::string_view text, int min, int max) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < min || value > max) return std::nullopt;
    return value;
}

// Splits "command rest": the rest is everything after the one space that follows the command.
std::pair<std::string, std::string> Split(const std::string& line) {
    const auto space = line.find(' ');
    if (space == std::string::npos) return {line, {}};
    return {line.substr(0, space), line.substr(space + 1)};
}

// What the screen's own "Exporter" saves: the accountant's plan on its screen, else the table.
// Throws MissingObject when the screen shows neither.
std::string ShownCsv(World& world) {
    if (auto* plan = world.Component<ExportDuPlan>(world.FindByName("ExportDuPlan"))) {
        return plan->Csv();
    }
    return world.Single<ExportDuTableau>().Csv();
}

}  // namespace

int ScriptCommands::Run(std::istream& commands, std::ostream& out, std::ostream& errors) {
    std::string line;
    std::string readError;
    int number = 0;
    for (;;) {
        const LineRead read = ReadScriptLine(commands, line, readError);
        if (read == LineRead::End) break;
        ++number;
        if (read == LineRead::TooLong) {
            errors << "line " << number << ": longer than " << kMaxScriptLine << " bytes\n";
            return 2;
        }
        if (read == LineRead::Failed) {
            errors << "line " << number << ": cannot be read: " << readError << '\n';
            return 2;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        try {
            Execute(line.substr(first), out);
        } catch (const std::exception& failure) {
            errors << "line " << number << ": " << failure.what() << " (" << line << ")\n";
            return 2;
        }
        device_.AfterLine();
    }
    // A dump that did not reach its reader is no run that went well (a full disk, a closed pipe).
    if (!out.flush()) {
        errors << "the output cannot be written\n";
        return 2;
    }
    return 0;
}

void ScriptCommands::RunFor(Ticks duration) {
    // The frames a clock moving 1/60 s each needs to cover the duration.
    RunFrames(duration <= Ticks{0} ? 0 : (duration.count() - 1) / kFrame.count() + 1);
}

void ScriptCommands::RunFrames(std::int64_t count) {
    if (count <= 0) return;
    if (skipIdle_) {
        // The target is the time that the loop below would reach, count frames from now; the world
        // gets it in one call.
        world_.RunFramesTo(world_.Now() + kFrame * count, kFrame);
        return;
    }
    for (std::int64_t i = 0; i < count; ++i) world_.RunFrame(kFrame);
}

// Every command of the protocol, by the word that starts its line. A command a device adds goes
// through ScriptDevice::Extra instead.
std::span<const ScriptCommands::Command> ScriptCommands::Table() {
    static constexpr Command kCommands[] = {
        {"locale", &ScriptCommands::Locale},
        {"reachability", &ScriptCommands::SetReachability},
        {"open", &ScriptCommands::Open},
        {"type", &ScriptCommands::Type},
        {"press", &ScriptCommands::Press},
        {"frames", &ScriptCommands::Frames},
        {"wait", &ScriptCommands::Wait},
        {"ad", &ScriptCommands::Ad},
        {"export", &ScriptCommands::Export},
        {"idle", &ScriptCommands::Idle},
        {"statement", &ScriptCommands::ShowStatement},
        {"dump", &ScriptCommands::Dump},
        {"plan", &ScriptCommands::Plan},
    };
    return kCommands;
}

void ScriptCommands::Execute(const std::string& line, std::ostream& out) {
    auto [command, rest] = Split(line);
    for (const Command& entry : Table()) {
        if (entry.name == command) return (this->*entry.run)(rest, out);
    }
    if (!device_.Extra(command, rest)) throw BadLine("unknown command '" + command + "'");
}

void ScriptCommands::Locale(const std::string& rest, std::ostream&) {
    if (rest != "." && rest != ",") throw BadLine("locale takes . or ,");
    device_.SetDecimalSeparator(rest[0]);
}

void ScriptCommands::SetReachability(const std::string& rest, std::ostream&) {
    if (rest == "none") {
        device_.SetReachability(Reachability::NotReachable);
    } else if (rest == "carrier") {
        device_.SetReachability(Reachability::ReachableViaCarrierDataNetwork);
    } else if (rest == "lan") {
        device_.SetReachability(Reachability::ReachableViaLocalAreaNetwork);
    } else {
        throw BadLine("reachability takes none, carrier or lan");
    }
}

void ScriptCommands::Open(const std::string& rest, std::ostream&) {
    std::optional<int> index;
    if (rest.starts_with('#')) {
        index = ParseBounded(std::string_view(rest).substr(1), 0, world_.ScreenCount() - 1);
    } else {
        index = world_.ScreenIndex(rest);
    }
    if (!index) throw BadLine("unknown screen '" + rest + "'");
    world_.LoadScreen(static_cast<std::int64_t>(*index));
    world_.RunFrame(kFrame);
}

void ScriptCommands::Type(const std::string& rest, std::ostream&) {
    auto [name, text] = Split(rest);
    const ObjectId id = world_.FindByName(name);
    const ScreenObject* object = world_.Find(id);
    if (object == nullptr || object->ElementAs<InputElement>() == nullptr) {
        throw BadLine("no input field named '" + name + "'");
    }
    world_.SetInputText(id, text);
}

void ScriptCommands::Press(const std::string& rest, std::ostream&) {
    const ObjectId id = world_.FindByName(rest);
    const ScreenObject* object = world_.Find(id);
    if (const auto* cell = object ? object->ElementAs<LabelElement>() : nullptr;
        cell != nullptr && cell->action) {
        if (!world_.EffectivelyShown(id)) throw BadLine("cell '" + rest + "' is hidden");
        if (!world_.PressCell(rest))
            throw BadLine("cell '" + rest + "' has no action on the screen");
        world_.RunFrame(kFrame);
        return;
    }
    if (object == nullptr || object->ElementAs<ButtonElement>() == nullptr) {
        throw BadLine("no button named '" + rest + "'");
    }
    if (!world_.EffectivelyShown(id)) throw BadLine("button '" + rest + "' is hidden");
    if (!world_.Press(id)) throw BadLine("button '" + rest + "' has no action on the screen");
    world_.RunFrame(kFrame);
}

void ScriptCommands::Frames(const std::string& rest, std::ostream&) {
    const std::optional<int> count = ParseBounded(rest, 0, kMaxFrames);
    if (!count) throw BadLine("frames takes a count, 0 to " + std::to_string(kMaxFrames));
    RunFrames(*count);
}

void ScriptCommands::Wait(const std::string& rest, std::ostream&) {
    const std::optional<double> parsed = ParseSeconds(rest);
    const double seconds = parsed.value_or(-1.0);
    if (!parsed || !(seconds >= 0.0) || seconds > kMaxWaitSeconds) {
        throw BadLine("wait takes seconds, 0 to 86400");
    }
    RunFor(SecondsToTicks(seconds));
}

void ScriptCommands::Ad(const std::string& rest, std::ostream&) {
    if (rest == "loaded") {
        device_.AdLoaded();
    } else if (rest == "closed") {
        device_.AdClosed();
    } else {
        throw BadLine("ad takes loaded or closed");
    }
}

void ScriptCommands::Export(const std::string& rest, std::ostream&) {
    if (rest.empty()) throw BadLine("export takes a file name");
    std::string csv;
    try {
        csv = ShownCsv(world_);
    } catch (const MissingObject& missing) {
        throw BadLine(std::string("no plan or table to export: ") + missing.what());
    }
    if (std::string error; !ReplaceFile(rest, csv, error)) {
        throw BadLine("cannot export to '" + rest + "': " + error);
    }
}

void ScriptCommands::Idle(const std::string& rest, std::ostream&) {
    if (rest != "skip" && rest != "run") throw BadLine("idle takes skip or run");
    skipIdle_ = rest == "skip";
}

void ScriptCommands::ShowStatement(const std::string& rest, std::ostream&) {
    const std::optional<int> number = ParseBounded(rest, 0, kLastStatementNumber);
    if (!number) {
        throw BadLine("statement takes a number from 0 to " + std::to_string(kLastStatementNumber));
    }
    ExercisePractice* practice = ExercisePractice::OnScreen(world_);
    if (practice == nullptr) throw BadLine("no exercise on the screen");
    world_.Guarded("statement " + rest, [&] { practice->ShowStatement(*number); });
    world_.RunFrame(kFrame);
}

void ScriptCommands::Plan(const std::string& rest, std::ostream& out) {
    if (!(out << PlanCommandJson(rest) << '\n').flush())
        throw BadLine("the plan cannot be written");
}

void ScriptCommands::Dump(const std::string& rest, std::ostream& out) {
    if (!rest.empty()) throw BadLine("dump takes nothing");
    // Flushed at once: a program reading the dumps as they come gets each one, and a dump that
    // cannot be written ends the run at its own line.
    if (!(out << device_.Dump() << '\n').flush()) throw BadLine("the dump cannot be written");
}

}  // namespace amort
