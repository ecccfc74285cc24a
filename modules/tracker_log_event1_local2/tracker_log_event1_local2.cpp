// The timed world event's frame, its event sequence, and its start, reset and end.
#include "tracker_log_event1_local2.h"

#include "effect_values.h"
#include "particle_rate.h"

using C = QEL_MODULE_CLASS;
using namespace qel::aid;
using namespace qel::lpi;
using qel::InOut;
using qel::shared::Is;

const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoad, C::kOnLoad),       QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged),
    QEL_ENTRY(C, Gestion, C::kGestion),     QEL_ENTRY(C, InitEvent, C::kInitEvent),
    QEL_ENTRY(C, CheckEnd, C::kCheckEnd),   QEL_ENTRY(C, OnSave, C::kOnSave),
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate),
};
// In the order GetVariable hands them out. The three of kind 3 run OnValueChanged.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_1_494, &C::chronoSource},      {AID_2_780, &C::value780},
    {AID_2_781, &C::showTime},          {AID_2_782, &C::hideTime},
    {AID_2_796, &C::particleObject},    {AID_2_797, &C::particleStartTime},
    {AID_2_798, &C::particleStopTime},  {AID_2_799, &C::particleRate},
    {AID_2_800, &C::soundNumber},       {AID_2_801, &C::soundTime},
    {AID_2_802, &C::soundParam1},       {AID_2_803, &C::soundParam6},
    {AID_2_804, &C::motionMode},        {AID_2_805, &C::motionValue},
    {AID_2_806, &C::value806},          {AID_1_780, &C::objectState},
    {AID_1_781, &C::particleState},     {AID_1_782, &C::soundState},
    {AID_1_720, &C::value720},          {AID_1_721, &C::value721},
    {AID_1_722, &C::value722},          {AID_1_723, &C::value723},
    {AID_1_724, &C::value724},          {AID_1_725, &C::value725},
    {AID_1_726, &C::value726},          {AID_1_727, &C::soundHandle},
    {AID_1_728, &C::value728},          {AID_NET_EVENT, &C::netEvent},
    {AID_3_721, &C::notifiedValue721},  {AID_3_722, &C::notifiedValue722},
    {AID_CHRONO, &C::chrono},           {AID_1_623, &qel::At<&C::baseValue, C::BASE_ATTR_623>},
    {AID_CLICK, &C::click},             {AID_CLICK_2, &C::click2},
};

const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind,
    .entries = kEntries,
    .attributes = kAttributes,
    .options = {.changeMessage = qel::ChangeMessage::OnlyWithOnValueChanged, .tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, STARTLOGIC, SHOW, STARTANIMTRANSLATE2, STARTANIMROTATE, FXSETPARAM,
           SOUNDSTART2, HIDE, SETPARENT, SETPOSITION, STOPLOGIC, SOUNDSTOP)

namespace {
constexpr double kNotSet = -99;
constexpr double kBegunThisRun = 0.5, kBegun = 1, kEnded = 2;
constexpr double kEndBelow = -0.5;  // a chrono under it ends the event
constexpr double kGestionMs = 1005;
constexpr double kCheckEndMs = 3000;
constexpr int32_t kTranslate = 1, kTurn = 2;
constexpr double kRateScale = 1000;
constexpr double kPositionMode = 5;  // SETPOSITION in the parent's frame
}  // namespace

static_assert(C::SoundIndex(9) == 18 && C::SoundIndex(20) == 19 && C::SoundIndex(21) == 20 && C::SoundIndex(40) == 21);
static_assert(C::SoundIndex(C::kLastSoundNumber) == C::kTableShare - 1);

void C::InitialValues() {
    for (QelData C::*m : {&C::spareVariable1, &C::spareVariable2, &C::spareVariable3, &C::spareVariable4,
                          &C::spareVariable5, &C::spareVariable6, &C::spareVariable7, &C::spareVariable8,
                          &C::spareVariable9, &C::spareVariable10, &C::spareVariable12, &C::spareVariable13,
                          &C::spareVariable14})
        this->*m = QelData(0.0);
}

QelData C::ClockChrono() const { return qel::AttributeOf(surface, chronoSource, AID_CHRONO); }

// ---------------------------------------------------------------- the event sequence

// One run: the clock read, the three strands stepped by their moments (each step once per event;
// an end never in the run in which its strand began), then the next run in 1005 ms and a check of
// the end in 3000 ms.
bool C::Gestion(_UNIPARAM*) {
    if (!surface) return false;
    chrono = ClockChrono();
    const QelData notSet(kNotSet);
    const QelData e;
    if (chrono >= showTime && Is(objectState, 0)) {
        lpi(SHOW, qel::OwnObject(*this));
        objectState = QelData(kBegunThisRun);
        const int32_t motion = qel::Case(motionMode);
        if (motion == kTranslate)
            lpi(STARTANIMTRANSLATE2, qel::OwnObject(*this), 0, 0, motionValue, hideTime - showTime, 1, 1, QelData(), e);
        else if (motion == kTurn)
            lpi(STARTANIMROTATE, qel::OwnObject(*this), 0, 1, 0, 360, 1, motionValue, 2, 1, QelData(), e);
    }
    if (!(particleObject == notSet) && chrono >= particleStartTime && Is(particleState, 0)) {
        lpi(SHOW, InOut(particleObject));
        particleState = QelData(kBegunThisRun);
        qel::shared::SetParticleRate(*this, particleObject, particleRate * QelData(kRateScale));
    }
    if (!(soundNumber == notSet) && chrono >= soundTime && Is(soundState, 0)) {
        soundState = QelData(kBegunThisRun);  // also for a number that plays nothing
        const int32_t sound = SoundIndex(qel::Case(soundNumber));
        if (sound >= 0) lpi(SOUNDSTART2, key(sound), soundParam1, 50, 90, 0, 0, soundParam6, InOut(soundHandle));
    }
    if (chrono >= hideTime && Is(objectState, kBegun)) {
        lpi(HIDE, qel::OwnObject(*this));
        objectState = QelData(kEnded);
        if (qel::Case(motionMode) == kTranslate) {
            // Taken off its parent and put back where it started.
            lpi(SETPARENT, qel::OwnObject(*this), detachParent);
            lpi(SETPOSITION, qel::OwnObject(*this), kPositionMode, 0, 0, 0);
        }
    }
    if (!(particleObject == notSet) && chrono >= particleStopTime && Is(particleState, kBegun)) {
        qel::shared::SetParticleRate(*this, particleObject, 0);
        if constexpr (kHidesStoppedParticles) lpi(HIDE, InOut(particleObject));
        particleState = QelData(kEnded);
    }
    for (QelData* state : {&objectState, &particleState, &soundState})
        if (Is(*state, kBegunThisRun)) *state = QelData(kBegun);
    lpi(STARTLOGIC, key(kCheckEnd), kCheckEndMs, -1, QelData());
    lpi(STOPLOGIC, key(kGestion));
    lpi(STARTLOGIC, key(kGestion), kGestionMs, -1, QelData());
    return true;
}

// ---------------------------------------------------------------- start, reset and end

// Whatever kind-3 attribute changed, a 1 in netEvent starts the event (and is taken, directly).
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    if (Is(netEvent, 1)) {
        netEvent = QelData(kNotSet);
        Gestion(nullptr);
    }
    return true;
}

bool C::CheckEnd(_UNIPARAM*) {
    if (!surface) return false;
    if (ClockChrono() < QelData(kEndBelow)) {
        InitEvent(nullptr);
        lpi(STOPLOGIC, key(kCheckEnd));
    }
    return true;
}

// The scene put back: the object and the particles hidden, the particles stopped, the sound
// stopped, every strand at 0 and the sequence stopped.
bool C::InitEvent(_UNIPARAM*) {
    if (!surface) return false;
    objectState = particleState = soundState = QelData(0.0);
    lpi(HIDE, qel::OwnObject(*this));
    const QelData notSet(kNotSet);
    if (!(particleObject == notSet)) {
        lpi(HIDE, InOut(particleObject));
        qel::shared::SetParticleRate(*this, particleObject, 0);
    }
    if (!(soundNumber == notSet)) lpi(SOUNDSTOP, InOut(soundHandle));
    lpi(STOPLOGIC, key(kGestion));
    return true;
}

// Loaded while no event runs: the scene is put back 3 s later unless an event began; a sound
// without a moment of its own takes the show's.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    if (ClockChrono() < QelData(kEndBelow)) lpi(STARTLOGIC, key(kCheckEnd), kCheckEndMs, -1, QelData());
    if (Is(soundTime, kNotSet)) soundTime = qel::ByValue(showTime);
    return true;
}

bool C::OnSave(_UNIPARAM*) { return surface != nullptr; }
bool C::LogicActivate(_UNIPARAM*) { return surface != nullptr; }
