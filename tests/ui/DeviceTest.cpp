// The device services that need no network change to test.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/DeviceReachability.h"

namespace amort::frontend {
namespace {

// GNetworkMonitor sees route changes only while the GLib main context is iterated: Qt's own
// event loop does it on Linux, so the app needs no thread of its own for GLib's loop.
TEST(DeviceReachability, QtsEventLoopIteratesGlibsContext) {
    DeviceReachability reachability;
    reachability.Current();  // the monitor is set up at the first question
    EXPECT_FALSE(reachability.RunsGlibThread());
}

TEST(DeviceReachability, APinnedStateWinsUntilItIsLifted) {
    DeviceReachability reachability;
    const Reachability device = reachability.Current();
    for (Reachability pinned :
         {Reachability::NotReachable, Reachability::ReachableViaCarrierDataNetwork,
          Reachability::ReachableViaLocalAreaNetwork}) {
        reachability.Override(pinned);
        EXPECT_EQ(reachability.Current(), pinned);
    }
    reachability.Override(std::nullopt);
    EXPECT_EQ(reachability.Current(), device);
}

// What was due before a change must run on the state it would have read: the listener hears of
// a change while the old answer still stands, and only of a real change.
TEST(DeviceReachability, TellsOfAChangeBeforeTheAnswerChanges) {
    DeviceReachability reachability;
    const Reachability device = reachability.Current();
    const Reachability other = device == Reachability::NotReachable
                                   ? Reachability::ReachableViaLocalAreaNetwork
                                   : Reachability::NotReachable;
    std::vector<Reachability> seen;
    reachability.SetOnChanging([&] { seen.push_back(reachability.Current()); });
    reachability.DeviceChanged();  // a signal with nothing changed
    reachability.Override(device);
    EXPECT_TRUE(seen.empty());
    reachability.Override(other);
    EXPECT_EQ(seen, (std::vector<Reachability>{device}));
    EXPECT_EQ(reachability.Current(), other);
    reachability.Override(std::nullopt);
    EXPECT_EQ(seen, (std::vector<Reachability>{device, other}));
    reachability.SetOnChanging({});
}

}  // namespace
}  // namespace amort::frontend
