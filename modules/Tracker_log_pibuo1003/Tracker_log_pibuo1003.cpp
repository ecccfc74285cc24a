// The Pibuo of place 1003: its frame (entries, attributes, start values and binding) and the
// routines it holds from modules/shared with its own members and keys.
#include "Tracker_log_pibuo1003.h"

#include "creature_attributes.h"

#include "pibuo1003_roles.h"
#include "room_timed_ends.h"

using namespace pibuo1003;

// The index enum grows from the script list, so a script added or removed shifts each index after
// it. Here 26 scripts from index 2 end at 27, the kind takes 28, the body block 29 to 60 and the
// sound 61, which leaves 62 as the table's length.
static_assert(C::kOnLoad == 27 && C::kKind == 28 && C::kSlapSound == 61 && C::kTableShare == 62,
              "the Pibuo's part of the identifier table");

// Built from the same macro list as the method declarations and the index enum, so the order of
// the three cannot drift apart.
const qel::Entry C::kEntries[] = {QEL_PIBUO_1003_SCRIPTS(QEL_CREATURE_SCRIPT_ENTRY)};

// In GetVariable order; AID_3_703 is the only kind 3: its write posts the change message.
using namespace qel::aid;
const qel::Attribute<C> C::kAttributes[] = {
    QEL_CREATURE_TEXT_ATTRIBUTES
    {AID_1_724, &C::servedValue724},
    {AID_1_494, &C::servedValue494},
    {AID_1_720, &C::slapDestination},
    {AID_1_726, &C::positionSource},
    {AID_1_727, &C::positionTarget},
    {AID_1_728, &C::servedValue728},
    {AID_1_723, &C::walkParticles},
    {AID_3_703, &C::eventSignal},
    {AID_1_703, &C::behaviourState},
    QEL_CREATURE_TALK_ATTRIBUTES
    QEL_CREATURE_BODY_ATTRIBUTES
};
// Nine of the 44 attributes are named above and 35 come from the shared macros, so a change in
// those macros also stops the build here.
static_assert(std::size(C::kEntries) == 26 && std::size(C::kAttributes) == 44);

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_pibuo1003)
QEL_DEFINE_COPY(CTracker_log_pibuo1003)
QEL_MODULE(Tracker_log_pibuo1003, CTracker_log_pibuo1003, ADDPILE, GETUSERSID, STARTLOGIC, UPDATEPOSITION, PILEENTRY,
           GETDISTANCE2D, FLOOR, ABS, GETENCENTRY, STARTDIRE, FXSETPARAM, STOPANIM, STARTANIM, STARTEXPR, STOPLOGIC,
           STARTDEX, STOPDEX, GETROTATIONANGLE, STARTANIMROTATE, GETPOSITION, SETPOSITION, SETCAMERA, SETCAMVIBRPARAMS,
           HIDE, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, FXSHOWHIDE, SOUNDSTART2, CALLBACKONEVENT)

// Init's start values: script variables only; no attribute gets a value, a minimum or a maximum.
void C::InitialValues() {
    // With animIndex, walking and expressionWeight at 0, the first Gestion tick may start both an
    // idle animation and an expression. localPlayer and walkAnimId are left out because
    // OnLoadPerso fills them.
    for (QelData* m : {&animIndex, &blinkEndKey, &expressionWeight, &expressionIndex, &lastExpressionIndex,
                       &expressionHoldTime, &playerDistance, &excitement, &walkTarget, &ticksSinceClick,
                       &bodyAnimHandle, &animSplit, &speechIndex, &talkUrge, &tempA, &tempB, &tempC, &walkRequested,
                       &walkAnimIndex, &posX, &posY, &posZ, &blendTime, &expressionId, &randomChoice, &walking,
                       &speechReset})
        *m = QelData(0.0);
    // At speed 1, Bouge1 stops its animation at 0.8 x 1 = 0.8 and Bouge2 resumes from there.
    animSpeed = animRepeat = speechKind = QelData(1.0);
    // A far-off last position, so that the first check of a walk in Gestion sees a large move and
    // does not take the Pibuo for stuck.
    lastX = lastZ = QelData(10000.0);
}

// ---------------------------------------------------------------- the shared routines

bool C::DuraravaruActivate(_UNIPARAM*) { return qs::ActivateBody(*this, kBody, kDuraravaruBlock); }
bool C::OnLoad(_UNIPARAM*) { return qs::CreatureOnLoad(*this, kStartup); }
bool C::Clic(_UNIPARAM*) { return qs::Clic(*this, kClick); }
bool C::Parle(_UNIPARAM*) { return qs::Parle(*this, kSpeech); }
bool C::Bouge(_UNIPARAM*) { return qs::Bouge(*this, kAnimation, qs::BougeRule::StandingAndAsked); }
bool C::CligneOeil(_UNIPARAM*) { return qs::CligneOeil(*this, kFace); }
bool C::SortieCligneOeil(_UNIPARAM*) { return qs::SortieCligneOeil(*this, kFace); }
bool C::Expression(_UNIPARAM*) { return qs::PibuoExpression(*this, kFace); }
bool C::FinExpression(_UNIPARAM*) { return qs::FinExpression(*this, kFace); }
bool C::RetourExpression(_UNIPARAM*) { return qs::RetourExpression(*this, kFace); }
// Takes expressionWeight alone: Gestion asks for a new expression only once that member is 0.
bool C::FinRetourExpression(_UNIPARAM*) { return qs::EndFlag(*this, expressionWeight); }
// Reached by the walk's end key and also straight from Gestion, when the Pibuo has hardly moved
// since the last tick.
bool C::FinMarche(_UNIPARAM*) { return qs::FinMarche(*this, kWalkEnd); }
bool C::SeTourner(_UNIPARAM*) { return qs::SeTourner(*this, kTurning); }
// The state is read anew at each call, so a change to or from 4 counts from the next Attaque.
// Baffe gets no such condition.
bool C::Attaque(_UNIPARAM*) { return qs::Attaque(*this, kSlap, !(behaviourState == QelData(kNoSlapState))); }
bool C::Baffe(_UNIPARAM*) { return qs::Baffe(*this, kSlap); }
bool C::BruitBaffe(_UNIPARAM*) { return qs::BruitBaffe(*this, kSlap); }
