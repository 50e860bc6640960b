#include "screens/Common.h"
#include "screens/Screens.h"
#include "shell/introTime.h"

namespace amort::screens {

// The app opens here: the picture fades in from transparent, then the menu takes over. No way
// back: there is nothing before it.
void DefineSplash(ScreenBuilder& b) {
    const ScreenFrame frame = BeginScreen(b, "Amortissements", false);
    const ObjectId picture = b.Picture("image", frame.body, "splash", Rgba{1.0f, 1.0f, 1.0f, 0.0f});
    b.ElementOf<PictureElement>(picture).description =
        "Logo d'Amortissements : des barres qui décroissent sous une droite, comme une valeur "
        "qui s'amortit";
    b.Label("sousTitre", frame.body, "Tableaux d'amortissement et exercices corrigés",
            StyleRole::Caption);
    introTime& fade = b.Add<introTime>(b.Panel("introTime", frame.root));
    fade.imageObject = b.PanelAt(picture);
}

}  // namespace amort::screens
