#pragma once

namespace amort {
class World;

// Registers every screen of the app, in build order (Splash is 0).
void RegisterScreens(World& world);
}  // namespace amort
