// The Pibuo's frame: its entries, its attributes, its start values and the module's binding,
// under the names its build gives it.
#include "animal_log_pibuo_200_1_303fantom.h"

#include "hunt_creatures.h"

using namespace qel::aid;
using C = QEL_MODULE_CLASS;
using B = Canimal_log;

// Binds the class the build names to the engine: script methods to identifier indexes, attribute
// identifiers to members, and first values to script variables. The two tables are constants that
// kLevel gathers with the kind index and the table share, so a change to the header's index list
// has to be matched here. This assertion pins several indexes of a list that mostly counts up by
// itself, so an enumerator added or dropped between them stops the build.
static_assert(C::kLogicActivatePerso == 438 && C::kRAZcoup == 452 && C::kfiniExpression == 467 && C::kOnSave == 469 &&
                  C::kKind == 470 && C::kFallSound == 477 && C::kTableShare == 478,
              "the Pibuo's part of the identifier table");

namespace {
// OnValueChanged, OnEvent and OnLoad stand under the base's indexes 138, 144 and 141, so those
// keys lead to this class's methods; the other entries use this level's own range.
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
// The level's own keys run from 438 to 469, which makes 32; the three taken over from the base
// bring the table to 35.
static_assert(std::size(kEntries) == 35);

// In GetVariable order; the base's attributes are served again from the base's own members.
#define OWN(name) {name, &C::name},
// Naming the member through the base class picks the base's own one even where this class declares
// the same name and hides it.
#define BASE(name) {name, &B::name},
// Entries written out in braces join an identifier to a member of another name: AID_1_62 stands
// for attackCount and AID_1_48 for attackBusy.
constexpr qel::Attribute<C> kAttributes[] = {
    BASE(AID_2_305) OWN(AID_1_474) BASE(AID_1_293) BASE(AID_1_392) OWN(AID_1_411)
    QEL_HUNT_CONTROL_ATTRIBUTES(BASE)
    OWN(AID_2_302)
    QEL_HUNT_BODY_ATTRIBUTES(BASE)
    QEL_HUNT_STATE_ATTRIBUTES(BASE)
    QEL_HUNT_RECORD_ATTRIBUTES(OWN, BASE)
    OWN(AID_TRACKER_SIGNAL) OWN(AID_1_306)
    {AID_1_62, &C::attackCount},
    OWN(AID_1_26) OWN(AID_1_556)
    {AID_1_455, &C::gameTracker},
    BASE(AID_1_379) OWN(AID_1_13) OWN(AID_1_501) OWN(AID_1_266) OWN(AID_1_538) OWN(AID_1_43) OWN(AID_CHRONO)
    OWN(AID_1_37) OWN(AID_1_668) OWN(AID_1_613)
    {AID_1_586, &C::narrowLow},
    {AID_1_570, &C::narrowHigh},
    {AID_1_177, &C::tracker67},
    OWN(AID_1_321) OWN(AID_1_626) OWN(AID_1_85)
    {AID_1_48, &C::attackBusy},
    OWN(AID_4_255) OWN(AID_4_192) OWN(AID_4_185) OWN(AID_4_72) OWN(AID_4_236) OWN(AID_4_200) OWN(AID_3_200) OWN(AID_3_40)
};
#undef OWN
#undef BASE
static_assert(std::size(kAttributes) == 129);
}  // namespace

// kTableShare is a count, one past the last index: with 478 records the highest, kFallSound at
// 477, is still inside.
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
    // storedValue1 to storedValue6 are also entries 2 to 7 of the saved state, so LogicActivate
    // puts these zeros in the pile if nothing has changed them.
    for (QelData* m : {&storedValue1, &storedValue2, &storedValue3, &storedValue4, &storedValue5, &storedValue6,
                       &startValue28, &startValue40})
        *m = QelData(0.0);
    watchParameter = QelData(120.0);
    startValue41 = QelData(300.0);
    // ChutePibuo reports a fall only while fallen is 0, and the hit steps need targetCount above
    // 0, so both must start at zero.
    for (QelData* m : {&startValue48, &startValue49, &fallen, &skipGravityEvent, &targetCount}) *m = QelData(0.0);
    // Until InitParticule has read the model's parameters, Restore on these two systems sends
    // zeros, the same as Zero does.
    for (QelData& m : saved65) m = QelData(0.0);
    for (QelData& m : saved66) m = QelData(0.0);
}

// The base's mind, and this level's hooks, do nothing on a Pibuo.
QEL_HUNT_EMPTIED_MIND(QEL_SCRIPT_EMPTY)
QEL_SCRIPT_EMPTY(LogicActivatePerso)
QEL_SCRIPT_EMPTY(OnLoadPerso)
