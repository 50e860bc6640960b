// The check shared by the two sale exercises: each message, which one wins when several apply,
// the silent ends, and the reading of the sale price before anything is shown.
#include "exercises/ExerciseHarness.h"
#include "platform/Messages.h"

namespace amort::testing {
namespace {

constexpr const char* kIncomplete = "**Informations Incomplete";
constexpr const char* kAnnees = "**Annee de vente doit etre superieur a l'annee d'achat";
constexpr const char* kMois =
    "**Date d'aquitision et de vente en Mois doit etre comprise entre 1 et 12.";
constexpr const char* kDuree = "**Duree d'Amortissement doit etre comprse entre 1 et 10.";
constexpr const char* kValeur = "**Valeur d'achat doit etre superieur a 0.";

const Inputs kValid = {{"dam", "4"},       {"daa", "15"},     {"dvm", "9"},       {"dva", "18"},
                       {"mtAquis", "120"}, {"mtVente", "50"}, {"dureeAnnee", "5"}};
constexpr Reachability kOffline = Reachability::NotReachable;

const CheckCase kCases[] = {
    {"valid", {}, kSolved},
    {"reachable_by_mobile_data", {}, kSolved, Reachability::ReachableViaCarrierDataNetwork},
    // Empty fields, in the order they are tested; blanks are not empty.
    {"empty_dam", {{"dam", ""}}, kIncomplete},
    {"empty_daa", {{"daa", ""}}, kIncomplete},
    {"empty_dvm", {{"dvm", ""}}, kIncomplete},
    {"empty_dva", {{"dva", ""}}, kIncomplete},
    {"empty_mtAquis", {{"mtAquis", ""}}, kIncomplete},
    {"empty_mtVente", {{"mtVente", ""}}, kIncomplete},
    {"empty_dureeAnnee", {{"dureeAnnee", ""}}, kIncomplete},
    {"incomplete_offline", {{"dva", ""}}, kIncomplete, kOffline},
    {"complete_offline_with_wrong_values",
     {{"dam", "13"}, {"dva", "10"}},
     messages::kConnexion,
     kOffline},
    // Years: the sale year must be strictly later.
    {"sale_year_equal", {{"dva", "15"}}, kAnnees},
    {"sale_year_earlier", {{"dva", "14"}}, kAnnees},
    {"sale_year_wins_over_month", {{"dva", "15"}, {"dam", "13"}}, kAnnees},
    // Months, acquisition then sale.
    {"acquisition_month_13", {{"dam", "13"}}, kMois},
    {"acquisition_month_0", {{"dam", "0"}}, kMois},
    {"sale_month_13", {{"dvm", "13"}}, kMois},
    {"sale_month_0", {{"dvm", "0"}}, kMois},
    {"month_wins_over_period", {{"dvm", "0"}, {"dureeAnnee", "11"}}, kMois},
    // The period.
    {"period_0", {{"dureeAnnee", "0"}}, kDuree},
    {"period_11", {{"dureeAnnee", "11"}}, kDuree},
    {"period_wins_over_sale_date", {{"dureeAnnee", "11"}, {"dva", "40"}}, kDuree},
    // Latest sale date, January acquisition: December of the last year.
    {"january_sale_in_last_year", {{"dam", "1"}, {"dvm", "12"}, {"dva", "19"}}, kSolved},
    {"january_sale_after_plan",
     {{"dam", "1"}, {"dvm", "1"}, {"dva", "20"}},
     "Date de vente Maximal : Le 31/12/19"},
    // Any other month m: month m - 1 of year + period.
    {"april_sale_in_last_month", {{"dvm", "3"}, {"dva", "20"}}, kSolved},
    {"april_sale_in_april_after_plan",
     {{"dvm", "4"}, {"dva", "20"}},
     "Date de vente Maximal : Le 31/3/20"},
    {"april_sale_a_year_after_plan",
     {{"dvm", "1"}, {"dva", "21"}},
     "Date de vente Maximal : Le 31/3/20"},
    {"february_sale_in_january_of_last_year", {{"dam", "2"}, {"dvm", "1"}, {"dva", "20"}}, kSolved},
    {"sale_date_wins_over_amount",
     {{"dva", "21"}, {"mtAquis", "0"}},
     "Date de vente Maximal : Le 31/3/20"},
    // Years far apart: the span and the year shown are the true numbers.
    {"years_at_the_32_bit_limits_january",
     {{"dam", "1"}, {"daa", "-2147483648"}, {"dva", "2147483647"}},
     "Date de vente Maximal : Le 31/12/-2147483644"},
    {"years_at_the_32_bit_limits_april",
     {{"daa", "-2147483648"}, {"dva", "2147483647"}},
     "Date de vente Maximal : Le 31/3/-2147483643"},
    {"years_near_the_upper_limit", {{"daa", "2147483645"}, {"dva", "2147483647"}}, kSolved},
    // The purchase amount.
    {"amount_0", {{"mtAquis", "0"}}, kValeur},
    {"amount_negative", {{"mtAquis", "-120"}}, kValeur},
    {"amount_1", {{"mtAquis", "1"}}, kSolved},
    {"amount_with_leading_zero_and_blanks", {{"mtAquis", " 0120 "}}, kSolved},
    // Texts integer parse rejects end the check silently at their first reading.
    {"sale_year_letters", {{"dva", "abc"}}, kSilent},
    {"acquisition_year_decimal", {{"daa", "15.5"}}, kSilent},
    {"acquisition_month_blanks", {{"dam", "  "}}, kSilent},
    {"sale_month_out_of_range", {{"dvm", "99999999999"}}, kSilent},
    {"period_decimal", {{"dureeAnnee", "5.0"}}, kSilent},
    {"amount_decimal_after_every_other_test", {{"mtAquis", "120.5"}}, kSilent},
    {"amount_decimal_loses_to_sale_date",
     {{"mtAquis", "120.5"}, {"dva", "21"}},
     "Date de vente Maximal : Le 31/3/20"},
    // The sale price is read before anything is shown, in the device's locale.
    {"sale_price_letters", {{"mtVente", "abc"}}, kSilent},
    {"sale_price_other_separator", {{"mtVente", "12,5"}}, kSilent},
    {"sale_price_decimal", {{"mtVente", "12.5"}}, kSolved},
    {"sale_price_decimal_comma_locale",
     {{"mtVente", "12,5"}},
     kSolved,
     Reachability::ReachableViaLocalAreaNetwork,
     ','},
    {"sale_price_point_in_comma_locale",
     {{"mtVente", "12.5"}},
     kSilent,
     Reachability::ReachableViaLocalAreaNetwork,
     ','},
    {"sale_price_unread_but_amount_wrong", {{"mtVente", "abc"}, {"mtAquis", "0"}}, kValeur},
    {"sale_price_zero_or_negative_is_a_number", {{"mtVente", "-3"}}, kSolved},
    // A field is read where its first test needs it, not before: an earlier message still wins.
    {"sale_month_letters_lose_to_acquisition_month", {{"dam", "13"}, {"dvm", "x"}}, kMois},
    {"period_letters_lose_to_sale_month", {{"dvm", "0"}, {"dureeAnnee", "x"}}, kMois},
    {"amount_letters_lose_to_period", {{"dureeAnnee", "11"}, {"mtAquis", "x"}}, kDuree},
};

class KeyboardInputCheck : public ::testing::TestWithParam<CheckCase> {};

// Both actions run the same check, each on its own screen.
TEST_P(KeyboardInputCheck, EndsAsExpected) {
    RunCheckCase({"Exercice1", "KeyboardInput.Verification"}, kValid, GetParam());
    RunCheckCase({"Exercice2", "KeyboardInput.Verification2"}, kValid, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyboardInputCheck, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace amort::testing
