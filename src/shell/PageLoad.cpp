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

}  // namespace amort
