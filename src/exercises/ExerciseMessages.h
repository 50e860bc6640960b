#pragma once

namespace amort::messages {

// Messages more than one exercise shows. The connection message, shared with the table form, is in
// platform/Messages.h.
inline constexpr const char* kIncomplete = "**Informations Incomplete";
inline constexpr const char* kMoisEntre1Et12 =
    "**La Date en Mois doit etre comprise entre 1 et 12.";
// "comprse": the first asset's period of Keyboard34 and the period of the two sale exercises.
inline constexpr const char* kDureeComprse =
    "**Duree d'Amortissement doit etre comprse entre 1 et 10.";

}  // namespace amort::messages
