#include "screens/Common.h"
#include "screens/Screens.h"

namespace amort::screens {

// Placeholder until the screen is built: header and way back only.
void DefineExercicesForAll(ScreenBuilder& b) { BeginScreen(b, "ExercicesForAll"); }

}  // namespace amort::screens
