// The Piki villager's frame (entries, attributes, start values and binding), the creature
// routines it holds from modules/shared with its own members and keys, and its own scripts: the
// start-up, the run that shows it by the hour, the orders, the rescue and the rest.
#include "tracker_log_piki501.h"

#include <array>

#include "companion_life.h"
#include "creature_attributes.h"
#include "creature_body.h"
#include "creature_face.h"
#include "creature_startup.h"
#include "creature_talk.h"
#include "creature_walk.h"
#include "effect_routines.h"
#include "qelwin32/win32.h"
#include "room_timed_ends.h"

using C = Ctracker_log_piki501;
namespace qs = qel::shared;
using namespace qel::lpi;
using qel::InOut;
using qel::OwnObject;

static_assert(C::kOnLoad == 21 && C::kKind == 22 && C::kZedaBlock == 23 && C::kCancelledKey == 55 &&
                  C::kTableShare == 56,
              "the Piki's part of the identifier table");

const qel::Entry C::kEntries[] = {QEL_PIKI_SCRIPTS(QEL_CREATURE_SCRIPT_ENTRY)};

// In GetVariable order; AID_3_703 is the only kind 3: its write posts the change message.
using namespace qel::aid;
const qel::Attribute<C> C::kAttributes[] = {
    QEL_CREATURE_TEXT_ATTRIBUTES
    {AID_1_520, &C::safeZone},
    {AID_1_720, &C::effect1},
    {AID_1_721, &C::effect2},
    {AID_1_728, &C::restParent},
    {AID_1_494, &C::controller},
    {AID_OBJECT_PILE, &C::places},
    QEL_CREATURE_TALK_ATTRIBUTES
    {AID_1_619, &C::servedValue619},
    {AID_1_542, &C::walkAnimSlot},
    {AID_1_705, &C::walkParam},
    {AID_1_236, &C::appearChance},
    {AID_3_703, &C::order},
    {AID_1_703, &C::state},
    {AID_1_286, &C::calm},
    {AID_4_542, &C::bodyAnims},
    {AID_4_343, &C::faceExpressions},
    {AID_4_578, &C::auxAnimIds},
    {AID_1_437, &C::talkMode},
    {AID_1_439, &C::talkPartner},
    {AID_1_52, &C::talkFlag},
    {AID_1_623, &qel::At<&C::baseValue, C::BASE_ATTR_623>},
    {AID_CLICK, &C::clickEvent},
    {AID_CLICK_2, &C::clickEvent2},
};
static_assert(std::size(C::kEntries) == 20 && std::size(C::kAttributes) == 43);

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(Ctracker_log_piki501)
QEL_DEFINE_COPY(Ctracker_log_piki501)
QEL_MODULE(tracker_log_piki501, Ctracker_log_piki501, ADDPILE, GETUSERSID, GETPILESIZE, STARTLOGIC, WATCH,
           UPDATEPOSITION, PILEENTRY, GETDISTANCE2D, FLOOR, NETSETVALUE, HIDE, SETPARENT, SETPOSITION, FXSHOWHIDE,
           GETENCENTRY, STOPDEX, STOPLOGIC, STARTDIRE, STOPANIM, STARTANIM, STARTEXPR, GETROTATIONANGLE, ABS,
           STARTANIMROTATE, FXSETPARAM, STARTDEX, CALLBACKONEVENT)

// Init's start values: script variables only; no attribute gets a value, a minimum or a maximum.
void C::InitialValues() {
    for (QelData* m : {&animIndex, &blinkEndKey, &exprWeight, &exprIndex, &lastExprIndex, &exprHoldDelay,
                       &userDistance, &irritation, &dexTarget, &idleTicks, &animHandle, &placeCount, &placeNumber,
                       &talkStep, &talkUrge, &draw, &draw2, &speechField4, &exprDuration, &work, &floorValue,
                       &placePileInfo, &walking, &talkMark})
        *m = QelData(0.0);
    animSpeed = animCount = talkKind = QelData(1.0);
}

// ---------------------------------------------------------------- the shared routines

namespace {
constexpr qs::BodyPiles<C> kBody{.animations = &C::bodyAnims, .expressions = &C::faceExpressions,
                                 .parts = &C::auxAnimIds};
constexpr qs::CreatureStartup<C> kStartup{
    .species = &C::species, .code = 93, .body = &C::ZedaActivate, .clicKey = C::kClic};

constexpr qs::BodyAnimation<C> kAnimation{.number = &C::animIndex, .speed = &C::animSpeed, .repeat = &C::animCount,
                                          .handle = &C::animHandle, .animations = &C::bodyAnims,
                                          .identifier = &C::draw, .walking = &C::walking, .endKey = C::kBougeFin};

constexpr qs::Face<C> kFace{.firstKey = C::kCligneOeil, .expressions = &C::faceExpressions,
                            .blinkRest = &C::blinkStrength, .blinkDraw = &C::blinkDraw,
                            .blinkEndKey = &C::blinkEndKey, .exprId = &C::work, .exprHandle = &C::exprHandle,
                            .weight = &C::exprWeight, .index = &C::exprIndex, .shownIndex = &C::lastExprIndex,
                            .hold = &C::exprHoldDelay, .blendTime = &C::exprDuration,
                            .excitement = &C::irritation, .floorResult = &C::floorValue, .draw = &C::draw,
                            .holdSlot = &C::draw2};

// The turn alone: the Piki plays no standing animation after it.
constexpr qs::Turning<C> kTurning{
    .avatar = &C::userId,
    .angle = &C::draw,
    .size = &C::draw2,
    .standing = {.animations = &C::bodyAnims, .identifier = &C::draw, .handle = &C::work},
    .stand = false};

// Calm is its one need (given twice); above 90 it picks the calm range for its chatter and for a
// mild click's answer. An answer stops the rescue walk and the timer of the table's index 55; it
// puffs no effect.
constexpr qs::Speech<C> kSpeech{
    .idleFirst = &C::chatTextFirst, .idleLast = &C::chatTextLast, .needyFirst = &C::needTextFirst,
    .needyLast = &C::needTextLast, .calmFirst = &C::clickTextFirst, .calmLast = &C::clickTextLast,
    .excitedFirst = &C::excitedTextFirst, .excitedLast = &C::excitedTextLast, .attention = &C::calm,
    .hunger = &C::calm, .mode = &C::talkKind, .index = &C::talkStep, .silence = &C::talkUrge,
    .walkUrge = &C::talkMark, .entryNumber = &C::textEntry, .text = &C::speechText,
    .entryInfo = &C::speechField3, .entrySlot4 = &C::speechField4, .entrySlot5 = &C::exprDuration,
    .textTable = -1, .listener = &C::talkPartner, .avatar = &C::userId, .speechHandle = &C::speechHandle,
    .optionA = &C::speechOptionA, .optionB = &C::speechOptionB, .saidFlag = &C::talkFlag,
    .talkMode = &C::talkMode, .seTournerKey = C::kSeTourner, .effect = nullptr, .dexHandle = &C::dexHandle,
    .walking = &C::walking, .marcheKey = C::kCancelledKey, .needyClicks = true};

constexpr qs::ClickReply<C> kClick{
    .sinceClick = &C::idleTicks, .walking = &C::walking, .excitement = &C::irritation,
    .floorResult = &C::floorValue, .draw = &C::draw, .mode = &C::talkKind, .index = &C::talkStep,
    .need = &C::calm, .needDrop = 10, .needStopsAtZero = false, .number = &C::animIndex,
    .speed = &C::animSpeed, .repeat = &C::animCount, .excited = qs::kExcitedReplies};

// Its second idle row is the first again (the companions' stand-and-look).
constexpr qs::IdleAnimation<C> kIdle{
    .avatarDistance = &C::userDistance, .draw = &C::draw, .floorResult = &C::floorValue,
    .number = &C::animIndex, .speed = &C::animSpeed, .repeat = &C::animCount,
    .rows = {{{45, 0.8, 1, 0}, {45, 0.8, 1, 0}, {42, 0.7, 1, 41}, {46, 0.7, 1, 45}}}};

constexpr qs::TickTail<C> kTail{.effects = {nullptr, nullptr, nullptr}, .sinceClick = &C::idleTicks,
                                .silence = &C::talkUrge, .index = &C::talkStep,
                                .avatarDistance = &C::userDistance, .draw = &C::draw, .mode = &C::talkKind};
}  // namespace

bool C::ZedaActivate(_UNIPARAM*) { return qs::ActivateBody(*this, kBody, kZedaBlock); }
bool C::OnLoad(_UNIPARAM*) { return qs::CreatureOnLoad(*this, kStartup); }
bool C::Clic(_UNIPARAM*) { return qs::Clic(*this, kClick); }
bool C::Parle(_UNIPARAM*) { return qs::Parle(*this, kSpeech); }
bool C::Bouge(_UNIPARAM*) { return qs::Bouge(*this, kAnimation, qs::BougeRule::KeepWhileWalking); }
bool C::BougeFin(_UNIPARAM*) { return qs::EndFlag(*this, animIndex); }
bool C::CligneOeil(_UNIPARAM*) { return qs::CligneOeil(*this, kFace); }
bool C::SortieCligneOeil(_UNIPARAM*) { return qs::SortieCligneOeil(*this, kFace); }
bool C::Expression(_UNIPARAM*) { return qs::Expression(*this, kFace, false); }
bool C::FinExpression(_UNIPARAM*) { return qs::FinExpression(*this, kFace); }
bool C::RetourExpression(_UNIPARAM*) { return qs::RetourExpression(*this, kFace); }
bool C::FinRetourExpression(_UNIPARAM*) { return qs::EndFlag(*this, exprWeight); }
bool C::SeTourner(_UNIPARAM*) { return qs::SeTourner(*this, kTurning); }

// ---------------------------------------------------------------- its own scripts

namespace {
constexpr double kBlinkPeriod = 2033, kGestionPeriod = 3050;  // ms
constexpr double kFarPlayer = 2000;
constexpr double kPlaceFadeIn = 1000;  // ms
constexpr double kRestDelay = 8123, kRescueDelay = 2123;  // ms
constexpr double kRescueLine = 19;
constexpr double kRescueWalkAnimation = 16;  // entry of the animation pile
constexpr double kRescueFollowDistance = 10, kRescueWalkParam = 0.5;
constexpr double kNoOrder = -1;
constexpr double kEffectUnchanged = qs::kEffectUnchanged;
constexpr double kSituated = 5;  // SETPOSITION's mode: at the parent's origin

// Percent per run that a resting Piki shows itself, by the local hour.
constexpr std::array<double, 24> kAppearChance = {15, 15, 15, 15, 15, 15, 10, 15, 20, 20, 20, 20,
                                                  25, 30, 30, 35, 45, 50, 50, 50, 45, 40, 25, 15};

// Puts the Piki at the origin of a new parent.
void Settle(C& self, const QelData& parent) {
    self.lpi(SETPARENT, OwnObject(self), parent);
    self.lpi(SETPOSITION, OwnObject(self), kSituated, 0, 0, 0);
}

void Rates(C& self, double first, double second) {
    self.lpi(FXSETPARAM, self.effect1, 0, first, kEffectUnchanged, kEffectUnchanged, kEffectUnchanged);
    self.lpi(FXSETPARAM, self.effect2, 0, second, kEffectUnchanged, kEffectUnchanged, kEffectUnchanged);
}

// Hidden on its resting parent.
void Rest(C& self) {
    self.lpi(HIDE, OwnObject(self));
    Settle(self, self.restParent);
    self.state = QelData(0.0);
}
}  // namespace

bool C::OnLoadPerso(_UNIPARAM*) {
    if (!surface) return false;
    userId = qs::LocalUser(*this);
    QelData size, info;
    lpi(GETPILESIZE, places, InOut(size), InOut(info));
    placeCount = size;
    placePileInfo = info;
    lpi(STARTLOGIC, key(kCligneOeil), kBlinkPeriod, -1, InOut(draw));
    lpi(STARTLOGIC, key(kGestion), kGestionPeriod, -1, InOut(draw));
    lpi(WATCH, OwnObject(*this), safeZone, 0, -1, 1);
    lpi(UPDATEPOSITION, OwnObject(*this), 1);
    bodyAnims.PileEntry(qel::Floor(walkAnimSlot), walkAnim);
    return true;
}

// The distance, a face, an idle animation now and then, calm, the chatter; then, while it rests,
// its appearance at a place with the chance of the local hour.
bool C::Gestion(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETDISTANCE2D, OwnObject(*this), userId, InOut(userDistance));
    if (exprWeight == QelData(0.0)) Expression(nullptr);
    if (animIndex == QelData(0.0)) qs::PlayIdle(*this, kIdle);
    calm = QelData(100.0);
    if (state == QelData(2.0)) calm = QelData(0.0);
    qs::RunTickTail(*this, kTail);
    if (qel::Case(state) != 0) return true;
    draw = QelData(Random100());
    const QelData chance = draw;
    const std::tm local = qelwin32::localtime(qelwin32::time(nullptr));
    exprDuration = QelData(static_cast<double>(local.tm_hour));
    appearChance = QelData(kAppearChance[static_cast<size_t>(local.tm_hour) % kAppearChance.size()]);
    if (!(chance < appearChance)) return true;
    draw = QelData(Random100());
    lpi(FLOOR, QelData(1.0) + draw * placeCount / QelData(101.0), InOut(placeNumber));
    lpi(NETSETVALUE, controller, qel::Aid(AID_3_507), placeNumber, QelData());
    lpi(HIDE, OwnObject(*this));
    places.PileEntry(qel::Floor(placeNumber), placeObject);
    Settle(*this, placeObject);
    lpi(FXSHOWHIDE, OwnObject(*this), 1, 100, 50, 100, kPlaceFadeIn, QelData(), QelData());
    state = QelData(1.0);
    return true;
}

bool C::FinMarche(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPDEX, InOut(dexHandle));
    return true;
}

// The arrival in the safe zone (third value 0) ends the rescue. A block of fewer than three
// values is no such event.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    if (!p || p->count < 3 || !(qel::Arg(p, 2) == QelData(0.0))) return true;
    FinMarche(nullptr);
    Rates(*this, 0, 4000);
    lpi(HIDE, OwnObject(*this));
    calm = QelData(100.0);
    Settle(*this, restParent);
    state = QelData(0.0);
    return true;
}

// Every change message looks at the order: 0 attaches the Piki to its controller and rests it
// later; 2 rescues it. Any order is handled once.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    if (order == QelData(kNoOrder)) return true;
    switch (qel::Case(order)) {
        case 0:
            Settle(*this, controller);
            lpi(STARTLOGIC, key(kMiseAuRepos), kRestDelay, -1, QelData());
            Rates(*this, 0, 4000);
            break;
        case 2:
            state = QelData(2.0);
            lpi(STARTLOGIC, key(kPikiSauve), kRescueDelay, -1, QelData());
            Rates(*this, 10000, 0);
            lpi(GETENCENTRY, qel::NoId(), kRescueLine, InOut(speechText), InOut(speechField3), InOut(speechField4),
                InOut(exprDuration));
            talkPartner = qel::NoObject();
            lpi(STARTDIRE, speechText, 0, 1, speechOptionA, speechOptionB, InOut(speechHandle), QelData(), QelData());
            break;
        default: break;
    }
    order = QelData(kNoOrder);
    return true;
}

// The walk to the safe zone; its end rests the Piki.
bool C::PikiSauve(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kPikiSauve));
    dexTarget = safeZone;
    followDistance = QelData(kRescueFollowDistance);
    walkParam = QelData(kRescueWalkParam);
    bodyAnims.PileEntry(static_cast<int32_t>(kRescueWalkAnimation), walkAnim);
    dexEndKey = key(kMiseAuRepos);
    lpi(STARTDEX, qs::WalkDescription(dexTarget, walkAnim), InOut(dexHandle), dexEndKey);
    return true;
}

bool C::MiseAuRepos(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kMiseAuRepos));
    Rest(*this);
    return true;
}
