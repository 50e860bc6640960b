#pragma once

#include <QObject>
#include <functional>

class QLabel;
class QWidget;

namespace amort::frontend {

// Makes a label pressable like a button: a click, or Enter or Space while it has the focus (it
// takes the focus from Tab and from a click), runs `press`. For a table cell outside a table
// view (the rate header), which runs World::PressCell; the label keeps its look, with a hand
// cursor (the renderer marks it as a button for screen readers, which can press it:
// Accessibility.h).
void MakePressable(QLabel* label, std::function<void()> press);

// Runs the press of a label made pressable; false for any other widget.
bool PressLabel(QWidget& label);

}  // namespace amort::frontend
