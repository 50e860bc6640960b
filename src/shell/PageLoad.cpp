#include "shell/PageLoad.h"

#include "platform/Services.h"
#include "platform/World.h"
#include "shell/AdmobManager.h"

namespace amort {

PageLoad::PageLoad() : Behaviour("PageLoad") {
    RegisterAction("ExercicePassePartout", [this] { ExercicePassePartout(); });
    RegisterAction("VosExercices", [this] { VosExercices(); });
    RegisterAction("Infos", [this] { Infos(); });
    RegisterAction("MenuPage", [this] { MenuPage(); });
    RegisterAction("Verification", [this] { Verification(); });
    RegisterAction("Verification2", [this] { Verification2(); });
    RegisterAction("LoadNextExercice", [this] { LoadNextExercice(); });
    RegisterAction("LoadExercice1", [this] { LoadExercice1(); });
    RegisterAction("LoadExercice2", [this] { LoadExercice2(); });
    RegisterAction("LoadExercice3", [this] { LoadExercice3(); });
    RegisterAction("LoadExercice4", [this] { LoadExercice4(); });
}

void PageLoad::ExercicePassePartout() {
    world().LoadScreen("ExercicesForAll");
}

void PageLoad::VosExercices() {
    world().LoadScreen("YourExercices");
}

void PageLoad::Infos() {
    // The handle stays in the manager's field: only the next ShowBanner replaces it.
    if (auto banner = world().Single<AdmobManager>().BannerView()) {
        services().ads->DestroyBanner(*banner);
    }
    world().LoadScreen("MoreInfos");
}

void PageLoad::MenuPage() {
    world().Single<AdmobManager>().ShowBanner();
    world().LoadScreen("MenuPage");
}

// The form's checks run on the object tagged "infos"; they are reached by action name, since the
// table form lives in a layer above this one.
void PageLoad::Verification() {
    world().RunActionOf(world().FindWithTag(kFormTag), "Keyboard", "Verification");
}

void PageLoad::Verification2() {
    world().RunActionOf(world().FindWithTag(kFormTag), "Keyboard", "Verification2");
}

void PageLoad::LoadNextExercice() {
    const int index = world().ActiveIndex();
    world().Single<AdmobManager>().RunVideoAds();
    world().LoadScreen(static_cast<std::int64_t>(index) + 1);
}

void PageLoad::LoadExercice(const char* screen) {
    world().Single<AdmobManager>().RunVideoAds();
    world().LoadScreen(screen);
}

void PageLoad::LoadExercice1() {
    LoadExercice("Exercice1");
}

void PageLoad::LoadExercice2() {
    LoadExercice("Exercice2");
}

void PageLoad::LoadExercice3() {
    LoadExercice("Exercice3");
}

void PageLoad::LoadExercice4() {
    LoadExercice("Exercice4");
}

}  // namespace amort
