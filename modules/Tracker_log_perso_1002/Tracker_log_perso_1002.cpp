// The Manikai's frame (entries, attributes, start values and binding), its body, its loading,
// its mood, the zone's event and the face routines it holds from modules/shared.
#include "Tracker_log_perso_1002.h"

#include "creature_face.h"
#include "creature_startup.h"
#include "manikai_roles.h"
#include "room_timed_ends.h"

using namespace manikai;
using namespace qel::lpi;
using qel::InOut;
using qel::OwnObject;

static_assert(C::kOnLoad == 20 && C::kKind == 21 && C::kSetA == 22 && C::kSetB == 87 && C::kObjectSound == 152 &&
                  C::kTableShare == 153,
              "the Manikai's part of the identifier table");

const qel::Entry C::kEntries[] = {QEL_MANIKAI_SCRIPTS(QEL_CREATURE_SCRIPT_ENTRY)};

// In GetVariable order; no attribute of kind 3.
using namespace qel::aid;
const qel::Attribute<C> C::kAttributes[] = {
    {AID_OBJECT_PILE, &C::objectPile}, {AID_1_192, &C::talkFirst1},     {AID_1_185, &C::talkLast1},
    {AID_1_184, &C::talkFirst2},       {AID_1_188, &C::talkLast2},      {AID_1_189, &C::talkFirst3},
    {AID_1_190, &C::talkLast3},        {AID_1_392, &C::servedValue392}, {AID_2_306, &C::speciesCode},
    {AID_2_305, &C::variantCode},      {AID_1_728, &C::walkTarget},     {AID_1_727, &C::roamTarget},
    {AID_1_726, &C::movingObject},     {AID_1_187, &C::watchZone},      {AID_1_393, &C::servedValue393},
    {AID_1_398, &C::servedValue398},   {AID_1_449, &C::speechArg1},     {AID_1_450, &C::speechArg2},
    {AID_1_448, &C::servedValue448},   {AID_2_302, &C::servedValue302}, {AID_1_302, &C::eyeWeight},
    {AID_1_628, &C::servedValue628},   {AID_1_111, &C::followDistance}, {AID_1_619, &C::servedValue619},
    {AID_1_542, &C::walkAnimIndex},    {AID_4_542, &C::animPile},       {AID_4_343, &C::exprPile},
    {AID_4_578, &C::auxPile},          {AID_1_437, &C::talkState},      {AID_1_439, &C::talkPartner},
    {AID_1_52, &C::talkedFlag},        {AID_1_623, &qel::At<&C::baseValue, C::BASE_ATTR_623>},
    {AID_CLICK, &C::clickedObject},    {AID_CLICK_2, &C::click2},
};
static_assert(std::size(C::kEntries) == 19 && std::size(C::kAttributes) == 34);

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_perso_1002)
QEL_DEFINE_COPY(CTracker_log_perso_1002)
QEL_MODULE(Tracker_log_perso_1002, CTracker_log_perso_1002, ADDPILE, GETUSERSID, STARTLOGIC, PILEENTRY,
           GETDISTANCE2D, FLOOR, CHECKPILE, SOUNDSTART2, STOPLOGIC, GETENCENTRY, STOPDEX, STARTDIRE,
           SHOWOUTPUTENCENTRY, STARTANIM, STARTEXPR, FXSETPARAM, STARTDEX, WATCH, SETGRAVITY, GETROTATIONANGLE, ABS,
           STARTANIMROTATE, STARTANIMTRANSLATE2, CALLBACKONEVENT)

// Init's start values: script variables only; no attribute gets a value, a minimum or a maximum.
void C::InitialValues() {
    stage = animSpeed = animCount = talkKind = QelData(1.0);
    for (QelData* m : {&clicked1, &clicked2, &clicked3, &animIndex, &blinkEndKey, &exprWeight, &exprIndex,
                       &lastExprIndex, &exprHoldDelay, &userDistance, &irritation, &talkStep, &talkUrge, &draw,
                       &draw2, &speechField4, &clickIndex, &exprDuration, &work, &loopIndex, &walking})
        *m = QelData(0.0);
}

// ---------------------------------------------------------------- body and loading

namespace {
constexpr int32_t kManikaiSpecies = 6;
constexpr double kSetBFrom = 10;  // a variant code from it wears set B

// The three piles from a set, as offsets into it (set A's index - 22).
constexpr auto kAnimationItems = [] {
    std::array<int8_t, 52> a{};
    size_t n = 0;
    for (int8_t i = 0; i <= 24; ++i) a[n++] = i;  // 22 to 46
    a[n++] = 25;                                   // 47, twice
    a[n++] = 25;
    for (int8_t i = 26; i <= 44; ++i) a[n++] = i;  // 48 to 66
    a[n++] = 5;                                    // 27 again
    for (int8_t i = 45; i <= 49; ++i) a[n++] = i;  // 67 to 71
    return a;
}();
constexpr int8_t kExpressionItems[9] = {50, 51, 52, 53, 54, 55, 56, 57, 58};
constexpr int8_t kPartItems[15] = {59, 59, 60, 61, 62, 62, 61, 61, 63, 62, 64, 60, 59, 61, 63};
static_assert(kAnimationItems[51] == 49);

template <size_t N>
void Append(const C& self, QelData& pile, const std::array<int8_t, N>& items, int32_t first) {
    for (int8_t item : items) pile.PileAppend(self.key(first + item));
}
template <size_t N>
void Append(const C& self, QelData& pile, const int8_t (&items)[N], int32_t first) {
    for (int8_t item : items) pile.PileAppend(self.key(first + item));
}

constexpr double kOwnGravityShare = 0.1;
constexpr double kBlinkPeriod = 2000, kGestionPeriod = 3000, kMoodPeriod = 1450;  // ms
}  // namespace

bool C::ManikaiActivate(_UNIPARAM*) {
    if (!surface) return false;
    const int32_t first = variantCode < QelData(kSetBFrom) ? kSetA : kSetB;
    Append(*this, animPile, kAnimationItems, first);
    Append(*this, exprPile, kExpressionItems, first);
    Append(*this, auxPile, kPartItems, first);
    return true;
}

// The body, the own gravity to a tenth, the clicks on itself and its three objects, the start-up.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    if (qel::Case(speciesCode) == kManikaiSpecies) ManikaiActivate(nullptr);
    gravity = QelData();
    lpi(SETGRAVITY, OwnObject(*this), InOut(gravity));
    gravity = QelData(kOwnGravityShare) * gravity;
    lpi(SETGRAVITY, OwnObject(*this), InOut(gravity));
    qs::RegisterClick(*this, kClic);
    for (loopIndex = QelData(1.0); loopIndex < QelData(4.0); loopIndex = loopIndex + QelData(1.0)) {
        objectPile.PileEntry(qel::Floor(loopIndex), target);
        lpi(CALLBACKONEVENT, target, 0, 1, key(kClic), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    }
    OnLoadPerso(nullptr);
    return true;
}

bool C::OnLoadPerso(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETUSERSID, InOut(userId));
    lpi(STARTLOGIC, key(kCligneOeil), kBlinkPeriod, -1, InOut(draw));
    lpi(STARTLOGIC, key(kGestion), kGestionPeriod, -1, InOut(draw));
    lpi(STARTLOGIC, key(kHumeurReduc), kMoodPeriod, -1, InOut(draw));
    animPile.PileEntry(qel::Floor(walkAnimIndex), walkAnim);
    return true;
}

bool C::HumeurReduc(_UNIPARAM*) {
    if (!surface) return false;
    if (irritation > QelData(0.0)) irritation = irritation - QelData(1.0);
    return true;
}

// The watched zone's report (code 0) slides and turns the moving object; a short block does nothing.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    if (!p || p->count < 3 || !(qel::Arg(p, 2) == QelData(0.0)) || !(watchedZone == qel::Arg(p, 1))) return true;
    effectObject = movingObject;
    lpi(STARTANIMTRANSLATE2, effectObject, 0, 0, -5, 10, 9, 1, InOut(work), QelData());
    lpi(STARTANIMROTATE, effectObject, 0, 0, 1, 0.2, 1, 20, 2, 1, InOut(work), QelData());
    return true;
}

// ---------------------------------------------------------------- the face

bool C::BougeFin(_UNIPARAM*) { return qs::EndFlag(*this, animIndex); }
bool C::CligneOeil(_UNIPARAM*) { return qs::CligneOeil(*this, kFace); }
bool C::SortieCligneOeil(_UNIPARAM*) { return qs::SortieCligneOeil(*this, kFace); }
bool C::FinExpression(_UNIPARAM*) { return qs::FinExpression(*this, kFace); }
bool C::RetourExpression(_UNIPARAM*) { return qs::RetourExpression(*this, kFace); }
bool C::FinRetourExpression(_UNIPARAM*) { return qs::EndFlag(*this, exprWeight); }

namespace {
constexpr double kIrritated = 4;
constexpr double kOtherCalmFace = 30;  // a draw below it shows entry 5 instead of 4
constexpr double kIrritatedFaces[4] = {6, 3, 7, 8};  // irritation 4 to 7; any other: 2
}  // namespace

// A light face at a drawn weight, held 0.5 s while calm; from 4 on the irritation's own face at
// full weight, held 3.333 s.
bool C::Expression(_UNIPARAM*) {
    if (!surface) return false;
    draw = QelData(Random100());
    exprWeight = QelData(0.3) + draw / QelData(200.0);
    exprHoldDelay = QelData(qs::kExcitedHold);
    if (irritation < QelData(kIrritated)) {
        exprHoldDelay = QelData(qs::kCalmHold);
        exprIndex = QelData(4.0);
        draw2 = QelData(Random100());
        if (draw2 < QelData(kOtherCalmFace)) exprIndex = QelData(5.0);
    } else {
        const int32_t k = qel::Case(irritation);
        exprIndex = QelData(k >= 4 && k <= 7 ? kIrritatedFaces[k - 4] : 2.0);
        exprWeight = QelData(1.0);
    }
    qs::RaiseExpression(*this, kFace);
    return true;
}
