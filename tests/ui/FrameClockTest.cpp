// The frame loop's clock: measured time becomes runtime ticks without drift.
#include <gtest/gtest.h>

#include "frontend/FrameDriver.h"

namespace amort::frontend {
namespace {

TEST(FrameDriver, TurnsMeasuredTimeIntoTicksWithoutDrift) {
    struct Case {
        qint64 from, to;
        Ticks expected;
    };
    const Case cases[] = {
        {0, 16'666'667, Ticks{999'996}},  // one 60 Hz frame, to the 100 ns
        {0, 1'000'000'000, Ticks{60'000'000}},
        {110, 190, Ticks{0}},  // within the same 100 ns: counted by the next frame
        {99, 100, Ticks{6}},
        {0, 1'000'000, Ticks{60'000}},  // a millisecond is exact
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrameDriver::TicksBetween(c.from, c.to), c.expected) << c.from << " " << c.to;
    }
    // Frames of odd lengths add up to the ticks of the whole time.
    Ticks sum{0};
    qint64 last = 0;
    for (qint64 now = 0; now < 3'000'000'000; now += 16'666'683) {
        sum += FrameDriver::TicksBetween(last, now);
        last = now;
    }
    EXPECT_EQ(sum, FrameDriver::TicksBetween(0, last));
}

}  // namespace
}  // namespace amort::frontend
