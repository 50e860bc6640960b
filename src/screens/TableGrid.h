#pragma once

#include "platform/ScreenBuilder.h"
#include "tables/RemplirLeTableau.h"

namespace amort::screens {

// The layout both table screens share.

// The table component on an object of its own, named after its class.
RemplirLeTableau& AddTableComponent(ScreenBuilder& b, ObjectId parent);

// The eleven-row grid, a table: the column headings, then one row per accounting year of
// labels bound to the component's fields (date1, vo1, Taux1, amo1, cumamo1, vna1, ...), empty
// until the fill writes them.
void AddTableGrid(ScreenBuilder& b, ObjectId parent, RemplirLeTableau& table);

// The ways on from a table: the same asset's other table (through the form's check) and back to
// the form with what was typed.
void AddTableLinks(ScreenBuilder& b, ObjectId parent, bool linear);

// The degressive rate columns, one row per year: the remaining-years rate (textDegressif[k]), the
// degressive rate (textConstant[k]) and the rate retained (textARetenir[k]).
void AddRateColumns(ScreenBuilder& b, ObjectId parent, RemplirLeTableau& table);

}  // namespace amort::screens
