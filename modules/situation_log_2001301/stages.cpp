// The course: the stage set-ups, the fall checks, the aimed explosions, the end of the shooting,
// the end of the mission and the return to the ordinary world.
#include "mission_values.h"
#include "situation_log_2001301.h"

using C = Csituation_log_2001301;
using namespace mission;

namespace {
// Targets of stage 5 and the carriers they hang on.
constexpr int32_t kTargets[3][2] = {{17, 34}, {18, 37}, {19, 38}};
}  // namespace

// ---------------------------------------------------------------- stage set-ups

bool C::Etape1(_UNIPARAM*) {
    if (!surface) return false;
    // The fall check repeats every 2000 ms until CheckFall stops it, while the set-up stops its
    // own timer so that it runs once. Without a surface the method returns before either timer is
    // touched.
    Start(kScriptPlace_TombeEtape1, 2000);
    Stop(kScriptPlace_Etape1);
    return true;
}

bool C::Etape2(_UNIPARAM*) {
    if (!surface) return false;
    // The countdown is refilled before its 1000 ms timer starts, so the first tick already works
    // on the full value.
    countdown = ByValue(countdownStart);
    Start(kScriptPlace_EtapeTime, 1000);
    Stop(kScriptPlace_Etape2);
    lpi(SETPOSITION, Fetch(scratchObject, 74), 5, 0, 0, 0);
    return true;
}

bool C::Etape3(_UNIPARAM*) {
    if (!surface) return false;
    Start(kScriptPlace_TombeEtape3, 2000);
    Stop(kScriptPlace_Etape3);
    return true;
}

bool C::Etape4(_UNIPARAM*) {
    if (!surface) return false;
    // The zone is the first argument here and the user the second, the reverse of the calls in
    // Etape5, so the two loops are not interchangeable.
    for (int32_t zone : {50, 51, 52, 60, 61, 62}) lpi(WATCH, Fetch(scratchObject2, zone), localUser, 0, -1, 1);
    Start(kScriptPlace_EtapeTime, 1000);
    Start(kScriptPlace_TombeEtape4, 2000);
    Stop(kScriptPlace_Etape4);
    // The timer's first run comes only after 10000 ms, so the entry is also shown directly below.
    // DirePhrase then repeats it until Etape5 stops the timer.
    Start(kScriptPlace_DirePhrase, 10000);
    lpi(SHOWOUTPUTENCENTRY, NoId(), 26);
    return true;
}

bool C::DirePhrase(_UNIPARAM*) {
    if (!surface) return false;
    lpi(SHOWOUTPUTENCENTRY, NoId(), 26);
    return true;
}

// Hangs the three targets on their carriers, then staggers the batteries so they don't fire
// together. The first shoots every 1200 ms. The second is armed at 2200 ms and shoots every 1600
// ms, so first at 3800. The third is armed at 3200 ms and shoots every 2000 ms, so first at 5200.
bool C::Etape5(_UNIPARAM*) {
    if (!surface) return false;
    for (int32_t zone : {27, 45, 48}) lpi(WATCH, localUser, Fetch(scratchObject2, zone), 0, -1, 1);
    for (const auto& [target, carrier] : kTargets) {
        // Fetch leaves the target in scratchObject2, and the next four calls work on it there.
        // Another Fetch into scratchObject2 inside this loop would redirect them; the carrier
        // therefore goes through scratchObject.
        lpi(SHOW, InOut(Fetch(scratchObject2, target)));
        lpi(SETFANTOME, scratchObject2, -1, -1, -1, 1);
        lpi(SETPESANT, scratchObject2, 0);
        lpi(SETPARENT, scratchObject2, Fetch(scratchObject, carrier));
        lpi(SETPOSITION, scratchObject2, 5, 0, 0, 0);
    }
    lpi(WATCH, localUser, Fetch(scratchObject2, 72), 0, -1, 1);
    Start(kScriptPlace_Cible, 1200);
    Start(kScriptPlace_InitCible2, 2200);
    Start(kScriptPlace_InitCible3, 3200);
    Start(kScriptPlace_TombeEtape5, 400);
    Stop(kScriptPlace_Etape5);
    Stop(kScriptPlace_DirePhrase);
    // One direct call is enough to start the trembling: the end of the first target's translation
    // runs the next step.
    Deplac_aleatoire(nullptr);
    return true;
}

// ---------------------------------------------------------------- falls

void C::CheckFall(int32_t place, int32_t reference) {
    // Only the heights matter, so both calls share scratchValue1 and scratchValue3, and the second
    // call overwrites them. The user's height stays in scratchValue2 and the reference's goes to
    // scratchValue5. With the user at 7 and the reference at 10 it is a fall.
    lpi(GETPOSITION, localUser, 1, InOut(scratchValue1), InOut(scratchValue2), InOut(scratchValue3));
    lpi(GETPOSITION, Fetch(scratchObject2, reference), 1, InOut(scratchValue1), InOut(scratchValue5),
        InOut(scratchValue3));
    if (!(scratchValue2 < scratchValue5)) return;  // equal heights are no fall
    // The check is stopped before the event is raised, so one fall is not reported again at the
    // next period.
    Stop(place);
    FallEvent();
}

bool C::TombeEtape1(_UNIPARAM*) {
    if (!surface) return false;
    CheckFall(kScriptPlace_TombeEtape1, 16);
    return true;
}
bool C::TombeEtape3(_UNIPARAM*) {
    if (!surface) return false;
    CheckFall(kScriptPlace_TombeEtape3, 49);
    return true;
}
bool C::TombeEtape4(_UNIPARAM*) {
    if (!surface) return false;
    CheckFall(kScriptPlace_TombeEtape4, 23);
    return true;
}
bool C::TombeEtape5(_UNIPARAM*) {
    if (!surface) return false;
    CheckFall(kScriptPlace_TombeEtape5, 63);
    return true;
}

// ---------------------------------------------------------------- aimed explosions

namespace {
// One row per battery: what it shows, which emitter it feeds, which place puts the emitter out
// again, and how its aim differs from the others.
struct BatteryData {
    int32_t explosion, emitter, endPlace;
    // Added to the shared aimLead. With aimLead at 19 the second battery leads by 22 and the third
    // by 24.
    double leadOffset;
    int32_t stage1A, stage1B;  // 0: no guides in stage 1
    bool stage3Lead;           // the stage-3 height grows with the lead
};
constexpr BatteryData kBatteries[3] = {
    {24, 57, C::kScriptPlace_FinExplo1, 0, 20, 21, true},
    {44, 59, C::kScriptPlace_FinExplo2, 3, 0, 0, true},
    {47, 58, C::kScriptPlace_FinExplo3, 5, 20, 21, false},
};
}  // namespace

// Fires one shot: takes the user's position, extends it along the direction from guide A to guide
// B by the lead, scatters the result and puts the explosion there. The battery number runs from 1
// to 3, since it indexes the table less one. Only battery 1 computes aimLead; the other two reuse
// the value it left.
void C::Battery(int32_t battery) {
    const BatteryData& b = kBatteries[battery - 1];
    // The end place only sets the emitter to 0, so the explosion object of the previous shot is
    // still showing until this call.
    lpi(HIDE, InOut(Fetch(scratchObject2, b.explosion)));
    lpi(GETPOSITION, localUser, 1, InOut(scratchValue1), InOut(scratchValue2), InOut(scratchValue3));
    if (battery == 1) {  // the lead follows the player's speed since the last shot
        lpi(GETDISTANCE2D, localUser, stageReturnPoint, InOut(scratchValue4));
        // At exactly 1000 from the return point the fixed lead of 30 still applies. Beyond it, a
        // user who moved 960 since the last shot gets 960 × 1.25 / 1.2 / 100 = 10.
        if (scratchValue4 > QelData(1000.0)) {
            lpi(GETDISTANCE2D, localUser, cibleObject, InOut(aimLead));
            aimLead = aimLead * QelData(1.25) / QelData(1.2);
            aimLead = aimLead / QelData(100.0);
        } else {
            aimLead = QelData(30.0);
        }
        // The marker moves to the user only after the distance to it has been measured. Moved
        // earlier, it would make that distance zero at every shot.
        lpi(SETPOSITION, cibleObject, 1, scratchValue1, scratchValue2, scratchValue3);
    }
    // Guide A's x goes into scratchValue4, which held the distance to the return point until now,
    // so the lead must be settled before this runs. The guides' heights are read but do not enter
    // the aim.
    auto guides = [this](int32_t a, int32_t g) {
        lpi(GETPOSITION, Fetch(scratchObject2, a), 1, InOut(scratchValue4), InOut(scratchValue5), InOut(pointAZ));
        lpi(GETPOSITION, Fetch(scratchObject2, g), 1, InOut(pointBX), InOut(pointBY), InOut(pointBZ));
    };
    switch (Case(stage)) {
        case 1:
            if (b.stage1A) guides(b.stage1A, b.stage1B);
            break;
        case 3:
            guides(39, 40);
            // With aimLead at 19 the first two batteries raise the shot by 370 × 19 / 38 = 185,
            // and the third by the full 370. The battery's own offset plays no part in the height.
            // In the other stages the shot stays at the user's height.
            scratchValue2 = scratchValue2 + (b.stage3Lead ? QelData(370.0) * aimLead / QelData(38.0) : QelData(370.0));
            break;
        case 5: guides(42, 43); break;
        default: break;  // the working points keep what the last shot left
    }
    const QelData lead = aimLead + QelData(b.leadOffset);
    // With the user at x 100, guides at 0 and 2 and a lead of 10, the aim is 100 + 2 × 10 = 120.
    aimX = scratchValue1 + (pointBX - scratchValue4) * lead;
    aimZ = scratchValue3 + (pointBZ - pointAZ) * lead;
    // The draws overwrite guide A's coordinates, so they must follow the two aim lines above. A
    // draw lies between 0 and 100, so the scatter adds 0 to 1000 on each axis and never subtracts.
    Draw(scratchValue4);
    Draw(pointAZ);
    aimX = aimX + scratchValue4 * QelData(10.0);
    aimZ = aimZ + pointAZ * QelData(10.0);
    lpi(SHOW, InOut(Fetch(scratchObject2, b.explosion)));
    lpi(SETPOSITION, scratchObject2, 1, aimX, scratchValue2, aimZ);
    lpi(FXSETPARAM, Fetch(scratchObject2, b.emitter), 0, 1000, -9999, -9999, -9999);
    // 500 ms is shorter than each battery's period, so the emitter is out again before the same
    // battery's next shot.
    Start(b.endPlace, 500);
    lpi(SOUNDSTART2, key(210), 70, 50, 100, 0, 0, 0, InOut(scratchHandle));
}

bool C::Cible(_UNIPARAM*) {
    if (!surface) return false;
    Battery(1);
    return true;
}
bool C::Cible2(_UNIPARAM*) {
    if (!surface) return false;
    Battery(2);
    return true;
}
bool C::Cible3(_UNIPARAM*) {
    if (!surface) return false;
    Battery(3);
    return true;
}

// Exists only to delay the second battery's first shot: it starts the repeating timer, then stops
// its own so that it isn't started again.
bool C::InitCible2(_UNIPARAM*) {
    if (!surface) return false;
    Start(kScriptPlace_Cible2, 1600);
    Stop(kScriptPlace_InitCible2);
    return true;
}
bool C::InitCible3(_UNIPARAM*) {
    if (!surface) return false;
    Start(kScriptPlace_Cible3, 2000);
    Stop(kScriptPlace_InitCible3);
    return true;
}

// The name serves both as the method and as the suffix of the place it stops. The emitter must
// match the battery's row in kBatteries, where the second battery has 59 and the third 58.
#define CSITUATION_2001301_FIN_EXPLO_(name, emitter)                                    \
    bool C::name(_UNIPARAM*) {                                                         \
        if (!surface) return false;                                                    \
        lpi(FXSETPARAM, Fetch(scratchObject2, emitter), 0, 0, -9999, -9999, -9999);   \
        Stop(kScriptPlace_##name);                                                     \
        return true;                                                                   \
    }
CSITUATION_2001301_FIN_EXPLO_(FinExplo1, 57)
CSITUATION_2001301_FIN_EXPLO_(FinExplo2, 59)
CSITUATION_2001301_FIN_EXPLO_(FinExplo3, 58)
#undef CSITUATION_2001301_FIN_EXPLO_

// ---------------------------------------------------------------- end of the shooting

void C::FinTirByDistance(int32_t place, double threshold, int32_t batteries) {
    // The distance is measured to object 17 whatever the number of batteries. The test is strict,
    // so at exactly the threshold the check keeps running.
    lpi(GETDISTANCE2D, localUser, Fetch(scratchObject, 17), InOut(scratchValue1));
    if (!(scratchValue1 < QelData(threshold))) return;
    Stop(place);
    // One battery treats object 17 only; two treat 17 and then 18.
    for (int32_t k = 0; k < batteries; ++k)
        lpi(FXSHOWHIDE, Fetch(scratchObject, 17 + k), 0, 20, 15, 150, 500, extraPile6, extraPile7);
    Stop(kScriptPlace_Cible);
    if (batteries == 2) Stop(kScriptPlace_Cible2);
}

bool C::FinTir1(_UNIPARAM*) {
    if (!surface) return false;
    FinTirByDistance(kScriptPlace_FinTir1, 15000, 1);
    return true;
}

bool C::FinTir2(_UNIPARAM*) {
    if (!surface) return false;
    FinTirByDistance(kScriptPlace_FinTir2, 20000, 2);
    return true;
}

// Ends the shooting and schedules the finale: FinTir3_bis after 1511 ms, Fin after 4211 and
// FinTir3_ter after 10511, which itself starts FinTir3_quatro 2000 ms later, at 12511.
bool C::FinTir3(_UNIPARAM*) {
    if (!surface) return false;
    lpi(FXSETPARAM, Fetch(scratchObject, 98), 0, 4000, -9999, -9999, -9999);
    lpi(CHANGEMOVINGANIMATIONSPEEDS, Fetch(scratchObject, 1), 0);
    qel::SetAttributeOf(surface, scratchObject, AID_1_124, QelData(1.0));
    shootingOver = QelData(1.0);
    // Each target's translation has its own handle from the trembling: 1 belongs to object 17, 2
    // to 18 and 3 to 19.
    lpi(STOPANIMPROC, Fetch(scratchObject, 18), 9, InOut(jitterHandle2));
    lpi(STOPANIMPROC, Fetch(scratchObject, 19), 9, InOut(jitterHandle3));
    lpi(STOPANIMPROC, Fetch(scratchObject, 17), 9, InOut(jitterHandle1));
    static constexpr int32_t kCarriedAway[3][3] = {{18, 193, 196}, {17, 194, 197}, {19, 195, 198}};
    for (const auto& [target, carrier, emitter] : kCarriedAway) {
        // The result is not used here; the call leaves the target in scratchObject for the lines
        // that follow.
        Fetch(scratchObject, target);
        lpi(SETPARENT, scratchObject, Fetch(scratchObject2, carrier));
        lpi(SETPOSITION, scratchObject, 5, 0, 0, 0);
        // scratchObject2 still holds the carrier at this point. The emitter's Fetch at the end of
        // the loop replaces it, so this call has to come first.
        SendAction(scratchObject2, 6);
        lpi(STARTANIMSCALE, scratchObject, 0.5, 0.5, 0.5, 10, 1, 1, InOut(scratchHandle), QelData());
        lpi(STARTANIMROTATE, scratchObject, 0, 1, 0, 5400, 1, 15, 2, 1, QelData(), QelData());
        lpi(FXSETPARAM, Fetch(scratchObject2, emitter), 0, 60000, -9999, -9999, -9999);
    }
    SendAction(localUser, 30);
    qel::SetAttributeOf(surface, localUser, AID_1_124, QelData(1.0));
    lpi(SETCAMVIBRPARAMS, 520, 170, 1);
    Start(kScriptPlace_FinTir3_ter, 10511);
    Start(kScriptPlace_EclairsPuissant2, 200);
    Start(kScriptPlace_Fin, 4211);
    Start(kScriptPlace_FinTir3_bis, 1511);
    // The batteries stop before their explosions are hidden further down, because another shot
    // would show its explosion again.
    for (int32_t place : {kScriptPlace_Cible, kScriptPlace_FinTir2, kScriptPlace_Cible2, kScriptPlace_Cible3,
                          kScriptPlace_FinExplo3, kScriptPlace_TombeEtape5, kScriptPlace_montageAuto})
        Stop(place);
    lpi(SOUNDSTART2, key(211), 25, 50, 100, 0, 0, 0, InOut(scratchHandle));
    // This sound has a handle of its own because scratchHandle is overwritten by later sounds;
    // FinTir3_quatro needs it to stop the sound.
    lpi(SOUNDSTART2, key(212), 40, 50, 90, 1, 0, 500, InOut(shootingLoopHandle));
    lpi(FXSHOWHIDE, Fetch(scratchObject, 72), 2, 20, 15, 150, 6000, QelData(), QelData());
    LancePetiteCineFin(nullptr);
    for (int32_t hidden : {58, 57, 59, 24, 44, 47}) lpi(HIDE, InOut(Fetch(scratchObject2, hidden)));
    lpi(WATCH, localUser, Fetch(scratchObject2, 117), 0, -1, 1);
    return true;
}

bool C::FinTir3_bis(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kScriptPlace_FinTir3_bis);
    lpi(SOUNDSTART2, key(211), 25, 50, 100, 0, 0, 0, InOut(scratchHandle));
    lpi(FXSETPARAM, Fetch(scratchObject, 107), 0, 5000, -9999, -9999, -9999);
    Flash();
    // These are the emitters that FinTir3 set to 60000 on the carriers.
    for (int32_t emitter : {196, 197, 198}) lpi(FXSETPARAM, Fetch(scratchObject, emitter), 0, 0, -9999, -9999, -9999);
    return true;
}

bool C::FinTir3_ter(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kScriptPlace_FinTir3_ter);
    Flash();
    lpi(SOUNDSTART2, key(211), 25, 50, 100, 0, 0, 0, InOut(scratchHandle));
    lpi(SETCAMVIBRPARAMS, 0, 0, 0);
    lpi(FXSETPARAM, Fetch(scratchObject, 199), 0, 20000, -9999, -9999, -9999);
    lpi(FXSETPARAM, Fetch(scratchObject, 200), 0, 1000, -9999, -9999, -9999);
    lpi(SOUNDSTART2, key(kFlashSound2), 40, 50, 100, 0, 0, 0, InOut(scratchHandle));
    Start(kScriptPlace_FinTir3_quatro, 2000);
    return true;
}

bool C::FinTir3_quatro(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kScriptPlace_FinTir3_quatro);
    // Puts out what FinTir3_ter lit 2000 ms before; the second loop does the same for 107 from
    // FinTir3_bis and 98 from FinTir3.
    for (int32_t emitter : {199, 200}) lpi(FXSETPARAM, Fetch(scratchObject, emitter), 0, 0, -9999, -9999, -9999);
    lpi(FXSHOWHIDE, Fetch(scratchObject, 192), 3, 20, 15, 150, 2000, QelData(), QelData());
    for (int32_t emitter : {107, 98}) lpi(FXSETPARAM, Fetch(scratchObject, emitter), 0, 0, -9999, -9999, -9999);
    lpi(SOUNDSTOP, InOut(shootingLoopHandle));
    Flash();
    return true;
}

// ---------------------------------------------------------------- end and return

bool C::Fin(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kScriptPlace_Fin);
    StopLogics(nullptr);
    // The old sound is stopped before the next call stores the new one in the same handle; in the
    // other order the old one could no longer be reached.
    lpi(SOUNDSTOP, InOut(ambientLoopHandle));
    lpi(SOUNDSTART2, key(205), 40, 50, 90, 1, 0, 1000, InOut(ambientLoopHandle));
    lpi(KILL, InOut(Fetch(scratchObject, 72)));
    lpi(SETPARENT, localUser, Fetch(scratchObject2, 191));
    lpi(SETPOSITION, localUser, 5, 0, 0, 0);
    Flash();
    return true;
}

bool C::RetourReel(_UNIPARAM*) {
    if (!surface) return false;
    lpi(FXSHOWHIDE, localUser, 2, 20, 15, 150, 2000, QelData(), QelData());
    // The rest of the return waits 2500 ms, so the effects started here play before RetourReel2
    // changes the scenery and moves the user.
    Start(kScriptPlace_RetourReel2, 2500);
    lpi(SOUNDSTART2, key(kFlashSound2), 25, 50, 100, 0, 0, 0, InOut(scratchHandle));
    lpi(SOUNDSTART2, key(213), 40, 50, 100, 0, 0, 0, InOut(extraSoundHandle));
    Flash();
    lpi(FXSHOWHIDE, Fetch(scratchObject3, 116), 3, 20, 15, 150, 2000, QelData(), QelData());
    return true;
}

bool C::RetourReel2(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kScriptPlace_RetourReel2);
    progressiveDuration = QelData(1.0);
    actionArgument = QelData(54.0);
    placeAmbienceMode = QelData(54.0);
    ModeTracker(nullptr);
    lpi(SHOW, InOut(FetchScenery(scratchObject3, 2)));
    for (int32_t entry : {3, 4, 7, 8, 9, 10, 11}) lpi(HIDE, InOut(FetchScenery(scratchObject3, entry)));
    lpi(SHOW, InOut(FetchScenery(scratchObject3, 12)));
    lpi(SETPARENT, localUser, Fetch(scratchObject, 64));
    lpi(FXSHOWHIDE, localUser, 3, 20, 15, 150, 2000, QelData(), QelData());
    lpi(SETPOSITION, localUser, 5, 0, 0, 0);
    Start(kScriptPlace_voixOff7, 3502);
    lpi(LIGHTON, Fetch(scratchObject, 78));
    Start(kScriptPlace_coupeParticles, 1002);
    lpi(FXSHOWHIDE, Fetch(scratchObject, 116), 2, 20, 15, 150, 1500, QelData(), QelData());
    lpi(SOUNDSTART2, key(205), 25, 50, 90, 1, 0, 0, InOut(returnLoopHandle1));
    lpi(SOUNDSTART2, key(214), 10, 50, 90, 1, 0, 1600, InOut(returnLoopHandle2));
    // Only the first run comes after 1000 ms; AmbianceSonsFin2 then restarts its own timer at 6000
    // ms.
    StartKeeping(kScriptPlace_AmbianceSonsFin2, 1000);
    // Stops the sound Fin started. Its two successors are already started under separate handles,
    // so this does not touch them.
    lpi(SOUNDSTOP, InOut(ambientLoopHandle));
    // Set before the timer starts, so the first run of LanceCineretour finds the step at 1.
    cineStep = QelData(1.0);
    StartKeeping(kScriptPlace_LanceCineretour, 1000);
    for (int32_t hidden : {179, 180, 181}) lpi(HIDE, InOut(Fetch(scratchObject, hidden)));
    return true;
}
