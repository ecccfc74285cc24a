#include "joueur_log.h"

using C = Cjoueur_log;

namespace {
constexpr T_TRAMPOLINE kScripts[] = {CJOUEUR_LOG_SCRIPTS(QEL_SCRIPT_TRAMPOLINE)};
constexpr auto kEntries = qel::SequentialEntries(kScripts, C::kFirstScript);
static_assert(kEntries[C::kLogicQuit - C::kFirstScript].keyIndex == C::kLogicQuit && kEntries.size() == 98);
// The three kind-3 ones are announced by this level, which stores them.
constexpr qel::Attribute<C> kAttributes[] = {
    {qel::aid::AID_ACTION, &qel::At<&C::joueurMember, C::actionNumber>},
    {qel::aid::AID_ACTION_ARG1, &qel::At<&C::joueurMember, C::actionObjectA>},
    {qel::aid::AID_ACTION_ARG2, &qel::At<&C::joueurMember, C::actionObjectB>},
    {qel::aid::AID_PILE_ACTION_KID, &qel::At<&C::joueurMember, C::actionKeyPile>},
};
}  // namespace

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(Cjoueur_log)
QEL_DEFINE_COPY(Cjoueur_log)
QEL_MODULE(joueur_log, Cjoueur_log)

// No request pending, and the piles that derived OnLoad methods append to empty.
void C::InitialValues() {
    joueurMember[actionNumber] = QelData(0.0);
    joueurMember[actionObjectA] = QelData(SITID());
    joueurMember[actionObjectB] = QelData(SITID());
    for (int32_t m = actionKeyPile; m <= actionValuePile; ++m) joueurMember[m].PileClear();
}

CJOUEUR_LOG_SCRIPTS(QEL_SCRIPT_EMPTY)
