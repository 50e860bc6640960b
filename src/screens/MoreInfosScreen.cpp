#include "screens/Common.h"
#include "screens/Screens.h"

namespace amort::screens {

// Placeholder until the screen is built: header and way back only.
void DefineMoreInfos(ScreenBuilder& b) { BeginScreen(b, "MoreInfos"); }

}  // namespace amort::screens
