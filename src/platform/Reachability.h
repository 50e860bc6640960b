#pragma once

namespace amort {

enum class Reachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

// The platform's report of internet reachability, answered fresh at every query.
class ReachabilitySource {
public:
    virtual ~ReachabilitySource() = default;
    virtual Reachability Current() = 0;
};

// Mobile data and local network both count as reachable.
inline bool IsReachable(Reachability state) {
    return state != Reachability::NotReachable;
}

}  // namespace amort
