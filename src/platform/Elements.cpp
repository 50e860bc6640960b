/*
 * Maps each style role to a string literal, so the returned pointer stays valid for the whole run
 * and the caller must not free it.
 */
#include "platform/Elements.h"

namespace amort {

const char* StyleRoleName(StyleRole role) {
    switch (role) {
        case StyleRole::None:
            return "";
        case StyleRole::Title:
            return "title";
        case StyleRole::Heading:
            return "heading";
        case StyleRole::Body:
            return "body";
        case StyleRole::Caption:
            return "caption";
        case StyleRole::Error:
            return "error";
        case StyleRole::PrimaryButton:
            return "primary";
        case StyleRole::SecondaryButton:
            return "secondary";
        case StyleRole::TableHeader:
            return "tableHeader";
        case StyleRole::TableCell:
            return "tableCell";
        case StyleRole::BannerSpace:
            return "banner";
    }
    // Reached only by a value outside the enumerators, such as a cast integer, which gets the same
    // empty name as None.
    return "";
}

}  // namespace amort
