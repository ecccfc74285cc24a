// The tour machine: frame, usable-object verbs, its life cycle, power switch and energiser.
#include "tour_log.h"

#include "effect_routines.h"
#include "effect_values.h"
#include "energiser.h"
#include "error_sound.h"
#include "usable_object.h"

using namespace qel::lpi;
using namespace qel::aid;
using C = Ctour_log;
using qel::InOut;
using qel::shared::Is;
using qel::shared::IsFree;
using qel::shared::NoObject;

// ---------------------------------------------------------------- frame

namespace {
// The position in this table selects the method key, so the order must match the Index enum from 0
// to 26. An entry added or moved in one place alone would attach the following keys to the wrong
// methods.
constexpr qel::Entry kEntries[] = {
    QEL_ENTRY(C, InitPileActionKid2, C::kInitPileActionKid2),
    QEL_ENTRY(C, Prendre, C::kPrendre),
    QEL_ENTRY(C, Analyser, C::kAnalyser),
    QEL_ENTRY(C, InvalidAction, C::kInvalidAction),
    QEL_ENTRY(C, Contact, C::kContact),
    QEL_ENTRY(C, Marche, C::kMarche),
    QEL_ENTRY(C, SoundError, C::kSoundError),
    QEL_ENTRY(C, TempoFabrication, C::kTempoFabrication),
    QEL_ENTRY(C, Destruction, C::kDestruction),
    QEL_ENTRY(C, KillComposant, C::kKillComposant),
    QEL_ENTRY(C, Conso, C::kConso),
    QEL_ENTRY(C, Stop, C::kStop),
    QEL_ENTRY(C, Test, C::kTest),
    QEL_ENTRY(C, Decodage, C::kDecodage),
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged),
    QEL_ENTRY(C, Energiseur, C::kEnergiseur),
    QEL_ENTRY(C, connectEnergiseur, C::kConnectEnergiseur),
    QEL_ENTRY(C, deconnectEnergiseur, C::kDeconnectEnergiseur),
    QEL_ENTRY(C, codeIngredient, C::kCodeIngredient),
    QEL_ENTRY(C, ajouteEltDsMalle, C::kAjouteEltDsMalle),
    QEL_ENTRY(C, InsererObjet, C::kInsererObjet),
    QEL_ENTRY(C, KIDdonneCode, C::kKIDdonneCode),
    QEL_ENTRY(C, CodeDonneIngredients, C::kCodeDonneIngredients),
    QEL_ENTRY(C, NiemeIngredient, C::kNiemeIngredient),
    QEL_ENTRY(C, LogicQuit, C::kLogicQuit),
    QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate),
};

// Links attribute identifiers to the members that hold them. Working variables such as foundIndex
// and the code digits are not listed, which is why Test and Decodage copy them into saved members
// and OnLoad copies them back.
constexpr qel::Attribute<C> kAttributes[] = {
    {AID_ACTION, &C::action},
    {AID_ACTION_ARG2, &C::actionArg2},
    {AID_ACTION_ARG1, &C::actionArg1},
    {AID_3_467, &C::ingredientAsked},
    {AID_3_431, &C::attr3_431},
    {AID_3_454, &C::enteredCode},
    {AID_2_293, &C::attr2_293},
    {AID_2_412, &C::attr2_412},
    {AID_2_411, &C::attr2_411},
    {AID_2_240, &C::restingTakeFlag},
    {AID_2_465, &C::consumptionRate},
    {AID_2_301, &C::baseDuration},
    {AID_2_479, &C::level},
    {AID_2_451, &C::container},
    {AID_2_159, &C::attr2_159},
    {AID_2_323, &C::attr2_323},
    {AID_4_484, &C::rowPart1},
    {AID_4_485, &C::rowPart2},
    {AID_4_486, &C::rowPart3},
    {AID_4_487, &C::rowAction},
    {AID_4_493, &C::rowObjectKind},
    {AID_PILE_ACTION_KID, &C::pileActionKid},
    {AID_PILE_ACTION_VALUE, &C::pileActionValue},
    {AID_4_418, &C::recipeProductIds},
    {AID_4_95, &C::recipeProductModels},
    {AID_4_454, &C::recipeCodes},
    {AID_4_455, &C::recipeThresholds},
    {AID_4_431, &C::quantities},
    {AID_POS_X, &C::posX},
    {AID_POS_Y, &C::posY},
    {AID_POS_Z, &C::posZ},
    {AID_1_412, &C::attr1_412},
    {AID_1_358, &C::parentObject},
    {AID_1_240, &C::takeFlag},
    {AID_1_426, &C::ownerMark1},
    {AID_1_492, &C::ownerMark2},
    {AID_1_696, &C::attr1_696},
    {AID_1_507, &C::lastProduct},
    {AID_1_501, &C::productDone},
    {AID_1_433, &C::powered},
    {AID_1_475, &C::switchedOn},
    {AID_1_476, &C::lever},
    {AID_1_467, &C::ingredientQuantity},
    {AID_1_454, &C::currentCode},
    {AID_1_468, &C::handledKind},
    {AID_1_162, &C::energiser},
    {AID_CHRONO, &C::chrono},
    {AID_1_301, &C::fabricationTime},
    {AID_1_547, &C::savedRecipe},
    {AID_1_559, &C::savedDigit1},
    {AID_1_560, &C::savedDigit2},
    {AID_1_561, &C::savedDigit3},
    {AID_1_562, &C::savedDigit4},
    {AID_1_479, &C::savedLevel},
    {AID_1_455, &C::attr1_455},
    {AID_OBJECT_PILE, &C::ingredientIds},
};

// The part of the model that the interaction rows and the connection's colour name (the switch's).
constexpr qel::shared::ModelPart kSwitchPart{1, 23, 0};
}  // namespace

// Init starts only an idle entry; the scripts read indexes 0 to 41.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.startLogic = qel::StartLogicRule::StartIdle,
                                              .tableShare = C::kTableSize}};
QEL_DEFINE_LEVEL(Ctour_log)
QEL_DEFINE_COPY(Ctour_log)
QEL_MODULE(tour_log, Ctour_log, ADDPILE, STARTANIM, SHOWOUTPUTENCENTRY, UPDATEPOSITION, GETDISTANCE2D, STOPANIM,
           STOPLOGIC, SOUNDSTART, TIME, DTEMPS, PILEENTRY, GETTRACKER, CREATE, SETPARENT, SHOW, ITER, TYPEOBJET, KILL,
           COUNT, GETPILESIZE, CHECKPILE, STARTLOGIC, FLOOR, ITERSOMME, STARTANIMCOLOR, STOPANIMPROC, MODIF, CLEANPILE,
           GETUSERSID, UPDATEPARENT)

QelData C::Own() { return qel::OwnObject(*this); }

// Relies on localUser, which OnLoad sets, and on actionArg2Value, the requester of the current
// action.
void C::Show(double entry) { qel::shared::ShowToLocalPlayer(*this, kTexts, entry, localUser, actionArg2Value); }

// Writing the container's action attribute is the request itself, so any arguments must be written
// before this call. The machine sends 6 to add an element and 8 to toggle the container.
void C::AskContainer(double actionNumber) { qel::SetAttributeOf(surface, container, AID_ACTION, QelData(actionNumber)); }

// The working animation back to rest, from wherever it stands.
void C::WorkingAnimationToRest() {
    // The old animation is stopped before its handle is reused for the new one. The empty start
    // value below stands for the current position, and 0 is the rest position.
    lpi(STOPANIM, InOut(runningAnim));
    lpi(STARTANIM, key(kWorkingAnim), 1, QelData(), 0, 1, 1, InOut(runningAnim), QelData());
}

// ---------------------------------------------------------------- usable-object verbs

bool C::OnValueChanged(_UNIPARAM* p) {
    // Hands over the request attributes together with the working copies. The other methods read
    // actionArg1Value and actionArg2Value, not the attributes.
    return qel::shared::RunUsableObjectRequest(
        *this, p, {action, actionArg2, actionArg1, pileActionKid, actionKey, actionArg2Value, actionArg1Value});
}

// Works on the two action piles, so LogicActivate calls it after filling them.
bool C::InitPileActionKid2(_UNIPARAM*) {
    return qel::shared::InitPileActionKid2(*this, {pileActionKid, pileActionValue});
}

// takeFlag is 0 while the machine is switched on and goes back to restingTakeFlag when it is
// switched off.
bool C::Prendre(_UNIPARAM*) { return qel::shared::Prendre(*this, takeFlag, actionArg2Value); }

bool C::Analyser(_UNIPARAM*) { return qel::shared::Analyser(*this, actionArg1Value, actionArg2Value); }

bool C::InvalidAction(_UNIPARAM*) { return qel::shared::InvalidAction(*this); }

// Reached in two ways: Conso calls it directly, and the refused lever and switch animations are
// given its key.
bool C::SoundError(_UNIPARAM*) {
    return qel::shared::SoundErrorForLocalPlayer(*this, kErrorSound, soundHandle, localUser, actionArg2Value);
}

// ---------------------------------------------------------------- life cycle

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    // Added from ingredient 4 to ingredient 1. AddPile puts the newest entry first, so ingredient
    // 1 ends as entry 1 and NiemeIngredient can use the ingredient number as the index.
    for (int32_t k = kIngredient4Id; k <= kIngredient1Id; ++k) ingredientIds.AddPile(key(k));
    const qel::shared::InteractionTable table{rowPart1, rowPart2, rowPart3, rowObjectKind, rowAction};
    const QelData analyser = key(kAnalyserKind), energiserKind = key(kEnergiserKind), none;
    // The machine as a whole; then its switch, its lever and its hatch.
    table.Row(NoObject(), 1);
    table.Row(analyser, 2);
    table.Row(energiserKind, 4);
    // Each part has its own action when nothing is held: 3 for part 23, 5 for part 19, 12 for part
    // 16. The energiser and analyser rows repeat actions 4 and 2, so those objects behave the same
    // on a part as on the whole machine.
    for (const auto& [part, action] : {std::pair{23.0, 3.0}, {19.0, 5.0}, {16.0, 12.0}}) {
        table.Row(1, part, 0, none, action);
        table.Row(1, part, 0, energiserKind, 4);
        table.Row(1, part, 0, analyser, 2);
    }
    for (int32_t k : {kAjouteEltDsMalle, kCodeIngredient, kInsererObjet, kNiemeIngredient, kCodeDonneIngredients,
                      kKIDdonneCode})
        pileActionKid.AddPile(key(k));
    // Runs parallel to the pile above and must keep its order and its six entries: the two 400
    // values belong to ajouteEltDsMalle and InsererObjet, and the empty ones to the other four.
    for (const QelData& v : {QelData(400.0), none, QelData(400.0), none, none, none}) pileActionValue.AddPile(v);
    InitPileActionKid2(nullptr);
    return true;
}

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    localUser = qel::shared::LocalUser(*this);
    lpi(UPDATEPARENT, Own());
    // These are working variables, not attributes, so they get a known value here. The zero in
    // fabricationStart makes the next TempoFabrication tick take a new start time.
    for (QelData* v : {&elapsedBefore, &insideToggle, &fabricating, &destroyCount, &codeDigit1, &codeDigit2,
                       &codeDigit3, &codeDigit4, &consoStart, &fabricationStart})
        *v = QelData(0.0);
    if (Is(powered, 0)) {
        takeFlag = qel::ByValue(restingTakeFlag);
        switchedOn = QelData(0.0);
        lever = QelData(0.0);
        // Marks that no fabrication is pending, so a later load with the power on does not try to
        // resume one.
        productDone = QelData(1.0);
    }
    // The colour is an effect of the connection, so it is shown again here for an energiser that
    // is already connected.
    if (!IsFree(energiser) && !Is(consumptionRate, 0)) qel::shared::ConnectionColour(*this, kSwitchPart, colourAnim);
    if (Is(powered, 1)) {
        takeFlag = QelData(0.0);
        // The very short duration puts the switch at its halfway, switched-on position almost at
        // once, where Contact takes 1 for the same movement.
        lpi(STARTANIM, key(kSwitchAnim), 0.001, 0, 0.5, 1, 1, InOut(machineAnim), QelData());
        // TempoFabrication sets productDone to 0 on its first tick and to 1 when the product
        // exists, so 0 with the power on means an interrupted run.
        if (Is(productDone, 0)) {
            // A fabrication was under way: its working values come back from the attributes.
            elapsedBefore = qel::ByValue(chrono);
            // The duration is restored, not worked out again. With 150 stored and a chrono of 60,
            // 90 remain.
            fabricationDuration = qel::ByValue(fabricationTime);
            foundIndex = qel::ByValue(savedRecipe);
            // The digits are needed again at the end of the run, for the product's value and for
            // the number of ingredients Destruction takes.
            codeDigit1 = qel::ByValue(savedDigit1);
            codeDigit2 = qel::ByValue(savedDigit2);
            codeDigit3 = qel::ByValue(savedDigit3);
            codeDigit4 = qel::ByValue(savedDigit4);
            requesterLevel = qel::ByValue(savedLevel);
            lpi(STARTANIM, key(kLeverAnim), 0.001, 0, 0.5, 1, 1, InOut(machineAnim), QelData());
            lpi(STARTANIM, key(kWorkingAnim), 1, 0, 1, 0, 1, InOut(runningAnim), QelData());
        }
    }
    return true;
}

bool C::LogicQuit(_UNIPARAM*) { return qel::shared::StopHandleOnQuit(*this, STOPANIM, runningAnim); }

// ---------------------------------------------------------------- power switch and energy

bool C::Contact(_UNIPARAM*) {
    if (!surface) return false;
    // Any switchedOn value other than 0 makes this a switch-off. Stop does the rest, including
    // letting go of a pulled lever.
    if (!Is(switchedOn, 0)) {
        takeFlag = qel::ByValue(restingTakeFlag);
        Stop(nullptr);
        return true;
    }
    // A machine that consumes energy cannot start without an energiser: the switch animation runs
    // its full course, the error key goes with it and text 1 is shown. With a consumption rate of
    // 0 this check is passed over.
    if (IsFree(energiser) && !Is(consumptionRate, 0)) {
        lpi(STARTANIM, key(kSwitchAnim), 1, 0, 1, 1, 1, InOut(machineAnim), key(kSoundError));
        Show(1);
        switchedOn = QelData(0.0);
        takeFlag = qel::ByValue(restingTakeFlag);
        return true;
    }
    // Refreshes distance, which the supply test on the next line takes as input.
    qel::shared::MeasureEnergiser(*this, energiser, distance);
    if (qel::shared::EnergiserSupplies(*this, energiser, distance) || Is(consumptionRate, 0)) {
        takeFlag = QelData(0.0);
        // Stops at 0.5, the switched-on position; Stop later plays the other half, 0.5 to 1.
        lpi(STARTANIM, key(kSwitchAnim), 1, 0, 0.5, 1, 1, InOut(machineAnim), QelData());
        switchedOn = QelData(1.0);
        powered = QelData(1.0);
    } else {
        // The energiser is there but does not supply, so the link is dropped. switchedOn is still
        // 0 at this point, so the Stop inside skips its switch part and the full switch movement
        // is played here instead.
        deconnectEnergiseur(nullptr);
        lpi(STARTANIM, key(kSwitchAnim), 1, 0, 1, 1, 1, InOut(machineAnim), QelData());
        switchedOn = QelData(0.0);
        takeFlag = qel::ByValue(restingTakeFlag);
    }
    return true;
}

bool C::Energiseur(_UNIPARAM*) {
    if (!surface) return false;
    // With a consumption rate of 0 the machine needs no energiser, and the offer is ignored.
    if (!Is(consumptionRate, 0)) qel::shared::OfferEnergiser(*this, energiser, actionArg1Value);
    return true;
}

bool C::connectEnergiseur(_UNIPARAM*) {
    return qel::shared::ConnectEnergiser(*this,
                                         {energiser, actionArg1Value, actionArg2Value, localUser, colourAnim, soundHandle},
                                         {.part = kSwitchPart, .connectSound = kConnectSound, .texts = kTexts});
}

// Unconditional: with no energiser the machine still plays the disconnection and stops.
bool C::deconnectEnergiseur(_UNIPARAM*) {
    if (!surface) return false;
    energiser = NoObject();
    // The connection's colour animation is stopped before DisconnectionColour starts its own with
    // the same handle.
    lpi(STOPANIMPROC, Own(), 7, InOut(colourAnim));
    Show(54);
    lpi(SOUNDSTART, key(kDisconnectSound), 50, 50, 100, 0, InOut(soundHandle));
    qel::shared::DisconnectionColour(*this, kSwitchPart, colourAnim);
    // Has little effect on a machine already at rest, since Stop tests the switch and the lever
    // before acting on them.
    Stop(nullptr);
    return true;
}

bool C::Conso(_UNIPARAM*) {
    if (!surface) return false;
    // Measured again on every tick, because the energiser may have moved or run out since the last
    // one.
    qel::shared::MeasureEnergiser(*this, energiser, distance);
    if (qel::shared::EnergiserSupplies(*this, energiser, distance)) {
        qel::shared::ChargeEnergiser(*this, energiser, {consoStart, consoElapsed}, consumptionRate);
    } else {
        // Clears the charging clock, so that time without supply is not charged after a new
        // connection.
        consoStart = QelData(0.0);
        // deconnectEnergiseur calls Stop again, but by then switchedOn and lever are 0, so the
        // closing animations are not played twice.
        Stop(nullptr);
        deconnectEnergiseur(nullptr);
        SoundError(nullptr);
        Show(7);
    }
    return true;
}

bool C::Stop(_UNIPARAM*) {
    if (!surface) return false;
    // The switch and the lever are handled separately, as the machine can be on with no
    // fabrication running. Each flag is tested so that its closing movement, 0.5 to 1, plays only
    // from the halfway position.
    if (Is(switchedOn, 1)) {
        lpi(STARTANIM, key(kSwitchAnim), 0.3, 0.5, 1, 1, 1, InOut(machineAnim), QelData());
        switchedOn = QelData(0.0);
        // Ends the energy charge together with the power; pulling the lever a second time does
        // not.
        lpi(STOPLOGIC, key(kConso));
        powered = QelData(0.0);
        takeFlag = qel::ByValue(restingTakeFlag);
    }
    if (Is(lever, 1)) {
        lpi(STARTANIM, key(kLeverAnim), 0.3, 0.5, 1, 1, 1, InOut(machineAnim), QelData());
        lever = QelData(0.0);
        WorkingAnimationToRest();
        lpi(STOPLOGIC, key(kTempoFabrication));
        fabricationStart = QelData(0.0);
        // The fabrication is abandoned, so a product still held from it must not remain. A
        // finished one has already been let go by TempoFabrication.
        ReleaseProduct();
    }
    fabricating = QelData(0.0);
    return true;
}

// A product still held is killed when the world still counts it, otherwise forgotten.
void C::ReleaseProduct() {
    // Nothing is held after a normal finish, so this is the usual way out when Test prepares a new
    // run.
    if (IsFree(product)) return;
    lpi(COUNT, QelData(), product, InOut(productCount));
    // A count of 1 means the object still exists and can be killed; lastProduct is cleared too, so
    // that it does not name a dead object. With another count only the reference is dropped.
    if (Is(productCount, 1)) {
        lpi(KILL, InOut(product));
        lastProduct = NoObject();
    } else {
        product = NoObject();
    }
}
