// The course's frame: its entries, its attribute table over the base's, its start values, the
// module's binding and the small routines its scripts share.
#include <iterator>

#include "situation_attributes.h"
#include "course_script.h"

// Turns one name of the list into an entry that pairs the method with its own key index. The
// header builds its enum from the same list, so a name added there gets its index and its entry
// together.
#define COURSE_ENTRY_(name) QEL_ENTRY(C, name, C::k##name),
const qel::Entry C::kEntries[] = {
    COURSE_NUMBERED_ENTRIES(COURSE_ENTRY_, COURSE_ENTRY_)
    QEL_ENTRY(C, OnLoad, Csituation_log::kOnLoad),
    QEL_ENTRY(C, LogicActivate, C::kOwnLogicActivate),
    QEL_ENTRY(C, Retour, C::kOwnRetour),
    QEL_ENTRY(C, nouveauLieu, C::kOwnNouveauLieu),
};
#undef COURSE_ENTRY_

// A base attribute listed again is served from the base's own member.
using B = Csituation_log;
// Pointers through B reach members declared in the base, those through C the course's own. Twelve
// rows stand here and the macro brings the other 27 of the 39 asserted below.
const qel::Attribute<C> C::kAttributes[] = {
    QEL_SITUATION_FIRST_ATTRIBUTES(B, C)
    {aid::AID_1_623, &B::extraValue2},
    {aid::AID_4_559, &B::extraPile1},
    {aid::AID_4_560, &B::extraPile2},
    {aid::AID_4_561, &B::extraPile3},
    {aid::AID_OBJECT_PILE, &C::AID_OBJECT_PILE},
    {aid::AID_2_264, &B::clockStart},
    {aid::AID_1_507, &B::cinemaCamera},
    {aid::AID_1_494, &C::AID_1_494},
    {aid::AID_4_566, &B::extraPile8},
    {aid::AID_4_567, &B::extraPile9},
    {aid::AID_CLICK, &C::AID_CLICK},
    {aid::AID_CLICK_2, &C::AID_CLICK_2},
};
// Guards the lists against a lost or extra row. The numbered entries run from 85 to 135 in 401,
// which is 51, and from 85 to 138 elsewhere, which is 54; the four entries written out above make
// 55 and 58.
static_assert(std::size(C::kEntries) == (C::kIs401 ? 55 : 58) && std::size(C::kAttributes) == 39);

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kCourseKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kCourseTable}};
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)

// Each build binds its own list, in its own order.
#if COURSE_BUILD == COURSE_82ARTIFICE
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, FOGOFF, HIDE, TIME, PILEENTRY, SETCAMERA, STARTANIMTRANSLATE,
           CALLBACKONEVENT, SETFANTOME, STARTLOGIC, STOPLOGIC, SOUNDSTOP, SOUNDSTART2, DISPLAYLABEL, QELLOGTOASP,
           DISPLAYNUMBER, ASKQUESTION, FXSETPARAM, SHOW, SETPARENT, STOPANIMPROC, SETPOSITION, STARTANIMSCALE,
           SETPILEINDEX)
#elif COURSE_BUILD == COURSE_X30203FIREWORKS
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, TIME, PILEENTRY, SETCAMERA, STARTANIMTRANSLATE, CALLBACKONEVENT,
           STARTLOGIC, STOPLOGIC, SOUNDSTOP, SOUNDSTART2, DISPLAYLABEL, QELLOGTOASP, DISPLAYNUMBER, ASKQUESTION,
           FXSETPARAM, SHOW, SETPARENT, STOPANIMPROC, SETPOSITION, STARTANIMSCALE, HIDE, SETPILEINDEX)
#elif COURSE_BUILD == COURSE_401
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, TIME, PILEENTRY, SETCAMERA, CALLBACKONEVENT, SETFANTOME, STARTLOGIC,
           STOPLOGIC, SOUNDSTOP, SOUNDSTART2, DISPLAYLABEL, QELLOGTOASP, DISPLAYNUMBER, ASKQUESTION, FXSETPARAM, SHOW,
           SETPARENT, STOPANIMPROC, SETPOSITION, STARTANIMTRANSLATE, SETCAMVIBRPARAMS, SETPILEINDEX, HIDE)
#elif COURSE_BUILD == COURSE_62B
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, FOGOFF, TIME, PILEENTRY, SETCAMERA, STARTANIMTRANSLATE, CALLBACKONEVENT,
           SETFANTOME, STARTLOGIC, STOPLOGIC, SOUNDSTOP, SOUNDSTART2, DISPLAYLABEL, QELLOGTOASP, DISPLAYNUMBER,
           ASKQUESTION, FXSETPARAM, SETPARENT, STOPANIMPROC, SETPOSITION, FLOOR, SHOW, STARTANIMSCALE, HIDE,
           SETPILEINDEX)
#elif COURSE_BUILD == COURSE_102
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, TIME, PILEENTRY, SETCAMERA, STARTANIMTRANSLATE, CALLBACKONEVENT,
           SETFANTOME, STARTLOGIC, STOPLOGIC, SOUNDSTOP, SOUNDSTART2, DISPLAYLABEL, QELLOGTOASP, DISPLAYNUMBER,
           ASKQUESTION, FXSETPARAM, STOPANIMPROC, SETPOSITION, SETPARENT, FLOOR, SHOW, STARTANIMSCALE, HIDE,
           SETPILEINDEX)
#else  // 62 and 62a: the 62b list with QELLOGTOASP after ASKQUESTION
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, FOGOFF, TIME, PILEENTRY, SETCAMERA, STARTANIMTRANSLATE, CALLBACKONEVENT,
           SETFANTOME, STARTLOGIC, STOPLOGIC, SOUNDSTOP, SOUNDSTART2, DISPLAYLABEL, DISPLAYNUMBER, ASKQUESTION,
           QELLOGTOASP, FXSETPARAM, SETPARENT, STOPANIMPROC, SETPOSITION, FLOOR, SHOW, STARTANIMSCALE, HIDE,
           SETPILEINDEX)
#endif

// Init's start values; the attribute members stay empty.
void C::InitialValues() {
    // Holds an identifier from the table, not a number like the start values after it.
    closeTarget = key(kSituationId);
    currentPlace = kOne;
    targetPlace = kOne;
    weather = kOne;
    inCinema = kZero;
    // The other builds clear fogAnim here; 401 leaves whatever value it already has.
    if constexpr (!kIs401) fogAnim = kZero;
    // Handles, busy flags, points and running flags all start at zero. Going through pointers
    // writes the members themselves; a list of QelData values would only change copies.
    for (QelData* m : {&scratchChild, &scratchParent, &countdown, &pileCursor, &resultTextNumber, &cueSoundHandle,
                       &courseMusicHandle, &cue1Busy, &cue2Busy, &cue3Busy, &cue4Busy, &cue5Busy, &coursePoints,
                       &fireworkAnim1, &fireworkAnim2, &fireworkAnim3, &fireworkAnim4, &fireworkAnim5, &fireworkAnim6,
                       &courseRunning, &resultShown})
        *m = kZero;
    currentObject = NoObject();
    for (QelData* m : {&fireworkRate1, &fireworkRate2, &fireworkRate3, &fireworkRate4, &fireworkRate5, &fireworkRate6})
        *m = QelData(60.0);
    for (QelData* m : {&fireworkRateNow1, &fireworkRateNow2, &fireworkRateNow3, &fireworkRateNow4, &fireworkRateNow5,
                       &fireworkRateNow6})
        *m = QelData(3.0);
    fireworkRate7 = QelData(kBuild.rate7);
    fireworkRateNow7 = QelData(kBuild.rateNow7);
    // The count starts ten below zero: the first tick brings it to -9, and 0 is the start signal.
    // Both members must start equal.
    chronoSeconds = chronoStart = QelData(-10.0);
    timeLimit = QelData(kBuild.timeLimit);
    // -1 means undecided; a win sets 1 and a loss 0. Zero would therefore read as a lost course.
    courseOutcome = QelData(-1.0);
    numberSize = QelData(50.0);
    labelSize = QelData(40.0);
    // Display offsets are kept in hundredths: Draw divides them by 100, so 40 and 15 become 0.4
    // and 0.15.
    displayX = QelData(40.0);
    displayY = QelData(15.0);
    rewardPoints = QelData(kBuild.rewardPoints);
    pointsPerEvent = kOne;
#if !COURSE_IS_401
    // These members are declared under the same condition in the header, so the preprocessor has
    // to drop the lines. In this ordinary method an if constexpr would still need the names to
    // exist.
    pointsGoal = QelData(kBuild.pointsGoal);
    fireworkAnim7 = kZero;
    basePointsPerEvent = kOne;
    surpriseKind = QelData(-1.0);
#endif
#if COURSE_IS_62_FAMILY
    surpriseDelay = kZero;
#elif !COURSE_IS_401
    // Declared for neither 401 nor the 62 family, which has surpriseDelay in its place.
    surpriseDuration = QelData(7000.0);
#endif
}

// ---------------------------------------------------------------- shared routines

void C::Start(int32_t keyIndex, const QelData& ms) { lpi(STARTLOGIC, key(keyIndex), ms, -1, QelData()); }
void C::Stop(int32_t keyIndex) { lpi(STOPLOGIC, key(keyIndex)); }

// Passes an empty value as the handle argument and returns nothing, so a sound that must be
// stopped by its handle needs a call of its own. With volume 100, slot4 0 and slot6 1000 the
// arguments after the key are 50, 50, 100, 0, 0, 1000, empty.
void C::Sound(int32_t soundIndex, double volume, double slot4, double slot6) {
    lpi(SOUNDSTART2, key(soundIndex), 50, 50, volume, slot4, 0, slot6, QelData());
}

// Label and Number read the current members, so a later change of labelSize or numberSize reaches
// the next row drawn. The fixed value counts only when the switch falls through to the end.
QelData C::SizeOf(course::Size size, double fixed) const {
    switch (size) {
        case course::Size::Label: return labelSize;
        case course::Size::Number: return numberSize;
        case course::Size::Fixed: break;
    }
    return QelData(fixed);
}

// Text is passed as a number, such as 21, and x and y as fractions such as 0.1 and 0.9. The two
// NoId arguments and the -100 are the same for every label.
void C::ShowLabel(int32_t slot, const QelData& text, const QelData& size, double colour, const QelData& x,
                  const QelData& y, double style, const QelData& ms) {
    lpi(DISPLAYLABEL, slot, NoId(), text, NoId(), -100, size, colour, x, y, style, ms);
}

void C::Draw(const course::Row& row) {
    // A relative row is an offset from the display's corner: with displayX at 40, a row.x of 0.1
    // lands at 0.5. Other rows give their position outright.
    const QelData x = row.relative ? displayX / QelData(100.0) + QelData(row.x) : QelData(row.x);
    const QelData y = row.relative ? displayY / QelData(100.0) + QelData(row.y) : QelData(row.y);
    const QelData size = SizeOf(row.size, row.fixedSize);
    switch (row.shows) {
        case course::Shows::Text:
            ShowLabel(row.slot, QelData(static_cast<double>(row.text)), size, row.colour, x, y, row.style, row.ms);
            break;
        case course::Shows::Time:
            // Time and points are read from the members at the moment of drawing, so a caller has
            // to update them before it draws.
            lpi(DISPLAYNUMBER, row.slot, chronoSeconds, size, row.colour, x, y, row.style, row.ms);
            break;
        case course::Shows::Points:
            lpi(DISPLAYNUMBER, row.slot, coursePoints, size, row.colour, x, y, row.style, row.ms);
            break;
    }
}

// The build's table decides how many rows the points take and where; an empty table would draw
// nothing.
void C::DrawPoints() {
    for (const course::Row& row : kBuild.display.points) Draw(row);
}

// Sends one code with its value to the page: code 41 with a count of 37 goes out as
// QELLOGTOASP(no-id, 41, 37).
void C::Report(double code, const QelData& value) { lpi(QELLOGTOASP, NoId(), code, value); }
