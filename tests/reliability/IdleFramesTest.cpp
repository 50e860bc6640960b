// Leaving out the frames in which nothing can change must change nothing: random runner scripts
// (screens opened, fields typed, buttons pressed, frames and waits around the splash fade, the
// menu's two-second polls and four-second clearing, reachability flips, ad events) run in two
// runners side by side, one with every frame and one that skips idle frames (`idle skip`, turned
// off and on again now and then), and after every line both show the same dump, clock and
// reports.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "reliability/RandomSteps.h"
#include "runner/HeadlessRunner.h"

namespace amort {
namespace {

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

std::string RandomLine(Draw& draw, World& world) {
    const auto kind = draw.Below(100);
    if (kind < 10) {
        // The screens with a clock of their own come up most.
        if (draw.Chance(60)) return draw.Chance(50) ? "open Splash" : "open MenuPage";
        return "open #" + std::to_string(draw.Below(world.ScreenCount()));
    }
    if (kind < 25) {
        const auto fields = NamesOf(world, false);
        if (!fields.empty()) return "type " + draw.Pick(fields) + " " + draw.Text();
    } else if (kind < 42) {
        const auto buttons = NamesOf(world, true);
        if (!buttons.empty()) return "press " + draw.Pick(buttons);
    } else if (kind < 50) {
        return draw.Chance(50) ? "ad loaded" : "ad closed";
    } else if (kind < 60) {
        return "reachability " + draw.Pick(std::vector<std::string>{"none", "carrier", "lan"});
    } else if (kind < 62) {
        return draw.Chance(50) ? "locale ," : "locale .";
    } else if (kind < 90) {
        return TimeStep(draw);
    }
    return "dump";
}

// One line in one runner: its output, or the message of the bad line.
std::string RunLine(HeadlessRunner& runner, const std::string& line) {
    std::ostringstream out;
    try {
        runner.Execute(line, out);
    } catch (const BadLine& bad) {
        return std::string("bad line: ") + bad.what();
    }
    return out.str();
}

TEST(IdleFrames, SkippingThemGivesTheSameDumpsAsEveryFrame) {
    constexpr int kScripts = 2000;
    constexpr int kLines = 30;
    std::uint64_t skippedFrames = 0;
    for (int script = 0; script < kScripts; ++script) {
        HeadlessRunner every;
        HeadlessRunner skipping;
        RunLine(skipping, "idle skip");
        Draw draw(0x1d1e'0000u + static_cast<std::uint64_t>(script));
        std::string lines;  // the script so far, shown when the runners part
        for (int i = 0; i < kLines; ++i) {
            const std::string line = i == 0 ? "open Splash" : RandomLine(draw, every.world());
            if (draw.Chance(3)) {
                const std::string mode = draw.Chance(50) ? "idle run" : "idle skip";
                RunLine(skipping, mode);
                lines += "(skipping runner: " + mode + ")\n";
            }
            lines += line + "\n";
            const std::string where = "script " + std::to_string(script) + ":\n" + lines;
            const std::string expected = RunLine(every, line);
            ASSERT_EQ(RunLine(skipping, line), expected) << where;
            ASSERT_EQ(skipping.world().Now(), every.world().Now()) << where;
            ASSERT_EQ(skipping.Dump(), every.Dump()) << where;
            ASSERT_EQ(skipping.world().diagnostics().Lines(), every.world().diagnostics().Lines())
                << where;
        }
        skippedFrames +=
            static_cast<std::uint64_t>(every.world().FramesRun() - skipping.world().FramesRun());
    }
    // The walk must really skip: otherwise it would compare a runner with itself.
    EXPECT_GT(skippedFrames, std::uint64_t{kScripts} * 100);
}

}  // namespace
}  // namespace amort
