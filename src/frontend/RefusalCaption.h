#pragma once

#include <QLabel>
#include <string>

class QLineEdit;

namespace amort::frontend {

// The short caption under a field that says why a keystroke or a paste was refused ("Nombre
// entier : la virgule n'est pas acceptée"), shown at once with the field outlined in the error
// colour, and kept until the student leaves the field or empties it, so that "700.5" typed into
// a whole-number field is never taken as 7005 in silence. Screen readers hear it as an alert.
class RefusalCaption : public QLabel {
public:
    RefusalCaption(QLineEdit& field, QWidget* parent);

    void Show(const std::string& reason);
    void Clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Outline(bool refused);
    QLineEdit& field_;
};

}  // namespace amort::frontend
