// The scene by stage, the countdown, random draws and the targets' jitter, lightning, level of
// detail, the closing ambience, the camera presets, the energy rain and the change of place.
#include "mission_values.h"
#include "situation_log_2001301.h"

using C = Csituation_log_2001301;
using namespace mission;

namespace {
constexpr int32_t kLeavePlace = 1000;  // the place that stands for a change of situation
}  // namespace

// ---------------------------------------------------------------- scene update by stage

bool C::UpdateScene(_UNIPARAM*) {
    // Without a surface the method changes nothing and answers false. The script methods below
    // open with the same guard, apart from the camera ones, which hand over at once.
    if (!surface) return false;
    fallPending = QelData(0.0);
    // By stage: the detail distance (0 unchanged), then entries 2, 7 to 12 of the scenery shown (1) or hidden.
    struct Row {
        int32_t stage;
        double lod;
        int8_t shown[7];
    };
    // Stage 1 sets the distance to 30000, shows entries 7 and 8 and hides 2 and 9 to 12. A stage
    // with no row leaves both the distance and the scenery as they were.
    static constexpr Row kRows[] = {
        {1, 30000, {0, 1, 1, 0, 0, 0, 0}}, {2, 0, {0, 0, 1, 1, 1, 0, 0}}, {3, 60000, {0, 0, 0, 0, 1, 1, 0}},
        {4, 0, {0, 0, 0, 0, 0, 1, 1}},     {5, 0, {0, 0, 0, 0, 0, 0, 1}}, {16, 0, {1, 0, 0, 0, 0, 0, 0}},
    };
    // Column k of a row's shown array belongs to entry kEntries[k], so both arrays must keep the
    // same order and length.
    static constexpr int32_t kEntries[7] = {2, 7, 8, 9, 10, 11, 12};
    const int32_t s = Case(stage);
    for (const Row& row : kRows) {
        if (row.stage != s) continue;
        // Stage 4 has 0 here, so when it follows stage 3 it keeps that stage's 60000. LodPass
        // measures against this value.
        if (row.lod) lodDelay = QelData(row.lod);
        for (int k = 0; k < 7; ++k) {
            FetchScenery(scratchObject, kEntries[k]);
            if (row.shown[k])
                lpi(SHOW, InOut(scratchObject));
            else
                lpi(HIDE, InOut(scratchObject));
        }
    }
    Stop(kScriptPlace_UpdateScene);  // at the end of the run
    return true;
}

// ---------------------------------------------------------------- countdown

bool C::EtapeTime(_UNIPARAM*) {
    // The value is shown first and lowered afterwards, so a countdown of 1 is displayed, becomes
    // 0, and the next run refills it before displaying again.
    if (!surface) return false;
    // The test is for equality, so countdown must hold a whole number not below 0 for the steps of
    // 1 to land on it.
    if (Is(countdown, 0)) {  // time is out: the stage starts again
        Stop(kScriptPlace_TombeEtape1);
        Stop(kScriptPlace_TombeEtape4);
        // ActuEvFromExt gets no argument, so the event number has to be in externalEvent before
        // the call.
        externalEvent = QelData(4.0);
        if (Is(stage, 2)) {
            countdown = ByValue(countdownStart);
        } else {
            // Fetch loads entry 65 into restartObject and returns that same member, so this line
            // changes restartObject as well as entry 5 of the pile.
            if (Is(stage, 4)) lpi(SETPILEINDEX, InOut(objectPile), 5, Fetch(restartObject, 65));
            countdown = QelData(200.0);
        }
        ActuEvFromExt(nullptr);
    }
    lpi(DISPLAYNUMBER, 6, countdown, 50, 16777215, 0.05, 0.8, 0, 4000);
    countdown = ByValue(countdown) - QelData(1.0);
    return true;
}

// ---------------------------------------------------------------- random draws and jitter

bool C::MyRand(_UNIPARAM*) {
    // The caller puts the upper bound n in scratchValue1 and finds the result, between 1 and n, in
    // scratchValue2. scratchValue3 is overwritten by the draw. n must not be 0, since 100 is
    // divided by it.
    if (!surface) return false;
    const QelData n = ByValue(scratchValue1);
    scratchValue2 = QelData(100.0) / n;
    Draw(scratchValue3);
    // Dividing by 100 / n scales the draw to n: with n = 5 the divisor is 20, and a draw of 73
    // gives 3.65.
    scratchValue2 = scratchValue3 / scratchValue2;
    lpi(ABS, scratchValue2, InOut(scratchValue2));
    if (scratchValue2 > n) scratchValue2 = n;
    // A small draw would fall below the first choice: with n = 5, a draw of 12 gives 0.6 and is
    // raised to 1.
    if (scratchValue2 < QelData(1.0)) scratchValue2 = QelData(1.0);
    return true;
}

bool C::Deplac_aleatoire(_UNIPARAM*) {
    // Two draws give the sizes of the x and y steps, the other two their signs. scratchValue4 and
    // scratchValue5 are then reused for the absolute totals, so the signs must be settled first.
    if (!surface) return false;
    Draw(scratchValue1);
    Draw(scratchValue2);
    Draw(scratchValue4);
    Draw(scratchValue5);
    // Brings a draw of up to 100 down to a step of at most 2: 73 becomes 0.73, 15 becomes 1.5, and
    // 2 or less stays.
    for (QelData* step : {&scratchValue1, &scratchValue2}) {
        if (*step > QelData(20.0))
            *step = *step / QelData(100.0);
        else if (*step > QelData(2.0))
            *step = *step / QelData(10.0);
    }
    if (scratchValue4 > QelData(50.0)) scratchValue1 = -scratchValue1;
    if (scratchValue5 > QelData(50.0)) scratchValue2 = -scratchValue2;
    // The accumulated offsets stay within [-2, 2]: a step that would leave it turns back.
    lpi(ABS, jitterOffsetX + scratchValue1, InOut(scratchValue4));
    // With an offset of 1.5 and a step of 0.7 the total would be 2.2, so the step becomes -0.7 and
    // the offset 0.8. Turning back is enough because a step is no longer than 2.
    if (scratchValue4 > QelData(2.0)) scratchValue1 = -scratchValue1;
    lpi(ABS, jitterOffsetY + scratchValue2, InOut(scratchValue5));
    if (scratchValue5 > QelData(2.0)) scratchValue2 = -scratchValue2;
    jitterOffsetX = jitterOffsetX + scratchValue1;
    jitterOffsetY = jitterOffsetY + scratchValue2;
    // Scaled only after the offsets are updated, since their limit of 2 counts unscaled steps:
    // 0.73 is added to the offset but moves the targets by 7.3.
    scratchValue1 = scratchValue1 * QelData(10.0);
    scratchValue2 = scratchValue2 * QelData(10.0);
    // The three targets get mirrored steps: (x, y), (-x, y) and (x, -y). Only this first call
    // carries the method's own key; the other two pass an empty value in that place.
    lpi(STARTANIMTRANSLATE2, Fetch(scratchObject2, 17), scratchValue1, scratchValue2, 0, 0.2, 1, 1,
        InOut(jitterHandle1), key(KeyIndex(kScriptPlace_Deplac_aleatoire)));
    lpi(STARTANIMTRANSLATE2, Fetch(scratchObject2, 18), -scratchValue1, scratchValue2, 0, 0.2, 1, 1,
        InOut(jitterHandle2), QelData());
    lpi(STARTANIMTRANSLATE2, Fetch(scratchObject2, 19), scratchValue1, -scratchValue2, 0, 0.2, 1, 1,
        InOut(jitterHandle3), QelData());
    return true;
}

// ---------------------------------------------------------------- lightning

bool C::EclairsPuissant2(_UNIPARAM*) {
    if (!surface) return false;
    // Flash starts this entry, and stopping it here makes each start give a single flash.
    Stop(kScriptPlace_EclairsPuissant2);
    const QelData e;  // an empty slot
    const QelData white = QelData(255.0) / QelData(255.0);
    // The lights, the ambient light and the fog all receive scratchValue1 as their holder, so a
    // caller must not keep a value there across a flash.
    for (const QelData* light : {&ambienceLight4, &ambienceLight3, &ambienceLight2, &ambienceLight1})
        lpi(STARTANIMLIGHT, *light, e, e, e, e, white, white, white, 0.8, e, e, e, e, e, e, e, 0.17, 10, 1,
            InOut(scratchValue1), e);
    lpi(STARTANIMAMBIENTLIGHT, e, e, e, white, white, white, 0.7, 10, 1, InOut(scratchValue1), e);
    lpi(STARTANIMFOG, e, e, 0, 0, e, e, e, white, white, white, e, e, e, 0.2, 9, 1, InOut(scratchValue1), e);
    lpi(SOUNDSTART2, key(kStageSound), 30, 50, 100, 0, 0, 0, InOut(scratchHandle));
    lpi(SOUNDSTART2, key(kFlashSound2), 40, 50, 100, 0, 0, 0, InOut(scratchHandle));
    return true;
}

// ---------------------------------------------------------------- level of detail

void C::LodPass(bool nearPass) {
    // The two piles run in parallel: entry i of lodStatePile is the state of object i. State 1 is
    // near, 0 is beyond lodDelay, and 2 is beyond four times lodDelay, where only the far pass
    // looks at the object.
    workValue1 = workValue2 = QelData();
    lpi(GETPILESIZE, lodObjectPile, InOut(workValue2), InOut(workValue1));
    // With a lodDelay of 30000, far is 120000.
    const QelData one(1.0), two(2.0), far = QelData(4.0) * lodDelay;
    auto state = [this](double s) { lpi(SETPILEINDEX, InOut(lodStatePile), lodIndex, s); };
    // Entries count from 1 up to and including the size. The state lambda reads lodIndex when
    // called, so it writes the entry of the object in hand.
    for (lodIndex = one; lodIndex <= workValue1; lodIndex = lodIndex + one) {
        scratchValue1 = QelData();
        lodStatePile.PileEntry(Floor(lodIndex), scratchValue1);
        // The near pass takes states below 2 and the far pass only state 2, so an object is
        // measured in just one of them.
        if (nearPass ? scratchValue1 >= two : !(scratchValue1 == two)) continue;
        lodObjectPile.PileEntry(Floor(lodIndex), scratchObject3);
        lpi(GETDISTANCE, localUser, scratchObject3, InOut(scratchValue2));
        if (!nearPass) {
            // A returning object goes to 0, never straight to 1, even if it is already close. The
            // next near pass then makes the FXSHOWHIDE call and sets 1.
            if (scratchValue2 < far) state(0);
            continue;
        }
        if (scratchValue2 < lodDelay) {
            // Acting only on the change from 0 to 1 keeps an object that stays near from getting
            // the call again at each pass.
            if (Is(scratchValue1, 0)) {
                lpi(FXSHOWHIDE, scratchObject3, 3, 80, 50, 120, 2000, QelData(), QelData());
                state(1);
            }
        } else {
            if (Is(scratchValue1, 1)) {
                lpi(FXSHOWHIDE, scratchObject3, 2, 80, 50, 120, 2000, QelData(), QelData());
                state(0);
            }
            // An object can go from 1 to 2 in one pass: with lodDelay 30000 and a distance of
            // 130000 it gets the call above and state 0, then state 2 here.
            if (scratchValue2 > far) state(2);
        }
    }
}

bool C::GestionLODDetailProche(_UNIPARAM*) {
    if (!surface) return false;
    LodPass(true);
    return true;
}

bool C::GestionLODDetailLoin(_UNIPARAM*) {
    if (!surface) return false;
    LodPass(false);
    return true;
}

// ---------------------------------------------------------------- closing ambience, small methods

bool C::AmbianceSonsFin2(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kScriptPlace_AmbianceSonsFin2);
    // MyRand takes its bound from scratchValue1 and leaves a value from 1 to 5 in scratchValue2.
    scratchValue1 = QelData(5.0);
    MyRand(nullptr);
    // Keys 207 and 210 each fill two of the five places and 215 one; a pick of 3 plays 207.
    static constexpr int32_t kSounds[5] = {210, 207, 207, 210, 215};
    const int32_t pick = Case(scratchValue2);
    if (pick >= 1 && pick <= 5) scratchValue3 = key(kSounds[pick - 1]);
    lpi(SOUNDSTART2, scratchValue3, 35, 50, 92, 0, 0, 100, InOut(scratchHandle));
    scratchValue1 = QelData(6000.0);
    // The entry stopped at the top is started again with 6000, which keeps the ambience going. The
    // start reuses scratchHandle, so the sound's handle is not kept.
    lpi(STARTLOGIC, key(KeyIndex(kScriptPlace_AmbianceSonsFin2)), scratchValue1, -1, InOut(scratchHandle));
    return true;
}

bool C::coupeParticles(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kScriptPlace_coupeParticles);
    lpi(FXSETPARAM, Fetch(scratchObject, 125), 0, 0, -9999, -9999, -9999);
    return true;
}

bool C::voixOff7(_UNIPARAM*) {
    if (!surface) return false;
    // The entry goes on running while voiceOverBusy differs from 0 and stops on the first run that
    // finds it 0.
    if (Is(voiceOverBusy, 0)) Stop(kScriptPlace_voixOff7);
    return true;
}

bool C::voixOff8(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kScriptPlace_voixOff8);
    return true;
}

bool C::PuDePogo(_UNIPARAM*) {
    if (!surface) return false;
    // scratchObject is handed over as an in-out holder of the object being removed, so later code
    // must fetch afresh before using it.
    lpi(KILL, InOut(Fetch(scratchObject, 72)));
    lpi(BLOCKUSER, 0);
    return true;
}

// ---------------------------------------------------------------- camera presets and test

bool C::CameraF2(_UNIPARAM*) { return qel::shared::CameraF2(*this, Presets()); }
// The presets are gathered anew at each call. They include scratchObject3, which LodPass also uses
// for the object it measures.
bool C::CameraF3(_UNIPARAM*) { return qel::shared::CameraF3(*this, Presets()); }
bool C::CameraF4(_UNIPARAM*) { return qel::shared::CameraF4(*this, Presets()); }
bool C::CameraF5(_UNIPARAM*) { return qel::shared::CameraF5(*this, Presets()); }
bool C::CameraF6(_UNIPARAM*) { return qel::shared::CameraF6(*this, Presets()); }
bool C::TestCamera(_UNIPARAM*) { return qel::shared::TestCamera(*this, CameraTest()); }
bool C::RecalCamera(_UNIPARAM*) { return qel::shared::RecalCamera(*this, camPosWanted); }
// scratchValue1 is an input here, so it must be set just before the call; many other methods write
// to it.
bool C::RepositionneCam(_UNIPARAM*) { return qel::shared::RepositionneCam(*this, Presets(), scratchValue1); }

// ---------------------------------------------------------------- energy rain

bool C::CheckEnergie(_UNIPARAM*) {
    if (!surface) return false;
    if (Is(inCinema, qel::shared::CAMERA_SCENE)) return true;
    // In this order: the energy, its rain colour and what a low energy raises by 10.
    struct Energy {
        int32_t aid;
        double colour;
    };
    // The order is a priority: if the second and third energies are both low, only the second is
    // treated, with colour 1.
    static constexpr Energy kEnergies[5] = {
        {AID_1_383, 2}, {AID_1_345, 1}, {AID_1_330, 3}, {AID_1_375, 4}, {AID_1_381, 5}};
    const QelData ten(10.0);
    for (const Energy& energy : kEnergies) {
        scratchValue1 = qel::AttributeOf(surface, localUser, energy.aid);
        // Exactly 25 does not count as low.
        if (!(scratchValue1 < QelData(25.0))) continue;
        // Pluie reads rainColour, so it must be set before the call.
        rainColour = QelData(energy.colour);
        Pluie(nullptr);
        if (energy.aid == AID_1_345) {  // three parts, then their mean
            QelData sum(0.0);
            // The parts are raised and the whole is derived from them: 10, 20 and 30 become 20, 30
            // and 40, and the mean goes from 20 to 30.
            for (int32_t part : {AID_1_418, AID_1_419, AID_1_420}) {
                qel::SetAttributeOf(surface, localUser, part, qel::AttributeOf(surface, localUser, part) + ten);
                sum = sum + qel::AttributeOf(surface, localUser, part);
            }
            qel::SetAttributeOf(surface, localUser, AID_1_345, sum / QelData(3.0));
        } else {
            // The energy is read again because Pluie has put a colour component in scratchValue1.
            qel::SetAttributeOf(surface, localUser, energy.aid, qel::AttributeOf(surface, localUser, energy.aid) + ten);
        }
        break;  // one energy per check
    }
    return true;
}

bool C::Pluie(_UNIPARAM*) {
    if (!surface) return false;
    // Repeated from CheckEnergie because Pluie is also a logic entry of its own.
    if (Is(inCinema, qel::shared::CAMERA_SCENE)) return true;
    static constexpr double kColours[5][6] = {{0, 255, 0, 0, 204, 0},       {0, 0, 255, 0, 0, 204},
                                              {255, 0, 0, 204, 0, 0},       {255, 128, 192, 204, 102, 153},
                                              {128, 0, 255, 102, 0, 204}};
    const int32_t code = Case(rainColour);
    // A code outside 1 to 5 leaves the six holders untouched, and they are sent as they stand.
    // Code 2 takes the second row: 0, 0, 255 for parameter 1 and 0, 0, 204 for parameter 2.
    if (code >= 1 && code <= 5) {
        // pointAZ serves as the sixth holder, so its earlier value does not survive a rain.
        QelData* holders[6] = {&scratchValue1, &scratchValue2, &scratchValue3, &scratchValue4, &scratchValue5, &pointAZ};
        for (int k = 0; k < 6; ++k) *holders[k] = QelData(kColours[code - 1][k]);
    }
    lpi(FXSETPARAM, rainEmitter, 1, scratchValue1, scratchValue2, scratchValue3, 9999);
    lpi(FXSETPARAM, rainEmitter, 2, scratchValue4, scratchValue5, pointAZ, 9999);
    lpi(FXSETPARAM, rainEmitter, 0, 50000, -9999, -9999, -9999);
    // The argument is written before the action, so that it is in place when the action is seen.
    qel::SetAttributeOf(surface, localUser, AID_ACTION_ARG1, rainColour);
    SendAction(localUser, 27);
    Start(kScriptPlace_StopPluie, 5000);
    return true;
}

bool C::StopPluie(_UNIPARAM*) {
    if (!surface) return false;
    lpi(FXSETPARAM, rainEmitter, 0, 0, -9999, -9999, -9999);
    Stop(kScriptPlace_StopPluie);
    return true;
}

// ---------------------------------------------------------------- change of place

bool C::nouveauLieu(_UNIPARAM*) {
    if (!surface) return false;
    // Only the local user's own move changes the current place, the ambience and the scenery
    // shown; for another requester the method does no more than set its parent.
    const bool player = actionRequester == localUser;
    auto saveCurrent = [this] {
        lpi(SETPILEINDEX, InOut(placeTrackers), currentPlace, ambienceRequester);
        lpi(SETPILEINDEX, InOut(placeModeSavePile), currentPlace, ambienceMode);
    };
    // The same place asked for again: the state is saved first because the code below reloads it
    // from these piles.
    if (player && currentPlace == targetPlace) saveCurrent();
    if (player && !(currentPlace == targetPlace)) {
        // The value 1000 stands for no real place, so nothing is saved under it.
        if (!Is(currentPlace, kLeavePlace)) {
            saveCurrent();
            if (!(ambienceRequester == NoObject())) {
                SendAction(ambienceRequester, 5);
                ambienceRequester = NoObject();
            }
        }
        // Must follow saveCurrent, which files the old state under the old currentPlace.
        currentPlace = ByValue(targetPlace);
    }
    const int32_t place = Case(targetPlace);
    if (place == 1 || place == 2) {
        const int32_t index = Floor(targetPlace);
        if (player) {
            // The place's own mode is the default; the saved mode replaces it below only when a
            // requester was stored for the place.
            placeModePile.PileEntry(index, placeAmbienceMode);
            ambienceMode = ByValue(placeAmbienceMode);
            placeTrackers.PileEntry(index, ambienceRequester);
            if (!(ambienceRequester == NoObject())) {
                SendAction(ambienceRequester, 4);
                placeModeSavePile.PileEntry(index, ambienceMode);
            }
            ModeAmbiance(nullptr);
        }
        FetchScenery(scratchObject, place);
        // While loading, the requester keeps the parent it has.
        if (!Is(inOnLoad, 1)) lpi(SETPARENT, actionRequester, scratchObject);
        if (player) {
            // These lists only show. Place 1 brings up entries 7 to 12 whatever the stage, until
            // UpdateScene next sorts them.
            static constexpr int32_t kPlace1[] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
            static constexpr int32_t kPlace2[] = {1, 2, 5, 6, 13, 14, 15};
            if (place == 1)
                for (int32_t entry : kPlace1) lpi(SHOW, InOut(FetchScenery(scratchObject, entry)));
            else
                for (int32_t entry : kPlace2) lpi(SHOW, InOut(FetchScenery(scratchObject, entry)));
            lpi(HIDE, InOut(transitScenery));
        }
    } else if (place == kLeavePlace && player) {
        ChangementSituation(nullptr);
    }
    return true;
}
