// The Zeda's frame (entries, attributes, start values and binding) and the routines it holds from
// modules/shared with its own members and keys.
#include "Tracker_log_zeda_1210.h"

#include "creature_attributes.h"

#include "room_timed_ends.h"
#include "zeda_roles.h"

using namespace zeda;

// A script added to QEL_ZEDA_SCRIPTS shifts the kind, the body block, the text table and the
// eating sound together, so each index after the keys has to be checked against the identifier
// table.
static_assert(C::kOnLoad == 22 && C::kKind == 23 && C::kZedaBlock == 24 && C::kEatingSound == 57 &&
                  C::kTableShare == 58,
              "the Zeda's part of the identifier table");

const qel::Entry C::kEntries[] = {QEL_ZEDA_SCRIPTS(QEL_CREATURE_SCRIPT_ENTRY)};

// In GetVariable order. AID_3_703 is of kind 3, but the Zeda posts no change message for any write.
using namespace qel::aid;
// The place of a row is its place in GetVariable, and the macros' rows count too: moving one
// shifts those after it. AID_1_623 has to stay 46th. The fourth fruit's tracker answers to
// AID_1_187, not to a number next to the other three.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_OBJECT_PILE, &C::fruitObjects},
    QEL_CREATURE_TEXT_ATTRIBUTES
    {AID_1_720, &C::effectObject1},
    {AID_1_721, &C::effectObject2},
    {AID_1_722, &C::effectObject3},
    {AID_1_723, &C::fruitCountObject},
    {AID_1_724, &C::fallbackParent},
    {AID_1_725, &C::servedValue725},
    {AID_1_726, &C::fruitTracker1},
    {AID_1_727, &C::fruitTracker2},
    {AID_1_728, &C::fruitTracker3},
    {AID_1_187, &C::fruitTracker4},
    {AID_3_703, &C::servedSignal703},
    QEL_CREATURE_TALK_ATTRIBUTES
    {AID_1_336, &C::servedValue336},
    QEL_CREATURE_BODY_ATTRIBUTES
};
// Thirteen rows are written out above and the three macros bring the other 35, so a row added to a
// shared macro stops the build here.
static_assert(std::size(C::kEntries) == 21 && std::size(C::kAttributes) == 48);

const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind,
    .entries = kEntries,
    .attributes = kAttributes,
    .options = {.changeMessage = qel::ChangeMessage::Never, .tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_zeda_1210)
QEL_DEFINE_COPY(CTracker_log_zeda_1210)
QEL_MODULE(Tracker_log_zeda_1210, CTracker_log_zeda_1210, ADDPILE, GETUSERSID, STARTLOGIC, PILEENTRY, WATCH,
           UPDATEPOSITION, GETDISTANCE2D, FLOOR, FXSETPARAM, ABS, GETDISTANCE, GETENCENTRY, STOPDEX, STOPLOGIC,
           STARTDIRE, STOPANIM, STARTANIM, STARTEXPR, STARTDEX, GETROTATIONANGLE, STARTANIMROTATE, CHECKPILE,
           SOUNDSTART2, GETPOSITION, SETPARENT, SETPOSITION, CALLBACKONEVENT)

// Init's start values: script variables only; no attribute gets a value, a minimum or a maximum.
void C::InitialValues() {
    // Members such as localPlayer, walkHandle and touchedFruitIndex are not given a number here;
    // code that reads them has to come after the script that sets them.
    for (QelData* m : {&animIndex, &blinkEndKey, &expressionWeight, &expressionIndex, &lastExpressionIndex,
                       &expressionHoldTime, &playerDistance, &excitement, &walkTarget, &ticksSinceClick,
                       &bodyAnimHandle, &speechIndex, &talkUrge, &tempA, &tempB, &tempC, &walkRequested,
                       &walkAnimIndex, &blendTime, &expressionId, &loopIndex, &walking, &idleTime})
        *m = QelData(0.0);
    animSpeed = animRepeat = speechKind = QelData(1.0);
    lastX = lastZ = QelData(10000.0);
}

// ---------------------------------------------------------------- the shared routines

bool C::ZedaActivate(_UNIPARAM*) { return qs::ActivateBody(*this, kBody, kZedaBlock); }
bool C::OnLoad(_UNIPARAM*) { return qs::CreatureOnLoad(*this, kStartup); }
bool C::Clic(_UNIPARAM*) { return qs::Clic(*this, kClick); }
// speechKind picks the set (1 chat, 2 calm reply, 3 excited reply) and speechIndex the place in
// it, so a caller sets the kind before this runs.
bool C::Parle(_UNIPARAM*) { return qs::Parle(*this, kSpeech); }
// Under this rule a request made during a walk waits: animIndex keeps its number, and no animation
// is stopped or started.
bool C::Bouge(_UNIPARAM*) { return qs::Bouge(*this, kAnimation, qs::BougeRule::KeepWhileWalking); }
// animIndex is also the busy mark: while it is not 0 the tick draws no new idle animation.
bool C::BougeFin(_UNIPARAM*) { return qs::EndFlag(*this, animIndex); }
bool C::CligneOeil(_UNIPARAM*) { return qs::CligneOeil(*this, kFace); }
bool C::SortieCligneOeil(_UNIPARAM*) { return qs::SortieCligneOeil(*this, kFace); }
bool C::Expression(_UNIPARAM*) { return qs::Expression(*this, kFace, false); }
bool C::FinExpression(_UNIPARAM*) { return qs::FinExpression(*this, kFace); }
bool C::RetourExpression(_UNIPARAM*) { return qs::RetourExpression(*this, kFace); }
bool C::FinRetourExpression(_UNIPARAM*) { return qs::EndFlag(*this, expressionWeight); }
bool C::HumeurReduc(_UNIPARAM*) { return qs::HumeurReduc(*this, kMood); }
bool C::TestFruit(_UNIPARAM*) { return qs::TestFruit(*this, qel::lpi::GETDISTANCE, walkTarget, tempA, kFruitReach); }
// A walk comes here from several sides: its time-out, a target out of reach, a stuck walk or a
// fruit eaten.
bool C::FinMarche(_UNIPARAM*) { return qs::FinMarche(*this, kWalkEnd); }
bool C::SeTourner(_UNIPARAM*) { return qs::SeTourner(*this, kTurning); }
bool C::TestChuteVide(_UNIPARAM*) { return qs::TestChuteVide(*this, kFall); }
