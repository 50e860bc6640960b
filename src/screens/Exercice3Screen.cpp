#include "screens/Common.h"
#include "screens/Screens.h"

namespace amort::screens {

// Placeholder until the screen is built: header and way back only.
void DefineExercice3(ScreenBuilder& b) { BeginScreen(b, "Exercice3"); }

}  // namespace amort::screens
