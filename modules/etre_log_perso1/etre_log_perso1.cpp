// The character on the being base: its frame, the silenced base methods, start-up, the
// management cycle, the click and speech from its three talk ranges, on the shared face,
// movement and mood routines over the base's members.
#include "etre_log_perso1.h"

#include "effect_routines.h"
#include "effect_values.h"
#include "room_timed_ends.h"

using C = Cetre_log_perso1;
using namespace qel::aid;
using namespace qel::lpi;
using qel::InOut;
using qel::OwnObject;
using qel::shared::Is;

// Binds each script key to its method. The silenced methods appear under this level's own keys as
// well; since they are virtual overrides, a call by the base's key reaches the same empty bodies.
// Timers and callbacks below name methods by these keys, so a method started by key needs its row
// here.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoadPerso, C::kOnLoadPerso),
    QEL_ENTRY(C, Gestion, C::kGestion),
    QEL_ENTRY(C, Clic, C::kClic),
    QEL_ENTRY(C, Parle, C::kParle),
    QEL_ENTRY(C, Bouge, C::kBouge),
    QEL_ENTRY(C, BougeFin, C::kBougeFin),
    QEL_ENTRY(C, CligneOeil, C::kCligneOeil),
    QEL_ENTRY(C, SortieCligneOeil, C::kSortieCligneOeil),
    QEL_ENTRY(C, Expression, C::kExpression),
    QEL_ENTRY(C, FinExpression, C::kFinExpression),
    QEL_ENTRY(C, RetourExpression, C::kRetourExpression),
    QEL_ENTRY(C, FinRetourExpression, C::kFinRetourExpression),
    QEL_ENTRY(C, HumeurReduc, C::kHumeurReduc),
    QEL_ENTRY(C, AnimGlobales, C::kAnimGlobalesKey),
    QEL_ENTRY(C, attitudebase, C::kAttitudebaseKey),
    QEL_ENTRY(C, dialoguemngr, C::kDialoguemngrKey),
    QEL_ENTRY(C, AttitudeTourner, C::kAttitudeTournerKey),
    QEL_ENTRY(C, attitudeanim, C::kAttitudeanimKey),
    QEL_ENTRY(C, OnLoad, Cetre_log::kOnLoad),  // found before the base's entry for the same key
    QEL_ENTRY(C, LogicActivate, C::kLogicActivateKey),
    QEL_ENTRY(C, OnSave, C::kOnSave),
};
// Eleven are the base's members: a write here changes what the base's own scripts see.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_1_192, &C::talkFirst1},
    {AID_1_185, &C::talkLast1},
    {AID_1_184, &C::talkFirst2},
    {AID_1_188, &C::talkLast2},
    {AID_1_189, &C::talkFirst3},
    {AID_1_190, &C::talkLast3},
    {AID_1_392, &qel::At<&C::etreMember, C::value392>},
    {AID_2_306, &qel::At<&C::etreMember, C::value2_306>},
    {AID_2_305, &qel::At<&C::etreMember, C::value2_305>},
    {AID_1_393, &qel::At<&C::etreMember, C::value393>},
    {AID_1_398, &qel::At<&C::etreMember, C::value398>},
    {AID_1_449, &qel::At<&C::etreMember, C::speechParamA>},
    {AID_1_450, &qel::At<&C::etreMember, C::speechParamB>},
    {AID_1_448, &qel::At<&C::etreMember, C::value448>},
    {AID_1_293, &qel::At<&C::etreMember, C::value293>},
    {AID_4_523, &qel::At<&C::etreMember, C::pile523>},
    {AID_2_302, &C::value2_302},
    {AID_1_302, &qel::At<&C::etreMember, C::eyelidRest>},
    {AID_CLICK, &C::clickObject},
    {AID_CLICK_2, &C::clickObject2},
    {AID_1_623, &C::value623},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.startLogic = qel::StartLogicRule::StartIdle,
                                              .tableShare = C::kTableShare}};
// Several calls in the module's list have no direct use among the methods below. GETENCENTRY,
// SHOWOUTPUTENCENTRY and STARTDIRE are made by the shared speech routine, STARTANIM and STARTEXPR
// by the shared movement and face routines. The frame test compares the whole list, so a change
// here needs one there.
QEL_DEFINE_LEVEL(Cetre_log_perso1)
QEL_DEFINE_COPY(Cetre_log_perso1)
QEL_MODULE_WITH(etre_log_perso1, Cetre_log_perso1, qel::BindingPolicy::IgnoreResult, GETUSERSID, STOPANIM,
                STARTLOGIC, STOPLOGIC, GETDISTANCE2D, FLOOR, GETENCENTRY, STARTDIRE, SHOWOUTPUTENCENTRY,
                PILEENTRY, STARTANIM, STARTEXPR, CALLBACKONEVENT)

const qel::shared::Face<C> C::kFace{.firstKey = C::kCligneOeil,
                                    .expressions = &qel::At<&C::etreMember, C::exprPile>,
                                    .blinkRest = &qel::At<&C::etreMember, C::eyelidRest>,
                                    .blinkDraw = &qel::At<&C::etreMember, C::blinkDraw>,
                                    .blinkEndKey = &C::blinkEndKey,
                                    .exprId = &qel::At<&C::etreMember, C::exprId>,
                                    .exprHandle = &qel::At<&C::etreMember, C::exprHandle>,
                                    .weight = &C::exprWeight,
                                    .index = &C::exprChoice,
                                    .shownIndex = &C::exprShown,
                                    .hold = &C::exprHold,
                                    .blendTime = &qel::At<&C::etreMember, C::exprDuration>,
                                    .excitement = &C::mood,
                                    .floorResult = &qel::At<&C::etreMember, C::floorResult>,
                                    .draw = &qel::At<&C::etreMember, C::draw>,
                                    .holdSlot = &qel::At<&C::etreMember, C::draw2>};
// The shared routines know the members only through these pointers. number is non-zero while a
// movement plays, and endKey names the method that sets it back to 0 when the animation ends.
// identifier is the base's draw member, which Gestion and Parle also use as scratch.
const qel::shared::CharacterMovement<C> C::kMovement{.number = &C::moveAnim,
                                                     .speed = &C::moveSpeed,
                                                     .argument = &C::moveArg,
                                                     .animations = &qel::At<&C::etreMember, C::animPile>,
                                                     .identifier = &qel::At<&C::etreMember, C::draw>,
                                                     .endKey = C::kBougeFin};
// target holds the local user only while a line starts; the value the base had there is put back
// afterwards. clock returns to 0 after each attempt, even for an entry without text. keep is the
// same member as Parle's gate, and duration the same as the face's blendTime.
const qel::shared::CharacterSpeech<C> C::kSpeech{.entry = &qel::At<&C::etreMember, C::talkEntry>,
                                                 .text = &qel::At<&C::etreMember, C::entryText>,
                                                 .field3 = &qel::At<&C::etreMember, C::entryField3>,
                                                 .field4 = &qel::At<&C::etreMember, C::entryField4>,
                                                 .duration = &qel::At<&C::etreMember, C::exprDuration>,
                                                 .target = &qel::At<&C::etreMember, C::speechTarget>,
                                                 .user = &C::localUser,
                                                 .keep = &qel::At<&C::etreMember, C::draw>,
                                                 .paramA = &qel::At<&C::etreMember, C::speechParamA>,
                                                 .paramB = &qel::At<&C::etreMember, C::speechParamB>,
                                                 .handle = &qel::At<&C::etreMember, C::speechHandle>,
                                                 .mark = &qel::At<&C::etreMember, C::speechMark>,
                                                 .state = &qel::At<&C::etreMember, C::speechState>,
                                                 .clock = &C::talkClock};

// Counters and flags start as the number 0, not as empty values, because later code compares and
// adds to them. localUser stays empty until OnLoadPerso.
void C::InitialValues() {
    for (QelData* v : {&moveAnim, &blinkEndKey, &exprWeight, &exprChoice, &exprShown, &spare1, &spare2, &exprHold,
                       &spare3, &userDistance, &mood, &talkPos, &talkClock})
        *v = QelData(0.0);
    for (QelData* v : {&moveSpeed, &moveArg}) *v = QelData(1.0);
    talkMode = QelData(double{kOwnTalk});
    etreMember[inheritedVariable] = QelData(0.0);
}

namespace {
constexpr double kTalkUrge = 3;       // talkClock gained each cycle
constexpr double kTopTalkUrge = 100;  // where it stops, the range begun again
// The comparison is strict: at 999 the character may talk on its own, at 1000 it does not.
constexpr double kTalkDistance = 1000;
}  // namespace

// ---------------------------------------------------------------- the base, silenced

QEL_SCRIPT_EMPTY(AnimGlobales)
QEL_SCRIPT_EMPTY(dialoguemngr)
QEL_SCRIPT_EMPTY(attitudebase)
QEL_SCRIPT_EMPTY(AttitudeTourner)
QEL_SCRIPT_EMPTY(attitudeanim)
QEL_SCRIPT_EMPTY(LogicActivate)
QEL_SCRIPT_EMPTY(OnSave)

// ---------------------------------------------------------------- start-up

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    etreMember[controllerCopy] = etreMember[controller];
    // Runs before the click callback is registered, so localUser is already set when Clic is first
    // called through it. OnLoad can also be run again by key, and then repeats the whole start-up.
    OnLoadPerso(nullptr);
    lpi(CALLBACKONEVENT, OwnObject(*this), 0, 1, key(kClic), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    return true;
}

// The base's two animations and four timed methods stop; the character's own start.
bool C::OnLoadPerso(_UNIPARAM*) {
    if (!surface) return false;
    // Gestion measures the distance to this user and speech is aimed at it, so it is fetched
    // before any timer starts.
    localUser = qel::shared::LocalUser(*this);
    lpi(STOPANIM, InOut(etreMember[baseAnimHandle1]));
    lpi(STOPANIM, InOut(etreMember[baseAnimHandle2]));
    // Delays are in milliseconds.
    const struct {
        int32_t method;
        int32_t delay;
    } timers[] = {{kCligneOeil, 2000}, {kGestion, 3000}, {kHumeurReduc, 1450}};
    // Each start writes its handle over the previous one in the scratch member, so none is kept; a
    // timer is stopped by its key.
    for (const auto& t : timers) lpi(STARTLOGIC, key(t.method), t.delay, -1, InOut(etreMember[draw]));
    // These are the base's keys, not this level's. kInitiativeMgr and kActiviteMngr have no empty
    // override in this class, so this stop is what keeps them quiet.
    for (int32_t base : {kDialoguemngr, kInitiativeMgr, kActiviteMngr, kAttitudeanim}) lpi(STOPLOGIC, key(base));
    return true;
}

// ---------------------------------------------------------------- the cycle, the click, speech

bool C::Gestion(_UNIPARAM*) {
    if (!surface) return false;
    etreMember[value346] = QelData(0.0);
    lpi(GETDISTANCE2D, OwnObject(*this), localUser, InOut(userDistance));
    // Weight 0 means that no expression is running; FinRetourExpression sets it back to 0, which
    // lets a later cycle start the next one.
    if (Is(exprWeight, 0)) Expression(nullptr);
    qel::shared::IdleMovement(*this, kMovement, userDistance, etreMember[draw], etreMember[floorResult]);
    talkClock = talkClock + QelData(kTalkUrge);
    // Strictly above: 97 becomes 100 and keeps its place in the range, while 98 becomes 101, is
    // cut to 100 and sends the range back to its start.
    if (talkClock > QelData(kTopTalkUrge)) {
        talkClock = QelData(kTopTalkUrge);
        talkPos = QelData(0.0);
    }
    // Counting from 0, the clock reads 3, 6, 9, so the third cycle after a line is the first that
    // can pass.
    if (userDistance < QelData(kTalkDistance) && talkClock > QelData(6.0)) {
        etreMember[draw] = QelData(Random100());
        // The clock divided by 3 is the chance in percent: 3 at a clock of 9, about 33 at 100.
        if (etreMember[draw] < talkClock / QelData(3.0)) {
            // Clicks may have left mode 2 or 3 here. Parle's gate is open on this path, since the
            // clock is above 6 and the gate asks for more than 2.
            talkMode = QelData(double{kOwnTalk});
            Parle(nullptr);
        }
    }
    return true;
}

// A change of range begins it again.
bool C::Clic(_UNIPARAM*) {
    if (!surface) return false;
    // Raised first, so a click counts towards its own range: from mood 0, the fourth quick click
    // makes it 4 and selects the irritated range.
    qel::shared::RaiseMood(mood);
    const double range = mood > QelData(qel::shared::kCalmMood) ? kIrritatedTalk : kCalmTalk;
    // Resetting only on a change lets further clicks walk on through the range. In the calm range
    // position 0 also opens Parle's gate, so a reset at each click would repeat the first line
    // every time.
    if (!Is(talkMode, range)) {
        talkMode = QelData(range);
        talkPos = QelData(0.0);
    }
    qel::shared::ClickReaction(*this, kMovement, mood, etreMember[draw]);
    Parle(nullptr);
    return true;
}

// Talks when the urge is up, always when irritated, and at the first click of the calm range;
// each line is the next of the range, and its first again after its last.
bool C::Parle(_UNIPARAM*) {
    if (!surface) return false;
    QelData& gate = etreMember[draw];
    // Cleared at each run because the member is shared scratch and may still hold 1 from the last
    // line.
    gate = QelData(0.0);
    // One cycle after a line the clock is 3, which is enough.
    if (talkClock > QelData(2.0)) gate = QelData(1.0);
    if (Is(talkMode, kIrritatedTalk)) gate = QelData(1.0);
    if (Is(talkMode, kCalmTalk) && Is(talkPos, 0)) gate = QelData(1.0);
    // Staying silent is a normal result, so the answer is still true.
    if (!Is(gate, 1)) return true;
    talkPos = talkPos + QelData(1.0);
    // Rows follow TalkMode, less one; a new mode needs a row here and a wider bound below.
    const QelData* ranges[3][2] = {{&talkFirst1, &talkLast1}, {&talkFirst2, &talkLast2}, {&talkFirst3, &talkLast3}};
    QelData& entry = etreMember[talkEntry];
    const int32_t mode = qel::Case(talkMode);
    if (mode >= kOwnTalk && mode <= kIrritatedTalk) {
        const QelData& first = *ranges[mode - 1][0];
        const QelData& last = *ranges[mode - 1][1];
        // With entries 40 to 42 the length is 3, so position 4 wraps to 1. If last lies before
        // first, as with 60 and 55, the limit is -4 and each call says entry 60.
        if (talkPos > last - first + QelData(1.0)) talkPos = QelData(1.0);
        // Positions count from 1: first 40 at position 2 gives 41.
        entry = first + talkPos - QelData(1.0);
    } else {
        // Any other mode says the first line of range 1, although talkPos has already been counted
        // up.
        entry = talkFirst1;
    }
    qel::shared::SayEntry(*this, kSpeech);
    return true;
}

// ---------------------------------------------------------------- face, movement and mood

bool C::Bouge(_UNIPARAM*) { return qel::shared::CharacterBouge(*this, kMovement); }
// Called by key when a movement's animation ends; until moveAnim is 0 again the idle movement
// starts nothing.
bool C::BougeFin(_UNIPARAM*) { return qel::shared::EndFlag(*this, moveAnim); }
// kFace carries only this method's key, from which the shared routines reach the other face
// methods, so the keys from kCligneOeil to kFinRetourExpression must stay consecutive and in
// order.
bool C::CligneOeil(_UNIPARAM*) { return qel::shared::CligneOeil(*this, kFace); }
bool C::SortieCligneOeil(_UNIPARAM*) { return qel::shared::SortieCligneOeil(*this, kFace); }
bool C::Expression(_UNIPARAM*) {
    return qel::shared::CharacterExpression(*this, kFace, &qel::At<&C::etreMember, C::draw2>);
}
// The expression has faded in: starts a timer on RetourExpression with the hold time, 500 ms when
// calm or 3333 ms when excited.
bool C::FinExpression(_UNIPARAM*) { return qel::shared::FinExpression(*this, kFace); }
// Stops its own timer first, then fades the shown expression back to 0 on the same handle.
bool C::RetourExpression(_UNIPARAM*) { return qel::shared::RetourExpression(*this, kFace); }
bool C::FinRetourExpression(_UNIPARAM*) { return qel::shared::EndFlag(*this, exprWeight); }
// Takes one step off the mood per run and stops at 0, so a mood of 8 needs eight runs to calm
// down.
bool C::HumeurReduc(_UNIPARAM*) { return qel::shared::HumeurReduc(*this, mood); }
