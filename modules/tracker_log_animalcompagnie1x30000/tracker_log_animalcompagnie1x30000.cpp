// The companion's frame (its entries, attributes, start values and binding, under the names its
// build gives it) and the routines it holds from modules/shared with its own members and keys.
#include "tracker_log_animalcompagnie1x30000.h"

#include "companion_roles.h"

using C = QEL_MODULE_CLASS;
namespace qs = qel::shared;

// Joins the companion's own tables and constants to the routines held in qel::shared. The entry
// and attribute tables feed kLevel, which describes the class to the framework; InitialValues
// gives the script members their numbers; the activation and play methods pass this object and a
// description to the shared templates. Entries, kind and body blocks are positions in one
// identifier table, so the asserted indices stop the build when a shift would make them select
// other identifiers.
static_assert(C::kOnLoad == 33 && C::kKind == 34 && C::kZidadaBlock == 259 && C::kTableShare == 290,
              "the companion's part of the identifier table");

const qel::Entry C::kEntries[] = {QEL_COMPANION_SCRIPTS(QEL_CREATURE_SCRIPT_ENTRY)};

// In GetVariable order; none has kind 3, so no write of this level posts a message.
#define A(name) {qel::aid::name, &C::name},
// Each row pairs an identifier with a pointer to the member that holds its value. AID_1_623 has no
// member of its own and is bound to one element of baseValue instead.
const qel::Attribute<C> C::kAttributes[] = {
    A(AID_1_192) A(AID_1_185) A(AID_1_184) A(AID_1_188) A(AID_1_189) A(AID_1_190) A(AID_1_193) A(AID_1_191)
    A(AID_1_392) A(AID_2_306) A(AID_2_305) A(AID_1_520) A(AID_1_494) A(AID_1_720) A(AID_1_721) A(AID_1_722)
    A(AID_1_727) A(AID_1_728) A(AID_1_507) A(AID_2_507) A(AID_4_722) A(AID_4_721) A(AID_1_393) A(AID_1_398)
    A(AID_1_449) A(AID_1_450) A(AID_1_448) A(AID_2_302) A(AID_1_302) A(AID_1_628) A(AID_2_111) A(AID_1_111)
    A(AID_1_619) A(AID_1_542) A(AID_1_705) A(AID_1_286) A(AID_1_345) A(AID_4_542) A(AID_4_343) A(AID_4_578)
    A(AID_1_437) A(AID_1_439) A(AID_1_52)
    {qel::aid::AID_1_623, &qel::At<&C::baseValue, C::BASE_ATTR_623>},
    A(AID_CLICK) A(AID_CLICK_2)
};
#undef A
// A script or attribute added to the lists has to be counted here too, or the build fails.
static_assert(std::size(C::kEntries) == 32 && std::size(C::kAttributes) == 46);

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, ADDPILE, GETUSERSID, STARTLOGIC, WATCH, UPDATEPOSITION, PILEENTRY,
           GETDISTANCE2D, RPILEENTRY, FXSHOWHIDE, FLOOR, FXSETPARAM, ABS, QELLOGTOASP, GETENCENTRY, STOPDEX, STOPLOGIC,
           STARTDIRE, STOPANIM, STARTANIM, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, HIDE, STARTEXPR,
           STARTDEX, GETROTATIONANGLE, STARTANIMROTATE, ISSHOWN, CALLBACKONEVENT)

// Init's start values: script members only; no attribute gets a value, a minimum or a maximum.
void C::InitialValues() {
    for (QelData* m : {&animNumber, &blinkEndKey, &exprWeight, &exprIndex, &shownExprIndex, &exprHold,
                       &avatarDistance, &excitement, &walkTarget, &idleTime, &animHandle, &playSpot, &speechIndex,
                       &silence, &scratch1, &scratch2, &scratch3, &scratch4, &scratch5, &exprTime, &exprId,
                       &floorResult, &walking, &playState, &restlessness})
        *m = QelData(0.0);
    // Speech mode 1 is the idle chatter, so a companion that has not been clicked starts behind
    // the silence gate.
    animSpeed = animRepeat = speechMode = QelData(1.0);
    // A far-off last position makes the first measured movement large, 10000 + 10000 from the
    // origin, so the tick does not take a companion that has just started there for a stuck one.
    lastPosX = lastPosZ = QelData(10000.0);
}

// ---------------------------------------------------------------- the shared routines

bool C::GromActivate(_UNIPARAM*) { return qs::ActivateBody(*this, qs::kCompanionBody<C>, kGromBlock); }
// The block is an offset into the identifier table: for this body the walking animation, entry 16
// of the pile, is the identifier at kZedaBlock + 9.
bool C::ZedaActivate(_UNIPARAM*) { return qs::ActivateBody(*this, qs::kCompanionBody<C>, kZedaBlock); }
bool C::RurudizeActivate(_UNIPARAM*) { return qs::ActivateBody(*this, qs::kCompanionBody<C>, kRurudizeBlock); }
bool C::DavudevoActivate(_UNIPARAM*) { return qs::ActivateBody(*this, qs::kCompanionBody<C>, kDavudevoBlock); }
bool C::DuraravaruActivate(_UNIPARAM*) { return qs::ActivateBody(*this, qs::kCompanionBody<C>, kDuraravaruBlock); }
bool C::DudivoziActivate(_UNIPARAM*) { return qs::ActivateBody(*this, qs::kCompanionBody<C>, kDudivoziBlock); }
bool C::GriffonActivate(_UNIPARAM*) { return qs::ActivateBody(*this, qs::kCompanionBody<C>, kVarurovBlock); }
bool C::ZidadaActivate(_UNIPARAM*) {
    // This body's block is passed as the short form; the other activations leave that argument at
    // its default.
    return qs::ActivateBody(*this, qs::kCompanionBody<C>, kZidadaBlock, qs::BodyBlock::Short);
}

QEL_COMPANION_ROUTINES(QEL_MODULE_CLASS)
bool C::FinJeJoue(_UNIPARAM*) { return qs::FinJeJoue(*this, qs::kCompanionPlay<C>); }
// CheckShow and FinJeJoue take the same kCompanionPlay description, so a change to it reaches
// both.
bool C::CheckShow(_UNIPARAM*) { return qs::CheckShow(*this, qs::kCompanionPlay<C>); }
