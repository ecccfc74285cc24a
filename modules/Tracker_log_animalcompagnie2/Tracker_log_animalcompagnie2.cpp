// The Zeda companion's frame (entries, attributes, start values and binding) and the routines it
// holds from modules/shared with its own members and keys.
#include "Tracker_log_animalcompagnie2.h"

#include "companion_roles.h"
#include "creature_startup.h"

using C = CTracker_log_animalcompagnie2;
namespace qs = qel::shared;

// The script list numbers the enum by position: 27 scripts take 2 to 28, the kind 29, and the body
// block 30 to 61, which makes 62 records. Adding or removing a script shifts these, and the build
// then stops here.
static_assert(C::kInitPikiland == 28 && C::kKind == 29 && C::kZedaBlock == 30 && C::kTableShare == 62,
              "the Zeda companion's part of the identifier table");

// Expanded from the same list as the enum and the declarations, so a script's entry, key and
// method stay in step.
const qel::Entry C::kEntries[] = {QEL_ZEDA_COMPANION_SCRIPTS(QEL_CREATURE_SCRIPT_ENTRY)};

// In GetVariable order; AID_3_595 is the only kind 3: its write posts the change message.
#define A(name) {qel::aid::name, &C::name},
// A row's position is the attribute's number within this class, counted from 1, so inserting or
// moving a row renumbers those after it. Row 46 has no member of its own: it reaches into the
// base's baseValue array.
const qel::Attribute<C> C::kAttributes[] = {
    A(AID_1_192) A(AID_1_185) A(AID_1_184) A(AID_1_188) A(AID_1_189) A(AID_1_190) A(AID_1_193) A(AID_1_191)
    A(AID_1_392) A(AID_2_306) A(AID_2_305) A(AID_1_520) A(AID_1_494) A(AID_1_720) A(AID_1_721) A(AID_1_722)
    A(AID_1_727) A(AID_1_728) A(AID_1_507) A(AID_2_507) A(AID_4_722) A(AID_4_721) A(AID_1_393) A(AID_1_398)
    A(AID_1_449) A(AID_1_450) A(AID_1_448) A(AID_2_302) A(AID_1_302) A(AID_1_628) A(AID_2_111) A(AID_1_111)
    A(AID_1_619) A(AID_1_542) A(AID_1_705) A(AID_3_595) A(AID_2_595) A(AID_1_286) A(AID_1_345) A(AID_4_542)
    A(AID_4_343) A(AID_4_578) A(AID_1_437) A(AID_1_439) A(AID_1_52)
    {qel::aid::AID_1_623, &qel::At<&C::baseValue, C::BASE_ATTR_623>},
    A(AID_CLICK) A(AID_CLICK_2)
};
#undef A
// The 48 are 45 own attributes, the base value and the click pair. The base's LogicActivate is not
// among the 27 entries.
static_assert(std::size(C::kEntries) == 27 && std::size(C::kAttributes) == 48);

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_animalcompagnie2)
QEL_DEFINE_COPY(CTracker_log_animalcompagnie2)
QEL_MODULE(Tracker_log_animalcompagnie2, CTracker_log_animalcompagnie2, ADDPILE, GETUSERSID, STARTLOGIC, WATCH,
           UPDATEPOSITION, PILEENTRY, GETDISTANCE2D, FLOOR, FXSHOWHIDE, FXSETPARAM, ABS, STOPLOGIC, QELLOGTOASP,
           DISPLAYLABEL, DISPLAYNUMBER, GETENCENTRY, STOPDEX, STARTDIRE, STOPANIM, STARTANIM,
           CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, GETPOSITION, STARTEXPR, STARTDEX, GETROTATIONANGLE,
           STARTANIMROTATE, ISSHOWN, HIDE, CALLBACKONEVENT, SETPILEINDEX, RPILEENTRY, GETTRACKER)

// Init's start values: script members only; no attribute gets a value, a minimum or a maximum.
void C::InitialValues() {
    // These must hold the number 0 rather than stay empty, which is a different state. Members
    // left out, such as userAvatar and speechHandle, are not set here.
    for (QelData* m : {&animNumber, &blinkEndKey, &exprWeight, &exprIndex, &shownExprIndex, &exprHold,
                       &avatarDistance, &excitement, &walkTarget, &idleTime, &animHandle, &playSpot, &speechIndex,
                       &silence, &scratch1, &scratch2, &scratch3, &scratch4, &scratch5, &scratch6, &exprTime,
                       &exprId, &floorResult, &walking, &playState, &restlessness, &spotCount8, &spotCount9})
        *m = QelData(0.0);
    animSpeed = animRepeat = speechMode = QelData(1.0);
    lastPosX = lastPosZ = QelData(10000.0);
    // The same as the first CheckHumeur delay at start-up. Reports then double it: 10188, 20376,
    // 40752, and next the cap of 60111 instead of 81504.
    moodCheckDelay = QelData(5094.0);
}

// ---------------------------------------------------------------- the shared routines

namespace {
// Ties species code 93 to the body routine. The fraction of AID_2_306 is ignored, so 93.8 still
// gets the body, while 92 and 94 start up without one. The Clic key is what the click callback is
// registered with.
constexpr qs::CreatureStartup<C> kStartup{
    .species = &C::AID_2_306, .code = 93, .body = &C::ZedaActivate, .clicKey = C::kClic};
}  // namespace

// The body's identifiers are counted from kZedaBlock, so its 32 records must stay together and in
// order in the table.
bool C::ZedaActivate(_UNIPARAM*) { return qs::ActivateBody(*this, qs::kCompanionBody<C>, kZedaBlock); }
bool C::OnLoad(_UNIPARAM*) { return qs::CreatureOnLoad(*this, kStartup); }
QEL_COMPANION_ROUTINES(CTracker_log_animalcompagnie2)
