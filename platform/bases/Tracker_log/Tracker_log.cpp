/*
 * Gives derived rooms their common ground: one script entry and four attributes stored in
 * baseValue. LogicActivate does no work of its own and only reports whether there is a surface; a
 * derived level overrides it.
 */
#include "Tracker_log.h"

using C = CTracker_log;

const qel::Entry C::kEntries[] = {QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// All of kind 1: the base never posts a change message.
const qel::Attribute<C> C::kAttributes[] = {
    {qel::aid::AID_POS_X, &qel::At<&C::baseValue, C::BASE_POS_X>},
    {qel::aid::AID_POS_Y, &qel::At<&C::baseValue, C::BASE_POS_Y>},
    {qel::aid::AID_POS_Z, &qel::At<&C::baseValue, C::BASE_POS_Z>},
    {qel::aid::AID_1_623, &qel::At<&C::baseValue, C::BASE_ATTR_623>},
};

// Two records, 0 and 1, are all this level needs.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log)
QEL_DEFINE_COPY(CTracker_log)
QEL_MODULE(Tracker_log, CTracker_log)

bool C::LogicActivate(_UNIPARAM*) { return surface != nullptr; }
