#include <initializer_list>

#include "screens/Common.h"
#include "screens/Screens.h"

namespace amort::screens {

namespace {

// A heading and its paragraphs, named `name.titre`, `name.1`, `name.2`, ...
void Section(ScreenBuilder& b, ObjectId parent, const std::string& name, const std::string& title,
             std::initializer_list<const char*> paragraphs) {
    b.Label(name + ".titre", parent, title, StyleRole::Heading);
    int number = 0;
    for (const char* paragraph : paragraphs) {
        b.Label(name + "." + std::to_string(++number), parent, paragraph);
    }
}

}  // namespace

// The teaching notes: what the tables and the exercises apply, in the rules this app follows.
void DefineMoreInfos(ScreenBuilder& b) {
    const ScreenFrame frame = BeginScreen(b, "Cours et informations", true, "Cours");
    const ObjectId body = frame.body;

    Section(b, body, "principe", "L'amortissement",
            {"Un bien durable (machine, véhicule, mobilier, ordinateur…) perd de la valeur avec "
             "l'usage et le temps. L'amortissement répartit son coût sur sa durée d'utilisation : "
             "chaque année, une annuité est constatée comme charge."});

    Section(b, body, "lineaire", "Le mode linéaire (constant)",
            {"Taux = 1 ÷ durée en années : 5 ans donnent 0,2, soit 20 %.",
             "Annuité = VO × taux, la même chaque année. La première année est prise au prorata "
             "des mois d'utilisation (VO × taux × mois ÷ 12) ; la dernière année reçoit le reste, "
             "et la VNA finale vaut 0."});

    Section(
        b, body, "degressif", "Le mode dégressif",
        {"Taux dégressif = taux linéaire × coefficient. Le coefficient dépend de la durée : "
         "1,5 pour 3 ou 4 ans, 2 pour 5 ou 6 ans, 3 pour plus de 6 ans.",
         "Chaque année, le taux s'applique à la VNA du début d'année : les annuités diminuent.",
         "Chaque année aussi, on compare ce taux au taux linéaire sur les années restantes "
         "(1 ÷ nombre d'années restantes). Dès que ce dernier est le plus grand, on le retient : "
         "la VNA est alors répartie à parts égales sur les années qui restent."});

    Section(b, body, "prorata", "La première année : le prorata",
            {"Les mois d'utilisation se comptent du premier jour du premier mois jusqu'au 31 "
             "décembre, les deux mois compris.",
             "Règle du 20 : un bien acquis jusqu'au 20 du mois compte dès son mois d'acquisition ; "
             "acquis après le 20, il compte à partir du mois suivant.",
             "Exemples : acquis le 15/03, 10 mois (mars à décembre) ; acquis le 25/03, 9 mois "
             "(avril à décembre) ; acquis après le 20 décembre, la première année est l'année "
             "suivante, complète."});

    Section(b, body, "taxes", "HT et TTC",
            {"On amortit le montant hors taxes. Avec une TVA de 20 % : HT = TTC ÷ 1,2. Exemple : "
             "un bien acheté 120 TTC a une VO de 100 HT."});

    Section(b, body, "cession", "Le résultat de cession",
            {"Quand le bien est vendu, on l'amortit jusqu'à la date de cession, puis : résultat de "
             "cession = prix de vente − VNA à cette date. Positif, c'est une plus-value ; négatif, "
             "une moins-value."});

    Section(b, body, "vocabulaire", "Vocabulaire",
            {"VO : valeur d'origine, le coût d'acquisition hors taxes du bien.",
             "CumAmo : cumul des amortissements, la somme des annuités déjà constatées.",
             "VNA : valeur nette d'amortissement (la valeur nette comptable, ou VNC), VO − "
             "CumAmo.",
             "Taux : le taux d'amortissement linéaire, 1 ÷ durée en années.",
             "Annuité : la charge d'amortissement d'une année."});

    Section(b, body, "apropos", "À propos",
            {"Amortissements est une application d'entraînement gratuite, financée par la "
             "publicité : une bannière s'affiche en bas de l'écran et, dès qu'une publicité plein "
             "écran est chargée, elle peut apparaître après chaque tableau construit ou exercice "
             "validé.",
             "Les vérifications du formulaire et des exercices demandent une connexion internet. "
             "Rien de ce que vous saisissez n'est conservé d'une utilisation à l'autre."});
}

}  // namespace amort::screens
