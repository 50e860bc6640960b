// The device services that need no network change to test.
#include <gtest/gtest.h>

#include "frontend/DeviceReachability.h"

namespace amort::frontend {
namespace {

// GNetworkMonitor sees route changes only while the GLib main context is iterated: Qt's own
// event loop does it on Linux, so the app needs no timer of its own to pump it.
TEST(DeviceReachability, QtsEventLoopIteratesGlibsContext) {
    DeviceReachability reachability;
    EXPECT_FALSE(reachability.PumpsGlib());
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

}  // namespace
}  // namespace amort::frontend
