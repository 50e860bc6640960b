#include "screens/Common.h"
#include "screens/Screens.h"

namespace amort::screens {

// Placeholder until the screen is built: header and way back only.
void DefineMenuPage(ScreenBuilder& b) { BeginScreen(b, "MenuPage"); }

}  // namespace amort::screens
