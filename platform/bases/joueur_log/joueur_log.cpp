#include "joueur_log.h"

using C = Cjoueur_log;

namespace {
enum : int32_t { CJOUEUR_LOG_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 98);
// The named keys are those of their scripts' places.
static_assert(QEL_SCRIPT_KEY(Prendre) == C::kPrendre && QEL_SCRIPT_KEY(Exprime) == C::kExprime &&
              QEL_SCRIPT_KEY(Analyser) == C::kAnalyser && QEL_SCRIPT_KEY(FantomeMe) == C::kFantomeMe &&
              QEL_SCRIPT_KEY(PousseObjet) == C::kPousseObjet && QEL_SCRIPT_KEY(OnLoad) == C::kOnLoad &&
              QEL_SCRIPT_KEY(OnValueChanged) == C::kOnValueChanged &&
              QEL_SCRIPT_KEY(LogicQuit) == C::kLogicQuit);
}  // namespace

const qel::Entry C::kEntries[] = {CJOUEUR_LOG_SCRIPTS(QEL_SCRIPT_ENTRY)};
// The three kind-3 ones are announced by this level, which stores them.
const qel::Attribute<C> C::kAttributes[] = {
    {qel::aid::AID_ACTION, &qel::At<&C::joueurMember, C::actionNumber>},
    {qel::aid::AID_ACTION_ARG1, &qel::At<&C::joueurMember, C::actionObjectA>},
    {qel::aid::AID_ACTION_ARG2, &qel::At<&C::joueurMember, C::actionObjectB>},
    {qel::aid::AID_PILE_ACTION_KID, &qel::At<&C::joueurMember, C::actionKeyPile>},
};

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
