// The talking character's frame, start-up and talk list, management cycle, click and speech,
// on the shared face, movement and mood routines.
#include "Tracker_log_perso312tkpk.h"

#include "character_life.h"
#include "creature_face.h"
#include "effect_routines.h"
#include "effect_values.h"
#include "room_timed_ends.h"

using C = CTracker_log_perso312tkpk;
using namespace qel::aid;
using namespace qel::lpi;
using qel::InOut;
using qel::OwnObject;
using qel::shared::Is;

// The timers and the click callback name their methods by these keys, so a method started that way
// needs its entry here.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, ManikaiActivate, C::kManikaiActivate),
    QEL_ENTRY(C, OnLoadPerso, C::kOnLoadPerso),
    QEL_ENTRY(C, InitCode, C::kInitCode),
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
    QEL_ENTRY(C, OnLoad, C::kOnLoad),
};
// codeFlags is served under AID_4_604, the same attribute InitCode reads from codeSource, so the
// element offers its copy of the flags in the way its source does.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_1_494, &C::codeSource},
    {AID_1_392, &C::value392},
    {AID_1_393, &C::value393},
    {AID_1_398, &C::value398},
    {AID_1_449, &C::speechParamA},
    {AID_1_450, &C::speechParamB},
    {AID_1_448, &C::value448},
    {AID_2_302, &C::value2_302},
    {AID_1_302, &C::eyelidRest},
    {AID_4_604, &C::codeFlags},
    {AID_4_454, &C::talkList},
    {AID_4_542, &C::animPile},
    {AID_4_343, &C::exprPile},
    {AID_4_578, &C::extraPile},
    {AID_1_437, &C::speechState},
    {AID_1_439, &C::speechTarget},
    {AID_1_52, &C::speechMark},
    {AID_1_623, &qel::At<&C::baseValue, C::BASE_ATTR_623>},
    {AID_CLICK, &C::clickObject},
    {AID_CLICK_2, &C::clickObject2},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.startLogic = qel::StartLogicRule::StartIdle,
                                              .tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_perso312tkpk)
QEL_DEFINE_COPY(CTracker_log_perso312tkpk)
QEL_MODULE_WITH(Tracker_log_perso312tkpk, CTracker_log_perso312tkpk, qel::BindingPolicy::IgnoreResult, ADDPILE,
                GETUSERSID, STARTLOGIC, STOPLOGIC, RPILEENTRY, SETPILEINDEX, PILEENTRY, GETDISTANCE2D, FLOOR,
                GETENCENTRY, STARTDIRE, SHOWOUTPUTENCENTRY, STARTANIM, STARTEXPR, CALLBACKONEVENT)

void C::InitialValues() {
    for (QelData* v : {
        &moveAnim, &blinkEndKey, &exprWeight, &exprChoice, &exprShown, &spare26, &spare27, &exprHold, &spare29,
        &userDistance, &mood, &spare32, &talkPos, &talkClock, &spare41, &draw, &draw2, &entryField4,
        &codeEntry, &groupBase, &spare47, &spare48, &spare49, &group1Set, &group2Set, &group3Set,
        &exprDuration, &spare54, &exprId, &spare57, &spare59, &spare60, &loopIndex, &spare66, &spare67})
        *v = QelData(0.0);
    for (QelData* v : {&moveSpeed, &moveArg, &spare38, &spare58}) *v = QelData(1.0);
}

namespace {
// Tells the shared face routines which members to work on. draw, draw2 and loopIndex are scratch
// that other methods use too, so no value in them can be relied on after a call to another method.
constexpr qel::shared::Face<C> kFace{.firstKey = C::kCligneOeil,
                                     .expressions = &C::exprPile,
                                     .blinkRest = &C::eyelidRest,
                                     .blinkDraw = &C::blinkDraw,
                                     .blinkEndKey = &C::blinkEndKey,
                                     .exprId = &C::exprId,
                                     .exprHandle = &C::exprHandle,
                                     .weight = &C::exprWeight,
                                     .index = &C::exprChoice,
                                     .shownIndex = &C::exprShown,
                                     .hold = &C::exprHold,
                                     .blendTime = &C::exprDuration,
                                     .excitement = &C::mood,
                                     .floorResult = &C::loopIndex,
                                     .draw = &C::draw,
                                     .holdSlot = &C::draw2};
// moveAnim is the number that BougeFin, the end key given here, hands to EndFlag. The identifier
// goes to draw, which the next user of draw overwrites.
constexpr qel::shared::CharacterMovement<C> kMovement{.number = &C::moveAnim,
                                                      .speed = &C::moveSpeed,
                                                      .argument = &C::moveArg,
                                                      .animations = &C::animPile,
                                                      .identifier = &C::draw,
                                                      .endKey = C::kBougeFin};
// Parle fills talkEntry before SayEntry reads it through this table. The duration shares
// exprDuration with the face's blend time, and the clock is the talkClock that Gestion advances.
constexpr qel::shared::CharacterSpeech<C> kSpeech{.entry = &C::talkEntry,
                                                  .text = &C::entryText,
                                                  .field3 = &C::entryField3,
                                                  .field4 = &C::entryField4,
                                                  .duration = &C::exprDuration,
                                                  .target = &C::speechTarget,
                                                  .user = &C::localUser,
                                                  .keep = &C::draw,
                                                  .paramA = &C::speechParamA,
                                                  .paramB = &C::speechParamB,
                                                  .handle = &C::speechHandle,
                                                  .mark = &C::speechMark,
                                                  .state = &C::speechState,
                                                  .clock = &C::talkClock};

// The animation pile's 52 entries by table index: 19 to 43, 44 twice, 45 to 63, 24 again, 64 to 68.
constexpr int32_t AnimationRecord(int32_t position) {
    // The offset shifts with each repeat: position 25 gives 43, 26 and 27 both give 44, 28 gives
    // 45, 46 gives 63, 47 goes back to 24, and 48 goes on with 64.
    if (position <= 25) return position + 18;
    if (position <= 27) return 44;
    if (position <= 46) return position + 17;
    if (position == 47) return 24;
    return position + 16;
}
// Position 52 gives record 68, the last of the run. The final branch has no upper limit, so a
// larger count here would go on to 69 and beyond.
constexpr int32_t kAnimationEntries = 52;
constexpr int32_t kExpressionEntries = 9;
// Order and repeats both matter, since the records are appended one by one: record 78 stands at
// positions 1, 2 and 13 of the extra pile.
constexpr int32_t kExtraRecords[15] = {78, 78, 79, 80, 81, 81, 80, 80, 82, 81, 83, 79, 78, 80, 82};

}  // namespace

// ---------------------------------------------------------------- start-up

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    // The piles are filled before the timers start, so the movement and face routines find their
    // entries when they first run.
    ManikaiActivate(nullptr);
    OnLoadPerso(nullptr);
    lpi(CALLBACKONEVENT, OwnObject(*this), 0, 1, key(kClic), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    return true;
}

// Appended, not replaced: a second run adds a second copy behind the first.
bool C::ManikaiActivate(_UNIPARAM*) {
    if (!surface) return false;
    for (int32_t p = 1; p <= kAnimationEntries; ++p) animPile.PileAppend(key(AnimationRecord(p)));
    // The expression records are consecutive: p = 1 gives kFirstExpression and p = 9 the record
    // eight further on.
    for (int32_t p = 1; p <= kExpressionEntries; ++p) exprPile.PileAppend(key(kFirstExpression - 1 + p));
    for (int32_t record : kExtraRecords) extraPile.PileAppend(key(record));
    return true;
}

bool C::OnLoadPerso(_UNIPARAM*) {
    if (!surface) return false;
    // Set before the timers start, because Gestion measures the distance to this user.
    localUser = qel::shared::LocalUser(*this);
    const struct {
        int32_t method;
        int32_t delay;
    } timers[] = {{kInitCode, 4000}, {kCligneOeil, 2000}, {kGestion, 3000}, {kHumeurReduc, 1450}};
    // All four calls write their result to draw, so nothing of it is kept; InitCode later stops
    // its timer by key instead.
    for (const auto& t : timers) lpi(STARTLOGIC, key(t.method), t.delay, -1, InOut(draw));
    return true;
}

// During InitCode talkEntry counts the lines written. It goes up before the write, so after a
// reset to 0 the first line lands at position 1. Parle uses the same member for the line it reads,
// so the count does not outlive InitCode.
void C::AddTalk(double entry) {
    talkEntry = talkEntry + QelData(1.0);
    lpi(SETPILEINDEX, InOut(talkList), talkEntry, entry);
}

// Once: the flags of the code source, then for each group with a set flag its opening line and
// a line for each set flag.
bool C::InitCode(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kInitCode));
    group1Set = group2Set = QelData(0.0);
    const QelData one(1.0);
    // The limit is one above kCodeFlags with a strict comparison, so positions run from 1 to
    // kCodeFlags inclusive.
    for (loopIndex = one; loopIndex < QelData(kCodeFlags + 1.0); loopIndex = loopIndex + one) {
        lpi(RPILEENTRY, codeSource, qel::Aid(AID_4_604), loopIndex, InOut(codeEntry));
        // Each flag is copied, set or not, because the second pass reads codeFlags and no longer
        // asks the source.
        lpi(SETPILEINDEX, InOut(codeFlags), loopIndex, codeEntry);
        if (!Is(codeEntry, 1)) continue;
        // Flags 1 to 4 belong to group 1, 5 to 8 to group 2 and the rest to group 3; flag 6, for
        // example, marks group 2.
        if (loopIndex <= QelData(4.0))
            group1Set = one;
        else if (loopIndex <= QelData(8.0))
            group2Set = one;
        else
            group3Set = one;
    }
    // The list is written from position 1, so the count must be back at 0 before the first
    // AddTalk.
    talkEntry = QelData(0.0);
    const QelData* groups[3] = {&group1Set, &group2Set, &group3Set};
    for (int32_t g = 1; g <= 3; ++g) {
        if (!Is(*groups[g - 1], 1)) continue;
        // The base is the number of flags in the groups before: 4 for group 2, whose k from 1 to 4
        // then reads flags 5 to 8.
        groupBase = QelData(4.0 * (g - 1));
        AddTalk(16 + g);
        for (int32_t k = 1; k <= 4; ++k) {
            codeFlags.PileEntry(qel::Floor(groupBase + QelData(k)), codeEntry);
            if (Is(codeEntry, 1)) AddTalk(19 + k);
        }
    }
    return true;
}

// ---------------------------------------------------------------- the cycle, the click, speech

bool C::Gestion(_UNIPARAM*) {
    if (!surface) return false;
    // Measured first, as IdleMovement below takes this distance.
    lpi(GETDISTANCE2D, OwnObject(*this), localUser, InOut(userDistance));
    // A weight other than 0 means an expression is still in progress, so no new one is started
    // over it.
    if (Is(exprWeight, 0)) Expression(nullptr);
    qel::shared::IdleMovement(*this, kMovement, userDistance, draw, loopIndex);
    // The step of 3 matches the delay of 3000 that OnLoadPerso gives this method, which keeps the
    // clock in seconds.
    talkClock = talkClock + QelData(3.0);
    return true;
}

bool C::Clic(_UNIPARAM*) {
    if (!surface) return false;
    // The mood goes up first, so the reaction already works with the raised value. Parle comes
    // last and sets draw afresh.
    qel::shared::RaiseMood(mood);
    qel::shared::ClickReaction(*this, kMovement, mood, draw);
    Parle(nullptr);
    return true;
}

// At most one line a cycle, the list said in turn and again from its first line.
bool C::Parle(_UNIPARAM*) {
    if (!surface) return false;
    // The clock starts at 0, so a click before the first Gestion says nothing; one cycle brings it
    // to 3, which passes. Parle does not set the clock back itself but hands it to SayEntry
    // through kSpeech.
    draw = QelData(talkClock > QelData(2.0) ? 1.0 : 0.0);
    if (!Is(draw, 1)) return true;
    talkPos = talkPos + QelData(1.0);
    // Cleared before the read, since 0 is the sign that no line stands at this position and an
    // earlier entry must not pass for one.
    talkEntry = QelData(0.0);
    talkList.PileEntry(qel::Floor(talkPos), talkEntry);
    // With four lines, the fifth call finds 0 at position 5, goes back to 1 and says the first
    // line again.
    if (Is(talkEntry, 0)) {
        talkPos = QelData(1.0);
        talkList.PileEntry(1, talkEntry);
    }
    // Still 0 after the return to position 1 means the list is empty, as when InitCode found no
    // flag set, and nothing is said.
    if (!(talkEntry > QelData(0.0))) return true;
    qel::shared::SayEntry(*this, kSpeech);
    return true;
}

// ---------------------------------------------------------------- face, movement and mood

bool C::Bouge(_UNIPARAM*) { return qel::shared::CharacterBouge(*this, kMovement); }
// Reached through kMovement's end key, on the same moveAnim that the movement routines use.
bool C::BougeFin(_UNIPARAM*) { return qel::shared::EndFlag(*this, moveAnim); }
bool C::CligneOeil(_UNIPARAM*) { return qel::shared::CligneOeil(*this, kFace); }
bool C::SortieCligneOeil(_UNIPARAM*) { return qel::shared::SortieCligneOeil(*this, kFace); }
// draw2 is passed as well as the face table, which already names it as the hold slot; Gestion
// calls this directly.
bool C::Expression(_UNIPARAM*) { return qel::shared::CharacterExpression(*this, kFace, &C::draw2); }
bool C::FinExpression(_UNIPARAM*) { return qel::shared::FinExpression(*this, kFace); }
bool C::RetourExpression(_UNIPARAM*) { return qel::shared::RetourExpression(*this, kFace); }
// Works on exprWeight, the value Gestion tests for 0 before it starts the next expression.
bool C::FinRetourExpression(_UNIPARAM*) { return qel::shared::EndFlag(*this, exprWeight); }
// Acts on the mood that Clic raises, from its own timer with a delay of 1450.
bool C::HumeurReduc(_UNIPARAM*) { return qel::shared::HumeurReduc(*this, mood); }
