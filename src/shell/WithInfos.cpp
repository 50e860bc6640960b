#include "shell/WithInfos.h"

#include "platform/NumberText.h"
#include "platform/World.h"

namespace amort {

void WithInfos::Created() {
    world().KeepFirstPersistent(Object(), kTag);
}

void WithInfos::Information(bool ouinon, std::string_view naTauxer, std::string_view daa,
                            std::string_view dam, std::string_view daj, std::string_view vo) {
    naTaux = ouinon;
    natauxe = IntegerParse(naTauxer);
    daae = IntegerParse(daa);
    dam2 = IntegerParse(dam);
    daj2 = IntegerParse(daj);
    vo2 = IntegerParse(vo);
}

}  // namespace amort
