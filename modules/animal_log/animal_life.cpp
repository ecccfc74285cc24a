// Life cycle and events: activation, loading, the action protocol, quitting, terrain, collisions.
#include <cmath>

#include "animal_log.h"
#include "camera_shake.h"

using namespace qel::lpi;
using C = Canimal_log;
namespace aid = qel::aid;

namespace {
// Expected progress per species, codes 92 to 99: walking (pile entry 6), tired (11), running (16).
constexpr double kSpeeds[8][3] = {{22, 10, 192}, {36, 23, 206}, {43, 20, 199}, {49, 33, 213},
                                  {44, 33, 213}, {25, 33, 164}, {43, 33, 219}, {52, 23, 206}};
// LogicActivate appends these to AID_4_370 in this order, one entry per digit.
constexpr double kFixedDigits[30] = {6, 0, 2, 5, 8, 7, 9, 7, 0, 8, 3, 1, 6, 3, 9,
                                     4, 7, 4, 1, 6, 1, 4, 8, 2, 2, 5, 0, 5, 9, 3};

// Guards the index code - 92 into kSpeeds: 92 is row 0 and 99 is row 7.
bool IsSpecies(int32_t code) { return code >= 92 && code <= 99; }
}  // namespace

// With AID_2_344 at 0.2 the multiplier is 1.0 and 15000 stays 15000; at 1 it is 1.4, which gives
// 21000. A higher value therefore slows dialogue, initiatives and activities together.
QelData C::MindDelay(double factor) { return QelData(factor) * (QelData(0.9) + AID_2_344 / QelData(2.0)); }

// Finds the partner element, seeds the piles, runs the species method and sorts the particle
// emitters into their members. OnLoad and the event handlers use those members later.
bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    const QelData self = Self();
    if (IsNone(AID_2_451)) {
        // Emptied first, so that a walk without a match leaves no object instead of an older
        // result.
        foundObject = NoObject();
        findKind = key(kPartnerKind);
        callbackKey = key(kIterFind);
        lpi(ITER, self, callbackKey);
        animHandle = foundObject;
        // A failed search leaves AID_2_451 empty, and the block below is then skipped.
        if (!IsNone(animHandle)) AID_2_451 = animHandle;
    }
    if (!IsNone(AID_2_451)) {
        Put(AID_2_451, aid::AID_1_426, qel::detail::ReadByValue(AID_1_293));
        Put(AID_2_451, aid::AID_1_492, qel::detail::ReadByValue(AID_1_293));
    }
    const int32_t species = Whole(AID_2_306);
    // Other species keep the AID_1_111 they already have.
    if (species == 94 || species == 96 || species == 98) AID_1_111 = QelData(250.0);
    if (species == 95) AID_1_111 = QelData(300.0);

    for (double d : kFixedDigits) AID_4_370.PileAppend(QelData(d));
    AID_4_484.PileAppend(QelData());
    AID_4_485.PileAppend(QelData());
    AID_4_486.PileAppend(QelData());
    AID_4_493.PileAppend(QelData());
    AID_4_487.PileAppend(QelData(1.0));
    // OnValueChanged looks up a method key in this pile by the number in AID_ACTION, so the order
    // of entries is the numbering of those actions. The value pile gets an entry along with it.
    AID_PILE_ACTION_KID.PileAppend(key(kBonjour));
    AID_PILE_ACTION_VALUE.PileAppend(QelData());

    RunSpecies(species);

    lpi(ENUMERATE, self, QelData(qel::KID_SYS_PARTICLES, IDT_KID), qel::InOut(AID_4_557));
    PileSizeOf(AID_4_557);
    // Handles the emitters in rising order of AID_1_293. Each round takes the smallest one left
    // and blanks its entry, so the next round finds the following one; the pile keeps its length
    // and the bound stays right. The shared globalAnimNumber is the counter, so nothing in the
    // loop may play a global animation.
    for (globalAnimNumber = QelData(1.0); globalAnimNumber < pileSize + QelData(1.0);
         globalAnimNumber = globalAnimNumber + QelData(1.0)) {
        QelData candidate;
        lpi(ITERMIN, AID_4_557, QelData(aid::AID_1_293, IDT_AID), qel::InOut(candidate));
        activationObject = candidate;
        // The number carried by the emitter decides its role. If two emitters carry the same
        // number, the one taken later replaces the earlier.
        switch (Whole(Get(activationObject, aid::AID_1_293))) {
            case 1: AID_1_192 = activationObject; break;
            case 2: AID_1_185 = activationObject; break;
            case 3: AID_1_184 = activationObject; break;
            default: break;
        }
        lpi(CHECKPILE, AID_4_557, pileSize, activationObject, qel::InOut(activationPileIndex));
        // Without this blanking ITERMIN would return the same emitter in every round.
        lpi(SETPILEINDEX, qel::InOut(AID_4_557), activationPileIndex, NoObject());
    }
    return true;
}

// Brings the creature into a running state: old timers off, initial values, dialogue state
// cleared, timers on, then pose, speeds and watches. The order matters, since Initialisation must
// not overwrite what is set further down.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    // The timers are stopped by key first, so that a repeated load does not run them on top of
    // earlier ones.
    lpi(STOPLOGIC, key(kdialoguemngr));
    lpi(STOPLOGIC, key(kInitiativeMgr));
    lpi(STOPLOGIC, key(kActiviteMngr));
    lpi(STOPLOGIC, key(kTestCollision));
    Initialisation(nullptr);
    QelData user;
    lpi(GETUSERSID, qel::InOut(user));
    playerObject = user;

    dialogueDelay = MindDelay(15000);
    lpi(STARTLOGIC, key(kdialoguemngr), dialogueDelay, -1, qel::InOut(dialogueTimer));
    diafiniparler(nullptr);
    lpi(CLEANPILE, qel::InOut(AID_4_439));
    lpi(CLEANPILE, qel::InOut(AID_4_528));
    // InitiativeMgr refuses to act while this is not zero, so a value left from an old dialogue
    // would block the creature.
    AID_1_437 = QelData(0.0);
    AID_1_52 = QelData(0.0);
    AID_1_440 = QelData(0.0);
    AID_1_441 = QelData(0.0);
    AID_1_524 = NoObject();
    AID_1_525 = QelData(0.0);
    AID_1_439 = NoObject();
    dialogueTime = QelData(0.0);
    greetingCount = QelData(0.0);

    lpi(TIME, qel::InOut(evolutionTime));
    // A floor checked inside InitiativeMgr, separate from the timer period set on the next line.
    initiativeMinInterval = QelData(0.5);
    initiativePeriod = MindDelay(1100);
    lpi(STARTLOGIC, key(kInitiativeMgr), initiativePeriod, -1, qel::InOut(dialogueTimer));
    AID_1_436 = QelData(0.0);
    activityMinInterval = QelData(2.0);
    activityPeriod = MindDelay(1000);
    lpi(STARTLOGIC, key(kActiviteMngr), activityPeriod, -1, qel::InOut(dialogueTimer));

    if (!IsNone(AID_1_101)) {
        HoldPose();
        // The held object is the one that must not fall.
        lpi(SETPESANT, AID_1_101, 0);
        // The first initiative pass that gets through turns this into step 4, where
        // InitiativeEmpoche deals with the held object.
        forcedInitiative = QelData(4.0);
    } else {
        SortieAnim(nullptr);
    }
    // Resumes a rest directly as initiative 9 at step 2, without going through the scorers.
    // AID_1_56 is cleared before Sasseoir runs.
    if (AID_1_56 == QelData(2.0)) {
        currentInitiative = QelData(9.0);
        iniVerbStep = QelData(2.0);
        iniGoResult = QelData(0.0);
        iniTempValue3 = QelData(1.0);
        iniVerbCount = QelData(55.0);
        lpi(TIME, qel::InOut(restStartTime));
        AID_1_56 = QelData(0.0);
        Sasseoir(nullptr);
    }
    const int32_t species = Whole(AID_2_306);
    // A code outside the table keeps its present speeds. The columns are walking, tired and
    // running, so species 92 gets 22, 10 and 192.
    if (IsSpecies(species)) {
        walkSpeed = QelData(kSpeeds[species - 92][0]);
        runSpeed = QelData(kSpeeds[species - 92][2]);
        tiredSpeed = QelData(kSpeeds[species - 92][1]);
    }
    const QelData self = Self();
    // Evenement starts the same timer when action 12 names a new element for AID_1_494.
    if (!IsNone(AID_1_494)) {
        lpi(SETFANTOME, self, -1, -1, -1, 1);
        lpi(STARTLOGIC, key(kTestCollision), 1000, -1, QelData());
    }
    // OnEvent compares the reported value with the same watchParameter to switch this emitter on
    // or off.
    if (!IsNone(AID_1_192)) lpi(WATCH, self, AID_1_192, 3, watchParameter, 1);
    if (!IsNone(AID_1_185)) lpi(UPDATEPARENT, AID_1_185);
    if (!IsNone(AID_1_184)) lpi(UPDATEPARENT, AID_1_184);
    lpi(GETPOSITION, self, 7, qel::InOut(tempValue), qel::InOut(tempValue2), qel::InOut(tempValue3));
    // At or below height 0 the creature starts with 0, the value OnParentChanged treats as dry.
    // Above it the stored value stays.
    if (tempValue2 <= QelData(0.0)) AID_1_153 = QelData(0.0);
    return true;
}

// Receives the identifier of a changed attribute. Actions above 5 are events with fixed reactions;
// lower ones run a method taken from AID_PILE_ACTION_KID. A change of AID_3_437 or AID_3_438
// restarts the dialogue timer if AID_3_437 is not zero.
bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData& which = qel::Arg(p, 0);
    if (which == QelData(aid::AID_ACTION, IDT_AID)) {
        if (AID_ACTION > QelData(5.0)) {
            Evenement(nullptr);
        } else {
            receivedActionArg2 = AID_ACTION_ARG2;
            receivedActionArg1 = AID_ACTION_ARG1;
            actionMethodKey = Entry(AID_PILE_ACTION_KID, Down(AID_ACTION));
            // The three slots are emptied before the method runs, so they are free for an action
            // that arrives meanwhile. The method finds its arguments in the received members.
            AID_ACTION = QelData(0.0);
            AID_ACTION_ARG2 = NoObject();
            AID_ACTION_ARG1 = NoObject();
            ExecuteMethode(static_cast<uint32_t>(actionMethodKey.GetKID()), nullptr);
        }
    } else if ((which == QelData(aid::AID_3_437, IDT_AID) || which == QelData(aid::AID_3_438, IDT_AID)) &&
               !(AID_3_437 == QelData(0.0))) {
        // Another element than the local user gets a quick answer.
        const bool other = !(AID_3_438 == playerObject) && !IsNone(AID_3_438);
        // An empty AID_3_438 is treated like the local user and gets the normal delay.
        RestartDialogue(other ? QelData(1500.0) : dialogueDelay);
    }
    return true;
}

// Above 50 the source's AID_1_347 counts in full, otherwise by half: 60 adds 60, 50 adds 25.
// InitiativeFuite needs more than 50, so a single weak event does not cause flight from a level of
// 0.
void C::RaiseFlight() {
    if (Get(eventArgument2, aid::AID_1_347) > QelData(50.0))
        tempValue = Get(eventArgument2, aid::AID_1_347);
    else
        tempValue = Get(eventArgument2, aid::AID_1_347) / QelData(2.0);
    AID_1_362 = AID_1_362 + tempValue;
}

// Takes over action and arguments, empties the slots, then reacts. An action without a case is
// consumed all the same.
bool C::Evenement(_UNIPARAM*) {
    if (!surface) return false;
    eventAction = AID_ACTION;
    AID_ACTION = QelData(0.0);
    eventArgument2 = AID_ACTION_ARG2;
    eventArgument1 = AID_ACTION_ARG1;
    AID_ACTION_ARG2 = NoObject();
    AID_ACTION_ARG1 = NoObject();
    switch (Whole(eventAction)) {
        case 8:
            RaiseFlight();
            // Running moves and animations are stopped before the reaction starts, so that it does
            // not compete with them.
            StoppeTout(nullptr);
            randomize(nullptr);
            if (randomValue < QelData(65.0)) {
                globalAnimNumber = QelData(11.0);
                AnimGlobales(nullptr);
            }
            // The next initiative pass goes to step 10. InitiativeFuite still checks the level
            // RaiseFlight has just changed.
            forcedInitiative = QelData(10.0);
            break;
        case 9:
            // Only the local user loses standing here; another creature as the source leaves
            // AID_1_445 alone.
            if (eventArgument2 == playerObject) AID_1_445 = AID_1_445 - QelData(20.0);
            RaiseFlight();
            StoppeTout(nullptr);
            globalAnimNumber = QelData(15.0);
            AnimGlobales(nullptr);
            // Any positive AID_1_346 lets InitiativeRepos consult its matrix, so this event can
            // also lead to a rest later.
            AID_1_346 = AID_1_346 + Get(eventArgument2, aid::AID_1_347);
            forcedInitiative = QelData(10.0);
            break;
        case 10:
            lpi(GETDISTANCE, Self(), eventArgument1, qel::InOut(eventDistance));
            // Here the source is argument 1, not argument 2. It must have at least 10 in AID_1_455
            // and a reach, AID_2_432, no shorter than the distance; it is then told with action 6
            // that the effect was taken.
            if (Get(eventArgument1, aid::AID_1_455) >= QelData(10.0) &&
                Get(eventArgument1, aid::AID_2_432) >= eventDistance) {
                AID_1_346 = AID_1_346 + Get(eventArgument1, aid::AID_2_538);
                Put(eventArgument1, aid::AID_ACTION, QelData(6.0));
            }
            break;
        case 12:
            // An element already under test means the timer runs; it is stopped before being
            // started again for the new element.
            if (!IsNone(AID_1_494)) lpi(STOPLOGIC, key(kTestCollision));
            AID_1_494 = eventArgument1;
            lpi(STARTLOGIC, key(kTestCollision), 1000, -1, QelData());
            break;
        default: break;
    }
    return true;
}

// Stops what still plays or moves and zeroes the activity and initiative state, so that no
// half-finished verb is taken up later.
bool C::LogicQuit(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPANIM, qel::InOut(attitudeAnimHandle));
    AID_1_436 = QelData(0.0);
    for (QelData* m : {&activityMode, &activityStep, &currentInitiative, &iniSearchRange, &iniVerbCount,
                       &iniTempValue3, &iniGoResult, &iniActionNumber, &iniActGesture, &iniVerbStep})
        *m = QelData(0.0);
    iniActionArgument = NoObject();
    iniTargetObject = NoObject();
    // AID_1_56 keeps its value 2, which is what OnLoad looks for to sit the creature down again.
    if (AID_1_56 == QelData(2.0)) lpi(STOPSCRIPT, postureHandle);
    AID_1_437 = QelData(0.0);
    // A zero handle means no move, so STOPDEX is skipped. The pilot's copy is cleared as well, or
    // it would go on naming a stopped move.
    if (!(moveHandle == QelData(0.0))) {
        lpi(STOPDEX, qel::InOut(moveHandle));
        moveHandle = QelData(0.0);
        pilotMoveHandle = QelData(0.0);
    }
    if (!(handMoveHandle == QelData(0.0))) {
        lpi(STOPDEX, qel::InOut(handMoveHandle));
        handMoveHandle = QelData(0.0);
    }
    StopAnimGlobales(nullptr);
    return true;
}

// ---- terrain and world events

bool C::IsUnderWater(_UNIPARAM* p) {
    if (!surface) return false;
    // Negative input gives 0; zero and above give 1, the value OnEvent and OnParentChanged take as
    // under water.
    AID_1_153 = QelData(qel::Arg(p, 0) < QelData(0.0) ? 0.0 : 1.0);
    return true;
}

// Works out the ground kind of the new parent, applies it if it changed, and turns the watches for
// dust puffs on or off.
bool C::OnParentChanged(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData& parent = qel::Arg(p, 0);
    // Zeroed first, so that a missing pile entry fails the range check below and the parent's
    // AID_1_706 is used.
    newTerrainKind = QelData(0.0);
    lpi(RPILEENTRY, parent, QelData(aid::AID_4_706, IDT_AID), qel::Arg(p, 2), qel::InOut(newTerrainKind));
    auto valid = [](const QelData& k) { return k > QelData(0.0) && k < QelData(10.0); };
    if (!valid(newTerrainKind)) newTerrainKind = Get(parent, aid::AID_1_706);
    if (!(newTerrainKind == terrainKind)) {
        // Under water the new terrain is only recorded; leaving the water applies it.
        const bool dry = AID_1_153 == QelData(0.0);
        if (dry || AID_1_153 == QelData(1.0)) terrainKind = valid(newTerrainKind) ? newTerrainKind : QelData(0.0);
        // When AID_1_153 is 1 this is skipped; OnEvent calls SwitchTerrain once the creature is
        // out of the water.
        if (dry) SwitchTerrain(nullptr);
    }
    // The mode is 1 to begin watching, 0 to stop and -1 to change nothing. A known terrain with
    // parentChangeFlag at 0 gives 1; a second such parent gives -1, so the watches are not set
    // twice.
    const bool terrain = !(terrainKind == QelData(0.0));
    const bool bare = newTerrainKind == QelData();
    const bool watching = parentChangeFlag == QelData(1.0);
    int32_t mode = -1;
    if (terrain && !bare && parentChangeFlag == QelData(0.0))
        mode = 1;
    else if (!terrain || (bare && watching))
        mode = 0;
    if (mode >= 0) {
        lpi(WATCH, Get(AID_1_185, aid::AID_1_358), AID_2_481, 0, -1, mode);
        lpi(WATCH, Get(AID_1_184, aid::AID_1_358), AID_2_481, 0, -1, mode);
        parentChangeFlag = QelData(static_cast<double>(mode));
    }
    return true;
}

void C::ApplyLook() {
    for (const QelData* emitter : {&AID_1_185, &AID_1_184}) {
        lpi(FXSETPARAM, *emitter, 1, dustColour1Red, dustColour1Green, dustColour1Blue, -1);
        lpi(FXSETPARAM, *emitter, 1, dustColour2Red, dustColour2Green, dustColour2Blue, -1);
    }
    // SOUNDCHANGE swaps the sound now in these animations for the new one, so baseSound1 and
    // baseSound2 must name what is in them at this moment.
    for (int32_t entry : {47, 19, 16}) {
        tempValue = Entry(AID_4_542, entry);
        lpi(SOUNDCHANGE, tempValue, baseSound1, terrainSound1);
        lpi(SOUNDCHANGE, tempValue, baseSound2, terrainSound2);
    }
    // Recorded after the loop, which still needs the old pair. Going from kind 2 to kind 3, the
    // next call then replaces the sound of kind 2.
    baseSound1 = terrainSound1;
    baseSound2 = terrainSound2;
}

bool C::SwitchTerrain(_UNIPARAM*) {
    if (!surface) return false;
    struct Look {
        double rgb[3];
        int32_t soundA, soundB;
    };
    static constexpr Look kLooks[6] = {{{128, 128, 128}, kSound1, kSound2},
                                       {{0, 0, 0}, -1, -1},
                                       {{69, 114, 81}, kTerrainSound2, kTerrainSound2},
                                       {{141, 103, 61}, kTerrainSound3, kTerrainSound3},
                                       {{128, 128, 128}, kTerrainSound4, kTerrainSound4},
                                       {{0, 0, 0}, kSound1, kSound2}};
    const int32_t kind = Whole(terrainKind);
    // Kind 1 and kinds above 5 take no row, so colours and sounds stay as they were; ApplyLook
    // still runs.
    if (kind >= 0 && kind <= 5 && kind != 1) {
        const Look& l = kLooks[kind];
        dustColour1Red = dustColour2Red = QelData(l.rgb[0]);
        dustColour1Green = dustColour2Green = QelData(l.rgb[1]);
        dustColour1Blue = dustColour2Blue = QelData(l.rgb[2]);
        terrainSound1 = key(l.soundA);
        terrainSound2 = key(l.soundB);
    }
    ApplyLook();
    return true;
}

void C::DustPuff(const QelData& emitter, bool on) { lpi(FXSETPARAM, emitter, 0, on ? 10000 : 0, -200, -1, -1); }

// Handles two watches: the zone AID_2_481, which brings the water look and the dust puffs, and the
// emitter AID_1_192, which goes on or off by distance.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData& watched = qel::Arg(p, 0);
    const QelData& zone = qel::Arg(p, 1);
    if (zone == AID_2_481 && AID_1_700 == QelData(0.0)) {
        // eventFlag remembers that the water look is on, so it is applied once on entering and
        // undone once on leaving.
        if (AID_1_153 == QelData(1.0) && eventFlag == QelData(0.0)) {
            dustColour1Red = dustColour2Red = QelData(128.0);
            dustColour1Green = dustColour2Green = QelData(255.0);
            dustColour1Blue = dustColour2Blue = QelData(255.0);
            terrainSound1 = terrainSound2 = key(kWaterSound);
            ApplyLook();
            eventFlag = QelData(1.0);
        } else if (AID_1_153 == QelData(0.0) && eventFlag == QelData(1.0)) {
            // SwitchTerrain rebuilds the look from terrainKind, including a terrain recorded while
            // under water.
            eventFlag = QelData(0.0);
            SwitchTerrain(nullptr);
        }
        if (!(terrainKind == QelData(0.0))) {
            // The watch was placed on the emitter's AID_1_358, so comparing with that value tells
            // which of the two emitters should puff.
            if (watched == Get(AID_1_185, aid::AID_1_358)) {
                DustPuff(AID_1_185, true);
                lpi(STARTLOGIC, key(kCoupePoussiere1), 200, -1, qel::InOut(eventTimer1));
            }
            if (watched == Get(AID_1_184, aid::AID_1_358)) {
                DustPuff(AID_1_184, true);
                lpi(STARTLOGIC, key(kCoupePoussiere2), 200, -1, qel::InOut(eventTimer2));
            }
        }
    }
    if (zone == AID_1_192)
        lpi(FXSETPARAM, AID_1_192, 0, qel::Arg(p, 3) >= watchParameter ? 20000 : 0, -999, -999, -999);
    return true;
}

bool C::CoupePoussiere1(_UNIPARAM*) {
    if (!surface) return false;
    // Stops its own timer, which was started with a repeat of -1, so a puff lasts one period of
    // 200.
    lpi(STOPLOGIC, key(kCoupePoussiere1));
    DustPuff(AID_1_185, false);
    return true;
}

bool C::CoupePoussiere2(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kCoupePoussiere2));
    DustPuff(AID_1_184, false);
    return true;
}

// ---- collisions and shocks

bool C::OnCollidingWith(_UNIPARAM* p) {
    if (!surface) return false;
    collisionValue = qel::Arg(p, 2);
    const QelData& kind = qel::Arg(p, 3);
    // Kinds other than 0, 1 and 5 cause no shock however strong they are, and a value of exactly
    // 350 is still too weak.
    const bool shockKind = kind == QelData(0.0) || kind == QelData(1.0) || kind == QelData(5.0);
    if (shockKind && collisionValue > QelData(350.0)) Choc(nullptr);
    return true;
}

// Plays the reaction to a hard collision: camera shake, animation, sound and speech. The strength
// comes in through collisionValue, which OnCollidingWith has to set first.
bool C::Choc(_UNIPARAM*) {
    if (!surface) return false;
    QelData whole;
    lpi(FLOOR, collisionValue, qel::InOut(whole));
    collisionValue = whole;
    lpi(SETCAMVIBRPARAMS, 20, 50, 0);
    // StopVibrCam is the method behind this key and ends the shake after 300.
    lpi(STARTLOGIC, key(kStopVibrCam), 300, -1, qel::InOut(shockTimer));
    // Entry 37 is for the lighter shocks: 399.9 is floored to 399 and takes 37, while 400 takes
    // 36.
    tempValue2 = Entry(AID_4_542, collisionValue < QelData(400.0) ? 37 : 36);
    lpi(STARTANIM, tempValue2, 0.5, 0, 1, 1, 0, QelData(), QelData());
    lpi(SOUNDSTART2, key(kShockSound), 50, 50, 85, 0, 0, 0, QelData());
    lpi(STARTDIRE, QelData(",", 1), 0, 2, AID_1_449, AID_1_450, qel::InOut(animHandle), QelData(), QelData());
    return true;
}

bool C::StopVibrCam(_UNIPARAM*) { return qel::shared::StopCameraShake(*this, kStopVibrCam); }
