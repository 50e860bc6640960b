#include "shell/PageLoad.h"

#include "platform/Services.h"
#include "platform/World.h"
#include "shell/AdmobManager.h"
#include "tables/Keyboard.h"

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

void PageLoad::Verification() {
    if (Keyboard* form = world().Component<Keyboard>(world().FindWithTag(Keyboard::kTag))) {
        form->Verification();
    }
}

void PageLoad::Verification2() {
    if (Keyboard* form = world().Component<Keyboard>(world().FindWithTag(Keyboard::kTag))) {
        form->Verification2();
    }
}

void PageLoad::LoadNextExercice() {
    const int index = world().ActiveIndex();
    world().Single<AdmobManager>().RunVideoAds();
    world().LoadScreen(static_cast<std::int64_t>(index) + 1);
}

}  // namespace amort
