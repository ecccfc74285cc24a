// The fireworks workshop: its frame, the set-up on load, the choice of colours
// and type, and the launches with their timed bursts.
#include "Tracker_log_fireworks.h"

#include "colour_fade.h"
#include "qel/values.h"

using C = CTracker_log_fireworks;
using namespace qel::aid;
using namespace qel::lpi;
using qel::InOut;

// Builds one table row per name in FIREWORKS_ENTRIES, so a name listed there needs both a method
// and an enumerator with the prefix k.
#define FIREWORKS_ENTRY_(name) QEL_ENTRY(C, name, C::k##name),

namespace {
// The timed methods are reached by arithmetic, such as kEndParticle1 + position - 1, so their
// indices must stay consecutive: with kEndParticle1 at 6, position 3 gives 8. These checks stop
// the build when an index they name moves.
static_assert(C::kOnLoad == 2 && C::kEndParticle1 == 6 && C::kEndParticleFut == 10 && C::kStartParticle4 == 14);
static_assert(C::kKind == 15 && C::kBurstSound == 19 && C::kTableShare == 20);
}  // namespace

const qel::Entry C::kEntries[] = {FIREWORKS_ENTRIES(FIREWORKS_ENTRY_)};

// Ties each attribute id to the member that holds it. The last row reaches into the base's
// baseValue array instead of a member declared at this level.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_1_507, &C::spare1_507},         {AID_CONTROLLER, &C::controller},   {AID_4_517, &C::colourButtons},
    {AID_4_568, &C::typeButtons},        {AID_2_174, &C::spare2_174},        {AID_4_174, &C::burstSystems},
    {AID_4_755, &C::launchObjects},      {AID_OBJECT_PILE, &C::launchSystems}, {AID_4_400, &C::busyFlags},
    {AID_4_401, &C::burstTypes},         {AID_2_568, &C::selector},          {AID_2_556, &C::launchEffect},
    {AID_TRACKER_SIGNAL, &C::trackerSignal}, {AID_1_720, &C::spare1_720},    {AID_1_721, &C::spare1_721},
    {AID_1_722, &C::spare1_722},         {AID_1_723, &C::spare1_723},        {AID_1_724, &C::spare1_724},
    {AID_CLICK, &C::clicked},            {AID_CLICK_2, &C::click2},
    {AID_1_623, &qel::At<&C::baseValue, C::BASE_ATTR_623>}};
static_assert(std::size(C::kAttributes) == 21);

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.changeMessage = qel::ChangeMessage::Never, .tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_fireworks)
QEL_DEFINE_COPY(CTracker_log_fireworks)
QEL_MODULE(Tracker_log_fireworks, CTracker_log_fireworks, GETNETINFO, GETTRACKER, GETPARENT, SETPILEINDEX,
           CALLBACKONEVENT, STARTANIMCOLOR, GETPILESIZE, GETUSERSID, PILEENTRY, CHECKPILE, GETSCALE, ABS,
           STARTANIMSCALE, FXSETPARAM, SOUNDSTART2, GETROTATIONANGLE2, GETPOSITION, STARTANIMROTATE,
           STARTANIMTRANSLATE2, STARTLOGIC, HIDE, STOPLOGIC, SHOW)

// The attribute members, foundObject, parentObject and localUser stay empty.
void C::InitialValues() {
    // A launch made before any choice needs valid values: button 1 is yellow in the first row,
    // button 12 is violet in the second, and the type is 1.
    lastPosition = clickedPosition = lastFirstColour = firstColour = chosenType = QelData(1.0);
    lastSecondColour = secondColour = QelData(12.0);
    for (QelData* m : {&pileIndex, &scratch27, &scratch28, &unused29, &unused30, &red, &green, &blue, &scaleX,
                       &scaleY, &scaleZ, &difference, &counter, &entryCount, &sizeResult, &unused46, &setUpDone})
        *m = QelData(0.0);
    netMode = QelData(-1.0);
}

namespace {

constexpr double kSearchLength = 1000;
constexpr double kUnchanged = -9999;

// The six colours of both button rows as fractions; the particle systems take
// them on 0 to 255, a half standing for 128.
struct Colour {
    double r, g, b;
};
// Yellow, orange, red, green, blue and violet, in button order. ButtonColour wraps at six, so
// button 8 gives index 1, orange, like button 2. Its argument must be at least 1, or the index
// turns negative.
constexpr Colour kColours[6] = {{1, 1, 0}, {1, 0.5, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0.5, 1}, {0.5, 0, 1}};
// The equality is exact because 0.5 has an exact binary form. Other fractions are scaled without
// rounding.
constexpr double Byte(double fraction) { return fraction == 0.5 ? 128 : fraction * 255; }
// Button 1 to 12: its colour (the second row repeats the first).
constexpr const Colour& ButtonColour(int32_t button) { return kColours[(button - 1) % 6]; }

// The burst types as group 7 of FXSETPARAM gives them.
struct Type {
    double a, b, c, d;
};
constexpr Type kTypes[2] = {{4, 222, 222, 222}, {4, 1, 750, 1}};

constexpr double kLaunchRate = 33000, kBurstRate = 15000;
// Measured from the click, a burst starts after 1000 ms and ends after 7033 ms, so it emits for
// about 6 seconds. The launch effect stops after 133 ms.
constexpr double kLaunchEffectMs = 133, kBurstDelayMs = 1000, kBurstEndMs = 7033;

// Trackers of the scene.
constexpr int32_t kFirstRowTrackers = 11, kSecondRowTrackers = 21, kLaunchTrackers = 30, kBurstTrackers = 40,
                  kTypeTrackers = 50, kLaunchEffectTracker = 58, kSelectorTracker = 59;

}  // namespace

// ---------------------------------------------------------------- call shapes

void C::TrackerParent(int32_t t) {
    // Leaves the tracker in foundObject and its parent in parentObject, which the callers read.
    // Both are emptied first so that a result from an earlier call cannot pass for this one. The
    // shared members are overwritten by the next call, so a caller stores the parent before
    // looking up another.
    counter = QelData(static_cast<double>(t));
    foundObject = QelData();
    lpi(GETTRACKER, QelData(), counter, InOut(foundObject));
    parentObject = QelData();
    lpi(GETPARENT, foundObject, InOut(parentObject));
}

// keyIndex is the table index of the method that the click runs. AID_CLICK is the attribute behind
// clicked, which the click methods then search for in their pile.
void C::Clickable(const QelData& object, int32_t keyIndex) {
    lpi(CALLBACKONEVENT, object, 0, 1, key(keyIndex), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
}

// Both colour slots of an object, over half a second.
void C::Paint(const QelData& object, double r, double g, double b) {
    // Takes fractions from 0 to 1, unlike the particle systems, whose colours go through Byte
    // first.
    for (double slot : {1.0, 2.0})
        qel::shared::FadeColour(*this, object, {.part = 19, .call = slot}, QelData(r), QelData(g), QelData(b),
                                QelData(0.5));
}

// The workshop reads a pile's entry count from GETPILESIZE's third result.
void C::PileCount(const QelData& pile) {
    // The count stays in entryCount only until the next call, so each caller copies it to an
    // integer before its loop.
    sizeResult = entryCount = QelData();
    lpi(GETPILESIZE, pile, InOut(sizeResult), InOut(entryCount));
}

// Group 0 carries the emission rate, and a rate of 0 stops the emission. The other three slots get
// the value for unchanged.
void C::Rate(const QelData& system, double rate) {
    lpi(FXSETPARAM, system, 0, rate, kUnchanged, kUnchanged, kUnchanged);
}

// ---------------------------------------------------------------- set-up on load

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    // green is borrowed here for the second result of GETNETINFO. When that result is 2 it
    // replaces netMode, so the workshop stays clickable even if the first result was 1.
    netMode = QelData();
    green = QelData();
    lpi(GETNETINFO, InOut(netMode), InOut(green));
    if (green == QelData(2.0)) netMode = QelData(2.0);
    // The network mode is read again on each load, while everything below runs once.
    if (!(setUpDone == QelData(0.0))) return true;
    setUpDone = QelData(1.0);
    const bool clickable = !(netMode == QelData(1.0));
    // Two rows of six share this loop: trackers 11 to 16 become buttons 1 to 6 and trackers 21 to
    // 26 become 7 to 12, for example 21 - 14 = 7. Trackers 17 to 20 are skipped.
    for (int32_t t = kFirstRowTrackers; t < kSecondRowTrackers + 6; ++t) {
        if (t >= kFirstRowTrackers + 6 && t < kSecondRowTrackers) continue;
        TrackerParent(t);
        const int32_t button = t < kSecondRowTrackers ? t - 10 : t - 14;
        pileIndex = QelData(static_cast<double>(button));
        lpi(SETPILEINDEX, InOut(colourButtons), pileIndex, parentObject);
        if (clickable) Clickable(parentObject, kClicColor);
        const Colour& c = ButtonColour(button);
        red = QelData(c.r);
        green = QelData(c.g);
        blue = QelData(c.b);
        Paint(parentObject, c.r, c.g, c.b);
    }
    // The pile's present size decides how many trackers are looked up from 30 on, and each entry
    // is then replaced. An empty pile therefore sets up no launches.
    PileCount(launchSystems);
    const int32_t launches = qel::Case(entryCount);
    for (int32_t i = 1; i <= launches; ++i) {
        TrackerParent(kLaunchTrackers + i - 1);
        lpi(SETPILEINDEX, InOut(launchSystems), i, parentObject);
        // The hierarchy is climbed twice: the tracker's parent is the launch system, and that
        // system's parent is the launch object to be clicked.
        foundObject = parentObject;
        parentObject = QelData();
        lpi(GETPARENT, foundObject, InOut(parentObject));
        lpi(SETPILEINDEX, InOut(launchObjects), i, parentObject);
        Paint(parentObject, 0, 0, 0);
    }
    // In network mode 1 the objects are only painted; no click is registered and the lookups below
    // are left out.
    if (!clickable) return true;
    localUser = QelData();
    lpi(GETUSERSID, InOut(localUser));
    PileCount(launchObjects);
    const int32_t objects = qel::Case(entryCount);
    for (int32_t i = 1; i <= objects; ++i) {
        launchObjects.PileEntry(i, foundObject);
        Clickable(foundObject, kClicGo);
    }
    PileCount(typeButtons);
    const int32_t types = qel::Case(entryCount);
    for (int32_t i = 1; i <= types; ++i) {
        // Type trackers count up from 50, while 58 and 59 belong to the launch effect and the
        // selector, so this pile has room for eight entries at most.
        TrackerParent(kTypeTrackers + i - 1);
        lpi(SETPILEINDEX, InOut(typeButtons), i, parentObject);
        Clickable(parentObject, kClicType);
    }
    PileCount(burstSystems);
    const int32_t bursts = qel::Case(entryCount);
    for (int32_t i = 1; i <= bursts; ++i) {
        TrackerParent(kBurstTrackers + i - 1);
        lpi(SETPILEINDEX, InOut(burstSystems), i, parentObject);
    }
    TrackerParent(kSelectorTracker);
    selector = parentObject;
    TrackerParent(kLaunchEffectTracker);
    launchEffect = parentObject;
    return true;
}

// ---------------------------------------------------------------- colours and type

bool C::ClicColor(_UNIPARAM*) {
    if (!surface) return false;
    // Starting from -1 means an object that is not found matches neither row below and ends the
    // method before anything changes.
    pileIndex = QelData(-1.0);
    lpi(CHECKPILE, colourButtons, kSearchLength, qel::ByValue(clicked), InOut(pileIndex));
    const int32_t button = qel::Case(pileIndex);
    double group = 0;
    if (button >= 1 && button <= 6) {
        group = 1;
        firstColour = QelData(static_cast<double>(button));
    } else if (button >= 7 && button <= 12) {
        group = 2;
        secondColour = QelData(static_cast<double>(button));
    }
    if (!group) return true;  // not a colour button: group 0 would be the emission rate
    const Colour& c = ButtonColour(button);
    red = QelData(Byte(c.r));
    green = QelData(Byte(c.g));
    blue = QelData(Byte(c.b));
    colourButtons.PileEntry(button, foundObject);
    scaleX = scaleY = scaleZ = QelData();
    lpi(GETSCALE, foundObject, InOut(scaleX), InOut(scaleY), InOut(scaleZ));
    difference = QelData();
    // Only the y scale is compared, and it toggles the button: within 0.001 of 0.15 it goes to
    // 0.08, otherwise to 0.15. A button at 0.08 differs by 0.07 and so grows back.
    lpi(ABS, scaleY - QelData(0.15), InOut(difference));
    // This flag is 0 while the method acts on objects and 1 afterwards. All early returns come
    // before this point, so no path leaves it at 0.
    busy() = QelData(0.0);
    const QelData none;
    if (difference < QelData(0.001))
        lpi(STARTANIMSCALE, foundObject, 0.08, 0.08, 0.08, 0.3, 9, 1, none, none);
    else
        lpi(STARTANIMSCALE, foundObject, 0.15, 0.15, 0.15, 0.1, 1, 1, none, none);
    PileCount(launchSystems);
    const int32_t systems = qel::Case(entryCount);
    // The launch systems take the colour at once. The burst systems get theirs in ClicGo, from the
    // button numbers kept in firstColour and secondColour.
    for (int32_t i = 1; i <= systems; ++i) {
        launchSystems.PileEntry(i, parentObject);
        lpi(FXSETPARAM, parentObject, group, red, green, blue, 1);
    }
    // The level varies with each click: a Random100() of 60 gives 34 + 20 = 54.
    lpi(SOUNDSTART2, key(kColourSound), 34 + Random100() / 3, 50, 80, 0, 0, 0, none);
    busy() = QelData(1.0);
    return true;
}

bool C::ClicType(_UNIPARAM*) {
    if (!surface) return false;
    pileIndex = QelData(-1.0);
    lpi(CHECKPILE, typeButtons, kSearchLength, qel::ByValue(clicked), InOut(pileIndex));
    const int32_t button = qel::Case(pileIndex);
    if (button != 1 && button != 2) return true;  // only the two types exist
    parentObject = QelData();
    lpi(GETPARENT, selector, InOut(parentObject));
    scratch27 = QelData();
    lpi(GETROTATIONANGLE2, selector, parentObject, 0, 1, 0, 1, InOut(scratch27));
    scaleX = scaleY = scaleZ = QelData();
    // The scale members are borrowed for the selector's position; only y is used.
    lpi(GETPOSITION, selector, 3, InOut(scaleX), InOut(scaleY), InOut(scaleZ));
    difference = QelData();
    lpi(ABS, scaleY, InOut(difference));
    const bool near = difference < QelData(1.0);
    // A selector within 1 of height 0 is moved by -15. One found further away, as during an
    // earlier move, is brought back instead: at y = -6 the offset is -6 and the move is +6.
    const QelData offset = near ? QelData(15.0) : scaleY;
    const double mode = near ? 9 : 1;
    busy() = QelData(0.0);
    const QelData none;
    // The second type turns the selector half a turn beyond the angle read: a reading of 30 gives
    // 30 for button 1 and 210 for button 2.
    const QelData angle = button == 1 ? scratch27 : scratch27 + QelData(180.0);
    lpi(STARTANIMROTATE, selector, 0, 1, 0, angle, 1, 0.2, 1, 1, none, none);
    lpi(STARTANIMTRANSLATE2, selector, 0, -offset, 0, 0.2, mode, 1, none, none);
    lpi(SOUNDSTART2, key(kTypeSound), 50, 50, 83, 0, 0, 0, none);
    busy() = QelData(1.0);
    // Buttons and types run in opposite order: button 1 chooses type 2 and button 2 chooses type
    // 1.
    chosenType = QelData(3.0) - pileIndex;
    return true;
}

// ---------------------------------------------------------------- launches

// A click on a free launch object at positions 1 to 4; a busy one, one beyond
// the fourth or one not found is ignored, since only four positions have the
// timed methods that would free it again.
bool C::ClicGo(_UNIPARAM*) {
    if (!surface) return false;
    clickedPosition = QelData(-1.0);
    lpi(CHECKPILE, launchObjects, kSearchLength, qel::ByValue(clicked), InOut(clickedPosition));
    const int32_t position = qel::Case(clickedPosition);
    if (position < 1 || position > kPositions) return true;
    scratch28 = QelData();
    busyFlags.PileEntry(position, scratch28);
    // Any entry other than 0 counts as busy. EndBurst writes the 0 that frees the position.
    if (!(scratch28 == QelData(0.0))) return true;
    busy() = QelData(0.0);
    lastFirstColour = qel::ByValue(firstColour);
    lastSecondColour = qel::ByValue(secondColour);
    // foundObject must keep this burst system until the type is sent further down, which is why
    // the launch object is read into parentObject.
    burstSystems.PileEntry(position, foundObject);
    for (const auto& [choice, group] : {std::pair{&lastFirstColour, 1.0}, std::pair{&lastSecondColour, 2.0}}) {
        // The stored choices are button numbers, 1 to 6 for the first colour and 7 to 12 for the
        // second, so the index stays within the six colours. The burst system is coloured now, a
        // second before it emits, and later colour clicks do not touch it.
        const Colour& c = ButtonColour(qel::Case(*choice));
        red = QelData(Byte(c.r));
        green = QelData(Byte(c.g));
        blue = QelData(Byte(c.b));
        lpi(FXSETPARAM, launchEffect, group, red, green, blue, 1);
        lpi(FXSETPARAM, foundObject, group, red, green, blue, 1);
    }
    scaleX = scaleY = scaleZ = QelData();
    lpi(GETPOSITION, selector, 3, InOut(scaleX), InOut(scaleY), InOut(scaleZ));
    difference = QelData();
    lpi(ABS, scaleY, InOut(difference));
    const bool near = difference < QelData(1.0);
    const QelData none;
    // The same levelling as in ClicType, with a move of -20 from rest and half the time.
    lpi(STARTANIMTRANSLATE2, selector, 0, near ? QelData(-20.0) : -scaleY, 0, 0.1, near ? 9 : 1, 1, none, none);
    lpi(SOUNDSTART2, key(kLaunchSound), 50, 50, 90, 0, 0, 0, none);
    Rate(launchEffect, kLaunchRate);
    lpi(STARTLOGIC, key(kEndParticleFut), kLaunchEffectMs, -1, none);
    lastPosition = QelData(static_cast<double>(position));
    launchObjects.PileEntry(position, parentObject);
    lpi(HIDE, InOut(parentObject));
    // Marked before the timers start, so further clicks on this position are ignored until its
    // burst ends.
    lpi(SETPILEINDEX, InOut(busyFlags), position, 1);
    scratch27 = QelData();
    burstTypes.PileEntry(position, scratch27);
    // burstTypes remembers the type last sent to each position, so group 7 is set only when the
    // choice has changed since that position's previous launch.
    if (!(scratch27 == chosenType)) {
        const Type& t = kTypes[qel::Case(chosenType) == 2 ? 1 : 0];
        lpi(FXSETPARAM, foundObject, 7, t.a, t.b, t.c, t.d);
    }
    busy() = QelData(1.0);
    lpi(SETPILEINDEX, InOut(burstTypes), position, qel::ByValue(chosenType));
    // The position selects the timed method: position 3 starts EndParticle3 and StartParticle3.
    // The end is started first, but its longer delay makes it run last.
    lpi(STARTLOGIC, key(kEndParticle1 + position - 1), kBurstEndMs, -1, none);
    lpi(STARTLOGIC, key(kStartParticle1 + position - 1), kBurstDelayMs, -1, none);
    return true;
}

bool C::StartBurst(int32_t position) {
    if (!surface) return false;
    // The method stops its own timer first. The key must be the one ClicGo started for this
    // position.
    lpi(STOPLOGIC, key(kStartParticle1 + position - 1));
    busy() = QelData(0.0);
    lpi(SOUNDSTART2, key(kBurstSound), 50, 50, 90, 0, 0, 0, QelData());
    burstSystems.PileEntry(position, foundObject);
    Rate(foundObject, kBurstRate);
    busy() = QelData(1.0);
    return true;
}

bool C::EndBurst(int32_t position) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kEndParticle1 + position - 1));
    // Undoes what ClicGo did for the position: the flag is cleared, the emission stops and the
    // hidden launch object is shown again, ready for the next click.
    lpi(SETPILEINDEX, InOut(busyFlags), position, 0);
    busy() = QelData(0.0);
    burstSystems.PileEntry(position, foundObject);
    Rate(foundObject, 0);
    launchObjects.PileEntry(position, parentObject);
    lpi(SHOW, InOut(parentObject));
    busy() = QelData(1.0);
    return true;
}

// A timed entry receives no position, so each has its own method that supplies it. The number must
// agree with the method's place in the key sequence.
bool C::StartParticle1(_UNIPARAM*) { return StartBurst(1); }
bool C::StartParticle2(_UNIPARAM*) { return StartBurst(2); }
bool C::StartParticle3(_UNIPARAM*) { return StartBurst(3); }
bool C::StartParticle4(_UNIPARAM*) { return StartBurst(4); }
bool C::EndParticle1(_UNIPARAM*) { return EndBurst(1); }
bool C::EndParticle2(_UNIPARAM*) { return EndBurst(2); }
bool C::EndParticle3(_UNIPARAM*) { return EndBurst(3); }
bool C::EndParticle4(_UNIPARAM*) { return EndBurst(4); }

// The launch effect is shared by the four positions, so one method without a position ends it.
// Only its rate is reset; its colours stay until the next launch sets them.
bool C::EndParticleFut(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kEndParticleFut));
    busy() = QelData(0.0);
    Rate(launchEffect, 0);
    busy() = QelData(1.0);
    return true;
}
