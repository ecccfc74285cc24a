// The water bridge: frame, usable-object verbs, activation, loading, actions and quitting.
#include "pontdeau_log.h"

#include "effect_values.h"
#include "error_sound.h"
#include "particle_slots.h"
#include "usable_object.h"
#include "working_effects.h"

using namespace qel::lpi;
using namespace qel::aid;
using C = Cpontdeau_log;
using qel::InOut;
using qel::shared::Is;
using qel::shared::NoObject;

// ---------------------------------------------------------------- frame

namespace {
// Ties each script to the identifier-table index by which it is addressed later: key(kRestart) in
// OnLoad, for one, makes the timer run Restart.
constexpr qel::Entry kEntries[] = {
    QEL_ENTRY(C, InitPileActionKid2, C::kInitPileActionKid2),
    QEL_ENTRY(C, Prendre, C::kPrendre),
    QEL_ENTRY(C, Analyser, C::kAnalyser),
    QEL_ENTRY(C, InvalidAction, C::kInvalidAction),
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate),
    QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged),
    QEL_ENTRY(C, chercheParticle, C::kChercheParticle),
    QEL_ENTRY(C, Marche, C::kMarche),
    QEL_ENTRY(C, StartFx, C::kStartFx),
    QEL_ENTRY(C, glouGlou, C::kGlouGlou),
    QEL_ENTRY(C, PontdeauActif, C::kPontdeauActif),
    QEL_ENTRY(C, TestPontdeau, C::kTestPontdeau),
    QEL_ENTRY(C, ReleverNappe, C::kReleverNappe),
    QEL_ENTRY(C, OffPontdeau, C::kOffPontdeau),
    QEL_ENTRY(C, StopFx, C::kStopFx),
    QEL_ENTRY(C, Restart, C::kRestart),
    QEL_ENTRY(C, SoundError, C::kSoundError),
    QEL_ENTRY(C, LogicQuit, C::kLogicQuit),
    QEL_ENTRY(C, Energiseur, C::kEnergiseur),
    QEL_ENTRY(C, Contact, C::kContact),
    QEL_ENTRY(C, StartFxTrans, C::kStartFxTrans),
    QEL_ENTRY(C, StartFxRot, C::kStartFxRot),
    QEL_ENTRY(C, StartFxScale, C::kStartFxScale),
};

// up has a row here and is read by OnLoad as it was saved, while restartCount, localUser and
// anchorSearchRange have none and are set by OnLoad itself.
constexpr qel::Attribute<C> kAttributes[] = {
    {AID_ACTION, &C::action},
    {AID_ACTION_ARG2, &C::actionArg2},
    {AID_ACTION_ARG1, &C::actionArg1},
    {AID_3_477, &C::downNotice},
    {AID_2_293, &C::attr2_293},
    {AID_2_412, &C::attr2_412},
    {AID_2_411, &C::attr2_411},
    {AID_2_240, &C::attr2_240},
    {AID_2_432, &C::reach},
    {AID_2_453, &C::heightTolerance},
    {AID_2_413, &C::sheetLevel},
    {AID_1_455, &C::attr1_455},
    {AID_POS_X, &C::posX},
    {AID_POS_Y, &C::posY},
    {AID_POS_Z, &C::posZ},
    {AID_1_412, &C::attr1_412},
    {AID_1_358, &C::parentObject},
    {AID_1_426, &C::ownerMark1},
    {AID_1_492, &C::ownerMark2},
    {AID_1_240, &C::takeFlag},
    {AID_1_433, &C::up},
    {AID_1_360, &C::attachedTo},
    {AID_1_97, &C::particle1},
    {AID_1_106, &C::particle2},
    {AID_1_340, &C::motionChance},
    {AID_1_557, &C::busy},
    {AID_1_192, &C::particle3},
    {AID_1_185, &C::particle4},
    {AID_1_184, &C::particle5},
    {AID_1_696, &C::attr1_696},
    {AID_2_159, &C::attr2_159},
    {AID_2_323, &C::attr2_323},
    {AID_4_493, &C::rowObjectKind},
    {AID_4_484, &C::rowPart1},
    {AID_4_485, &C::rowPart2},
    {AID_4_486, &C::rowPart3},
    {AID_4_487, &C::rowAction},
    {AID_PILE_ACTION_KID, &C::pileActionKid},
    {AID_PILE_ACTION_VALUE, &C::pileActionValue},
    {AID_4_557, &C::particles},
};
}  // namespace

// The scripts read indexes 0 to 37: a shorter table is refused by Init.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableSize}};
QEL_DEFINE_LEVEL(Cpontdeau_log)
QEL_DEFINE_COPY(Cpontdeau_log)
QEL_MODULE(pontdeau_log, Cpontdeau_log, ADDPILE, ENUMERATE, GETPILESIZE, ITERMIN, CHECKPILE, SETPILEINDEX, GETUSERSID,
           UPDATEPARENT, STARTLOGIC, SHOWOUTPUTENCENTRY, PILEENTRY, TYPEOBJET, REQUET2, UPDATEPOSITION, ABS, STARTANIM,
           FXSETPARAM, SOUNDSTART, SETPESANT, STOPLOGIC, PROXIPUT, STOPANIM, SOUNDSTOP, STOPANIMPROC, GETROTATIONANGLE2,
           STARTANIMROTATE, STARTANIMSCALE, ARRONDI, STARTANIMTRANSLATE2, GETSCALE)

QelData C::Own() { return qel::OwnObject(*this); }

// entry picks the text from kTexts; localUser is filled by OnLoad, which must have run for it to
// name the local player.
void C::Show(double entry) { qel::shared::ShowToLocalPlayer(*this, kTexts, entry, localUser, requestPlayer); }

// Particle-effect slot n, 1 to 5.
QelData* C::Slot(int32_t n) {
    // Hands out pointers to the members themselves, so a caller changes the slot and not a copy. A
    // number outside 1 to 5 gives null, which a caller must rule out before dereferencing.
    QelData* const slots[] = {&particle1, &particle2, &particle3, &particle4, &particle5};
    return n >= 1 && n <= 5 ? slots[n - 1] : nullptr;
}

// ---------------------------------------------------------------- usable-object verbs

bool C::InitPileActionKid2(_UNIPARAM*) {
    return qel::shared::InitPileActionKid2(*this, {pileActionKid, pileActionValue});
}

bool C::Prendre(_UNIPARAM*) { return qel::shared::Prendre(*this, takeFlag, requestPlayer); }

bool C::Analyser(_UNIPARAM*) { return qel::shared::Analyser(*this, requestSender, requestPlayer); }

bool C::InvalidAction(_UNIPARAM*) { return qel::shared::InvalidAction(*this); }

// Energiseur and Contact are separate entries but end in the same shared routine as InvalidAction,
// so the bridge gives neither of them an effect of its own.
bool C::Energiseur(_UNIPARAM*) { return qel::shared::InvalidAction(*this); }

bool C::Contact(_UNIPARAM*) { return qel::shared::InvalidAction(*this); }

bool C::SoundError(_UNIPARAM*) {
    return qel::shared::SoundErrorForLocalPlayer(*this, kErrorSound, errorSoundHandle, localUser, requestPlayer);
}

// A notice that the bridge this one is attached to came down brings it down; a bridge's own
// notice, should it reach the bridge that sent it, does not (it would come down and notify
// again for ever). Then the action requests.
bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    // If bridge B is attached to A, a notice holding A brings B down, while one holding another
    // bridge does not. The last test matters only where attachedTo names this very bridge. There
    // is no early return, so the notice's change still goes on to the request handling below.
    if (qel::Arg(p, 0) == QelData(AID_3_477, IDT_AID) && downNotice == attachedTo && !(downNotice == Own())) {
        Show(16);
        SoundError(nullptr);
        OffPontdeau(nullptr);
    }
    return qel::shared::RunUsableObjectRequest(
        *this, p, {action, actionArg2, actionArg1, pileActionKid, actionKey, requestPlayer, requestSender});
}

// ---------------------------------------------------------------- activation, loading, quitting

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    // Both rows go through the same five row members, so they are sent one after the other: first
    // the one for no object, with 1, then the one for kAnalyserKind, with 2.
    const qel::shared::InteractionTable table{rowPart1, rowPart2, rowPart3, rowObjectKind, rowAction};
    table.Row(NoObject(), 1);
    table.Row(key(kAnalyserKind), 2);
    // The null argument block is allowed because InitPileActionKid2 does not use its parameter.
    InitPileActionKid2(nullptr);
    // Must list the members in the same order as Slot(), since SortParticles gets them here as an
    // array and LogicQuit later picks them by number.
    QelData* const slots[] = {&particle1, &particle2, &particle3, &particle4, &particle5};
    qel::shared::SortParticles(*this,
                               {particles, particleCount, particlePileInfo, particleLoop, particle, particleIndex},
                               slots, qel::shared::ResultSlots::Variables);
    return true;
}

// A bridge saved up tries to rise again at once, and twice more 10 and 20 seconds later.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    localUser = qel::shared::LocalUser(*this);
    lpi(UPDATEPARENT, Own());
    anchorSearchRange = QelData(kAnchorSearchRange);
    // up is cleared before the first try because Restart takes a value of 1 to mean that the
    // bridge has risen again; left at 1, it would make Restart stop the timer without another try.
    if (Is(up, 1)) {
        up = QelData(0.0);
        restartCount = QelData(0.0);
        Marche(nullptr);
        lpi(STARTLOGIC, key(kRestart), 10000, -1, InOut(restartTimer));
    }
    return true;
}

bool C::Restart(_UNIPARAM*) {
    if (!surface) return false;
    // With restartCount starting at 0, the runs at 10 and 20 seconds call Marche and leave 1 and
    // 2; the run at 30 seconds finds 2 and stops the timer. If up is already 1 at an earlier run,
    // the timer stops there.
    if (Is(restartCount, 2) || Is(up, 1))
        lpi(STOPLOGIC, key(kRestart));
    else
        Marche(nullptr);
    restartCount = restartCount + QelData(1.0);
    return true;
}

// The state is kept: a bridge that quits up is raised again when loaded.
bool C::LogicQuit(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPANIM, InOut(flowAnimHandle));
    lpi(STOPLOGIC, key(kTestPontdeau));
    lpi(STARTANIM, key(kRiseAnim), 1, 0.5, 1, 1, 1, InOut(riseAnimHandle), QelData());
    // Slots 2 to 5 get rate 0 and slot 1 is left out. The bounds also keep Slot(n) from returning
    // null, so its result can be dereferenced without a check.
    for (int32_t n = 2; n <= 5; ++n) qel::shared::SetParticleRate(*this, *Slot(n), 0);
    lpi(SOUNDSTOP, InOut(soundHandle));
    return true;
}
