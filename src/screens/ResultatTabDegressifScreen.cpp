#include "screens/Common.h"
#include "screens/Screens.h"

namespace amort::screens {

// Placeholder until the screen is built: header and way back only.
void DefineResultatTabDegressif(ScreenBuilder& b) { BeginScreen(b, "ResultatTabDegressif"); }

}  // namespace amort::screens
