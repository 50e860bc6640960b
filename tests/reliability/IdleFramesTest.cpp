// Leaving out the frames in which nothing can change must change nothing: random runner scripts
// (screens opened, fields typed, buttons pressed, frames and waits around the splash fade, the
// menu's two-second polls and four-second clearing, reachability flips, ad events, the form filled
// for a table, its cells pressed and its CSV exported) run in two runners side by side, one with
// every frame and one that skips idle frames (`idle skip`, turned off and on again now and then),
// and after every line both show the same dump, clock, reports and exported file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "reliability/RandomSteps.h"
#include "runner/HeadlessRunner.h"
#include "support/FileContents.h"
#include "support/TempDir.h"

namespace amort {
namespace {

using reliability::CellNamesOf;
using reliability::Draw;
using reliability::NamesOf;

// Lengths of time that meet the runtime's own: a frame, the splash's 2.5 ms step, the menu's
// 2 s poll and 4 s clearing, each just short of, at and just past the mark.
std::string TimeStep(Draw& draw) {
    static const std::vector<std::string> frames{"1",   "2",   "3",   "59",  "60",  "61",
                                                 "119", "120", "121", "239", "240", "241"};
    static const std::vector<std::string> waits{"0",    "0.0025", "0.016",  "0.017", "1.99",
                                                "2",    "2.01",   "2.0167", "3.99",  "4",
                                                "4.02", "6",      "0.5",    "1"};
    switch (draw.Below(4)) {
        case 0:
            return "frames " + draw.Pick(frames);
        case 1:
            return "frames " + std::to_string(draw.Below(400));
        case 2:
            return "wait " + draw.Pick(waits);
        default:
            return "wait " + std::to_string(draw.Below(900) / 100.0);
    }
}

// The form filled with figures it mostly takes, then a table asked for: the way to a table
// screen with a plan, whose cells can then be pressed and exported.
std::vector<std::string> FormForATable(Draw& draw) {
    const auto figure = [&draw](std::uint64_t from, std::uint64_t to) {
        return draw.Chance(90) ? std::to_string(from + draw.Below(to - from + 1)) : draw.Text();
    };
    std::vector<std::string> lines{"open Formulaire"};
    if (draw.Chance(75)) {
        lines.push_back("type inputTextna " + figure(3, 10));
    } else {
        lines.push_back("type inputTexttaux " + figure(1, 100));
    }
    lines.push_back("type inputTextdaj " + figure(1, 28));
    lines.push_back("type inputTextdam " + figure(1, 12));
    lines.push_back("type inputTextdaa " + figure(0, 99));
    lines.push_back("type inputTextvo " + figure(1, 100000));
    lines.push_back(draw.Chance(50) ? "press PageLoad.Verification"
                                    : "press PageLoad.Verification2");
    return lines;
}

// The next lines of a script: mostly one, sometimes the form's way to a table.
std::vector<std::string> RandomLines(Draw& draw, World& world) {
    const auto kind = draw.Below(100);
    if (kind < 10) {
        // The screens with a clock of their own come up most.
        if (draw.Chance(60)) return {draw.Chance(50) ? "open Splash" : "open MenuPage"};
        return {"open #" + std::to_string(draw.Below(world.ScreenCount()))};
    }
    if (kind < 15) return FormForATable(draw);
    if (kind < 25) {
        const auto fields = NamesOf(world, false);
        if (!fields.empty()) return {"type " + draw.Pick(fields) + " " + draw.Text()};
    } else if (kind < 36) {
        const auto buttons = NamesOf(world, true);
        if (!buttons.empty()) return {"press " + draw.Pick(buttons)};
    } else if (kind < 48) {
        const auto cells = CellNamesOf(world);
        if (!cells.empty()) return {"press " + draw.Pick(cells)};
    } else if (kind < 50) {
        return {"export"};  // the path is the runner's own: see RunLine
    } else if (kind < 55) {
        return {draw.Chance(50) ? "ad loaded" : "ad closed"};
    } else if (kind < 62) {
        return {"reachability " + draw.Pick(std::vector<std::string>{"none", "carrier", "lan"})};
    } else if (kind < 64) {
        return {draw.Chance(50) ? "locale ," : "locale ."};
    } else if (kind < 90) {
        return {TimeStep(draw)};
    }
    return {"dump"};
}

// One line in one runner: its output, or the message of the bad line. An `export` goes to
// `exportPath` (named PATH in a message), and what it wrote follows the output.
std::string RunLine(HeadlessRunner& runner, const std::string& line,
                    const std::string& exportPath = {}) {
    const bool exporting = line == "export";
    std::ostringstream out;
    try {
        runner.Execute(exporting ? "export " + exportPath : line, out);
    } catch (const BadLine& bad) {
        std::string message = bad.what();
        if (const auto at = message.find(exportPath); exporting && at != std::string::npos) {
            message.replace(at, exportPath.size(), "PATH");
        }
        return "bad line: " + message;
    }
    if (!exporting) return out.str();
    return out.str() + testing::FileContents(exportPath);
}

// The text of the table screen's explanation panel; empty elsewhere.
std::string Explanation(World& world) {
    const ScreenObject* panel = world.Find(world.FindByName("explication"));
    const auto* label = panel != nullptr ? panel->ElementAs<LabelElement>() : nullptr;
    return label != nullptr ? label->text : std::string();
}

TEST(IdleFrames, SkippingThemGivesTheSameDumpsAsEveryFrame) {
    constexpr int kScripts = 2000;
    constexpr std::size_t kLines = 30;
    const testing::TempDir folder;
    const std::string everyCsv = (folder / "every.csv").string();
    const std::string skippingCsv = (folder / "skipping.csv").string();
    std::uint64_t skippedFrames = 0;
    std::uint64_t cellsExplained = 0;
    std::uint64_t exports = 0;
    for (int script = 0; script < kScripts; ++script) {
        HeadlessRunner every;
        HeadlessRunner skipping;
        RunLine(skipping, "idle skip");
        Draw draw(0x1d1e'0000u + static_cast<std::uint64_t>(script));
        std::string lines;  // the script so far, shown when the runners part
        std::vector<std::string> next{"open Splash"};
        for (std::size_t i = 0; i < kLines; ++i) {
            if (next.empty()) next = RandomLines(draw, every.world());
            const std::string line = next.front();
            next.erase(next.begin());
            if (draw.Chance(3)) {
                const std::string mode = draw.Chance(50) ? "idle run" : "idle skip";
                RunLine(skipping, mode);
                lines += "(skipping runner: " + mode + ")\n";
            }
            lines += line + "\n";
            const std::string where = "script " + std::to_string(script) + ":\n" + lines;
            const std::vector<std::string> cells = CellNamesOf(every.world());
            const bool cellPress =
                line.starts_with("press ") &&
                std::find(cells.begin(), cells.end(), line.substr(6)) != cells.end();
            const std::string before = Explanation(every.world());
            const std::string expected = RunLine(every, line, everyCsv);
            ASSERT_EQ(RunLine(skipping, line, skippingCsv), expected) << where;
            ASSERT_EQ(skipping.world().Now(), every.world().Now()) << where;
            ASSERT_EQ(skipping.Dump(), every.Dump()) << where;
            ASSERT_EQ(skipping.world().diagnostics().Lines(), every.world().diagnostics().Lines())
                << where;
            if (cellPress && Explanation(every.world()) != before) {
                ++cellsExplained;
            }
            if (line == "export" && !expected.starts_with("bad line")) ++exports;
        }
        skippedFrames +=
            static_cast<std::uint64_t>(every.world().FramesRun() - skipping.world().FramesRun());
    }
    // The walk must really skip, and reach filled tables: otherwise it would compare a runner
    // with itself, or leave the cells and the export out.
    EXPECT_GT(skippedFrames, std::uint64_t{kScripts} * 100);
    EXPECT_GT(cellsExplained, std::uint64_t{kScripts} / 10);
    EXPECT_GT(exports, std::uint64_t{kScripts} / 40);
}

}  // namespace
}  // namespace amort
