#include "screens/Common.h"
#include "screens/Screens.h"

namespace amort::screens {

// Placeholder until the screen is built: header and way back only.
void DefineResultatTabConstant(ScreenBuilder& b) { BeginScreen(b, "ResultatTabConstant"); }

}  // namespace amort::screens
