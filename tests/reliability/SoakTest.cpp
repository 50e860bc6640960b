// Ten thousand random steps through the headless runner, from a fixed seed: screen changes, any
// text typed into any field, presses of whatever buttons are shown, ad events, reachability and
// locale flips, frames and waits. Nothing may fault (the sanitizer build of the suite runs this
// too, LeakSanitizer included), and memory must stay flat: no more live objects than the largest
// screen holds, one of each persistent service, and (where the allocator is glibc's own) no heap
// growth after warm-up beyond what the recording stand-ins keep. The runtime may end a call only
// for the reasons a user can cause or a direct screen open brings; any other report fails.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "reliability/RandomSteps.h"
#include "runner/HeadlessRunner.h"
#include "shell/AdmobManager.h"
#include "shell/WithInfos.h"

#if defined(__SANITIZE_ADDRESS__)
#define AMORT_SANITIZED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define AMORT_SANITIZED_HEAP 1
#endif
#endif

namespace amort {
namespace {

using reliability::Draw;
using reliability::NamesOf;

// The calls the runtime may end during the walk, silently for the user. `screen` is the screen
// shown after the step that made the report.
bool IsExpectedEnd(const std::string& report, const std::string& screen) {
    const std::string fill = "RemplirLeTableau.frame on 'RemplirLeTableau' ended: ";
    // A parse failure ends an action (junk typed into a field) or a fill (a degressive plan of no
    // year, from a record the form has not filled yet).
    for (const std::string parse : {"not a number: \"", "not an integer: \""}) {
        if (report.starts_with(fill + parse)) return true;
        if (report.starts_with("action ") && report.find(" ended: " + parse) != std::string::npos) {
            return true;
        }
    }
    // A table screen opened by its build index while the record asks for the other method: the
    // fill needs what only the other table screen holds (the rate columns, or the rate header).
    if (screen == "ResultatTabConstant") {
        return report == fill + "an element reference was never set by the screen";
    }
    if (screen == "ResultatTabDegressif") {
        return report.starts_with(fill + "no live behaviour of type amort::FormationDuTableau ");
    }
    return false;
}

// Fails on any report but the expected ends, then forgets them all, so that every report of the
// next step is seen whatever the number the diagnostics keep.
void CheckReports(World& world, const std::string& after) {
    for (const std::string& report : world.diagnostics().Lines()) {
        EXPECT_TRUE(IsExpectedEnd(report, world.ActiveName()))
            << "after " << after << " on " << world.ActiveName() << ": " << report;
    }
    world.diagnostics().Clear();
}

std::size_t HeapInUse() {
#if defined(__GLIBC__)
    return mallinfo2().uordblks;
#else
    return static_cast<std::size_t>(mallinfo().uordblks);  // musl's dlmalloc (WebAssembly)
#endif
}

TEST(Soak, TenThousandRandomStepsFaultNothingAndKeepMemoryFlat) {
    HeadlessRunner runner;
    World& world = runner.world();
    std::ostringstream out;

    // The largest screen sets the bound on live objects.
    std::size_t largestScreen = 0;
    for (int i = 0; i < world.ScreenCount(); ++i) {
        runner.Execute("open #" + std::to_string(i), out);
        CheckReports(world, "open #" + std::to_string(i));
        largestScreen = std::max(largestScreen, world.Objects().size());
    }

    Draw draw(0x5eed'2024);
    constexpr int kSteps = 10000;
    constexpr int kWarmUp = 1000;
    [[maybe_unused]] std::size_t heapAfterWarmUp = 0;  // read only where the heap is measurable
    for (int step = 0; step < kSteps; ++step) {
        std::string line;
        const auto kind = draw.Below(100);
        if (kind < 8) {
            line = "open #" + std::to_string(draw.Below(world.ScreenCount()));
        } else if (kind < 40) {
            const auto fields = NamesOf(world, false);
            if (!fields.empty()) line = "type " + draw.Pick(fields) + " " + draw.Text();
        } else if (kind < 70) {
            const auto buttons = NamesOf(world, true);
            if (!buttons.empty()) line = "press " + draw.Pick(buttons);
        } else if (kind < 75) {
            line = draw.Chance(50) ? "ad loaded" : "ad closed";
        } else if (kind < 80) {
            line = "reachability " + draw.Pick(std::vector<std::string>{"none", "carrier", "lan"});
        } else if (kind < 82) {
            line = draw.Chance(50) ? "locale ," : "locale .";
        } else if (kind < 92) {
            line = "frames " + std::to_string(1 + draw.Below(20));
        } else if (kind < 96) {
            line = "wait " + std::to_string(draw.Below(30) / 10.0);
        } else {
            line = "dump";
        }
        if (line.empty()) line = "frames 1";

        try {
            runner.Execute(line, out);
        } catch (const std::exception& failure) {
            FAIL() << "step " << step << " (" << line << "): " << failure.what();
        }
        out.str("");

        ASSERT_LE(world.Objects().size(), largestScreen) << "after step " << step << ": " << line;
        ASSERT_EQ(world.CountWithTag(WithInfos::kTag), 1) << "after step " << step << ": " << line;
        ASSERT_EQ(world.CountWithTag(AdmobManager::kTag), 1)
            << "after step " << step << ": " << line;
        CheckReports(world, "step " + std::to_string(step) + " (" + line + ")");
        if (HasFailure()) return;
        ASSERT_LE(runner.platform().ads.LiveBanners(), 1);
        ASSERT_LE(runner.platform().ads.LiveInterstitials(), 1);
        if (step == kWarmUp) heapAfterWarmUp = HeapInUse();
    }

#ifndef AMORT_SANITIZED_HEAP
    // The recording ad service and log keep a line per call on purpose; a few megabytes covers
    // them many times over, while a screen's worth of objects kept per load would not fit.
    const std::size_t growth =
        HeapInUse() > heapAfterWarmUp ? HeapInUse() - heapAfterWarmUp : std::size_t{0};
    EXPECT_LT(growth, std::size_t{4} << 20) << "heap grew by " << growth << " bytes";
#endif
}

}  // namespace
}  // namespace amort
