#pragma once

#include "platform/AdService.h"
#include "platform/Documents.h"
#include "platform/NumberText.h"
#include "platform/PlatformLog.h"
#include "platform/ProgressStore.h"
#include "platform/Reachability.h"

namespace amort {

// What the platform lends the runtime. None of it is owned here: it outlives the World.
struct Services {
    ReachabilitySource* reachability = nullptr;
    PlatformLog* log = nullptr;
    AdService* ads = nullptr;
    const NumberFormat* numbers = nullptr;
    DocumentService* documents = nullptr;
    ProgressStore* progress = nullptr;  // none: nothing is kept
};

}  // namespace amort
