#include "screens/Common.h"
#include "screens/Screens.h"

namespace amort::screens {

// Placeholder until the screen is built: header and way back only.
void DefineExercice2(ScreenBuilder& b) { BeginScreen(b, "Exercice2"); }

}  // namespace amort::screens
