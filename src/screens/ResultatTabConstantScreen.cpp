#include "screens/Common.h"
#include "screens/Screens.h"
#include "screens/TableGrid.h"
#include "tables/FormationDuTableau.h"

namespace amort::screens {

// The linear table: the rate header, then the plan filled on the screen's first frame from the
// asset record.
void DefineResultatTabConstant(ScreenBuilder& b) {
    const ScreenFrame frame = BeginScreen(b, "Tableau linéaire");
    b.Label("explication", frame.body,
            "Amortissement constant : chaque année supporte la même annuité (VO × taux). La "
            "première année est prise au prorata de ses mois d'utilisation, et la dernière "
            "reçoit les mois qui restent ; la VNA finale est marquée « =0 ».",
            StyleRole::Caption);

    FormationDuTableau& header =
        b.Add<FormationDuTableau>(b.Panel("FormationDuTableau", frame.root));
    header.textTaux = b.LabelAt(b.Label("textTaux", frame.body, "", StyleRole::Heading));

    RemplirLeTableau& table = AddTableComponent(b, frame.root);
    AddTableGrid(b, frame.body, table);
    AddTableLinks(b, frame.body, true);
}

}  // namespace amort::screens
