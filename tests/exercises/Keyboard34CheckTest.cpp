// The check of the exercise on two assets seen on 31/12/19: each message, which one wins when
// several apply, and the silent ends. The machine's amount includes tax: its CumAmo is measured
// against the amount as typed, then against its VO HT.
#include "exercises/ExerciseHarness.h"
#include "platform/Messages.h"

namespace amort::testing {
namespace {

constexpr const char* kIncomplete = "**Informations Incomplete";
constexpr const char* kMontant =
    "**Montant d'aquisition doit etre superieur au Montant d'amortissement";
constexpr const char* kMois = "**La Date en Mois doit etre comprise entre 1 et 12.";
constexpr const char* kAnneeMin =
    "**La Date d'aquisition du mobilier de bureau doit etre egal ou superieur a 01/01/10";
constexpr const char* kDuree = "**Duree d'Amortissement doit etre comprse entre 1 et 10.";
constexpr const char* kAutreDuree = "**Duree d'Amortissement doit etre comprise entre 1 et 10.";
constexpr const char* kPositif = "**La Valeur d'achat et La VNA doivent etre superieur a 0.";
constexpr const char* kAnneeMax =
    "**La Date d'aquisition du materiel de bureau doit etre avant le 01/12/19.";
constexpr const char* kAmorti =
    "**La VNA du 31/12/19 doit etre nulle: le bien est totalement amorti.";

const Inputs kValid = {{"dvnam", "7"},     {"dvnaa", "16"},    {"vnaImo", "65"},
                       {"mtAquis", "144"}, {"amoImobi", "48"}, {"dureeAnnee", "5"},
                       {"autreAmo", "10"}};
constexpr Reachability kOffline = Reachability::NotReachable;

const CheckCase kCases[] = {
    {"valid", {}, kSolved},
    {"reachable_by_mobile_data", {}, kSolved, Reachability::ReachableViaCarrierDataNetwork},
    {"empty_dvnam", {{"dvnam", ""}}, kIncomplete},
    {"empty_dvnaa", {{"dvnaa", ""}}, kIncomplete},
    {"empty_vnaImo", {{"vnaImo", ""}}, kIncomplete},
    {"empty_mtAquis", {{"mtAquis", ""}}, kIncomplete},
    {"empty_amoImobi", {{"amoImobi", ""}}, kIncomplete},
    {"empty_dureeAnnee", {{"dureeAnnee", ""}}, kIncomplete},
    // An empty second period no longer passes to a solution cut after its twelfth row.
    {"empty_autreAmo", {{"autreAmo", ""}}, kIncomplete},
    {"incomplete_offline", {{"autreAmo", ""}}, kIncomplete, kOffline},
    {"complete_offline_with_wrong_values",
     {{"dvnam", "13"}, {"mtAquis", "1"}},
     messages::kConnexion,
     kOffline},
    // The amount against the accumulated depreciation comes first.
    {"amount_below_depreciation", {{"mtAquis", "47"}}, kMontant},
    // 48 including tax is 40 excluding it, below the CumAmo; 60 is 50, the CumAmo itself.
    {"amount_equal_to_depreciation", {{"mtAquis", "48"}}, kMontant},
    {"vo_ht_below_depreciation", {{"mtAquis", "59"}, {"amoImobi", "50"}}, kMontant},
    {"vo_ht_equal_to_depreciation", {{"mtAquis", "60"}, {"amoImobi", "50"}}, kSolved},
    {"vo_ht_wins_over_month", {{"mtAquis", "57"}, {"dvnam", "13"}}, kMontant},
    {"amount_wins_over_month_and_year",
     {{"mtAquis", "10"}, {"dvnam", "13"}, {"dvnaa", "9"}},
     kMontant},
    {"month_13", {{"dvnam", "13"}}, kMois},
    {"month_0", {{"dvnam", "0"}}, kMois},
    {"month_wins_over_year", {{"dvnam", "0"}, {"dvnaa", "9"}}, kMois},
    {"year_9", {{"dvnaa", "9"}}, kAnneeMin},
    {"year_10", {{"dvnaa", "10"}}, kSolved},
    {"year_wins_over_period", {{"dvnaa", "9"}, {"dureeAnnee", "0"}}, kAnneeMin},
    // The two periods, each with its own spelling.
    {"period_0", {{"dureeAnnee", "0"}}, kDuree},
    {"period_11", {{"dureeAnnee", "11"}}, kDuree},
    {"second_period_0", {{"autreAmo", "0"}}, kAutreDuree},
    {"second_period_11", {{"autreAmo", "11"}}, kAutreDuree},
    {"first_period_wins", {{"dureeAnnee", "11"}, {"autreAmo", "11"}}, kDuree},
    {"period_wins_over_late_year", {{"autreAmo", "0"}, {"dvnaa", "20"}}, kAutreDuree},
    // Amounts.
    {"amounts_0", {{"mtAquis", "0"}, {"amoImobi", "0"}}, kPositif},
    {"vna_0", {{"vnaImo", "0"}}, kPositif},
    {"depreciation_negative", {{"amoImobi", "-48"}}, kPositif},
    {"amount_wins_over_late_year", {{"vnaImo", "0"}, {"dvnaa", "20"}}, kPositif},
    // The latest year; the year alone decides.
    {"year_20", {{"dvnaa", "20"}}, kAnneeMax},
    {"december_of_year_19", {{"dvnam", "12"}, {"dvnaa", "19"}}, kSolved},
    {"january_of_year_19", {{"dvnam", "1"}, {"dvnaa", "19"}}, kSolved},
    // The largest amount is 1.78957E+09 excluding tax, read back as 1789570048.
    {"largest_amount_depreciated_to_its_vo_ht",
     {{"mtAquis", "2147483647"}, {"amoImobi", "1789570048"}},
     kSolved},
    {"largest_amount_depreciated_beyond_its_vo_ht",
     {{"mtAquis", "2147483647"}, {"amoImobi", "1789570049"}},
     kMontant},
    // A second asset whose period has run out by 31/12/19.
    {"fully_depreciated_on_31_12_19", {{"dvnam", "1"}, {"dvnaa", "10"}}, kAmorti},
    {"depreciated_beyond_its_period",
     {{"dvnam", "1"}, {"dvnaa", "15"}, {"autreAmo", "2"}},
     kAmorti},
    {"one_month_left", {{"dvnam", "2"}, {"dvnaa", "10"}}, kSolved},
    {"late_year_wins_over_fully_depreciated", {{"dvnaa", "20"}, {"autreAmo", "1"}}, kAnneeMax},
    // Silent ends at the first reading of a text integer parse rejects.
    {"amount_letters", {{"mtAquis", "cent"}}, kSilent},
    {"depreciation_decimal", {{"amoImobi", "48.0"}}, kSilent},
    {"month_blanks", {{"dvnam", "  "}}, kSilent},
    {"year_out_of_range", {{"dvnaa", "-99999999999"}}, kSilent},
    {"second_period_letters", {{"autreAmo", "dix"}}, kSilent},
    {"vna_decimal_after_seven_tests", {{"vnaImo", "65.5"}}, kSilent},
    {"vna_decimal_loses_to_second_period", {{"vnaImo", "65.5"}, {"autreAmo", "11"}}, kAutreDuree},
    // A field is read where its first test needs it, not before: an earlier message still wins.
    {"month_letters_lose_to_amount", {{"mtAquis", "47"}, {"dvnam", "juillet"}}, kMontant},
    {"vna_letters_lose_to_amount_0",
     {{"mtAquis", "0"}, {"amoImobi", "0"}, {"vnaImo", "x"}},
     kPositif},
};

class Keyboard34Check : public ::testing::TestWithParam<CheckCase> {};

TEST_P(Keyboard34Check, EndsAsExpected) {
    RunCheckCase({"Exercice4", "Keyboard34.Verification"}, kValid, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, Keyboard34Check, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace amort::testing
