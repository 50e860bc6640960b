// The rate header of the linear table: the rate from the record, in the precision each kind of
// duration asks for, and its label in the device's locale.
#include <gtest/gtest.h>

#include "tables/FormationDuTableau.h"
#include "tables/TablesHarness.h"

namespace amort::testing {
namespace {

TEST(RateHeader, ShowsTheLinearRateOfTheRecord) {
    struct Case {
        bool years;
        const char* duration;
        float taux;
        const char* point;
        const char* comma;
    };
    const Case cases[] = {
        // Each rate is the float nearest the true quotient.
        {true, "5", 0.2f, "Le Taux est :0.2", "Le Taux est :0,2"},
        {true, "3", 0.333333343f, "Le Taux est :0.3333333", "Le Taux est :0,3333333"},
        {true, "10", 0.1f, "Le Taux est :0.1", "Le Taux est :0,1"},
        {false, "7", 0.07f, "Le Taux est :0.07", "Le Taux est :0,07"},
        {false, "100", 1.0f, "Le Taux est :1", "Le Taux est :1"},
        // 33 x 0.01 would be a float below this one, with the same text.
        {false, "33", 0.33f, "Le Taux est :0.33", "Le Taux est :0,33"},
    };
    for (const Case& c : cases) {
        for (const char separator : {'.', ','}) {
            SCOPED_TRACE(std::string(c.duration) + " in locale " + separator);
            TestApp app;
            app.SetSeparator(separator);
            app.Open("Formulaire");
            WithInfos& record = app.world().Single<WithInfos>();
            record.Information(c.years, c.duration, "19", "3", "15", "700");
            record.ConsOuLineaire(true);
            app.Open("ResultatTabConstant");
            const FormationDuTableau& header = app.world().Single<FormationDuTableau>();
            EXPECT_EQ(header.TauxActuelle(), c.taux);
            EXPECT_EQ(app.Label("textTaux"), separator == '.' ? c.point : c.comma);
        }
    }
}

// The first row is charged with the header's number, not its text read back: over 3 years, the
// three months of 900 cost 75 at the float nearest 1/3, but 74.99999 at 0.3333333.
TEST(RateHeader, TheFirstRowIsChargedWithTheHeadersNumber) {
    TestApp app;
    Submit(app, {"3", "", "15", "10", "19", "900"});
    EXPECT_EQ(app.Label("Taux1"), "0.3333333");
    EXPECT_EQ(app.Label("amo1"), "75");
}

}  // namespace
}  // namespace amort::testing
