/*
 * Turns the asset record into plain values by position, so the getter order must match
 * plan::Record's fields.
 */
#include "tables/PlanRecord.h"

namespace amort {

plan::Record PlanRecordOf(const WithInfos& record) {
    return {record.NAOUTAUX(),    record.RetourneNARetourneTaux(),
            record.RetourneDAA(), record.RetourneDAM(),
            record.RetourneDAJ(), record.RetourneVO()};
}

}  // namespace amort
