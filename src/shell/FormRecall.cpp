#include "shell/FormRecall.h"

#include <utility>

#include "platform/World.h"
#include "shell/PageLoad.h"

namespace amort {

FormRecall::FormRecall() : Behaviour("FormRecall") {
    RegisterAction("Edit", [this] { Edit(); });
    RegisterAction("OpenLinear", [this] { OpenLinear(); });
    RegisterAction("OpenDegressive", [this] { OpenDegressive(); });
}

void FormRecall::Edit() {
    Return(Then::Edit);
}

void FormRecall::OpenLinear() {
    Return(Then::Linear);
}

void FormRecall::OpenDegressive() {
    Return(Then::Degressive);
}

void FormRecall::Return(Then then) {
    pending_ = then;
    world().LoadScreen(kFormScreen);
}

void FormRecall::Frame() {
    const Then then = std::exchange(pending_, Then::Nothing);
    // Whatever loaded meanwhile, the request ends here: the form opened later starts empty.
    if (then == Then::Nothing || world().CountWithTag(PageLoad::kFormTag) == 0) return;
    for (const auto& [name, text] : texts_) {
        if (const ObjectId field = world().FindByName(name); field != ObjectId::None) {
            world().SetInputText(field, text);
        }
    }
    const ObjectId form = world().FindWithTag(PageLoad::kFormTag);
    if (then == Then::Linear) world().RunActionOf(form, "Keyboard", "Verification");
    if (then == Then::Degressive) world().RunActionOf(form, "Keyboard", "Verification2");
}

}  // namespace amort
