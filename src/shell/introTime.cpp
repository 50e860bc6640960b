#include "shell/introTime.h"

#include <cmath>

#include "platform/World.h"

namespace amort {

void introTime::Start() {
    image = PictureRef(world(), imageObject.Id());
}

void introTime::Frame() {
    if (!entryCourotine) return;
    entryCourotine = false;
    TimeToUpdate();
}

void introTime::TimeToUpdate() {
    // Far shorter than a frame: in practice the step runs in the next frame.
    After(0.0025, [this] {
        entryCourotine = true;
        // Single precision throughout: the threshold is met by the float sum of the steps.
        if (std::fabs(image.Colour().a - 1.0f) < 0.01f) world().LoadScreen("MenuPage");
        // Read again: the colour as it stands now is the one raised.
        Rgba colour = image.Colour();
        colour.a = colour.a + 0.02f;
        image.SetColour(colour);
    });
}

}  // namespace amort
