#pragma once

#include <QAccessible>

class QWidget;

namespace amort::frontend {

// What screen readers are given beyond Qt's own accessible widgets: containers (and the window)
// list only their shown children, so a hidden panel or the closed advert is not in the tree; a
// widget marked with an accessible role (a heading, an announced message, a picture) is read
// with that role and, for a label, its text as its name. Installed once per process.
void InstallAccessibility();

// Marks `widget` to be read with `role` (before it is first shown).
void SetAccessibleRole(QWidget& widget, QAccessible::Role role);

// Tells screen readers that the text of an announced label changed while it shows.
void AnnounceChange(QWidget& label, bool alert);

}  // namespace amort::frontend
