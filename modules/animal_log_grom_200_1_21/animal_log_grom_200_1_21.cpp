// The Grom's frame: its entries, its attributes, its start values and the module's binding.
#include "animal_log_grom_200_1_21.h"

#include "hunt_creatures.h"

using namespace qel::aid;
using C = Canimal_log_grom_200_1_21;
using B = Canimal_log;

// Ties the Grom's script methods and attributes to the engine and sets its script variables to
// their starting values. One table pairs methods with identifier-table indexes, another pairs
// attribute ids with members, and kLevel hands both on together with the kind and the table size.
// The timed steps are started and stopped by the same indexes, so enum and table must agree. Most
// indexes simply count up from 441: a name inserted before kChoc would move it from 472 to 473,
// and the assertion here would stop the build.
static_assert(C::kLogicActivatePerso == 441 && C::kChoc == 472 && C::kIntelligence == 485 &&
                  C::kRendreFantomeObjet == 489 && C::kKind == 490 && C::kTableShare == 494,
              "the Grom's part of the identifier table");

namespace {
// Start and Stop name a method only by its index, as in Start(kMontreGrom, 500), so a method
// paired with the wrong index would run in another's place. OnValueChanged, OnLoad and
// OnCollidingWith keep the base's indexes 138, 141 and 150, which lets them answer in place of the
// base's handlers.
constexpr qel::Entry kEntries[] = {
    QEL_ENTRY(C, LogicActivatePerso, C::kLogicActivatePerso),
    QEL_ENTRY(C, OnLoadPerso, C::kOnLoadPerso),
    QEL_ENTRY(C, attitudebase, C::kattitudebase),
    QEL_ENTRY(C, dialoguemngr, C::kdialoguemngr),
    QEL_ENTRY(C, AttitudeTourner, C::kAttitudeTourner),
    QEL_ENTRY(C, AttitudeForte, C::kAttitudeForte),
    QEL_ENTRY(C, EvolutionInterne, C::kEvolutionInterne),
    QEL_ENTRY(C, attitudeanim, C::kattitudeanim),
    QEL_ENTRY(C, InitGrom, C::kInitGrom),
    QEL_ENTRY(C, DemarrerQueteEtoile, C::kDemarrerQueteEtoile),
    QEL_ENTRY(C, FinQueteEtoile, C::kFinQueteEtoile),
    QEL_ENTRY(C, DeterminerObjectif, C::kDeterminerObjectif),
    QEL_ENTRY(C, ControlePresenceCible, C::kControlePresenceCible),
    QEL_ENTRY(C, RedemarrerGrom, C::kRedemarrerGrom),
    QEL_ENTRY(C, ReplacerGrom, C::kReplacerGrom),
    QEL_ENTRY(C, CoupRecuGrom, C::kCoupRecuGrom),
    QEL_ENTRY(C, ChuteGrom, C::kChuteGrom),
    QEL_ENTRY(C, MontreGrom, C::kMontreGrom),
    QEL_ENTRY(C, ReglerChampVue, C::kReglerChampVue),
    QEL_ENTRY(C, ControlerChampVision, C::kControlerChampVision),
    QEL_ENTRY(C, DetectionPibuo, C::kDetectionPibuo),
    QEL_ENTRY(C, ControlerChampVisionPibuo, C::kControlerChampVisionPibuo),
    QEL_ENTRY(C, FinPresencePibuo, C::kFinPresencePibuo),
    QEL_ENTRY(C, AllumerPhareDetresse, C::kAllumerPhareDetresse),
    QEL_ENTRY(C, RetablirPhare, C::kRetablirPhare),
    QEL_ENTRY(C, DeclencherBouclier, C::kDeclencherBouclier),
    QEL_ENTRY(C, DesactiverBouclier, C::kDesactiverBouclier),
    QEL_ENTRY(C, RetirerGrom, C::kRetirerGrom),
    QEL_ENTRY(C, RetourBercail, C::kRetourBercail),
    QEL_ENTRY(C, ArriverBercail, C::kArriverBercail),
    QEL_ENTRY(C, EmpilePosObjectif, C::kEmpilePosObjectif),
    QEL_ENTRY(C, Choc, C::kChoc),
    QEL_ENTRY(C, AjouterPileGromActif, C::kAjouterPileGromActif),
    QEL_ENTRY(C, RetirerPileGromActif, C::kRetirerPileGromActif),
    QEL_ENTRY(C, InitParticuleExplosion, C::kInitParticuleExplosion),
    QEL_ENTRY(C, FaireDisparaitreGrom, C::kFaireDisparaitreGrom),
    QEL_ENTRY(C, OnValueChanged, C::kBaseOnValueChanged),
    QEL_ENTRY(C, OnCollidedBy, C::kOnCollidedBy),
    QEL_ENTRY(C, FaitDisparaitreGrom, C::kFaitDisparaitreGrom),
    QEL_ENTRY(C, OnCollidingWith, C::kBaseOnCollidingWith),
    QEL_ENTRY(C, DeclencherParticuleExplosion, C::kDeclencherParticuleExplosion),
    QEL_ENTRY(C, EteindreParticuleExplosion, C::kEteindreParticuleExplosion),
    QEL_ENTRY(C, DeclencherVibration, C::kDeclencherVibration),
    QEL_ENTRY(C, LancerVibration, C::kLancerVibration),
    QEL_ENTRY(C, FinAttaqueGrom, C::kFinAttaqueGrom),
    QEL_ENTRY(C, ControleRetourGrom, C::kControleRetourGrom),
    QEL_ENTRY(C, Intelligence, C::kIntelligence),
    QEL_ENTRY(C, OnLoad, C::kBaseOnLoad),
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate),
    QEL_ENTRY(C, OnSave, C::kOnSave),
    QEL_ENTRY(C, RelanceGrom, C::kRelanceGrom),
    QEL_ENTRY(C, RendreFantomeObjet, C::kRendreFantomeObjet),
};
// Indexes 441 to 489 give 49 entries, and the three keys taken over from the base make 52. A new
// method needs its index, its entry and a new count here.
static_assert(std::size(kEntries) == 52);

// In GetVariable order; the base's attributes are served again from the base's own members.
#define OWN(name) {name, &C::name},
// A pointer to a base member converts to a pointer to a member of C, so both kinds fit in one
// table. The comma inside each macro lets entries and the shared lists stand side by side without
// separators.
#define BASE(name) {name, &B::name},
// This order is independent of the member order in the class: AID_1_411 is seventh here but #3
// there. Changing one does not call for changing the other.
constexpr qel::Attribute<C> kAttributes[] = {
    BASE(AID_2_305) OWN(AID_1_474) OWN(AID_1_795) OWN(AID_1_794) BASE(AID_1_293) BASE(AID_1_392) OWN(AID_1_411)
    QEL_HUNT_CONTROL_ATTRIBUTES(BASE)
    OWN(AID_2_302)
    QEL_HUNT_BODY_ATTRIBUTES(BASE)
    BASE(AID_2_481)
    QEL_HUNT_STATE_ATTRIBUTES(BASE)
    QEL_HUNT_RECORD_ATTRIBUTES(OWN, BASE)
    OWN(AID_BASIC_SIGNAL) OWN(AID_1_28) OWN(AID_1_705) OWN(AID_1_628) OWN(AID_1_336) OWN(AID_1_501) OWN(AID_1_455)
    OWN(AID_1_156) OWN(AID_1_467) BASE(AID_1_358) OWN(AID_1_556) OWN(AID_1_433) OWN(AID_1_511) OWN(AID_1_613)
    OWN(AID_1_583) OWN(AID_1_532) OWN(AID_1_85) OWN(AID_1_43) OWN(AID_4_146) OWN(AID_4_40) OWN(AID_4_730)
    OWN(AID_4_255) OWN(AID_4_236) OWN(AID_PLAYER_SLOTS) OWN(AID_4_36) OWN(AID_4_456) OWN(AID_4_192) OWN(AID_4_185)
};
#undef OWN
#undef BASE
// 37 entries are written out above, so the four shared lists must supply the other 92. A list that
// gains or loses an entry stops the build here.
static_assert(std::size(kAttributes) == 129);
}  // namespace

// The table share, 494, is one past the last index in use, kExplosionSound at 493, so new indexes
// belong before kTableShare in the enum.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(Canimal_log_grom_200_1_21)
QEL_DEFINE_COPY(Canimal_log_grom_200_1_21)
QEL_MODULE(animal_log_grom_200_1_21, Canimal_log_grom_200_1_21, GETUSERSID, CLEANPILE, GETTRACKER, ITER, ENUMERATE,
           PILEENTRY, GETPILESIZE, STOPLOGIC, SETFANTOME, STARTDEX, STARTLOGIC, STARTANIM, UPDATEPARENT, SOUNDSTART2,
           HIDE, CHECKPILE, NETSETVALUE, GETDISTANCE2D, GETDISTANCE, STOPDEX, FXSHOWHIDE, SETPARENT, SETPOSITION, SHOW,
           GETPOSITION, ADDPILE, TESTPOLYGON, REQUET2, STOPANIM, FXSETPARAM, FLOOR, STARTDIRE, SETPILEINDEX, FXGETPARAM,
           NETSETVALUE2, GETNETINFO2, SENDMOVEMENT)

// Init's start values: script variables only; no attribute gets a value, a minimum or a maximum.
void C::InitialValues() {
    startObject = NoObject();
    // The loop runs over pointers so that the assignment reaches the members; a braced list of
    // QelData values would hold copies.
    for (QelData* m : {&startValue20, &startValue21, &startValue22, &startValue23, &startValue24, &startValue25,
                       &startValue30, &startValue43})
        *m = QelData(0.0);
    watchParameter = QelData(120.0);
    startValue44 = QelData(300.0);
    // With moving at 0, CutMovement returns at once and OnLoad restarts nothing, so STOPDEX is not
    // sent for a handle that no movement has filled.
    for (QelData* m : {&moveStopped, &moving, &spare106, &spare117, &candidateCount}) *m = QelData(0.0);
    spare120 = QelData(1.0);
    // ChuteGrom and signal 5 act only while down is 0, and MontreGrom clears it again. RelanceGrom
    // and FinAttaqueGrom raise restartPending just before they call DemarrerQueteEtoile.
    for (QelData* m : {&objectiveDropped, &restartPending, &spare130, &down}) *m = QelData(0.0);
}

// The base's mind, and the hooks and save of this level, do nothing on a Grom.
QEL_HUNT_EMPTIED_MIND(QEL_SCRIPT_EMPTY)
QEL_SCRIPT_EMPTY(OnLoadPerso)
QEL_SCRIPT_EMPTY(OnSave)
QEL_SCRIPT_EMPTY(OnCollidingWith)
QEL_SCRIPT_EMPTY(OnCollidedBy)
