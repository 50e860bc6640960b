#include "tables/RemplirLeTableau.h"

#include <algorithm>
#include <limits>

#include "platform/NumberText.h"
#include "platform/World.h"
#include "shell/WithInfos.h"

namespace amort {

const std::array<RemplirLeTableau::GridColumn, 6>& RemplirLeTableau::GridColumns() {
    using R = RemplirLeTableau;
    static const std::array<GridColumn, 6> columns{{
        {"date",
         {&R::date1, &R::date2, &R::date3, &R::date4, &R::date5, &R::date6, &R::date7, &R::date8,
          &R::date9, &R::date10, &R::date11}},
        {"vo",
         {&R::vo1, &R::vo2, &R::vo3, &R::vo4, &R::vo5, &R::vo6, &R::vo7, &R::vo8, &R::vo9, &R::vo10,
          &R::vo11}},
        {"Taux",
         {&R::Taux1, &R::Taux2, &R::Taux3, &R::Taux4, &R::Taux5, &R::Taux6, &R::Taux7, &R::Taux8,
          &R::Taux9, &R::Taux10, &R::Taux11}},
        {"amo",
         {&R::amo1, &R::amo2, &R::amo3, &R::amo4, &R::amo5, &R::amo6, &R::amo7, &R::amo8, &R::amo9,
          &R::amo10, &R::amo11}},
        {"cumamo",
         {&R::cumamo1, &R::cumamo2, &R::cumamo3, &R::cumamo4, &R::cumamo5, &R::cumamo6, &R::cumamo7,
          &R::cumamo8, &R::cumamo9, &R::cumamo10, &R::cumamo11}},
        {"vna",
         {&R::vna1, &R::vna2, &R::vna3, &R::vna4, &R::vna5, &R::vna6, &R::vna7, &R::vna8, &R::vna9,
          &R::vna10, &R::vna11}},
    }};
    return columns;
}

RemplirLeTableau::Grid RemplirLeTableau::GatherGrid() const {
    const auto& columns = GridColumns();
    auto gather = [&](std::size_t column) {
        Column labels;
        for (int r = 0; r < kRows; ++r) labels[r] = this->*columns[column].rows[r];
        return labels;
    };
    return Grid{gather(0), gather(1), gather(2), gather(3), gather(4), gather(5)};
}

void RemplirLeTableau::Frame() {
    if (!premiereUpdate) return;
    // The flag is cleared before the fill: a fill that stops on a failure is not tried again, and
    // the grid keeps what it had written.
    const bool constant = world().Single<WithInfos>().RemplirTabMethodeConstantOuLineaire();
    premiereUpdate = false;
    if (constant) {
        CommencerARemplirConstant();
    } else {
        TabTauxDegressif();
        CommencerARemplirDeressif();
    }
}

std::int32_t RemplirLeTableau::PlanYears() const {
    const WithInfos& record = world().Single<WithInfos>();
    const std::int32_t value = record.RetourneNARetourneTaux();
    if (record.NAOUTAUX()) return value;
    // The form lets only rates of 1 to 100 through; a rate of 0 would make no plan at all.
    return value == 0 ? 0 : 100 / value;
}

std::int32_t RemplirLeTableau::Saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

float RemplirLeTableau::Parse(const LabelRef& label) const {
    return FloatParse(label.Text(), Numbers());
}

std::string RemplirLeTableau::Text(float value) const {
    return FloatText(value, Numbers());
}

}  // namespace amort
