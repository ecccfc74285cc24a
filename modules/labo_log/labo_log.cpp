// The laboratory: frame, usable-object verbs, activation, loading and saving.
#include "labo_log.h"

#include "effect_values.h"
#include "error_sound.h"
#include "usable_object.h"

using namespace qel::lpi;
using namespace qel::aid;
using C = Clabo_log;
using qel::shared::Is;
using qel::shared::NoObject;

// ---------------------------------------------------------------- frame

namespace {
// Every row names its table index explicitly, from C::kInitPileActionKid2 (0) to C::kOnSave (29).
// The kind, animation, text and sound keys start right after at 30, so a new method needs its own
// index in the enum as well as a row here, and inserting one shifts every later index.
constexpr qel::Entry kEntries[] = {
    QEL_ENTRY(C, InitPileActionKid2, C::kInitPileActionKid2),
    QEL_ENTRY(C, Prendre, C::kPrendre),
    QEL_ENTRY(C, Analyser, C::kAnalyser),
    QEL_ENTRY(C, InvalidAction, C::kInvalidAction),
    QEL_ENTRY(C, Contact, C::kContact),
    QEL_ENTRY(C, SoundError, C::kSoundError),
    QEL_ENTRY(C, TrappeIngredient, C::kTrappeIngredient),
    QEL_ENTRY(C, Marche, C::kMarche),
    QEL_ENTRY(C, TrappeSortieMedic, C::kTrappeSortieMedic),
    QEL_ENTRY(C, Conso, C::kConso),
    QEL_ENTRY(C, Stop, C::kStop),
    QEL_ENTRY(C, TestCodeIngredient, C::kTestCodeIngredient),
    QEL_ENTRY(C, TestPierre, C::kTestPierre),
    QEL_ENTRY(C, TempoFabrication, C::kTempoFabrication),
    QEL_ENTRY(C, erreuringredient, C::kErreuringredient),
    QEL_ENTRY(C, medicament, C::kMedicament),
    QEL_ENTRY(C, Destruction, C::kDestruction),
    QEL_ENTRY(C, Decodage, C::kDecodage),
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged),
    QEL_ENTRY(C, Energiseur, C::kEnergiseur),
    QEL_ENTRY(C, connectEnergiseur, C::kConnectEnergiseur),
    QEL_ENTRY(C, deconnectEnergiseur, C::kDeconnectEnergiseur),
    QEL_ENTRY(C, codeIngredient, C::kCodeIngredient),
    QEL_ENTRY(C, ajouteEltDsMalle, C::kAjouteEltDsMalle),
    QEL_ENTRY(C, KIDdonneCode, C::kKIDdonneCode),
    QEL_ENTRY(C, CodeDonneIngredients, C::kCodeDonneIngredients),
    QEL_ENTRY(C, NiemeIngredient, C::kNiemeIngredient),
    QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate),
    QEL_ENTRY(C, OnSave, C::kOnSave),
};

// Same order as the member declarations in the header. Script variables such as energiserUser or
// fabricationTime have no row, so OnLoad has to rebuild the ones it needs from attributes or from
// savePile.
constexpr qel::Attribute<C> kAttributes[] = {
    {AID_ACTION, &C::action},
    {AID_ACTION_ARG2, &C::actionArg2},
    {AID_ACTION_ARG1, &C::actionArg1},
    {AID_3_431, &C::attr3_431},
    {AID_3_467, &C::ingredientAsked},
    {AID_3_454, &C::enteredCode},
    {AID_2_293, &C::attr2_293},
    {AID_2_412, &C::attr2_412},
    {AID_2_411, &C::attr2_411},
    {AID_2_240, &C::restingTakeFlag},
    {AID_2_465, &C::consumptionRate},
    {AID_2_479, &C::level},
    {AID_2_301, &C::baseDuration},
    {AID_2_451, &C::container},
    {AID_POS_X, &C::posX},
    {AID_POS_Y, &C::posY},
    {AID_POS_Z, &C::posZ},
    {AID_1_412, &C::attr1_412},
    {AID_1_358, &C::parentObject},
    {AID_1_240, &C::takeFlag},
    {AID_1_426, &C::ownerMark1},
    {AID_1_492, &C::ownerMark2},
    {AID_1_475, &C::powerSwitch},
    {AID_1_476, &C::ingredientHatch},
    {AID_1_466, &C::running},
    {AID_1_478, &C::exitHatch},
    {AID_1_433, &C::switchedOn},
    {AID_1_436, &C::fabricating},
    {AID_1_501, &C::productDone},
    {AID_1_507, &C::lastProduct},
    {AID_1_162, &C::energiser},
    {AID_1_467, &C::ingredientQuantity},
    {AID_1_468, &C::handledKind},
    {AID_1_454, &C::currentCode},
    {AID_1_455, &C::attr1_455},
    {AID_CHRONO, &C::chrono},
    {AID_1_301, &C::fabricationDuration},
    {AID_1_431, &C::stoneFound},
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
    {AID_4_454, &C::recipeCodes},
    {AID_4_455, &C::recipeThresholds},
    {AID_4_129, &C::recipeStones},
    {AID_4_418, &C::recipeIngredients2},
    {AID_4_419, &C::recipeIngredients3},
    {AID_4_420, &C::recipeIngredients4},
    {AID_4_95, &C::recipeProductModels},
    {AID_4_352, &C::recipeProductIds},
    {AID_4_431, &C::quantities},
    {AID_SAVE_PILE, &C::savePile},
};
}  // namespace

// Init starts only an idle entry; the scripts read indexes 0 to 44.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.startLogic = qel::StartLogicRule::StartIdle,
                                              .tableShare = C::kTableSize}};
QEL_DEFINE_LEVEL(Clabo_log)
QEL_DEFINE_COPY(Clabo_log)
QEL_MODULE(labo_log, Clabo_log, ADDPILE, STARTANIM, SHOWOUTPUTENCENTRY, UPDATEPOSITION, GETDISTANCE2D, SOUNDSTART,
           STOPLOGIC, TIME, DTEMPS, STOPANIM, GETPILESIZE, CHECKPILE, PILEENTRY, ITER, COUNT, KILL, STARTLOGIC,
           TYPEOBJET, GETTRACKER, CREATE, SHOW, STARTANIMCOLOR, STOPANIMPROC, MODIF, CLEANPILE, SETPILEINDEX,
           GETUSERSID, UPDATEPARENT)

QelData C::Own() { return qel::OwnObject(*this); }

// Both the local user and the requester of the last request are handed over, so localUser must
// have been set by OnLoad first.
void C::Show(double entry) { qel::shared::ShowToLocalPlayer(*this, kTexts, entry, localUser, actionArg2Value); }

// An action of the container, asked without arguments.
void C::AskContainer(double actionNumber) { qel::SetAttributeOf(surface, container, AID_ACTION, QelData(actionNumber)); }

// ---------------------------------------------------------------- usable-object verbs

bool C::OnValueChanged(_UNIPARAM* p) {
    // The braces are positional: first the request attributes and the action pile, then the script
    // variables for the key and the two arguments. The verbs below read actionArg1Value and
    // actionArg2Value rather than the attributes themselves.
    return qel::shared::RunUsableObjectRequest(
        *this, p, {action, actionArg2, actionArg1, pileActionKid, actionKey, actionArg2Value, actionArg1Value});
}

// The parameter is ignored, which is why LogicActivate can call this directly with nullptr.
bool C::InitPileActionKid2(_UNIPARAM*) {
    return qel::shared::InitPileActionKid2(*this, {pileActionKid, pileActionValue});
}

// The flag passed here follows the machine's state on loading: OnLoad sets it to 0 when switched
// on and to restingTakeFlag when switched off.
bool C::Prendre(_UNIPARAM*) { return qel::shared::Prendre(*this, takeFlag, actionArg2Value); }

bool C::Analyser(_UNIPARAM*) { return qel::shared::Analyser(*this, actionArg1Value, actionArg2Value); }

bool C::InvalidAction(_UNIPARAM*) { return qel::shared::InvalidAction(*this); }

bool C::SoundError(_UNIPARAM*) {
    return qel::shared::SoundErrorForLocalPlayer(*this, kErrorSound, soundHandle, localUser, actionArg2Value);
}

// ---------------------------------------------------------------- activation, loading, saving

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    // Positional again, with the object kind before the action, the reverse of their order among
    // the attributes. All five columns have the same type, so a swap would compile and mix kinds
    // with action numbers.
    const qel::shared::InteractionTable table{rowPart1, rowPart2, rowPart3, rowObjectKind, rowAction};
    const QelData analyser = key(kAnalyserKind), energiserKind = key(kEnergiserKind), none;
    // The laboratory as a whole; then its power switch, run switch, ingredient hatch and exit hatch.
    table.Row(NoObject(), 1);
    // The short form gives only a kind and an action. An analyser leads to action 2 and an
    // energiser to action 4 wherever they are used, so the part rows below repeat these pairs.
    table.Row(analyser, 2);
    table.Row(energiserKind, 4);
    // The long form is three part numbers, the kind, then the action. Only the row without an
    // object differs between parts: 26 gives 3, 28 gives 5, 27 gives 13 and 29 gives 14.
    table.Row(4, 26, 0, none, 3);
    table.Row(4, 26, 0, energiserKind, 4);
    table.Row(4, 26, 0, analyser, 2);
    table.Row(4, 28, 0, none, 5);
    table.Row(4, 28, 0, analyser, 2);
    table.Row(4, 28, 0, energiserKind, 4);
    table.Row(4, 27, 0, none, 13);
    table.Row(4, 27, 0, analyser, 2);
    table.Row(4, 27, 0, energiserKind, 4);
    table.Row(4, 29, 0, none, 14);
    table.Row(4, 29, 0, analyser, 2);
    table.Row(4, 29, 0, energiserKind, 4);
    // The laboratory's own actions 9 to 15, under the standard ones.
    for (int32_t k : {kCodeIngredient, kTrappeSortieMedic, kTrappeIngredient, kAjouteEltDsMalle, kNiemeIngredient,
                      kCodeDonneIngredients, kKIDdonneCode})
        pileActionKid.AddPile(key(k));
    // Runs parallel to the keys above, one value for each. Later additions sit above earlier ones,
    // so numbering runs backwards through the list: kKIDdonneCode becomes 9, kAjouteEltDsMalle 12,
    // kTrappeIngredient 13 and kCodeIngredient 15. The three 400.0 values therefore belong to
    // actions 12, 13 and 14.
    for (const QelData& v : {none, QelData(400.0), QelData(400.0), QelData(400.0), none, none, none})
        pileActionValue.AddPile(v);
    savePile.AddPile(QelData(0.0));
    // Must come after the loops: the standard actions go on top and take the numbers below 9.
    // Called earlier, it would leave the laboratory's own actions on top and the numbers in the
    // interaction table would point to the wrong methods.
    InitPileActionKid2(nullptr);
    return true;
}

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    localUser = qel::shared::LocalUser(*this);
    // Reads back the value OnSave adds to the pile; before any save, entry 1 is the 0.0 put there
    // by LogicActivate.
    savePile.PileEntry(1, energiserUser);
    elapsedBefore = QelData(0.0);
    consoStart = QelData(0.0);
    fabricationStart = QelData(0.0);
    lpi(UPDATEPARENT, Own());
    const QelData none;
    // Switched off, the machine returns to rest: switches at 0, ingredient hatch closed and no
    // fabrication pending. The exit hatch keeps its loaded state and is handled separately below.
    if (Is(switchedOn, 0)) {
        powerSwitch = QelData(0.0);
        ingredientHatch = QelData(0.0);
        running = QelData(0.0);
        productDone = QelData(1.0);
        takeFlag = qel::ByValue(restingTakeFlag);
    }
    // Not an else: a switchedOn that is neither 0 nor 1 leaves the loaded attributes as they are.
    if (Is(switchedOn, 1)) {
        powerSwitch = QelData(1.0);
        ingredientHatch = QelData(0.0);
        takeFlag = QelData(0.0);
        lpi(STARTANIM, key(kSwitchAnim), 0.001, 0, 0.5, 1, 1, qel::InOut(switchAnim), none);
        // A fabrication was under way, so its script variables are restored from attributes. A
        // loaded chrono of 15, for example, becomes elapsedBefore 15 while fabricationStart stays
        // 0, keeping the time already spent.
        if (Is(productDone, 0)) {
            running = QelData(1.0);
            elapsedBefore = qel::ByValue(chrono);
            fabricationTime = qel::ByValue(fabricationDuration);
            stoneValue = qel::ByValue(stoneFound);
            lpi(STARTANIM, key(kRunAnim), 0.3, 0, 0.5, 1, 1, qel::InOut(runAnim), none);
            // The working loops run over the whole range from 0 to 1, whereas the switches stop at
            // 0.5.
            lpi(STARTANIM, key(kWorkAnim1), 0.3, 0, 1, 0, 1, qel::InOut(workAnim1), none);
            lpi(STARTANIM, key(kWorkAnim2), 0.3, 0, 1, 0, 1, qel::InOut(workAnim2), none);
        }
    }
    // Independent of the power state, since a finished product may wait behind an open hatch. The
    // ingredient hatch needs no such replay because both branches above set its flag to 0.
    if (Is(exitHatch, 1)) {
        lpi(STARTANIM, key(kExitHatchAnim), 0.001, 0, 0.5, 1, 1, qel::InOut(exitHatchAnim), none);
        lpi(STARTANIM, key(kExitHatchAnim2), 0.001, 0, 0.5, 1, 1, qel::InOut(exitHatchAnim2), none);
    }
    return true;
}

bool C::OnSave(_UNIPARAM*) {
    if (!surface) return false;
    // energiserUser is not an attribute, so it is carried by savePile, which is one.
    savePile.AddPile(energiserUser);
    return true;
}

// Action 12: the object of the request goes to the container (its action 6).
bool C::ajouteEltDsMalle(_UNIPARAM*) {
    if (!surface) return false;
    // The argument goes first so that it is already in place when AskContainer writes the action
    // number. The requester is not passed on.
    qel::SetAttributeOf(surface, container, AID_ACTION_ARG1, actionArg1Value);
    AskContainer(6);
    return true;
}
