#include "screens/Common.h"
#include "screens/Screens.h"

namespace amort::screens {

// Placeholder until the screen is built: header and way back only.
void DefineSplash(ScreenBuilder& b) { BeginScreen(b, "Splash"); }

}  // namespace amort::screens
