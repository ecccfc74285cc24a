// The fireworks show's frame over the situation base, its arrival, place change and sound cues
// (the timed course's and the hunt's routines with its own members and keys), its outside
// events, music and noise, and its seven salvos.
#include "situation_log_30011artifice.h"

#include <iterator>

#include "camera_shake.h"
#include "place_return.h"
#include "scene_arrival.h"
#include "script_preamble.h"
#include "sound_cues.h"

using C = Csituation_log_30011artifice;
using B = Csituation_log;

namespace {
// One enumerator for each name in SHOW_SCRIPTS, so the closing kScriptCount comes out as the
// length of that list.
enum : int32_t { SHOW_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
// Adding or dropping a script in SHOW_SCRIPTS stops the build here until the number is changed, a
// reminder that kEntries needs the same edit.
static_assert(kScriptCount == 29);
}  // namespace

// Ties a script to the identifier record that starts and stops it: the cascade's Start(kFeu2, 100)
// reaches Feu2 through its row. A wrong index would run another script on that timer. OnLoad keeps
// the base's record, while the other five overrides have records of their own.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoadPerso, C::kOnLoadPerso),
    QEL_ENTRY(C, LogicActivatePerso, C::kLogicActivatePerso),
    QEL_ENTRY(C, NewLieuMAJ, C::kOwnNewLieuMAJ),
    QEL_ENTRY(C, ActuEvFromExt, C::kOwnActuEvFromExt),
    QEL_ENTRY(C, GestionMusic, C::kGestionMusic),
    QEL_ENTRY(C, GestionBruit, C::kGestionBruit),
    QEL_ENTRY(C, Son1, C::kSon1),
    QEL_ENTRY(C, Son1Stop, C::kSon1Stop),
    QEL_ENTRY(C, Son2, C::kSon2),
    QEL_ENTRY(C, Son2Stop, C::kSon2Stop),
    QEL_ENTRY(C, Son3, C::kSon3),
    QEL_ENTRY(C, Son3Stop, C::kSon3Stop),
    QEL_ENTRY(C, Son4, C::kSon4),
    QEL_ENTRY(C, Son4Stop, C::kSon4Stop),
    QEL_ENTRY(C, Son5, C::kSon5),
    QEL_ENTRY(C, Son5Stop, C::kSon5Stop),
    QEL_ENTRY(C, Feu1, C::kFeu1),
    QEL_ENTRY(C, Feu1Stop, C::kFeu1Stop),
    QEL_ENTRY(C, Light1Stop, C::kLight1Stop),
    QEL_ENTRY(C, Feu2, C::kFeu2),
    QEL_ENTRY(C, Feu2Stop, C::kFeu2Stop),
    QEL_ENTRY(C, Light2Stop, C::kLight2Stop),
    QEL_ENTRY(C, Feu3, C::kFeu3),
    QEL_ENTRY(C, Feu4, C::kFeu4),
    QEL_ENTRY(C, Feu4Stop, C::kFeu4Stop),
    QEL_ENTRY(C, Light4Stop, C::kLight4Stop),
    QEL_ENTRY(C, Feu5, C::kFeu5),
    QEL_ENTRY(C, Feu6, C::kFeu6),
    QEL_ENTRY(C, Feu7, C::kFeu7),
    QEL_ENTRY(C, SoundFeu7, C::kSoundFeu7),
    QEL_ENTRY(C, StopCamVibr, C::kStopCamVibr),
    QEL_ENTRY(C, OnLoad, B::kOnLoad),
    QEL_ENTRY(C, LogicActivate, C::kOwnLogicActivate),
    QEL_ENTRY(C, Retour, C::kOwnRetour),
    QEL_ENTRY(C, nouveauLieu, C::kOwnNouveauLieu),
};

// A base attribute listed again is served from the base's own member; none is of kind 3.
const qel::Attribute<C> C::kAttributes[] = {
    {aid::AID_4_496, &B::hiddenObjects},       {aid::AID_4_494, &B::placeTrackers},
    {aid::AID_4_577, &C::AID_4_577},           {aid::AID_4_557, &C::AID_4_557},
    {aid::AID_1_479, &B::experienceCatalogue}, {aid::AID_4_669, &B::morningPreset},
    {aid::AID_4_670, &B::fineDayPreset},       {aid::AID_4_671, &B::badWeatherDayPreset},
    {aid::AID_4_672, &B::eveningPreset},       {aid::AID_4_673, &B::nightPreset},
    {aid::AID_4_674, &B::darkNightPreset},     {aid::AID_4_675, &B::anguishDayPreset},
    {aid::AID_4_676, &B::anguishNightPreset},  {aid::AID_4_677, &B::warmDayPreset},
    {aid::AID_4_678, &B::coldDayPreset},       {aid::AID_4_679, &B::customPreset1},
    {aid::AID_4_680, &B::customPreset2},       {aid::AID_4_681, &B::customPreset3},
    {aid::AID_4_682, &B::customPreset4},       {aid::AID_4_683, &B::customPreset5},
    {aid::AID_4_684, &B::customPreset6},       {aid::AID_4_685, &B::customPreset7},
    {aid::AID_4_686, &B::customPreset8},       {aid::AID_1_475, &B::ambienceLight1},
    {aid::AID_1_476, &B::ambienceLight2},      {aid::AID_1_466, &B::ambienceLight3},
    {aid::AID_1_478, &B::ambienceLight4},      {aid::AID_1_623, &B::extraValue2},
    {aid::AID_4_559, &B::extraPile1},          {aid::AID_4_560, &B::extraPile2},
    {aid::AID_4_561, &B::extraPile3},          {aid::AID_OBJECT_PILE, &C::AID_OBJECT_PILE},
    {aid::AID_2_264, &B::clockStart},          {aid::AID_1_507, &B::cinemaCamera},
    {aid::AID_1_362, &C::AID_1_362},           {aid::AID_4_566, &B::extraPile8},
    {aid::AID_4_567, &B::extraPile9},
};
// 35 rows are the 29 new scripts plus six overrides: OnLoad, LogicActivate, NewLieuMAJ,
// ActuEvFromExt, Retour and nouveauLieu.
static_assert(std::size(C::kEntries) == 35 && std::size(C::kAttributes) == 37);

// kShowTable is 140, one past the last cue sound's record (135 + 4 = 139), so it has to move when
// records are added at the end.
const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kShowKind, .entries = kEntries, .attributes = kAttributes, .options = {.tableShare = C::kShowTable}};
QEL_DEFINE_LEVEL(Csituation_log_30011artifice)
QEL_DEFINE_COPY(Csituation_log_30011artifice)
QEL_MODULE(situation_log_30011artifice, Csituation_log_30011artifice, TIME, PILEENTRY, SETCAMERA, STARTLOGIC,
           SOUNDSTART2, STOPLOGIC, FXSETPARAM, SHOW, HIDE, SETCAMVIBRPARAMS, SETPILEINDEX, SETPARENT)

// Init's start values, the base's among them: the place 1 loaded, fine weather.
void C::InitialValues() {
    closeTarget = key(kCloseTarget);
    targetPlace = currentPlace = weather = kOne;
    // With both steps at 0 the first music run plays record 120 and the first noise run record
    // 126.
    soundHandle = musicTimer = musicHandle = noiseStep = musicStep = loadTime = kZero;
    // No object yet: the salvo code fills this from the pile just before each FXSETPARAM, SHOW or
    // HIDE.
    workObject = NoObject();
    // 0 means out. Fire lights salvos 3, 5, 6 and 7 only from 0; any other start value would make
    // their first run put them out. For salvos 1, 2 and 4 Fire doesn't read the flag.
    for (QelData* flag : {&salvo1Flag, &salvo2Flag, &salvo3Flag, &salvo4Flag, &salvo5Flag, &salvo6Flag, &salvo7Flag})
        *flag = kZero;
    // Fire caps the intensity after updating it. Salvo 1 refired while lit goes 1, 2, 5, 26, then
    // 677 cut to 500, which gives its emitters rates of 500000, 250000 and 50000. The halved
    // square of salvos 3, 5 and 6 climbs more slowly and meets the cap at the eighth firing.
    for (QelData* top : {&salvo1Max, &salvo2Max, &salvo3Max, &salvo4Max, &salvo5Max, &salvo6Max}) *top = QelData(500.0);
    // Reached at the third firing: 1, 1.5, then 2.125 cut to 2.
    salvo7Max = QelData(2.0);
    // From 0 the first firing gives 1 + 0 = 1, so rates of 1000, 500 and 100. Going out sets it
    // back to 0, and the growth starts over.
    for (QelData* i : {&salvo1Intensity, &salvo2Intensity, &salvo3Intensity, &salvo4Intensity, &salvo5Intensity,
                       &salvo6Intensity, &salvo7Intensity})
        *i = kZero;
    // A cue and its stop share one lock, separate from the other cues' locks, whereas soundHandle
    // is common to all five cues and the noises.
    son1Lock = son2Lock = son3Lock = son4Lock = son5Lock = kZero;
}
