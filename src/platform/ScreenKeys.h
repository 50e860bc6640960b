#pragma once

#include "platform/Elements.h"
#include "platform/ObjectId.h"

namespace amort {

class World;

// What the keys every screen answers reach, from what its definition says of its buttons and
// fields; both front ends map their keys onto these.

// The first shown button of the active screen with that duty (its main button, its way back),
// or None.
ObjectId DutyButton(const World& world, ButtonDuty duty);

// What Escape closes before it takes the way back: the last shown container that closes
// (ContainerElement::closing: a list opened over the page, run by World::Close), or None.
ObjectId EscapeCloses(const World& world);

// Where Enter in the input field `field` leads: the button the field names (InputElement::
// enterPresses), else the next shown input field of the screen, or from the last one the screen's
// main button (None when it has no shown one).
ObjectId EnterTarget(const World& world, ObjectId field);

}  // namespace amort
