// The Pibuo's frame: its entries, its attributes, its start values and the module's binding,
// under the names its build gives it.
#include "animal_log_pibuo_200_1_303fantom.h"

#include "qel/script_list.h"

using namespace qel::aid;
using C = QEL_MODULE_CLASS;
using B = Canimal_log;

static_assert(C::kLogicActivatePerso == 438 && C::kRAZcoup == 452 && C::kfiniExpression == 467 && C::kOnSave == 469 &&
                  C::kKind == 470 && C::kFallSound == 477 && C::kTableShare == 478,
              "the Pibuo's part of the identifier table");

namespace {
constexpr qel::Entry kEntries[] = {
    QEL_ENTRY(C, LogicActivatePerso, C::kLogicActivatePerso),
    QEL_ENTRY(C, OnLoadPerso, C::kOnLoadPerso),
    QEL_ENTRY(C, InitParticule, C::kInitParticule),
    QEL_ENTRY(C, AttaquePibuo, C::kAttaquePibuo),
    QEL_ENTRY(C, lancerAttaque, C::klancerAttaque),
    QEL_ENTRY(C, DeclencherFumee, C::kDeclencherFumee),
    QEL_ENTRY(C, StopParticule, C::kStopParticule),
    QEL_ENTRY(C, StopParticuleExplosion, C::kStopParticuleExplosion),
    QEL_ENTRY(C, effectuerAttaque, C::keffectuerAttaque),
    QEL_ENTRY(C, NePasEffectuerAttaque, C::kNePasEffectuerAttaque),
    QEL_ENTRY(C, SecouerLaCamera, C::kSecouerLaCamera),
    QEL_ENTRY(C, JouerSonAttaque, C::kJouerSonAttaque),
    QEL_ENTRY(C, debloqueJoueur, C::kdebloqueJoueur),
    QEL_ENTRY(C, Gerervrbl_plusieurs, C::kGerervrbl_plusieurs),
    QEL_ENTRY(C, RAZcoup, C::kRAZcoup),
    QEL_ENTRY(C, OnValueChanged, C::kBaseOnValueChanged),
    QEL_ENTRY(C, MettrePibuoSurLeCul, C::kMettrePibuoSurLeCul),
    QEL_ENTRY(C, OnEvent, C::kBaseOnEvent),
    QEL_ENTRY(C, ChutePibuo, C::kChutePibuo),
    QEL_ENTRY(C, MontrePibuo, C::kMontrePibuo),
    QEL_ENTRY(C, PasCollisionPibuo, C::kPasCollisionPibuo),
    QEL_ENTRY(C, ControleRetourPibuo, C::kControleRetourPibuo),
    QEL_ENTRY(C, attitudebase, C::kattitudebase),
    QEL_ENTRY(C, dialoguemngr, C::kdialoguemngr),
    QEL_ENTRY(C, AttitudeTourner, C::kAttitudeTourner),
    QEL_ENTRY(C, AttitudeForte, C::kAttitudeForte),
    QEL_ENTRY(C, EvolutionInterne, C::kEvolutionInterne),
    QEL_ENTRY(C, attitudeanim, C::kattitudeanim),
    QEL_ENTRY(C, TesterAttaque, C::kTesterAttaque),
    QEL_ENTRY(C, CriPibuo, C::kCriPibuo),
    QEL_ENTRY(C, LeveTete, C::kLeveTete),
    QEL_ENTRY(C, finiExpression, C::kfiniExpression),
    QEL_ENTRY(C, OnLoad, C::kBaseOnLoad),
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate),
    QEL_ENTRY(C, OnSave, C::kOnSave),
};
static_assert(std::size(kEntries) == 35);

// In GetVariable order; the base's attributes are served again from the base's own members.
constexpr qel::Attribute<C> kAttributes[] = {
    {AID_2_305, &B::AID_2_305},
    {AID_1_474, &C::AID_1_474},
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
    {AID_TRACKER_SIGNAL, &C::AID_TRACKER_SIGNAL},
    {AID_1_306, &C::AID_1_306},
    {AID_1_62, &C::attackCount},
    {AID_1_26, &C::AID_1_26},
    {AID_1_556, &C::AID_1_556},
    {AID_1_455, &C::gameTracker},
    {AID_1_379, &B::AID_1_379},
    {AID_1_13, &C::AID_1_13},
    {AID_1_501, &C::AID_1_501},
    {AID_1_266, &C::AID_1_266},
    {AID_1_538, &C::AID_1_538},
    {AID_1_43, &C::AID_1_43},
    {AID_CHRONO, &C::AID_CHRONO},
    {AID_1_37, &C::AID_1_37},
    {AID_1_668, &C::AID_1_668},
    {AID_1_613, &C::AID_1_613},
    {AID_1_586, &C::narrowLow},
    {AID_1_570, &C::narrowHigh},
    {AID_1_177, &C::tracker67},
    {AID_1_321, &C::AID_1_321},
    {AID_1_626, &C::AID_1_626},
    {AID_1_85, &C::AID_1_85},
    {AID_1_48, &C::attackBusy},
    {AID_4_255, &C::AID_4_255},
    {AID_4_192, &C::AID_4_192},
    {AID_4_185, &C::AID_4_185},
    {AID_4_72, &C::AID_4_72},
    {AID_4_236, &C::AID_4_236},
    {AID_4_200, &C::AID_4_200},
    {AID_3_200, &C::AID_3_200},
    {AID_3_40, &C::AID_3_40},
};
static_assert(std::size(kAttributes) == 129);
}  // namespace

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, GETTRACKER, CLEANPILE, ENUMERATE, PILEENTRY, FXGETPARAM, FXSETPARAM,
           STOPLOGIC, STOPANIM, STARTANIM, SOUNDSTART2, STARTLOGIC, SOUNDCHANGE, SETGRAVITY, GETPOSITION, FXSHOWHIDE,
           SETPARENT, SETPOSITION, SETCOLLISIONWITH, GHOSTCOLLIDECHECK, GETPILESIZE, GETDISTANCE2D, FLOOR, STARTDIRE,
           STARTEXPR, GETBOUNDINGBOX, SETBOUNDINGBOX, ADDPILE, SETPILEINDEX)

// Init's start values: script variables only; no attribute gets a value, a minimum or a maximum.
void C::InitialValues() {
    startObject = NoObject();
    for (QelData* m : {&storedValue1, &storedValue2, &storedValue3, &storedValue4, &storedValue5, &storedValue6,
                       &startValue28, &startValue40})
        *m = QelData(0.0);
    watchParameter = QelData(120.0);
    startValue41 = QelData(300.0);
    for (QelData* m : {&startValue48, &startValue49, &fallen, &skipGravityEvent, &targetCount}) *m = QelData(0.0);
    for (QelData& m : saved65) m = QelData(0.0);
    for (QelData& m : saved66) m = QelData(0.0);
}

// The base's mind, and this level's hooks, do nothing on a Pibuo.
QEL_SCRIPT_EMPTY(dialoguemngr)
QEL_SCRIPT_EMPTY(attitudebase)
QEL_SCRIPT_EMPTY(AttitudeTourner)
QEL_SCRIPT_EMPTY(AttitudeForte)
QEL_SCRIPT_EMPTY(attitudeanim)
QEL_SCRIPT_EMPTY(EvolutionInterne)
QEL_SCRIPT_EMPTY(LogicActivatePerso)
QEL_SCRIPT_EMPTY(OnLoadPerso)
