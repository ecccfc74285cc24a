/*
 * Expands one script list into places, table entries and method bodies, so that all of them share
 * its order. The level description ties the entries and the served attributes to the base's part
 * of the identifier table, and InitialValues prepares the two piles.
 */
#include "etre_log.h"

using C = Cetre_log;

namespace {
enum : int32_t { CETRE_LOG_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
// Catches a script added to or dropped from the list, which would shift the places after it.
static_assert(kScriptCount == 184);
// The named keys are those of their scripts' places.
static_assert(QEL_SCRIPT_KEY(InitiativeMgr) == C::kInitiativeMgr &&
              QEL_SCRIPT_KEY(dialoguemngr) == C::kDialoguemngr &&
              QEL_SCRIPT_KEY(attitudeanim) == C::kAttitudeanim &&
              QEL_SCRIPT_KEY(ActiviteMngr) == C::kActiviteMngr &&
              QEL_SCRIPT_KEY(LogicActivate) == C::kLogicActivate && QEL_SCRIPT_KEY(OnLoad) == C::kOnLoad &&
              QEL_SCRIPT_KEY(Initialisation) == C::kInitialisation);
}  // namespace

const qel::Entry C::kEntries[] = {CETRE_LOG_SCRIPTS(QEL_SCRIPT_ENTRY)};
// All of kind 1 or 4: the base never posts a change message.
const qel::Attribute<C> C::kAttributes[] = {
    {qel::aid::AID_CONTROLLER, &qel::At<&C::etreMember, C::controller>},
    {qel::aid::AID_1_346, &qel::At<&C::etreMember, C::value346>},
    {qel::aid::AID_4_542, &qel::At<&C::etreMember, C::animPile>},
    {qel::aid::AID_4_343, &qel::At<&C::etreMember, C::exprPile>},
    {qel::aid::AID_1_437, &qel::At<&C::etreMember, C::speechState>},
    {qel::aid::AID_1_439, &qel::At<&C::etreMember, C::speechTarget>},
    {qel::aid::AID_1_52, &qel::At<&C::etreMember, C::speechMark>},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(Cetre_log)
QEL_DEFINE_COPY(Cetre_log)
QEL_MODULE(etre_log, Cetre_log)

// The piles start empty: the world fills them.
void C::InitialValues() {
    // Only the two piles are set here; other members stay empty until a derived level or an
    // attribute write fills them.
    etreMember[animPile].PileClear();
    etreMember[exprPile].PileClear();
}

CETRE_LOG_SCRIPTS(QEL_SCRIPT_EMPTY)
