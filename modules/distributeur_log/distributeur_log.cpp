// The dispenser: frame, usable-object verbs, activation, loading, opening and closing, the
// distance and presence checks, and its trades.
#include "distributeur_log.h"

#include "content_search.h"
#include "effect_values.h"
#include "error_sound.h"
#include "usable_object.h"
#include "working_effects.h"

using namespace qel::lpi;
using namespace qel::aid;
using C = Cdistributeur_log;
using qel::InOut;
using qel::shared::Is;
using qel::shared::IsFree;
using qel::shared::NoObject;

// ---------------------------------------------------------------- frame

namespace {
// The order follows the Index enum from 0 to 19, and the frame test expects the keys to run that
// way. An entry added in the middle shifts the methods after it, and one added at the end pushes
// against the kind and sound indexes that start at 20.
constexpr qel::Entry kEntries[] = {
    QEL_ENTRY(C, InitPileActionKid1, C::kInitPileActionKid1),
    QEL_ENTRY(C, Prendre, C::kPrendre),
    QEL_ENTRY(C, Analyser, C::kAnalyser),
    QEL_ENTRY(C, InvalidAction, C::kInvalidAction),
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate),
    QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged),
    QEL_ENTRY(C, ModifieQuantiteStockee, C::kModifieQuantiteStockee),
    QEL_ENTRY(C, ModifiePrixStocke, C::kModifiePrixStocke),
    QEL_ENTRY(C, AjouteEntreeDansLeStock, C::kAjouteEntreeDansLeStock),
    QEL_ENTRY(C, DonneLaQuantiteEtLePrix, C::kDonneLaQuantiteEtLePrix),
    QEL_ENTRY(C, AjouteEltDsDistributeur, C::kAjouteEltDsDistributeur),
    QEL_ENTRY(C, IterFind, C::kIterFind),
    QEL_ENTRY(C, MajContenu, C::kMajContenu),
    QEL_ENTRY(C, AddElmt, C::kAddElmt),
    QEL_ENTRY(C, DistanceJoueur, C::kDistanceJoueur),
    QEL_ENTRY(C, EtreEstTuLa, C::kEtreEstTuLa),
    QEL_ENTRY(C, OuvreFermeInside, C::kOuvreFermeInside),
    QEL_ENTRY(C, SoundError, C::kSoundError),
    QEL_ENTRY(C, StopFx, C::kStopFx),
};

// The frame tests list the same 28 attributes in this order and number them from 1, so a moved or
// inserted row changes the number of those after it.
constexpr qel::Attribute<C> kAttributes[] = {
    {AID_ACTION, &C::action},
    {AID_ACTION_ARG1, &C::actionArg1},
    {AID_ACTION_ARG2, &C::actionArg2},
    {AID_3_431, &C::direction},
    {AID_2_293, &C::attr2_293},
    {AID_2_451, &C::interior},
    {AID_2_411, &C::attr2_411},
    {AID_1_426, &C::ownerMark1},
    {AID_1_492, &C::ownerMark2},
    {AID_1_358, &C::attr1_358},
    {AID_1_501, &C::tradeResult},
    {AID_1_240, &C::takeFlag},
    {AID_1_91, &C::closed},
    {AID_1_412, &C::attr1_412},
    {AID_1_455, &C::attr1_455},
    {AID_1_696, &C::attr1_696},
    {AID_1_701, &C::cash},
    {AID_1_106, &C::effect},
    {AID_2_159, &C::attr2_159},
    {AID_2_323, &C::attr2_323},
    {AID_4_493, &C::rowObjectKind},
    {AID_4_484, &C::rowPart1},
    {AID_4_485, &C::rowPart2},
    {AID_4_486, &C::rowPart3},
    {AID_4_487, &C::rowAction},
    {AID_PILE_ACTION_KID, &C::pileActionKid},
    {AID_PILE_ACTION_VALUE, &C::pileActionValue},
    {AID_4_557, &C::particles},
};
}  // namespace

// The scripts read indexes 0 to 25: a shorter table is refused by Init.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableSize}};
QEL_DEFINE_LEVEL(Cdistributeur_log)
QEL_DEFINE_COPY(Cdistributeur_log)
QEL_MODULE(distributeur_log, Cdistributeur_log, ADDPILE, CLEANPILE, ENUMERATE, PILEENTRY, UPDATEPARENT, ITER,
           STARTLOGIC, TYPEOBJET, GETUSERSID, GETDISTANCE, STOPLOGIC, REQUET2, FXSETPARAM, STARTANIMSCALE, SOUNDSTART,
           SHOWOUTPUTENCENTRY, SOUNDSTOP)

QelData C::Own() { return qel::OwnObject(*this); }
// Of and Set both work through surface, which is why the script methods that use them return false
// first when there is none.
QelData C::Of(const QelData& element, int32_t aid) { return qel::AttributeOf(surface, element, aid); }
void C::Set(const QelData& element, int32_t aid, const QelData& value) {
    qel::SetAttributeOf(surface, element, aid, value);
}
// Strictly less: with 2 of 5 places taken there is room, with 5 of 5 there is none.
bool C::HasRoom(const QelData& anInterior) { return Of(anInterior, AID_1_467) < Of(anInterior, AID_2_471); }

// ---------------------------------------------------------------- usable-object verbs

bool C::OnValueChanged(_UNIPARAM* p) {
    // The second argument stands before the first in both groups, the attributes and the request
    // copies. The methods below count on finding the object in requestArg1 and the party in
    // requestArg2.
    return qel::shared::RunUsableObjectRequest(
        *this, p, {action, actionArg2, actionArg1, pileActionKid, actionKey, requestArg2, requestArg1});
}

// Puts five entries, for actions 1 to 5, in front of what the piles already hold, so LogicActivate
// has to add actions 6 to 11 before calling it.
bool C::InitPileActionKid1(_UNIPARAM*) {
    return qel::shared::InitPileActionKid1(*this, {pileActionKid, pileActionValue}, kPrendre, kAnalyser, kInvalidAction);
}

// takeFlag decides whether the request goes through: at 0 the party in requestArg2 is left
// untouched, at 1 it receives an action number of its own.
bool C::Prendre(_UNIPARAM*) { return qel::shared::Prendre(*this, takeFlag, requestArg2); }

bool C::Analyser(_UNIPARAM*) { return qel::shared::Analyser(*this, requestArg1, requestArg2); }

bool C::InvalidAction(_UNIPARAM*) { return qel::shared::InvalidAction(*this); }

// The stock entries do nothing: the stock is what lies in the interior.
bool C::ModifieQuantiteStockee(_UNIPARAM*) { return qel::shared::InvalidAction(*this); }
bool C::ModifiePrixStocke(_UNIPARAM*) { return qel::shared::InvalidAction(*this); }
bool C::AjouteEntreeDansLeStock(_UNIPARAM*) { return qel::shared::InvalidAction(*this); }

// The error sound has its own handle, so playing it does not overwrite openSoundHandle, which
// StopFx needs to end the opening sound.
bool C::SoundError(_UNIPARAM*) { return qel::shared::SoundError(*this, kErrorSound, errorSoundHandle); }

// Callback of the ITER in OnLoad. It compares against soughtType and leaves its match in
// foundElement, so both must be set before the iteration starts; the scratch members are
// overwritten.
bool C::IterFind(_UNIPARAM* p) {
    return qel::shared::IterFind(*this, p, foundElement, soughtType, scratchObject, scratchValue);
}

// ---------------------------------------------------------------- activation and loading

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    const qel::shared::InteractionTable table{rowPart1, rowPart2, rowPart3, rowObjectKind, rowAction};
    // A later row lands in front of an earlier one, so rowAction reads 6, 2 once both are added.
    table.Row(key(kAnalyserKind), 2);
    table.Row(QelData(), 6);
    // Actions 6 open or close, 7 to 9 none, 10 a trade, 11 an object into the interior.
    lpi(CLEANPILE, InOut(pileActionKid));
    // AddPile puts each key at the front, so the list runs backwards: action 11 is added first and
    // action 6 last.
    for (const QelData& k : {key(kAjouteEltDsDistributeur), key(kDonneLaQuantiteEtLePrix), qel::NoId(), qel::NoId(),
                             qel::NoId(), key(kOuvreFermeInside)})
        pileActionKid.AddPile(k);
    // The values go in the same backward order as the keys: five empty ones for actions 11 to 7,
    // then 400 for action 6.
    for (int i = 0; i < 5; ++i) pileActionValue.AddPile(QelData());
    pileActionValue.AddPile(QelData(400.0));
    // Has to come last, so that actions 1 to 5 end up in front of action 6.
    InitPileActionKid1(nullptr);
    lpi(ENUMERATE, Own(), QelData(qel::KID_SYS_PARTICLES, IDT_KID), InOut(particles));
    // Piles count from 1: the first particle system listed becomes the effect that opening and
    // closing drive.
    particles.PileEntry(1, effect);
    return true;
}

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    lpi(UPDATEPARENT, Own());
    MajContenu(nullptr);
    // The search runs only while no interior is known. foundElement is cleared before it, so a
    // match from an earlier load cannot be taken for a new one when nothing is found.
    if (IsFree(interior)) {
        // The interior of its kind among the elements under it, given the owner marks.
        foundElement = NoObject();
        soughtType = key(kInteriorKind);
        lpi(ITER, Own(), key(kIterFind));
        if (!IsFree(foundElement)) {
            interior = foundElement;
            Set(foundElement, AID_1_426, qel::ByValue(ownerMark1));
            Set(foundElement, AID_1_492, qel::ByValue(ownerMark2));
        }
    }
    // Comes after the search because it reads the interior. The mark and the interior must both
    // say open; otherwise the check waits until OuvreFermeInside starts it.
    if (Is(closed, 0) && Of(interior, AID_1_433) == QelData(1.0))
        lpi(STARTLOGIC, key(kDistanceJoueur), 5000, -1, InOut(distanceTimer));
    return true;
}

// ---------------------------------------------------------------- opening and closing

bool C::OuvreFermeInside(_UNIPARAM*) {
    if (!surface) return false;
    // Read before action 8 goes out, so the closing branch judges the state from before the
    // request; the opening branch reads the attribute again afterwards.
    const QelData interiorOpen = Of(interior, AID_1_433);
    if (Is(closed, 1)) {
        Set(interior, AID_ACTION, QelData(8.0));
        qel::shared::SetParticleRate(*this, effect, 100000);
        lpi(STARTANIMSCALE, effect, 10, 10, 10, 1, 1, 1, InOut(scaleAnimHandle), QelData());
        lpi(SOUNDSTART, key(kOpenSound), 50, 50, 86, 1, InOut(openSoundHandle));
        // The mark turns to open only if the interior still reads 0 right after the request. With
        // an interior that reads 1 here, the effects have played but the mark stays closed and no
        // distance check starts.
        if (Of(interior, AID_1_433) == QelData(0.0)) {
            closed = QelData(0.0);
            lpi(STARTLOGIC, key(kDistanceJoueur), 5000, -1, InOut(distanceTimer));
        }
    } else if (Is(closed, 0) && interiorOpen == QelData(1.0)) {
        closed = QelData(1.0);
        Set(interior, AID_ACTION, QelData(8.0));
        lpi(STOPLOGIC, key(kDistanceJoueur));
        // kStopFx is handed over as the method to run when the shrinking ends, so the particles
        // and the sound last until the effect is back at scale 1.
        lpi(STARTANIMSCALE, effect, 1, 1, 1, 1, 1, 1, InOut(scaleAnimHandle), key(kStopFx));
    } else {
        // The closed mark and the interior disagree.
        lpi(SHOWOUTPUTENCENTRY, key(kTexts), 51);
        SoundError(nullptr);
    }
    return true;
}

// Runs at the end of the closing animation and stops the sound whose handle the opening branch
// stored.
bool C::StopFx(_UNIPARAM*) {
    if (!surface) return false;
    qel::shared::SetParticleRate(*this, effect, 0);
    lpi(SOUNDSTOP, InOut(openSoundHandle));
    return true;
}

// Every 5000 ms while open: the local user farther than 400 closes it.
bool C::DistanceJoueur(_UNIPARAM*) {
    if (!surface) return false;
    // An empty timer variable means no check is wanted: it stops itself without measuring.
    if (distanceTimer.IsEmpty()) {
        lpi(STOPLOGIC, key(kDistanceJoueur));
        return true;
    }
    lpi(GETUSERSID, InOut(scratchObject));
    lpi(GETDISTANCE, Own(), scratchObject, InOut(scratchValue));
    // Strictly greater: at 400 the dispenser stays open, at 401 it closes.
    if (scratchValue > QelData(kReach)) {
        // Stopped before the toggle, so that when the mark and the interior disagree the message
        // appears once and not every 5000 ms.
        lpi(STOPLOGIC, key(kDistanceJoueur));
        // Skipped only when the mark says closed and the interior is not open. A closed mark over
        // an open interior still toggles the interior.
        if (Is(closed, 0) || Of(interior, AID_1_433) == QelData(1.0)) OuvreFermeInside(nullptr);
    }
    return true;
}

// Every 5000 ms after a trade: empty surroundings mark it closed.
bool C::EtreEstTuLa(_UNIPARAM*) {
    if (!surface) return false;
    // Cleared first, so an object left from an earlier call does not pass for an answer.
    scratchObject = QelData();
    const QelData e;
    lpi(REQUET2, -1, kReach, QelData(AID_2_306, IDT_AID), 4, 90, 0, e, 0, e, 1, e, InOut(scratchObject));
    if (scratchObject == QelData()) {
        lpi(STOPLOGIC, key(kEtreEstTuLa));
        closed = QelData(1.0);
        // Zero is the value DonneLaQuantiteEtLePrix looks for before it starts this check again at
        // the next trade.
        presenceTimer = QelData(0.0);
    }
    return true;
}

// ---------------------------------------------------------------- stock, quantities and prices

// Settles the money of a trade; it moves no object.
bool C::DonneLaQuantiteEtLePrix(_UNIPARAM*) {
    if (!surface) return false;
    // Returns before anything is touched, so tradeResult keeps the outcome of the last trade and a
    // repeated request does not pay twice.
    if (Is(direction, -1)) return true;
    partyInterior = Of(requestArg2, AID_2_451);
    // A timer that was never set passes this test as well as one reset to 0; a running check is
    // not started a second time.
    if (Is(presenceTimer, 0)) lpi(STARTLOGIC, key(kEtreEstTuLa), 5000, -1, InOut(presenceTimer));
    tradeResult = QelData(0.0);
    MajContenu(nullptr);
    auto price = [&] { return Of(requestArg1, AID_1_412); };
    // The fraction is dropped: 1.9 counts as 1, a sale. A 2 reaches the default, which leaves the
    // result at 0 and moves no money.
    switch (qel::Case(direction)) {
        case 0:  // the party buys: its money must be above the price
            // Room is tested before money, so a full party interior gives 4 even when the party
            // could pay.
            if (!HasRoom(partyInterior)) {
                tradeResult = QelData(4.0);
            } else if (Of(requestArg2, AID_1_701) > price()) {
                tradeResult = QelData(1.0);
                // With 100 against a price of 30 and a cash of 50, the party is left with 70 and
                // the cash rises to 80. Exactly 30 would be refused with 3.
                Set(requestArg2, AID_1_701, Of(requestArg2, AID_1_701) - price());
                cash = qel::ByValue(cash) + price();
            } else {
                tradeResult = QelData(3.0);
            }
            break;
        case 1:  // the party sells: the cash may equal the price
            if (!HasRoom(interior)) {
                tradeResult = QelData(4.0);
            } else if (qel::ByValue(cash) >= price()) {
                // Here equality is enough: a cash of 30 pays a price of 30 and drops to 0, while
                // 29 gives 3.
                tradeResult = QelData(1.0);
                Set(requestArg2, AID_1_701, Of(requestArg2, AID_1_701) + price());
                cash = qel::ByValue(cash) - price();
            } else {
                tradeResult = QelData(3.0);
            }
            break;
        default: break;
    }
    // Reset after refusals too, so each trade needs its direction written again.
    direction = QelData(-1.0);
    return true;
}

// Asks the interior to take the object, while it has at least two free places.
bool C::AjouteEltDsDistributeur(_UNIPARAM*) {
    if (!surface) return false;
    if (IsFree(requestArg1)) return true;
    // With a capacity of 5, a count of 3 passes since 4 is below 5, and a count of 4 does not.
    // Without room the request is dropped and no result is set.
    if (Of(interior, AID_1_467) + QelData(1.0) < Of(interior, AID_2_471)) {
        // Both arguments are written before the action number, so they are in place when the
        // number arrives.
        Set(interior, AID_ACTION_ARG2, requestArg2);
        Set(interior, AID_ACTION_ARG1, requestArg1);
        Set(interior, AID_ACTION, QelData(6.0));
    }
    return true;
}

// Hands each element under the dispenser to AddElmt. Loading and every trade with a direction run
// it, which gives newly arrived objects the owner marks.
bool C::MajContenu(_UNIPARAM*) {
    if (!surface) return false;
    lpi(ITER, Own(), key(kAddElmt));
    return true;
}

bool C::AddElmt(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData& e = qel::Arg(p, 0);
    Set(e, AID_1_426, qel::ByValue(ownerMark1));
    Set(e, AID_1_492, qel::ByValue(ownerMark2));
    // Overwrites scratchObject and scratchValue, so a caller cannot keep anything in them across
    // MajContenu.
    lpi(TYPEOBJET, e, InOut(scratchObject), InOut(scratchValue));
    return true;
}
