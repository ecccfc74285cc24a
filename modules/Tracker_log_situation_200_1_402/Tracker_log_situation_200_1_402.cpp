// The collection run: its frame, the preparation on load, the events of the watched objects
// (the exit question, collecting, the message objects), the count, the end of the run and the
// ambient noise cycle.
#include "Tracker_log_situation_200_1_402.h"

#include "carrier_check.h"
#include "exit_questions.h"
#include "qel/values.h"
#include "room_ambient_sound.h"
#include "room_camera_presets.h"
#include "room_exit.h"

using C = CTracker_log_situation_200_1_402;
using namespace qel::aid;
using namespace qel::lpi;

// Runs a collecting game. OnLoad prepares the user, the camera, the watches and the flags. OnEvent
// then receives each meeting and tries it as an exit, an object to collect and a message object.
// The tenth object leads to AffichResult, which arms PasseInfoAsp to log the end. An exit question
// is answered in Sortir. The members eventObject, pileIndex and work are scratch shared by these
// steps, so none of them can be relied on after a later step has run.
#define COLLECTION_ENTRY_(name) QEL_ENTRY(C, name, C::k##name),

namespace {
// Script keys, timers and sound numbers all rest on these places, so a shifted list must stop the
// build.
static_assert(C::kOnEvent == 3 && C::kOnSave == 20 && C::kLogicActivate == 21);
static_assert(C::kKind == 22 && C::kNoise7 == 33 && C::kTableShare == 34);
}  // namespace

const qel::Entry C::kEntries[] = {COLLECTION_ENTRIES(COLLECTION_ENTRY_, COLLECTION_ENTRY_)};

const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_30, &C::helpRequest},          {AID_4_30, &C::helpPile},
    {AID_3_701, &C::value3_701},          {AID_4_701, &C::pile4_701},
    {AID_CONTROLLER, &C::controller},     {AID_1_494, &C::value1_494},
    {AID_1_185, &C::cameraObject},        {AID_4_745, &C::pile4_745},
    {AID_CLICKABLE_PILE, &C::watchedPile}, {AID_RANKING, &C::exitCodes},
    {AID_4_193, &C::returnPoints},        {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2}, {AID_OBJECT_PILE, &C::objectPile},
    {AID_4_189, &C::messagePile},         {AID_3_743, &C::value3_743},
    {AID_4_494, &C::pile4_494},           {AID_SAVE_PILE, &C::savePile}};
static_assert(std::size(C::kAttributes) == 18);

const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes, .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_402)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_402)
QEL_MODULE(Tracker_log_situation_200_1_402, CTracker_log_situation_200_1_402, CHECKPILE, ASKQUESTION, PILEENTRY,
           SOUNDSTART2, HIDE, SETPILEINDEX, DISPLAYLABEL, STOPLOGIC, DISPLAYNUMBER, STARTLOGIC, SOUNDSTOP,
           QELLOGTOASP, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, FXSHOWHIDE, SETCAMERA, SETCAMERAPOS,
           GETUSERSID, ISPLAYER, SHOW3DLABELS, CHANGEKEYBINDING, SETSHADOWLIGHTS, SETSHADOWCASTER, GETPILESIZE,
           WATCH, SHOW, CLEANPILE, ADDPILE)

// The attribute members, localUser, eventObject and returningObject stay empty.
void C::InitialValues() {
    // This is the value PasseInfoAsp logs as the score. It is separate from collectedCount, which
    // is only displayed.
    scoreValue = QelData(20.0);
    spare20 = QelData(-1.0);
    for (QelData* m : {&collectedCount, &spare17, &noiseIndex, &reachedIndex, &spare26, &spare27, &spare28,
                       &exitCode, &work, &spare31, &spare32, &spare33, &spare34, &spare35, &pileIndex, &pileCount,
                       &pileCount2, &soundHandle, &cameraFollowing})
        *m = QelData(0.0);
    followedObject = qel::NoObject();
    savedValue = QelData(2.0);
    cameraPosition = cameraApplied = cameraOnFoot = QelData(0.4);
    cameraMounted = QelData(0.8);
}

namespace {

constexpr int32_t kObjects = 10;     // to collect; entry n + 10 is object n's flag
constexpr int32_t kMessageObjects = 4;
constexpr int32_t kExitQuestion = 37004;
constexpr double kLookupLength = 1000;
constexpr double kRed = 255;
constexpr double kScoreRenewal = 40999;  // the count shows for 45000 ms
constexpr double kReportDelay = 3000;
constexpr int32_t kEndCode = 52;
constexpr double kEndValue = 20001;

constexpr auto kCamera = qel::shared::RaceCameraPresets<C>(&C::eventObject);

// The three exit tables work as a chain through reachedIndex: the click notes which exit was met,
// the answer goes to Sortir under kLeave, and a refusal goes on to PasSortir under kStay, which
// uses the same index to pick the return point.
constexpr qel::shared::ExitClick<C> kExit{.exits = &C::watchedPile,
                                          .clickedHolder = &C::eventObject,
                                          .exitIndex = &C::reachedIndex,
                                          .answerKey = C::kSortir,
                                          .question = kExitQuestion};
constexpr qel::shared::LeaveAnswer<C> kLeave{
    .exitIndex = &C::reachedIndex, .destinations = &C::exitCodes, .destination = &C::exitCode, .stay = &C::PasSortir};
constexpr qel::shared::ExitStay<C> kStay{.player = &C::localUser,
                                         .exitIndex = &C::reachedIndex,
                                         .returnPoints = &C::returnPoints,
                                         .returnPoint = &C::eventObject,
                                         .moved = &C::returningObject};

// The cycle's fourth noise is softer and held longer.
constexpr qel::shared::RoomSound kNoises[] = {{C::kNoise1, 90},     {C::kNoise1 + 1, 90}, {C::kNoise1 + 2, 90},
                                              {C::kNoise1 + 3, 85, 1500}, {C::kNoise1 + 4, 90}, {C::kNoise1 + 5, 90},
                                              {C::kNoise1 + 6, 90}};
// noiseIndex must survive between runs because it holds the place in the cycle, whereas work
// carries the delay only within one run.
constexpr qel::shared::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit,
                                                 .step = &C::noiseIndex,
                                                 .delay = &C::work,
                                                 .sounds = kNoises,
                                                 .next = {.perDraw = 10, .base = 4000}};

// The flag of an object collected, read from its entry after the ten objects.
QelData& FlagOf(C& c, const QelData& index, QelData& into) {
    // Object 3 has its flag in entry 13. The result lands in the caller's variable, and the
    // returned reference is that same variable.
    c.objectPile.PileEntry(qel::Floor(index + QelData(static_cast<double>(kObjects))), into);
    return into;
}

}  // namespace

void C::StartAfter(int32_t keyIndex, double ms) { lpi(STARTLOGIC, key(keyIndex), ms, -1, QelData()); }

// Start, message and result labels all use slot 8; the running count has slot 9 to itself.
void C::Label(double slot, double text, double y, double ms) {
    lpi(DISPLAYLABEL, slot, qel::NoId(), text, qel::NoId(), -100, 40, kRed, 0.15, y, 0, ms);
}

// ---------------------------------------------------------------- the camera and the save pile

QEL_ROOM_CAMERA_SCRIPTS(kCamera)

bool C::LogicActivate(_UNIPARAM*) { return qel::shared::RebuildCameraSavePile(*this, kCamera.settings); }
bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveCameraSettings(*this, kCamera.settings); }
bool C::CheckMontureJoueur(_UNIPARAM*) { return qel::shared::CheckMontureJoueur(*this, localUser, followedObject); }
bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }
bool C::GestionBruit(_UNIPARAM*) { return qel::shared::PlayNoiseCycle(*this, kNoiseCycle); }

// ---------------------------------------------------------------- the run

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    // Emptied before the call, as work is below, so that a value from an earlier load cannot pass
    // for an answer.
    localUser = QelData();
    lpi(GETUSERSID, qel::InOut(localUser));
    work = QelData();
    lpi(ISPLAYER, localUser, qel::InOut(work));
    // Only a player gets the camera start, the delayed test and the labels; everything after this
    // block runs for any user.
    if (work == QelData(1.0)) {
        RecalCamera(nullptr);
        StartAfter(kTestCamera, 2100);
        lpi(SHOW3DLABELS, 1, 1);
        lpi(SHOW3DLABELS, 0, 1);
    }
    CameraF2(nullptr);
    // Binds 113 to 117 to five successive scripts, so the camera keys must stay consecutive from
    // kCameraF2 on.
    for (int32_t k = 0; k < 5; ++k) lpi(CHANGEKEYBINDING, 113 + k, key(kCameraF2 + k));
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    lpi(SETSHADOWCASTER, localUser, 4);
    lpi(GETPILESIZE, watchedPile, qel::InOut(pileCount), qel::InOut(pileCount2));
    // Pile entries count from 1, so the bound is pileCount + 1: with three entries the loop visits
    // 1, 2 and 3, and with an empty pile none.
    for (pileIndex = QelData(1.0); pileIndex < pileCount + QelData(1.0); pileIndex = pileIndex + QelData(1.0)) {
        watchedPile.PileEntry(qel::Floor(pileIndex), eventObject);
        lpi(WATCH, localUser, eventObject, 0, -1, 1);
    }
    qel::SetAttributeOf(surface, localUser, AID_CONTROLLER, qel::ByValue(controller));
    StartAfter(kCheckMontureJoueur, 2109);
    GestionBruit(nullptr);
    // The count and the flags must be reset together. A flag left at 1 would make its object
    // uncollectable and the count could never reach ten.
    collectedCount = QelData(0.0);
    for (int32_t n = 1; n <= kObjects; ++n) {
        objectPile.PileEntry(n, eventObject);
        lpi(SHOW, qel::InOut(eventObject));
        lpi(WATCH, localUser, eventObject, 0, -1, 1);
        // Flags fill entries 11 to 20, directly after the ten objects.
        lpi(SETPILEINDEX, qel::InOut(objectPile), n + kObjects, 0);
    }
    for (int32_t n = 1; n <= kMessageObjects; ++n) {
        messagePile.PileEntry(n, eventObject);
        lpi(WATCH, localUser, eventObject, 0, -1, 1);
    }
    Label(8, 28, 0.9, 15000);
    return true;
}

// A watched object's report: value 1 the object, value 2 the kind (0 acted on). The exit, the
// collection and the message steps each look the object up in their own pile.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    // Reports with fewer than three values or another kind are ignored, but still return true;
    // false is kept for a missing surface.
    if (!p || p->count < 3 || !(qel::Arg(p, 2) == QelData(0.0))) return true;
    eventObject = qel::Arg(p, 1);
    qel::shared::AskAtFirstExit(*this, kExit);
    // Set to -1 before the lookup so that an object that is not in the pile fails the test for a
    // positive index.
    pileIndex = QelData(-1.0);
    lpi(CHECKPILE, objectPile, kLookupLength, eventObject, qel::InOut(pileIndex));
    // The index is tested first, so no flag is read for an object that was not found. The flag
    // test keeps a second report of the same object from counting twice.
    if (pileIndex > QelData(0.0) && FlagOf(*this, pileIndex, work) == QelData(0.0)) {
        qel::shared::PlaySound(*this, {kCollectSound, 100, 15});
        lpi(HIDE, qel::InOut(eventObject));
        lpi(SETPILEINDEX, qel::InOut(objectPile), pileIndex + QelData(static_cast<double>(kObjects)), 1);
        collectedCount = collectedCount + QelData(1.0);
        AffichScore(nullptr);
        // Each object counts once, so the total passes through ten exactly once and the result is
        // shown a single time.
        if (collectedCount == QelData(static_cast<double>(kObjects))) AffichResult(nullptr);
    }
    // Reset again, since the index from the collection lookup would otherwise pass for a message
    // object.
    pileIndex = QelData(-1.0);
    lpi(CHECKPILE, messagePile, kLookupLength, eventObject, qel::InOut(pileIndex));
    // Message objects have no flag, so each new report plays the sound and shows the label again.
    if (pileIndex > QelData(0.0)) {
        qel::shared::PlaySound(*this, {kMessageSound, 90, 500});
        Label(8, 5, 0.75, 10000);
    }
    return true;
}

// The count, renewed before it fades: every run cancels the pending one and arms the next.
bool C::AffichScore(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kAffichScore));
    lpi(DISPLAYLABEL, 9, qel::NoId(), 30, qel::NoId(), -100, 40, kRed, 0.05, 0.8, 0, 45000);
    lpi(DISPLAYNUMBER, 6, collectedCount, 80, kRed, 0.2, 0.82, 0, 45000);
    // The next run comes after 40999 ms, 4001 ms before the 45000 ms label and number expire.
    // Collecting an object in between starts this wait afresh.
    StartAfter(kAffichScore, kScoreRenewal);
    return true;
}

bool C::AffichResult(_UNIPARAM*) {
    if (!surface) return false;
    // The log entries are not written here but by PasseInfoAsp, 3000 ms later.
    StartAfter(kPasseInfoAsp, kReportDelay);
    lpi(SOUNDSTOP, qel::InOut(soundHandle));
    qel::shared::PlaySound(*this, {kEndSound1, 100});
    qel::shared::PlaySound(*this, {kEndSound2, 100, 1000});
    Label(8, 29, 0.75, 10000);
    return true;
}

bool C::PasseInfoAsp(_UNIPARAM*) {
    if (!surface) return false;
    // Stops its own timer first so that the report is sent only once.
    lpi(STOPLOGIC, key(kPasseInfoAsp));
    // Two entries are logged in this order: the score, initially 20, then code 52 with the value
    // 20001.
    lpi(QELLOGTOASP, qel::NoId(), qel::shared::LOGTOASP_SCORE, scoreValue);
    lpi(QELLOGTOASP, qel::NoId(), kEndCode, kEndValue);
    return true;
}

bool C::Sortir(_UNIPARAM* p) { return qel::shared::Sortir(*this, p, kLeave); }
bool C::PasSortir(_UNIPARAM*) { return qel::shared::PasSortir(*this, kStay); }
