// The container interior: frame, activation, loading, saving and its actions.
#include "inside_log.h"

#include "content_search.h"
#include "effect_values.h"
#include "error_sound.h"
#include "usable_object.h"

using namespace qel::lpi;
using namespace qel::aid;
using C = Cinside_log;
using qel::InOut;
using qel::shared::Is;
using qel::shared::NoObject;

// ---------------------------------------------------------------- frame

namespace {
// Entry order follows Index from 0 to 25, since entry i takes its method key from index i. Moving
// a row without moving its enumerator would bind a method to another one's key. The same keys name
// the callbacks given to ITER, STARTLOGIC and STARTANIMSCALE.
constexpr qel::Entry kEntries[] = {
    QEL_ENTRY(C, InitPileActionKid1, C::kInitPileActionKid1),
    QEL_ENTRY(C, Prendre, C::kPrendre),
    QEL_ENTRY(C, Analyser, C::kAnalyser),
    QEL_ENTRY(C, InvalidAction, C::kInvalidAction),
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate),
    QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, OnSave, C::kOnSave),
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged),
    QEL_ENTRY(C, OnClick, C::kOnClick),
    QEL_ENTRY(C, OCInside, C::kOCInside),
    QEL_ENTRY(C, CloseInside, C::kCloseInside),
    QEL_ENTRY(C, Lock, C::kLock),
    QEL_ENTRY(C, UnlockInside, C::kUnlockInside),
    QEL_ENTRY(C, UnlockObjects, C::kUnlockObjects),
    QEL_ENTRY(C, LockObjects, C::kLockObjects),
    QEL_ENTRY(C, OuvreInside, C::kOuvreInside),
    QEL_ENTRY(C, FermeInside, C::kFermeInside),
    QEL_ENTRY(C, AjouteEltDsInside, C::kAjouteEltDsInside),
    QEL_ENTRY(C, StopFxPrendre, C::kStopFxPrendre),
    QEL_ENTRY(C, AjouteEltDsInside2, C::kAjouteEltDsInside2),
    QEL_ENTRY(C, AjouteDsDistrib, C::kAjouteDsDistrib),
    QEL_ENTRY(C, SoundError, C::kSoundError),
    QEL_ENTRY(C, Counta, C::kCounta),
    QEL_ENTRY(C, IterCount, C::kIterCount),
    QEL_ENTRY(C, IterFind, C::kIterFind),
    QEL_ENTRY(C, Iterfantome, C::kIterfantome),
};

// openingState, addInProgress and userInterior have no row here; they survive a save by way of
// savePile instead.
constexpr qel::Attribute<C> kAttributes[] = {
    {AID_ACTION, &C::action},
    {AID_ACTION_ARG2, &C::actionArg2},
    {AID_ACTION_ARG1, &C::actionArg1},
    {AID_2_508, &C::fullScaleX},
    {AID_2_509, &C::fullScaleY},
    {AID_2_510, &C::fullScaleZ},
    {AID_2_378, &C::attr2_378},
    {AID_2_293, &C::attr2_293},
    {AID_2_471, &C::capacity},
    {AID_2_159, &C::attr2_159},
    {AID_2_323, &C::attr2_323},
    {AID_4_493, &C::rowObjectKind},
    {AID_4_484, &C::rowPart1},
    {AID_4_485, &C::rowPart2},
    {AID_4_486, &C::rowPart3},
    {AID_4_487, &C::rowAction},
    {AID_PILE_ACTION_KID, &C::pileActionKid},
    {AID_PILE_ACTION_VALUE, &C::pileActionValue},
    {AID_SAVE_PILE, &C::savePile},
    {AID_POS_X, &C::posX},
    {AID_POS_Y, &C::posY},
    {AID_POS_Z, &C::posZ},
    {AID_1_358, &C::owner},
    {AID_1_426, &C::ownerMark1},
    {AID_1_492, &C::ownerMark2},
    {AID_1_240, &C::takeFlag},
    {AID_1_467, &C::contents},
    {AID_1_433, &C::open},
    {AID_PLAYER, &C::player},
    {AID_1_574, &C::unlocked},
    {AID_1_696, &C::attr1_696},
    {AID_1_431, &C::attr1_431},
};

// The system particles object can turn up while the interior's elements are iterated; IterCount
// and Iterfantome compare against it to leave it out.
QelData Particles() { return QelData(qel::KID_SYS_PARTICLES, IDT_KID); }
}  // namespace

// The scripts read indexes 0 to 31: a shorter table is refused by Init.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableSize}};
QEL_DEFINE_LEVEL(Cinside_log)
QEL_DEFINE_COPY(Cinside_log)
QEL_MODULE(inside_log, Cinside_log, ADDPILE, STARTANIMSCALE, HIDE, UPDATEPOSITION, GETSCALE, GETUSERSID, UPDATEPARENT,
           TYPEOBJET, PILEENTRY, ITER, STOPLOGIC, SHOW, STARTLOGIC, ASKQUESTION, FXSETPARAM, SHOWOUTPUTENCENTRY,
           SETPARENT, SETFANTOME, SOUNDSTART)

void C::InitialValues() {
    userInterior = QelData(1.0);
    addInProgress = QelData(0.0);
    closedOnStart = QelData(0.0);
}

QelData C::Own() { return qel::OwnObject(*this); }

// Refreshes owner first, then asks for its type. objectType and objectType2 are shared scratch:
// AjouteEltDsInside2 overwrites them with the acting object's type, so call this right before any
// test of the owner's class.
void C::OwnerType() {
    lpi(UPDATEPARENT, Own());
    lpi(TYPEOBJET, owner, InOut(objectType), InOut(objectType2));
}

// Judges whatever type was fetched last, so it holds for the owner only just after OwnerType or an
// equivalent fetch.
bool C::OwnerOfSaleClass() const { return objectType == key(kSaleClass); }

// True when the link that LogicActivate stored on the local user points at this interior.
bool C::OwnInteriorOfTheLocalUser() { return qel::AttributeOf(surface, localUser, AID_2_451) == Own(); }

void C::Show(double entry) { lpi(SHOWOUTPUTENCENTRY, key(kTexts), entry); }

void C::CloseAtOnce(bool lowerOnce) {
    // Passes no end callback, unlike FermeInside, so the hiding, lowering and state changes that
    // CloseInside would make have to follow here directly.
    lpi(STARTANIMSCALE, QelData(), fullScaleX / QelData(1000.0), fullScaleY / QelData(1000.0),
        fullScaleZ / QelData(1000.0), 0, 1, 1, QelData(), QelData());
    lpi(HIDE, Own());
    // Mode 3 comes before posY is read and mode 4 after it is changed; the change has to stay
    // between the two calls.
    lpi(UPDATEPOSITION, Own(), 3);
    // With lowerOnce, a height of 0 is above -5000 and becomes -10000, while one already at -10000
    // stays put. Without it the height is not tested.
    if (!lowerOnce || posY > QelData(kLoweredBelow)) posY = posY - QelData(kOutOfSight);
    lpi(UPDATEPOSITION, Own(), 4);
    openingState = QelData(0.0);
    open = QelData(0.0);
    // Tells OnLoad that this run has already closed the interior, so it does not do so again.
    closedOnStart = QelData(1.0);
}

// ---------------------------------------------------------------- usable-object verbs

bool C::OnValueChanged(_UNIPARAM* p) {
    // requestArg2 and requestArg1 outlive this call: the timer callbacks and the answer to the
    // sale question still work from them later.
    return qel::shared::RunUsableObjectRequest(
        *this, p, {action, actionArg2, actionArg1, pileActionKid, actionKey, requestArg2, requestArg1});
}

bool C::InitPileActionKid1(_UNIPARAM*) {
    return qel::shared::InitPileActionKid1(*this, {pileActionKid, pileActionValue}, kPrendre, kAnalyser, kInvalidAction);
}

bool C::Prendre(_UNIPARAM*) { return qel::shared::Prendre(*this, takeFlag, requestArg2); }

bool C::Analyser(_UNIPARAM*) { return qel::shared::Analyser(*this, requestArg1, requestArg2); }

bool C::InvalidAction(_UNIPARAM*) { return qel::shared::InvalidAction(*this); }

bool C::SoundError(_UNIPARAM*) { return qel::shared::SoundError(*this, kErrorSound, errorSoundHandle); }

// ---------------------------------------------------------------- activation, loading, saving

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    // Unsettled: OCInside and AjouteEltDsInside both require 0 here, so they do nothing until the
    // state is settled, by CloseAtOnce just below or by OnLoad.
    openingState = QelData(-1.0);
    if (Is(open, 1)) CloseAtOnce(false);  // handed over open: closed at once
    lpi(GETSCALE, QelData(), InOut(fullScaleX), InOut(fullScaleY), InOut(fullScaleZ));
    localUser = qel::shared::LocalUser(*this);
    lpi(UPDATEPARENT, Own());
    lpi(TYPEOBJET, owner, InOut(objectType), InOut(objectType2));
    // The owner learns which element is its interior; a system object's is the local user's.
    const bool systemOwner = objectType == QelData(qel::KID_SYS_AVATAR, IDT_KID);
    // OwnInteriorOfTheLocalUser reads this link back to tell the user's own interior from others.
    qel::SetAttributeOf(surface, systemOwner ? localUser : owner, AID_2_451, Own());
    if (systemOwner || !(qel::AttributeOf(surface, owner, AID_2_306) == QelData())) attr1_431 = QelData(1.0);
    // Same order as in OnSave: userInterior 1, addInProgress 0, then openingState, so that a first
    // load finds the entries where it expects them.
    for (const QelData& v : {QelData(1.0), QelData(0.0), openingState}) savePile.AddPile(v);
    qel::shared::InteractionTable{rowPart1, rowPart2, rowPart3, rowObjectKind, rowAction}.Row(QelData(), 6);
    for (int32_t k : {kOuvreInside, kFermeInside, kOCInside, kCounta, kAjouteEltDsInside}) pileActionKid.AddPile(key(k));
    for (int i = 0; i < 3; ++i) pileActionValue.AddPile(QelData());
    InitPileActionKid1(nullptr);
    return true;
}

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    // A saved position may already be lowered, hence the variant that tests the height first.
    if (Is(open, 1) && Is(closedOnStart, 0)) CloseAtOnce(true);
    // Entry 1 is the value pushed last, so the reading order is the reverse of the pushing order
    // in OnSave.
    savePile.PileEntry(1, openingState);
    savePile.PileEntry(2, addInProgress);
    savePile.PileEntry(3, userInterior);
    localUser = qel::shared::LocalUser(*this);
    lpi(UPDATEPARENT, Own());
    Counta(nullptr);
    // An opening or closing under way when the interior was saved is finished now.
    if (Is(open, 1) && Is(openingState, -1)) {
        FermeInside(nullptr);
    } else {
        // A closed interior must be idle, or OCInside would refuse to open it.
        if (Is(open, 0)) openingState = QelData(0.0);
        // UnlockInside and CloseInside are normally the end callbacks of the scale animation;
        // called directly, they set the final state without waiting for one.
        if (Is(openingState, 1))
            UnlockInside(nullptr);
        else if (Is(openingState, 2))
            CloseInside(nullptr);
    }
    lpi(ITER, Own(), key(kIterfantome));
    return true;
}

bool C::OnSave(_UNIPARAM*) {
    if (!surface) return false;
    // Order matters: OnLoad takes openingState as entry 1, addInProgress as 2 and userInterior as
    // 3. A new value needs a matching change there and in LogicActivate.
    for (const QelData* v : {&userInterior, &addInProgress, &openingState}) savePile.AddPile(*v);
    return true;
}

// A click just refreshes the count; opening and closing go through OCInside.
bool C::OnClick(_UNIPARAM*) { return Counta(nullptr); }

bool C::OCInside(_UNIPARAM*) {
    if (!surface) return false;
    // Both tests require an idle state, so a toggle during an opening (1) or a closing (2) is
    // ignored rather than reversing it midway.
    if (Is(open, 0) && Is(openingState, 0))
        OuvreInside(nullptr);
    else if (Is(open, 1) && Is(openingState, 0))
        FermeInside(nullptr);
    return true;
}

// ---------------------------------------------------------------- opening, closing, locking

bool C::OuvreInside(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(open, 0)) return true;
    openingState = QelData(1.0);
    lpi(UPDATEPOSITION, Own(), 3);
    // From -10000 this returns to 0. open stays 0 until the animation ends, so a second call can
    // get here meanwhile; the height test keeps it from raising the interior twice.
    if (posY < QelData(kLoweredBelow)) posY = posY + QelData(kOutOfSight);
    lpi(UPDATEPOSITION, Own(), 4);
    lpi(SHOW, Own());
    lpi(STARTANIMSCALE, QelData(), fullScaleX, fullScaleY, fullScaleZ, 0.2, 1, 1, InOut(scaleAnimHandle),
        key(kUnlockInside));
    // Has to be cleared before the timer starts: Lock takes a 1 as work done and would stop
    // without unlocking the contents.
    unlocked = QelData(0.0);
    lpi(STARTLOGIC, key(kLock), 1000, -1, InOut(lockTimerHandle));
    return true;
}

// Runs when the opening animation ends, and marks the interior open and idle. Despite its name it
// leaves the contents locked; Lock unlocks them on its timer, once it sees open at 1.
bool C::UnlockInside(_UNIPARAM*) {
    if (!surface) return false;
    openingState = QelData(0.0);
    open = QelData(1.0);
    return true;
}

// Once open, the contents are unlocked; the run after that stops the timer.
bool C::Lock(_UNIPARAM*) {
    if (!surface) return false;
    if (Is(unlocked, 1)) {
        lpi(STOPLOGIC, key(kLock));
    } else if (Is(open, 1)) {
        lpi(ITER, Own(), key(kUnlockObjects));
        unlocked = QelData(1.0);
    }
    return true;
}

// Called by ITER with an element as argument 0. It sets on that element the attribute that this
// class holds as takeFlag and hands to Prendre.
bool C::UnlockObjects(_UNIPARAM* p) {
    if (!surface) return false;
    qel::SetAttributeOf(surface, qel::Arg(p, 0), AID_1_240, QelData(1.0));
    return true;
}

bool C::LockObjects(_UNIPARAM* p) {
    if (!surface) return false;
    qel::SetAttributeOf(surface, qel::Arg(p, 0), AID_1_240, QelData(0.0));
    return true;
}

bool C::FermeInside(_UNIPARAM*) {
    if (!surface) return false;
    if (Is(open, 1)) {
        openingState = QelData(2.0);
        // The contents are locked before the shrinking starts, so they are not left takeable while
        // the interior closes. open itself stays 1 until CloseInside.
        lpi(ITER, Own(), key(kLockObjects));
        lpi(STARTANIMSCALE, QelData(), fullScaleX / QelData(1000.0), fullScaleY / QelData(1000.0),
            fullScaleZ / QelData(1000.0), 0.2, 1, 1, InOut(scaleAnimHandle), key(kCloseInside));
        OwnerType();
        // Closed at the local user's request, a dispenser owner is marked closed.
        if (requestArg2 == localUser && OwnerOfSaleClass()) qel::SetAttributeOf(surface, owner, AID_1_91, QelData(1.0));
    }
    // Outside the test on purpose: AjouteEltDsInside also runs this method as a 600 ms timer,
    // which must be stopped even when the interior is already closed.
    lpi(STOPLOGIC, key(kFermeInside));
    return true;
}

// End callback of the closing animation. The interior counts as closed from here on, and with the
// state back at 0 it can be opened or take elements in again.
bool C::CloseInside(_UNIPARAM*) {
    if (!surface) return false;
    lpi(HIDE, Own());
    lpi(UPDATEPOSITION, Own(), 3);
    if (posY > QelData(kLoweredBelow)) posY = posY - QelData(kOutOfSight);
    lpi(UPDATEPOSITION, Own(), 4);
    openingState = QelData(0.0);
    open = QelData(0.0);
    return true;
}

// ---------------------------------------------------------------- counting and finding

bool C::Counta(_UNIPARAM*) {
    if (!surface) return false;
    // IterCount adds to this, so it must start from zero. AjouteEltDsInside compares it with
    // capacity right after the call: with a capacity of 5, a count of 4 admits one more and 5
    // refuses.
    contents = QelData(0.0);
    lpi(ITER, Own(), key(kIterCount));
    return true;
}

bool C::IterCount(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData& e = qel::Arg(p, 0);
    // Refreshes the element's parent attribute before it is compared below; a stale one would
    // miscount an element that has just moved.
    lpi(UPDATEPARENT, e);
    // Counts elements whose parent is this interior itself, so something nested inside one of the
    // contents does not add to the total.
    if (qel::AttributeOf(surface, e, AID_1_358) == Own() && !(e == Particles())) contents = contents + QelData(1.0);
    return true;
}

bool C::IterFind(_UNIPARAM* p) {
    return qel::shared::IterFind(*this, p, foundElement, soughtType, objectType, objectType2,
                                 qel::shared::Particles::Skipped);
}

bool C::Iterfantome(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData& e = qel::Arg(p, 0);
    // Gives loaded contents the same SETFANTOME setting that AjouteEltDsInside2 applies to an
    // element as it enters.
    if (!(e == Particles())) lpi(SETFANTOME, e, -1, -1, -1, 1);
    return true;
}
