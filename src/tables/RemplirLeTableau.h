#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Behaviour.h"
#include "platform/ElementRefs.h"

namespace amort {

// The table component of both table screens: owns the eleven-row grid and, on the screen's first
// frame, runs the fill the asset record asks for (linear, or the degressive rate columns and then
// the degressive fill). The grid labels are the only store of the figures: every fill reads back
// the texts it has written, so each value shown is the value used next.
class RemplirLeTableau : public Behaviour {
public:
    static constexpr int kRows = 11;
    using Column = std::array<LabelRef, kRows>;
    // One column of the grid as fields of this class, in row order, with the stem of their names
    // ("date" for date1 ... date11).
    struct GridColumn {
        const char* stem;
        std::array<LabelRef RemplirLeTableau::*, kRows> rows;
    };
    static const std::array<GridColumn, 6>& GridColumns();

    RemplirLeTableau() : Behaviour("RemplirLeTableau") {}
    void Frame() override;
    // Only the first frame fills the grid.
    bool WantsFrames() const override { return premiereUpdate; }

    // Fills the three rate columns of the degressive screen.
    void TabTauxDegressif();

    // The grid, row r of each column named after the column and r.
    LabelRef date1, date2, date3, date4, date5, date6, date7, date8, date9, date10, date11;
    LabelRef vo1, vo2, vo3, vo4, vo5, vo6, vo7, vo8, vo9, vo10, vo11;
    LabelRef Taux1, Taux2, Taux3, Taux4, Taux5, Taux6, Taux7, Taux8, Taux9, Taux10, Taux11;
    LabelRef amo1, amo2, amo3, amo4, amo5, amo6, amo7, amo8, amo9, amo10, amo11;
    LabelRef cumamo1, cumamo2, cumamo3, cumamo4, cumamo5, cumamo6, cumamo7, cumamo8, cumamo9,
        cumamo10, cumamo11;
    LabelRef vna1, vna2, vna3, vna4, vna5, vna6, vna7, vna8, vna9, vna10, vna11;

    // The degressive screen's rate columns; entry k belongs to year k + 1 and to grid row k + 1.
    Column textDegressif;  // 1 / years still to run
    Column textConstant;   // coefficient / years of the plan
    Column textARetenir;   // the larger of the two, the rate of the degressive fill

    std::int32_t nombreDeMois = 0;
    bool premiereDate = true;
    bool premiereUpdate = true;
    std::int32_t nombreDeMoisPremiere = 12;
    std::int32_t anneeTaux = 0;
    float multiplicateur = 0.0f;

private:
    struct Grid {
        Column date, vo, taux, amo, cumamo, vna;
    };
    // Each column's eleven labels in row order, gathered afresh at the start of a fill.
    Grid GatherGrid() const;

    void CommencerARemplirConstant();
    void CommencerARemplirDeressif();

    // Years of the degressive plan: the years typed, or 100 / the rate, truncated.
    std::int32_t PlanYears() const;

    // A 64-bit count stored in a 32-bit working field, clamped rather than wrapped.
    static std::int32_t Saturated(std::int64_t value);

    float Parse(const LabelRef& label) const;
    std::string Text(float value) const;
};

}  // namespace amort
