/*
 * Judges one edit of a field from its text before and after. Separators of a decimal field are
 * unified first, then either the character limit or a scan of the number looks for a reason to
 * refuse. An empty reason means the edit stands; otherwise the earlier text is handed back with a
 * caption. No state is kept between calls.
 */
#include "platform/InputRules.h"

namespace amort {

namespace {

// UTF-8 characters: the bytes that do not continue a sequence.
std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // Continuation bytes have the form 10xxxxxx, so "é" (C3 A9) counts once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string AtMost(int limit, const char* what) {
    return std::to_string(limit) + " " + what + " au plus";
}

// Why a number text is refused, or empty when it is taken; its separator is already the device's.
std::string NumberRefusal(const InputElement& field, std::string_view text, char separator) {
    // The scan stops at the first offending character. Unfinished input has to pass, since a
    // number is typed piece by piece: an empty text, a lone "-" or "12," raises no refusal.
    const bool decimal = field.contentType == ContentType::Decimal;
    int digits = 0;
    bool separatorSeen = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            ++digits;
            continue;
        }
        if (c == '-' || c == '+') {
            if (!field.signAllowed) return "Nombre positif : le signe n'est pas accepté";
            if (c == '+' || i != 0) return "Le signe moins se tape en tête du nombre";
            continue;
        }
        if (decimal && c == separator) {
            if (separatorSeen) return "Un seul séparateur décimal";
            separatorSeen = true;
            continue;
        }
        if (!decimal && c == ',') return "Nombre entier : la virgule n'est pas acceptée";
        if (!decimal && c == '.') return "Nombre entier : le point n'est pas accepté";
        return decimal ? "Nombre : chiffres et séparateur décimal seulement"
                       : "Nombre entier : chiffres seulement";
    }
    // Only digits count towards the limit: with maxLength 3, "-12,5" passes and "1234" does not.
    if (field.maxLength > 0 && digits > field.maxLength) return AtMost(field.maxLength, "chiffres");
    return {};
}

}  // namespace

TypedText CheckTyping(const InputElement& field, std::string_view before, std::string_view proposed,
                      char decimalSeparator) {
    TypedText result;
    result.text = std::string(proposed);
    if (field.contentType == ContentType::Decimal) {
        // Must run before the number scan, which knows only the device's separator: with ',' as
        // separator, "1.5" becomes "1,5".
        for (char& c : result.text) {
            if (c == '.' || c == ',') c = decimalSeparator;
        }
    }
    std::string refusal;
    if (field.contentType == ContentType::Text) {
        if (field.maxLength > 0 &&
            Characters(proposed) > static_cast<std::size_t>(field.maxLength)) {
            refusal = AtMost(field.maxLength, "caractères");
        }
    } else {
        refusal = NumberRefusal(field, result.text, decimalSeparator);
    }
    if (refusal.empty()) return result;
    result.accepted = false;
    result.text = std::string(before);
    // Going from "12" to "1234" is 4 > 3, hence a paste; "123" is not.
    const bool pasted = Characters(proposed) > Characters(before) + 1;
    result.refusal = pasted ? "Collage refusé. " + refusal : refusal;
    return result;
}

}  // namespace amort
