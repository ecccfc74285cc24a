// The second laboratory: frame, usable-object verbs, activation, loading and saving, the
// container search and the recipe test.
#include "labo2_log.h"

#include "effect_values.h"
#include "error_sound.h"
#include "particle_slots.h"
#include "usable_object.h"

using namespace qel::lpi;
using namespace qel::aid;
using C = Clabo2_log;
using qel::InOut;
using qel::shared::Is;
using qel::shared::NoObject;

// ---------------------------------------------------------------- frame

namespace {
// The rows follow the Index enum from 0 to 22, and the frame test expects their keys in that same
// order. A new script therefore needs its enum value, its row here and the expected count in the
// test changed together.
constexpr qel::Entry kEntries[] = {
    QEL_ENTRY(C, InitPileActionKid2, C::kInitPileActionKid2),
    QEL_ENTRY(C, Prendre, C::kPrendre),
    QEL_ENTRY(C, Analyser, C::kAnalyser),
    QEL_ENTRY(C, InvalidAction, C::kInvalidAction),
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate),
    QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged),
    QEL_ENTRY(C, SoundError, C::kSoundError),
    QEL_ENTRY(C, Marche, C::kMarche),
    QEL_ENTRY(C, chercheObj, C::kChercheObj),
    QEL_ENTRY(C, StopFx, C::kStopFx),
    QEL_ENTRY(C, StartFx, C::kStartFx),
    QEL_ENTRY(C, Fx, C::kFx),
    QEL_ENTRY(C, TestIngredient, C::kTestIngredient),
    QEL_ENTRY(C, farfouille, C::kFarfouille),
    QEL_ENTRY(C, openInside, C::kOpenInside),
    QEL_ENTRY(C, sortieFabrication, C::kSortieFabrication),
    QEL_ENTRY(C, FermeTrappeReussite, C::kFermeTrappeReussite),
    QEL_ENTRY(C, FermeTrappeEchec, C::kFermeTrappeEchec),
    QEL_ENTRY(C, killIngredient, C::kKillIngredient),
    QEL_ENTRY(C, OnSave, C::kOnSave),
    QEL_ENTRY(C, StartFxTrans, C::kStartFxTrans),
    QEL_ENTRY(C, StartFxRot, C::kStartFxRot),
};

// The same identifiers are also used on other objects: the scripts read AID_1_433 and write
// AID_ACTION on the container, and read AID_1_431 from a formula object and write it to the
// product. The frame test compares this list in order.
constexpr qel::Attribute<C> kAttributes[] = {
    {AID_ACTION, &C::action},
    {AID_ACTION_ARG2, &C::actionArg2},
    {AID_ACTION_ARG1, &C::actionArg1},
    {AID_2_293, &C::attr2_293},
    {AID_2_412, &C::attr2_412},
    {AID_2_411, &C::attr2_411},
    {AID_2_240, &C::attr2_240},
    {AID_2_451, &C::container},
    {AID_2_301, &C::fabricationSeconds},
    {AID_POS_X, &C::posX},
    {AID_POS_Y, &C::posY},
    {AID_POS_Z, &C::posZ},
    {AID_1_412, &C::attr1_412},
    {AID_1_358, &C::parentObject},
    {AID_1_240, &C::takeFlag},
    {AID_1_426, &C::ownerMark1},
    {AID_1_492, &C::ownerMark2},
    {AID_1_433, &C::running},
    {AID_1_494, &C::ownTracker},
    {AID_1_501, &C::outcome},
    {AID_1_455, &C::attr1_455},
    {AID_1_431, &C::formulaValue},
    {AID_1_97, &C::particle1},
    {AID_1_192, &C::particle2},
    {AID_1_185, &C::particle3},
    {AID_1_184, &C::particle4},
    {AID_1_188, &C::particle5},
    {AID_1_189, &C::particle6},
    {AID_1_190, &C::particle7},
    {AID_1_340, &C::joltChance},
    {AID_1_557, &C::busy},
    {AID_1_696, &C::attr1_696},
    {AID_2_159, &C::attr2_159},
    {AID_2_323, &C::attr2_323},
    {AID_4_484, &C::rowPart1},
    {AID_4_485, &C::rowPart2},
    {AID_4_486, &C::rowPart3},
    {AID_4_487, &C::rowAction},
    {AID_4_493, &C::rowObjectKind},
    {AID_PILE_ACTION_KID, &C::pileActionKid},
    {AID_PILE_ACTION_VALUE, &C::pileActionValue},
    {AID_4_557, &C::particles},
    {AID_4_455, &C::recipeThresholds},
    {AID_4_129, &C::recipeFormulas},
    {AID_4_418, &C::recipeIngredients1},
    {AID_4_419, &C::recipeIngredients2},
    {AID_4_420, &C::recipeIngredients3},
    {AID_4_95, &C::recipeProductModels},
    {AID_4_352, &C::recipeProductIds},
    {AID_4_467, &C::ingredientCodes},
    {AID_SAVE_PILE, &C::savePile},
};

// Stands for "no formula object met yet". TestIngredient puts it in formulaCode before the search
// and compares against it afterwards.
QelData NoFormula() { return QelData(-1, IDT_KID); }
}  // namespace

// StartLogic re-arms a running entry; the scripts read indexes 0 to 29.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableSize}};
QEL_DEFINE_LEVEL(Clabo2_log)
QEL_DEFINE_COPY(Clabo2_log)
QEL_MODULE(labo2_log, Clabo2_log, ADDPILE, ENUMERATE, GETPILESIZE, ITERMIN, CHECKPILE, SETPILEINDEX, GETTRACKER,
           STARTANIMTRANSLATE, STARTANIMROTATE, PILEENTRY, GETUSERSID, UPDATEPARENT, STARTANIM, STARTLOGIC, SOUNDSTART,
           ITER, STOPLOGIC, STOPANIM, SETPESANT, STOPANIMPROC, FXSETPARAM, GETROTATIONANGLE2, CLEANPILE, TYPEOBJET,
           CREATE, SHOW, SETPARENT, KILL, ARRONDI, STARTANIMTRANSLATE2)

QelData C::Own() { return qel::OwnObject(*this); }

// ---------------------------------------------------------------- usable-object verbs

bool C::OnValueChanged(_UNIPARAM* p) {
    // The action number written to AID_ACTION is a position, counted from 1, in pileActionKid.
    // Writing 3 leaves the key of Marche in actionKey and writing 1 that of Prendre, so the order
    // of that pile decides what a number does.
    return qel::shared::RunUsableObjectRequest(
        *this, p, {action, actionArg2, actionArg1, pileActionKid, actionKey, actionArg2Value, actionArg1Value});
}

// Its own two verbs on top: 1 Prendre, 2 Analyser.
bool C::InitPileActionKid2(_UNIPARAM*) {
    if (!surface) return false;
    // AddPile puts the new entry in front of the others, so the verbs are added last to first:
    // Analyser, then Prendre, which ends at position 1.
    pileActionKid.AddPile(key(kAnalyser));
    pileActionKid.AddPile(key(kPrendre));
    // Added in the same reversed order as the keys, so that the two piles stay in step: 400 ends
    // beside Prendre and 2000 beside Analyser.
    pileActionValue.AddPile(QelData(2000.0));
    pileActionValue.AddPile(QelData(400.0));
    return true;
}

bool C::Prendre(_UNIPARAM*) { return qel::shared::Prendre(*this, takeFlag, actionArg2Value); }

bool C::Analyser(_UNIPARAM*) { return qel::shared::Analyser(*this, actionArg1Value, actionArg2Value); }

bool C::InvalidAction(_UNIPARAM*) { return qel::shared::InvalidAction(*this); }

bool C::SoundError(_UNIPARAM*) {
    // The sound plays only when the requester in actionArg2Value is localUser, which OnLoad fills
    // in.
    return qel::shared::SoundErrorForLocalPlayer(*this, kErrorSound, soundHandle, localUser, actionArg2Value);
}

// ---------------------------------------------------------------- activation, loading, saving

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    const qel::shared::InteractionTable table{rowPart1, rowPart2, rowPart3, rowObjectKind, rowAction};
    // A later row also lands in front of an earlier one. After both calls rowAction reads 2, 1,
    // with the analyser kind in the first row and the row without an object in the second.
    table.Row(NoObject(), 1);
    table.Row(key(kAnalyserKind), 2);
    pileActionKid.AddPile(key(kMarche));  // action 3 under the two verbs
    pileActionValue.AddPile(QelData());
    // Makes entry 1 of the pile, which OnSave later overwrites with the recipe index and OnLoad
    // reads back.
    savePile.AddPile(QelData(0.0));
    // Has to follow the two additions for Marche: each verb is put in front, which pushes Marche
    // to position 3. Called earlier, it would leave Marche as action 1 and shift both verbs.
    InitPileActionKid2(nullptr);
    // The position in this list is the order number a particle system carries: order 1 goes to
    // particle1, order 7 to particle7. An order without a slot, such as 9, is passed over, and of
    // two systems with the same order the later one stays.
    QelData* const slots[] = {&particle1, &particle2, &particle3, &particle4, &particle5, &particle6, &particle7};
    qel::shared::SortParticles(*this, {particles, pileCount, pileCountAux, loopIndex, particle, foundIndex}, slots,
                               qel::shared::ResultSlots::Empty);
    // The tracker keeps turning about the vertical, without end.
    lpi(GETTRACKER, Own(), 1, InOut(tracker));
    lpi(STARTANIMTRANSLATE, tracker, 0, 10, vecZ, 1, 9, -1, InOut(trackerTranslateHandle), QelData());
    lpi(STARTANIMROTATE, tracker, 0, 1, 0, 360, 1, 1, 1, -1, InOut(trackerRotateHandle), QelData());
    return true;
}

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    // killIngredient moves what it destroys onto this tracker, so it is fetched at each load,
    // before a replayed end of run can need it.
    lpi(GETTRACKER, Own(), 1, InOut(ownTracker));
    // sortieFabrication takes the product from the row in recipeIndex, so the index must be back
    // before an interrupted run is allowed to end.
    savePile.PileEntry(1, recipeIndex);
    localUser = qel::shared::LocalUser(*this);
    lpi(UPDATEPARENT, Own());
    if (Is(running, 1))  // saved in the middle of a run: its end is replayed
        lpi(STARTANIM, key(kWorkingAnim), 1, 0, 1, 0, 1, InOut(machineAnim), key(kSortieFabrication));
    else
        lpi(STARTLOGIC, key(kOpenInside), 1000, -1, InOut(delayTimer));
    return true;
}

bool C::OnSave(_UNIPARAM*) {
    if (!surface) return false;
    // Replaces entry 1 instead of adding one, so the pile keeps its size however often the game is
    // saved.
    lpi(SETPILEINDEX, InOut(savePile), 1, recipeIndex);
    return true;
}

// ---------------------------------------------------------------- container and tracker

// Per object of the container: the formula object gives its code and value, any other is an
// ingredient whose code is collected; the container itself is passed over.
bool C::farfouille(_UNIPARAM* p) {
    if (!surface) return false;
    if (!p || p->count < 1) return true;  // run only by ITER, with the object
    const QelData& x = qel::Arg(p, 0);
    // ITER may hand over the container along with its contents. Counted as an ingredient, it would
    // spoil the exact count of three.
    if (x == qel::ByValue(container)) return true;
    lpi(TYPEOBJET, x, InOut(objectType), InOut(objectCode));
    if (objectType == key(kFormulaKind)) {
        // With several formula objects the last one visited wins, both for the code and for the
        // value that the product later receives.
        formulaCode = objectCode;
        formulaValue = qel::AttributeOf(surface, x, AID_1_431);
    } else {
        // Whatever is not of the formula kind counts here, so a stray object in the container
        // makes the test end with 2.
        ingredientCodes.AddPile(objectCode);
    }
    return true;
}

bool C::chercheObj(_UNIPARAM* p) {
    if (!surface) return false;
    if (!p || p->count < 1) return true;
    // Each object handed over replaces the one before. The caller asks only whether something was
    // found, so it does not matter which one remains.
    foundObject = qel::Arg(p, 0);
    return true;
}

bool C::TrackerHoldsAnElement() {
    lpi(GETTRACKER, Own(), 1, InOut(tracker));
    // Cleared before the search because chercheObj is not run for an empty tracker, and the find
    // of an earlier call would then still count.
    foundObject = NoObject();
    lpi(ITER, tracker, key(kChercheObj));
    return !qel::shared::IsFree(foundObject);
}

// The container's toggle, asked only when it stands as given.
void C::AskContainerIf(double open) {
    // AID_1_433 of the container is 1 when it is open and 0 when it is closed, and action 8 flips
    // it. Without this comparison a request to close would open a container that is already
    // closed.
    if (qel::AttributeOf(surface, container, AID_1_433) == QelData(open))
        qel::SetAttributeOf(surface, container, AID_ACTION, QelData(8.0));
}

bool C::openInside(_UNIPARAM*) {
    if (!surface) return false;
    AskContainerIf(0);
    // A logic started with STARTLOGIC comes back at its interval until it is stopped, so the
    // script ends its own timer. Otherwise it would set running back to 0 every second, even
    // during a run.
    lpi(STOPLOGIC, key(kOpenInside));
    running = QelData(0.0);
    return true;
}

// ---------------------------------------------------------------- recipe test

// 0 no recipe matches, 1 recipe `recipeIndex` matches, 2 the contents are not one formula
// object and three ingredients.
bool C::TestIngredient(_UNIPARAM*) {
    if (!surface) return false;
    // Codes, formula and results of an earlier test are cleared first, since farfouille only adds
    // to the pile and sets the formula only when it meets one.
    lpi(CLEANPILE, InOut(ingredientCodes));
    formulaCode = NoFormula();
    formulaValue = QelData(0.0);
    matchIndex = QelData(0.0);
    ingredientTest = QelData(0.0);
    lpi(ITER, container, key(kFarfouille));
    // The third argument receives the number of entries. The second may be larger, because an
    // engine can report the room of the pile there, so only pileCount is used.
    lpi(GETPILESIZE, ingredientCodes, InOut(pileCountAux), InOut(pileCount));
    if (!(Is(pileCount, 3) && !(formulaCode == NoFormula()))) {
        ingredientTest = QelData(2.0);
        return true;
    }
    // The first ingredient column gives the number of recipes. The other recipe piles are read at
    // the same positions and must be as long.
    lpi(GETPILESIZE, recipeIngredients1, InOut(pileCountAux), InOut(pileCount));
    // Positions count from 1, hence the bound of pileCount + 1. With two recipes k takes 1 and 2,
    // and the loop ends early once a recipe has matched.
    for (loopIndex = QelData(1.0); loopIndex < pileCount + QelData(1.0) && Is(ingredientTest, 0);
         loopIndex = loopIndex + QelData(1.0)) {
        const int32_t k = qel::Floor(loopIndex);
        recipeFormulas.PileEntry(k, recipeEntry);
        if (!(recipeEntry == formulaCode)) continue;
        bool all = true;
        for (const QelData* column : {&recipeIngredients1, &recipeIngredients2, &recipeIngredients3}) {
            column->PileEntry(k, recipeEntry);
            // Each code is looked up by itself and is not used up. Recipe 21, 21, 24 is therefore
            // also met by the contents 21, 24, 30, and the order in the container plays no part.
            lpi(CHECKPILE, ingredientCodes, 3, recipeEntry, InOut(matchIndex));
            if (Is(matchIndex, 0)) {
                all = false;
                break;
            }
        }
        if (all) {
            ingredientTest = QelData(1.0);
            // Set only on a match. After any other result recipeIndex keeps its earlier value, so
            // it means something only together with ingredientTest 1.
            recipeIndex = loopIndex;
        }
    }
    return true;
}
