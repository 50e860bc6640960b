#pragma once

namespace amort::messages {

// Shown by every check that needs the internet and by the menu while offline.
inline constexpr const char* kConnexion =
    "Erreur de connection. Impossible de se connecter au serveur.";

}  // namespace amort::messages
