// The check of the exercise that recovers the original value from a dated net book value: each
// message, which one wins when several apply, and the silent ends.
#include "exercises/ExerciseHarness.h"
#include "platform/Messages.h"

namespace amort::testing {
namespace {

// Feeds the check of Exercice3 a table of inputs, each a small change to one valid set, and
// compares how it ends with a message, kSolved or kSilent. kValid holds the fields a case leaves
// alone, kCases the changes and the expected end, and one parameterised test hands both to
// RunCheckCase. A case with two wrong fields shows which test comes first, so the table fixes the
// order of the check: empty fields, connection, months, period, sale date, amounts, VNA date, end
// of plan. Moving one of those tests changes the expected messages even if each test alone is
// still right.
constexpr const char* kIncomplete = "**Informations Incomplete";
// One text serves the three months, so a case that expects it cannot tell which month was refused;
// the cases with letters in a later month show the order instead.
constexpr const char* kMois = "**La Date en Mois doit etre comprise entre 1 et 12.";
constexpr const char* kDuree = "**Duree d'Amortissement doit etre comprse entre 1 et 10.";
constexpr const char* kPositif = "**La Valeur de vente et La VNA doivent etre superieur a 0.";
// Both ends count: with a purchase in 4/15 and a sale in 9/18, a VNA of 4/15 or 9/18 solves, while
// 3/15 and 10/18 end here. A sale before the purchase leaves no month that fits, so it ends here
// too.
constexpr const char* kDateVna =
    "**La date VNA doit etre comprise entre la date d'aquisition et de cession.";
// The last month is refused because the share left is the divisor: in 3/20 all 60 months are used
// and 1 - 60/60 is 0. One month earlier 1/60 is left, and 54 / (1/60) gives 3240.
constexpr const char* kFinPlan = "**La date VNA doit etre anterieure a la fin de l'amortissement.";
// Holds only for the acquisition of kValid, April 15 over 5 years: month 4 - 1, year 15 + 5. Cases
// that change the acquisition write out their own date.
constexpr const char* kVenteAvril = "**Erreur date de vente: Date de vente Maximal est 31/3/20.";

// By 12/17, 33 of the 60 months are used, so the original value is 54 / (1 - 33/60) = 120. By 9/18
// it is 42 months, which leaves 36, and the sale at 50 gains 14. The limits in the cases follow
// from these numbers, so a change here moves them.
const Inputs kValid = {{"mAquis", "4"},     {"aAquis", "15"}, {"mVNA", "12"},
                       {"aVNA", "17"},      {"mVendus", "9"}, {"aVendus", "18"},
                       {"dureeAnnee", "5"}, {"mtVNA", "54"},  {"mtVendus", "50"}};
constexpr Reachability kOffline = Reachability::NotReachable;

// A case names only the fields it changes, and one without a reachability runs connected. The
// cases at the 32-bit limits need year sums wider than 32 bits: 2147483645 + 5 is past the largest
// value, yet that plan must still be solved.
const CheckCase kCases[] = {
    {"valid", {}, kSolved},
    {"reachable_by_mobile_data", {}, kSolved, Reachability::ReachableViaCarrierDataNetwork},
    {"empty_mAquis", {{"mAquis", ""}}, kIncomplete},
    {"empty_aAquis", {{"aAquis", ""}}, kIncomplete},
    {"empty_mVNA", {{"mVNA", ""}}, kIncomplete},
    {"empty_aVNA", {{"aVNA", ""}}, kIncomplete},
    {"empty_mVendus", {{"mVendus", ""}}, kIncomplete},
    {"empty_aVendus", {{"aVendus", ""}}, kIncomplete},
    {"empty_mtVNA", {{"mtVNA", ""}}, kIncomplete},
    {"empty_mtVendus", {{"mtVendus", ""}}, kIncomplete},
    {"empty_dureeAnnee", {{"dureeAnnee", ""}}, kIncomplete},
    {"incomplete_offline", {{"mtVNA", ""}}, kIncomplete, kOffline},
    {"complete_offline_with_wrong_values",
     {{"mVendus", "13"}, {"aVNA", "30"}},
     messages::kConnexion,
     kOffline},
    // Months: sale, acquisition, then the month of the known VNA.
    {"sale_month_13", {{"mVendus", "13"}}, kMois},
    {"sale_month_0", {{"mVendus", "0"}}, kMois},
    {"acquisition_month_13", {{"mAquis", "13"}}, kMois},
    {"acquisition_month_0", {{"mAquis", "0"}}, kMois},
    {"vna_month_13", {{"mVNA", "13"}}, kMois},
    {"vna_month_0", {{"mVNA", "0"}}, kMois},
    {"month_wins_over_period", {{"mVNA", "13"}, {"dureeAnnee", "0"}}, kMois},
    {"period_0", {{"dureeAnnee", "0"}}, kDuree},
    {"period_11", {{"dureeAnnee", "11"}}, kDuree},
    {"period_wins_over_sale_date", {{"dureeAnnee", "11"}, {"aVendus", "40"}}, kDuree},
    // Latest sale date, any month but January: month - 1 of year + period.
    {"april_sale_in_last_month", {{"mVendus", "3"}, {"aVendus", "20"}}, kSolved},
    {"april_sale_in_april_after_plan", {{"mVendus", "4"}, {"aVendus", "20"}}, kVenteAvril},
    {"april_sale_a_year_after_plan", {{"mVendus", "1"}, {"aVendus", "21"}}, kVenteAvril},
    // January acquisition: December of year + period - 1.
    {"january_sale_in_december_of_last_year",
     {{"mAquis", "1"}, {"mVendus", "12"}, {"aVendus", "19"}},
     kSolved},
    {"january_sale_after_plan",
     {{"mAquis", "1"}, {"mVendus", "1"}, {"aVendus", "20"}},
     "**Erreur date de vente: Date de vente Maximal est 31/12/19."},
    {"sale_date_wins_over_amounts", {{"aVendus", "21"}, {"mtVNA", "0"}}, kVenteAvril},
    {"years_at_the_32_bit_limits_january",
     {{"mAquis", "1"}, {"aAquis", "-2147483648"}, {"aVendus", "2147483647"}},
     "**Erreur date de vente: Date de vente Maximal est 31/12/-2147483644."},
    {"years_at_the_32_bit_limits_april",
     {{"aAquis", "-2147483648"}, {"aVendus", "2147483647"}},
     "**Erreur date de vente: Date de vente Maximal est 31/3/-2147483643."},
    {"years_near_the_upper_limit",
     {{"aAquis", "2147483645"}, {"aVNA", "2147483646"}, {"aVendus", "2147483647"}},
     kSolved},
    // Amounts, sale price first.
    {"sale_price_0", {{"mtVendus", "0"}}, kPositif},
    {"vna_0", {{"mtVNA", "0"}}, kPositif},
    {"amount_wins_over_vna_date", {{"mtVNA", "-1"}, {"aVNA", "14"}}, kPositif},
    // The VNA date between acquisition and sale, both months included.
    {"vna_in_acquisition_month", {{"mVNA", "4"}, {"aVNA", "15"}}, kSolved},
    {"vna_in_sale_month", {{"mVNA", "9"}, {"aVNA", "18"}}, kSolved},
    {"vna_before_acquisition_month", {{"mVNA", "3"}, {"aVNA", "15"}}, kDateVna},
    {"vna_after_sale_month", {{"mVNA", "10"}, {"aVNA", "18"}}, kDateVna},
    {"vna_before_acquisition_year", {{"aVNA", "14"}}, kDateVna},
    {"vna_after_sale_year", {{"aVNA", "19"}}, kDateVna},
    {"sale_before_acquisition", {{"aVendus", "14"}, {"aVNA", "14"}}, kDateVna},
    // A VNA at the last month of the plan leaves nothing to recover the original value from.
    {"vna_and_sale_at_end_of_plan",
     {{"mAquis", "1"}, {"mVNA", "12"}, {"aVNA", "19"}, {"mVendus", "12"}, {"aVendus", "19"}},
     kFinPlan},
    {"vna_at_end_of_plan_april",
     {{"mVNA", "3"}, {"aVNA", "20"}, {"mVendus", "3"}, {"aVendus", "20"}},
     kFinPlan},
    {"vna_a_month_before_end_of_plan",
     {{"mVNA", "2"}, {"aVNA", "20"}, {"mVendus", "3"}, {"aVendus", "20"}},
     kSolved},
    {"vna_date_wins_over_end_of_plan",
     {{"mAquis", "1"}, {"mVNA", "12"}, {"aVNA", "20"}, {"mVendus", "12"}, {"aVendus", "19"}},
     kDateVna},
    // Silent ends at the first reading of a text integer parse rejects.
    {"sale_month_letters", {{"mVendus", "x"}}, kSilent},
    {"vna_month_decimal", {{"mVNA", "12.0"}}, kSilent},
    {"sale_year_blanks", {{"aVendus", " "}}, kSilent},
    {"acquisition_year_out_of_range", {{"aAquis", "2147483648"}}, kSilent},
    {"sale_price_decimal_after_every_date_test", {{"mtVendus", "12.5"}}, kSilent},
    {"sale_price_decimal_loses_to_sale_date",
     {{"mtVendus", "12.5"}, {"aVendus", "21"}},
     kVenteAvril},
    {"vna_amount_decimal", {{"mtVNA", "54,5"}}, kSilent},
    {"vna_year_letters", {{"aVNA", "dix-sept"}}, kSilent},
    // A field is read where its first test needs it, not before: an earlier message still wins.
    {"acquisition_month_letters_lose_to_sale_month", {{"mVendus", "13"}, {"mAquis", "x"}}, kMois},
    {"sale_year_letters_lose_to_period", {{"dureeAnnee", "0"}, {"aVendus", "x"}}, kDuree},
    {"vna_amount_letters_lose_to_sale_price_0", {{"mtVendus", "0"}, {"mtVNA", "x"}}, kPositif},
    {"vna_year_letters_lose_to_amounts", {{"mtVNA", "0"}, {"aVNA", "x"}}, kPositif},
};

class Keyboard4Check : public ::testing::TestWithParam<CheckCase> {};

// The table is the only thing that varies; the screen, the action and the valid inputs are the
// same for each case.
TEST_P(Keyboard4Check, EndsAsExpected) {
    RunCheckCase({"Exercice3", "Keyboard4.Verification"}, kValid, GetParam());
}

// GoogleTest needs the names CaseName returns to be unique and made of letters, digits or
// underscores, so a new label in the table should keep to that form.
INSTANTIATE_TEST_SUITE_P(Cases, Keyboard4Check, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace amort::testing
