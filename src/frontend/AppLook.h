#pragma once

class QApplication;

namespace amort::frontend {

// The look every widget starts from: body text at 16 px in the app's ink colour, in every state,
// then the style sheet. The body text is the application's font and palette rather than a rule
// of the style sheet for every widget, as a font set by the style sheet would override the ones
// the labels' roles set on the widgets themselves (ElementLook).
void ApplyAppLook(QApplication& application);

}  // namespace amort::frontend
