// The Grom's frame: its entries, its attributes, its start values and the module's binding.
#include "animal_log_grom_200_1_21.h"

#include "qel/script_list.h"

using namespace qel::aid;
using C = Canimal_log_grom_200_1_21;
using B = Canimal_log;

static_assert(C::kLogicActivatePerso == 441 && C::kChoc == 472 && C::kIntelligence == 485 &&
                  C::kRendreFantomeObjet == 489 && C::kKind == 490 && C::kTableShare == 494,
              "the Grom's part of the identifier table");

namespace {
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
static_assert(std::size(kEntries) == 52);

// In GetVariable order; the base's attributes are served again from the base's own members.
constexpr qel::Attribute<C> kAttributes[] = {
    {AID_2_305, &B::AID_2_305},
    {AID_1_474, &C::AID_1_474},
    {AID_1_795, &C::AID_1_795},
    {AID_1_794, &C::AID_1_794},
    {AID_1_293, &B::AID_1_293},
    {AID_1_392, &B::AID_1_392},
    {AID_1_411, &C::AID_1_411},
    {AID_CONTROLLER, &B::AID_CONTROLLER},
    {AID_4_523, &B::AID_4_523},
    {AID_1_445, &B::AID_1_445},
    {AID_1_265, &B::AID_1_265},
    {AID_1_344, &B::AID_1_344},
    {AID_2_344, &B::AID_2_344},
    {AID_2_302, &C::AID_2_302},
    {AID_1_302, &B::AID_1_302},
    {AID_1_398, &B::AID_1_398},
    {AID_1_449, &B::AID_1_449},
    {AID_1_450, &B::AID_1_450},
    {AID_1_393, &B::AID_1_393},
    {AID_1_448, &B::AID_1_448},
    {AID_2_345, &B::AID_2_345},
    {AID_2_383, &B::AID_2_383},
    {AID_2_375, &B::AID_2_375},
    {AID_2_372, &B::AID_2_372},
    {AID_2_330, &B::AID_2_330},
    {AID_2_332, &B::AID_2_332},
    {AID_2_381, &B::AID_2_381},
    {AID_1_366, &B::AID_1_366},
    {AID_1_345, &B::AID_1_345},
    {AID_1_383, &B::AID_1_383},
    {AID_1_375, &B::AID_1_375},
    {AID_1_372, &B::AID_1_372},
    {AID_1_330, &B::AID_1_330},
    {AID_1_332, &B::AID_1_332},
    {AID_1_381, &B::AID_1_381},
    {AID_2_347, &B::AID_2_347},
    {AID_2_371, &B::AID_2_371},
    {AID_1_347, &B::AID_1_347},
    {AID_1_371, &B::AID_1_371},
    {AID_1_346, &B::AID_1_346},
    {AID_1_56, &B::AID_1_56},
    {AID_1_59, &B::AID_1_59},
    {AID_2_333, &B::AID_2_333},
    {AID_1_333, &B::AID_1_333},
    {AID_1_60, &B::AID_1_60},
    {AID_1_535, &B::AID_1_535},
    {AID_2_349, &B::AID_2_349},
    {AID_2_321, &B::AID_2_321},
    {AID_2_348, &B::AID_2_348},
    {AID_2_362, &B::AID_2_362},
    {AID_2_327, &B::AID_2_327},
    {AID_2_365, &B::AID_2_365},
    {AID_2_334, &B::AID_2_334},
    {AID_2_385, &B::AID_2_385},
    {AID_2_339, &B::AID_2_339},
    {AID_2_283, &B::AID_2_283},
    {AID_2_382, &B::AID_2_382},
    {AID_1_348, &B::AID_1_348},
    {AID_1_362, &B::AID_1_362},
    {AID_1_327, &B::AID_1_327},
    {AID_1_365, &B::AID_1_365},
    {AID_1_334, &B::AID_1_334},
    {AID_1_385, &B::AID_1_385},
    {AID_1_339, &B::AID_1_339},
    {AID_1_283, &B::AID_1_283},
    {AID_1_382, &B::AID_1_382},
    {AID_2_306, &B::AID_2_306},
    {AID_2_307, &B::AID_2_307},
    {AID_1_307, &B::AID_1_307},
    {AID_1_77, &B::AID_1_77},
    {AID_2_293, &B::AID_2_293},
    {AID_2_323, &B::AID_2_323},
    {AID_2_481, &B::AID_2_481},
    {AID_1_499, &B::AID_1_499},
    {AID_1_523, &B::AID_1_523},
    {AID_4_470, &B::AID_4_470},
    {AID_4_468, &B::AID_4_468},
    {AID_SAVE_PILE, &C::AID_SAVE_PILE},
    {AID_1_693, &B::AID_1_693},
    {AID_1_698, &C::AID_1_698},
    {AID_1_699, &C::AID_1_699},
    {AID_1_733, &C::AID_1_733},
    {AID_1_734, &C::AID_1_734},
    {AID_1_735, &C::AID_1_735},
    {AID_1_736, &C::AID_1_736},
    {AID_1_737, &C::AID_1_737},
    {AID_1_738, &C::AID_1_738},
    {AID_1_739, &C::AID_1_739},
    {AID_1_740, &C::AID_1_740},
    {AID_1_741, &C::AID_1_741},
    {AID_1_742, &C::AID_1_742},
    {AID_1_707, &C::AID_1_707},
    {AID_1_111, &B::AID_1_111},
    {AID_PLAYER, &C::AID_PLAYER},
    {AID_PILE_ACTION_KID, &B::AID_PILE_ACTION_KID},
    {AID_1_704, &C::AID_1_704},
    {AID_1_719, &C::AID_1_719},
    {AID_1_718, &C::AID_1_718},
    {AID_1_717, &C::AID_1_717},
    {AID_1_715, &C::AID_1_715},
    {AID_1_716, &C::AID_1_716},
    {AID_BASIC_SIGNAL, &C::AID_BASIC_SIGNAL},
    {AID_1_28, &C::AID_1_28},
    {AID_1_705, &C::AID_1_705},
    {AID_1_628, &C::AID_1_628},
    {AID_1_336, &C::AID_1_336},
    {AID_1_501, &C::AID_1_501},
    {AID_1_455, &C::AID_1_455},
    {AID_1_156, &C::AID_1_156},
    {AID_1_467, &C::AID_1_467},
    {AID_1_358, &B::AID_1_358},
    {AID_1_556, &C::AID_1_556},
    {AID_1_433, &C::AID_1_433},
    {AID_1_511, &C::AID_1_511},
    {AID_1_613, &C::AID_1_613},
    {AID_1_583, &C::AID_1_583},
    {AID_1_532, &C::AID_1_532},
    {AID_1_85, &C::AID_1_85},
    {AID_1_43, &C::AID_1_43},
    {AID_4_146, &C::AID_4_146},
    {AID_4_40, &C::AID_4_40},
    {AID_4_730, &C::AID_4_730},
    {AID_4_255, &C::AID_4_255},
    {AID_4_236, &C::AID_4_236},
    {AID_PLAYER_SLOTS, &C::AID_PLAYER_SLOTS},
    {AID_4_36, &C::AID_4_36},
    {AID_4_456, &C::AID_4_456},
    {AID_4_192, &C::AID_4_192},
    {AID_4_185, &C::AID_4_185},
};
static_assert(std::size(kAttributes) == 129);
}  // namespace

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
    for (QelData* m : {&startValue20, &startValue21, &startValue22, &startValue23, &startValue24, &startValue25,
                       &startValue30, &startValue43})
        *m = QelData(0.0);
    watchParameter = QelData(120.0);
    startValue44 = QelData(300.0);
    for (QelData* m : {&moveStopped, &moving, &spare106, &spare117, &candidateCount}) *m = QelData(0.0);
    spare120 = QelData(1.0);
    for (QelData* m : {&objectiveDropped, &restartPending, &spare130, &down}) *m = QelData(0.0);
}

// The base's mind, and the hooks and save of this level, do nothing on a Grom.
QEL_SCRIPT_EMPTY(dialoguemngr)
QEL_SCRIPT_EMPTY(attitudebase)
QEL_SCRIPT_EMPTY(AttitudeTourner)
QEL_SCRIPT_EMPTY(AttitudeForte)
QEL_SCRIPT_EMPTY(attitudeanim)
QEL_SCRIPT_EMPTY(EvolutionInterne)
QEL_SCRIPT_EMPTY(OnLoadPerso)
QEL_SCRIPT_EMPTY(OnSave)
QEL_SCRIPT_EMPTY(OnCollidingWith)
QEL_SCRIPT_EMPTY(OnCollidedBy)
