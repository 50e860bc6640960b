#pragma once

#include <QObject>
#include <functional>

class QLabel;

namespace amort::frontend {

// Makes a label pressable like a button: a click, or Enter or Space while it has the focus (it
// takes the focus from Tab and from a click), runs `press`. For the table cells, which run
// World::PressCell; the label keeps its look, with a hand cursor.
void MakePressable(QLabel* label, std::function<void()> press);

}  // namespace amort::frontend
