#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Elements.h"
#include "platform/ObjectId.h"

namespace amort {
class World;
struct ScreenObject;
}  // namespace amort

namespace amort::web {

// What the page's renderer draws of the active screen, as JSON: every drawable object once per
// screen generation, then after each frame only the values that changed. It draws what the
// desktop renderer draws: no persistent object (the services have nothing to show), nothing under
// an object that is not drawn, and a panel without an element only when something lies inside it.
class ScreenMirror {
public:
    explicit ScreenMirror(World& world) : world_(world) {}

    // True when the page must build the screen anew: a load since the last Screen().
    bool Stale() const;
    // The drawable objects of the active screen, parents before children:
    //   [{"id", "name", "parent" (0 at the root), "kind", "role", "shown", ...}]
    // kind "column" | "row" | "grid" | "scroll" (with "columns", "spacing", "stretch"), "label"
    // ("text", "colour"), "input" ("text", "type", "maxLength", "placeholder"), "button" ("text"),
    // "picture" ("image", "opacity") or "panel". A colour is [r, g, b, a] in 0..255, or null for
    // the default (the role's colour).
    std::string Screen();
    // [{"id", and "shown", "text", "colour" or "opacity" where they changed}] since the last call.
    std::string Changes();

private:
    enum class Kind { Panel, Container, Label, Input, Button, Picture };
    struct Bound {
        ObjectId id{};
        Kind kind = Kind::Panel;
        bool shown = true;
        std::string text;
        Rgba colour;
    };

    World& world_;
    std::vector<Bound> bound_;
    bool built_ = false;
    std::uint64_t generation_ = 0;
};

}  // namespace amort::web
