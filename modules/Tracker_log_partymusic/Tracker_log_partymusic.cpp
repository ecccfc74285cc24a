// The party music: its frame, its set-up at load, the selectors' colours, the ball and the music
// that the selectors choose.
#include "Tracker_log_partymusic.h"

#include <array>

#include "ball_burst.h"
#include "colour_fade.h"
#include "effect_routines.h"
#include "effect_values.h"

using C = CTracker_log_partymusic;
using namespace qel::aid;
using namespace qel::lpi;
using qel::InOut;
using qel::shared::Is;

// In entry order: OnLoad, Init1, then the script Init, whose slot comes first.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, Init1, C::kInit1),
    QEL_ENTRY(C, Init, C::kInit),
    QEL_ENTRY(C, initBoule, C::kinitBoule),
    QEL_ENTRY(C, clicBoule, C::kclicBoule),
    QEL_ENTRY(C, EteintPartic10, C::kEteintPartic10),
    QEL_ENTRY(C, clic, C::kclic),
    QEL_ENTRY(C, launchMusic, C::klaunchMusic),
    QEL_ENTRY(C, ChangeColor, C::kChangeColor),
    QEL_ENTRY(C, Ambiance, C::kAmbiance),
};
// All of kind 1.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_1_507, &C::signalTarget},
    {AID_CONTROLLER, &C::controller},
    {AID_1_623, &qel::At<&C::baseValue, C::BASE_ATTR_623>},
    {AID_CLICK, &C::clickedObject},
    {AID_CLICK_2, &C::clickExtra},
};

const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind,
    .entries = kEntries,
    .attributes = kAttributes,
    .options = {.changeMessage = qel::ChangeMessage::OnlyWithOnValueChanged, .tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_partymusic)
QEL_DEFINE_COPY(CTracker_log_partymusic)
QEL_MODULE(Tracker_log_partymusic, CTracker_log_partymusic, GETUSERSID, SOUNDGETATTENUATION, GETNETINFO, ISPLAYER,
           GETTRACKER, GETPARENT, CALLBACKONEVENT, ITER, STOPLOGIC, SOUNDSTART2, FXSETPARAM, STARTLOGIC, SOUNDSTOP,
           STARTANIMCOLOR)

namespace {
constexpr std::array<QelData C::*, C::kSelectors> kSelectorMembers = {
    &C::musicSelector0, &C::musicSelector1, &C::musicSelector2, &C::musicSelector3,
    &C::musicSelector4, &C::musicSelector5, &C::musicSelector6};
constexpr int32_t kFirstSelectorTracker = 10;  // selector i: tracker 10 + i
constexpr int32_t kBallTracker = 30;

// Selector 0 black, then red, yellow, green, cyan, blue and magenta.
struct Colour {
    double red, green, blue;
};
constexpr Colour kSelectorColours[C::kSelectors] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                                     {0, 1, 1}, {0, 0, 1}, {1, 0, 1}};
constexpr qel::shared::ColourPart kSelectorPart{.part = 19, .call = 2};
constexpr double kSelectorFadeSeconds = 0.5;

constexpr double kAttenuation = 8000;
constexpr double kNoMusic = 0, kMusicPlays = 1;
constexpr double kAmbianceSignal = 4;

constexpr qel::shared::BallBurst kBall{.sound = C::kBallSound, .volume = 90, .endKey = C::kEteintPartic10};
}  // namespace

void C::InitialValues() {
    loadedOnce = playingMusic = chosenMusic = musicSound = QelData(0.0);
    spare15 = spare16 = spare17 = work1 = work2 = work3 = spare21 = spare22 = trackerFound = QelData(0.0);
}

// ---------------------------------------------------------------- set-up

// The selectors become clickable on the first load only, where the network allows it and the
// local user is a player; the ball wherever the element loads.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    localUser = qel::shared::LocalUser(*this);
    Init1(nullptr);
    ChangeColor(nullptr);
    lpi(SOUNDGETATTENUATION, kAttenuation);
    if (Is(loadedOnce, 0)) {
        loadedOnce = QelData(1.0);
        QelData first, second, player;
        lpi(GETNETINFO, InOut(first), InOut(second));
        work1 = first;
        work2 = second;
        lpi(ISPLAYER, localUser, InOut(player));
        work3 = player;
        if (!Is(work1, 1) && Is(work3, 1)) Init(nullptr);
    }
    return true;
}

bool C::Init1(_UNIPARAM*) {
    if (!surface) return false;
    for (int32_t i = 0; i <= C::kSelectors; ++i) {
        const bool isBall = i == C::kSelectors;
        lpi(GETTRACKER, QelData(), isBall ? kBallTracker : kFirstSelectorTracker + i, InOut(trackerFound));
        lpi(GETPARENT, trackerFound, InOut(isBall ? ball : this->*kSelectorMembers[i]));
    }
    lpi(CALLBACKONEVENT, ball, 0, 1, key(kclicBoule), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    lpi(ITER, trackerFound, key(kinitBoule));
    return true;
}

bool C::Init(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kInit));
    for (QelData C::*selector : kSelectorMembers)
        lpi(CALLBACKONEVENT, this->*selector, 0, 1, key(kclic), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    return true;
}

bool C::ChangeColor(_UNIPARAM*) {
    if (!surface) return false;
    for (int32_t i = 0; i < C::kSelectors; ++i) {
        work1 = QelData(kSelectorColours[i].red);
        work2 = QelData(kSelectorColours[i].green);
        work3 = QelData(kSelectorColours[i].blue);
        qel::shared::FadeColour(*this, this->*kSelectorMembers[i], kSelectorPart, work1, work2, work3,
                                kSelectorFadeSeconds);
    }
    return true;
}

// ---------------------------------------------------------------- ball

bool C::initBoule(_UNIPARAM* p) { return qel::shared::TakeBallParticles(*this, p, ballParticles); }
bool C::clicBoule(_UNIPARAM*) { return qel::shared::StartBallBurst(*this, kBall, ballParticles); }
bool C::EteintPartic10(_UNIPARAM*) { return qel::shared::EndBallBurst(*this, kBall, ballParticles); }

// ---------------------------------------------------------------- music

// The selector clicked last is the one chosen; an object that is no selector leaves the choice.
bool C::clic(_UNIPARAM*) {
    if (!surface) return false;
    const QelData clicked = qel::ByValue(clickedObject);
    for (int32_t i = 0; i < C::kSelectors; ++i)
        if (clicked == this->*kSelectorMembers[i]) chosenMusic = QelData(static_cast<double>(i));
    launchMusic(nullptr);
    return true;
}

// A change of music stops what plays, starts the chosen music (none for selector 0) and tells the
// signal target whether music plays; the music that plays already changes nothing.
bool C::launchMusic(_UNIPARAM*) {
    if (!surface) return false;
    if (playingMusic == chosenMusic) return true;
    busy() = QelData(0.0);
    lpi(SOUNDSTOP, InOut(musicSound));
    if (Is(chosenMusic, 0)) playingMusic = QelData(0.0);
    for (int32_t n = 1; n < C::kSelectors; ++n) {
        if (!Is(chosenMusic, n)) continue;
        lpi(SOUNDSTART2, key(kMusicBefore + n), 50, 50, 100, 1, 1, 0, InOut(musicSound));
        playingMusic = QelData(static_cast<double>(n));
    }
    qel::SetAttributeOf(surface, signalTarget, AID_TRACKER_SIGNAL,
                        QelData(Is(playingMusic, 0) ? kNoMusic : kMusicPlays));
    busy() = QelData(1.0);
    return true;
}

bool C::Ambiance(_UNIPARAM*) {
    if (!surface) return false;
    qel::SetAttributeOf(surface, controller, AID_TRACKER_SIGNAL, QelData(kAmbianceSignal));
    return true;
}
