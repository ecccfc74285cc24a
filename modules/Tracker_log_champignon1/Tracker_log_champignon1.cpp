// The patch's frame, under the names its build gives it, and the shared patch routines with its
// members, keys and scales.
#include "Tracker_log_champignon1.h"

#include "mushroom_patch.h"

using C = QEL_MODULE_CLASS;
namespace qs = qel::shared;

// Scripts take the keys 3 to 9, followed by the kind, the pick sound and the table's size. The
// check stops the build when an index is inserted or moved, which would otherwise shift the keys
// handed to the shared routines below.
static_assert(C::kOnLoad == 3 && C::kInitChampignon == 9 && C::kKind == 10 && C::kPickSound == 11 &&
                  C::kTableShare == 12,
              "the patch's part of the identifier table");

const qel::Entry C::kEntries[] = {QEL_CHAMPIGNON1_SCRIPTS(QEL_CREATURE_SCRIPT_ENTRY)};

using namespace qel::aid;
const qel::Attribute<C> C::kAttributes[] = {
    {AID_1_431, &C::value431},     {AID_1_138, &C::mushroom},        {AID_1_520, &C::pickEffect},
    {AID_1_72, &C::sparkles},      {AID_OBJECT_PILE, &C::spots},     {AID_CHRONO, &C::growthTime},
    {AID_1_406, &C::growthChance}, {AID_TRACKER_SIGNAL, &C::signal}, {AID_4_192, &C::fxVarA},
    {AID_4_185, &C::fxVarB},
};
// Seven entries match the keys 3 to 9. The count reveals a lost or doubled row, but not a row
// bound to the wrong member.
static_assert(std::size(C::kEntries) == 7 && std::size(C::kAttributes) == 10);

const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes, .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
#ifdef QEL_PATCH_DRAWN_TICK
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, GETUSERSID, HIDE, WATCH, STARTLOGIC, STARTANIMSCALE, FLOOR, PILEENTRY,
           SETPARENT, SETPOSITION, SHOW, SOUNDSTART2, FXSHOWHIDE, FXSETPARAM, STOPLOGIC)
#else
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, GETUSERSID, HIDE, WATCH, STARTLOGIC, FLOOR, PILEENTRY, SETPARENT,
           SETPOSITION, STARTANIMSCALE, SHOW, SOUNDSTART2, FXSHOWHIDE, FXSETPARAM, STOPLOGIC)
#endif

// tickPeriod, when the build has one, is OnLoad's.
void C::InitialValues() {
    // Sets a numeric 0 instead of leaving the members empty, also for localUser and picker.
    // Members served as attributes are not touched here.
    for (QelData* m : {&patchState, &spot, &sincePicked, &localUser, &spare1, &spare2, &spare3, &scratch, &spare4,
                       &picker, &spare5})
        *m = QelData(0.0);
    // The one member of this group that does not start at 0.
    growth = QelData(0.1);
}

namespace {
// Holds pointers to members and constants, no state, so one constant serves every element of the
// class. The two macros are independent: the drawn tick adds tickPeriod and the clamped rule, the
// large mushroom its scale and a lift of 10. Fields a build leaves out keep the struct's defaults.
// Designated initializers must follow the order in which the struct declares its fields, so a new
// one cannot simply go at the end.
constexpr qs::MushroomPatch<C> kPatch{
    .gestionKey = C::kGestion, .stopParticleKey = C::kStopParticle, .recalleParticleKey = C::kRecalleParticle,
    .pickSound = C::kPickSound, .clicKey = 0, .mushroom = &C::mushroom, .pickEffect = &C::pickEffect,
    .sparkles = &C::sparkles, .spots = &C::spots, .growthTime = &C::growthTime, .growthChance = &C::growthChance,
    .state = &C::patchState, .growth = &C::growth, .spot = &C::spot, .sincePicked = &C::sincePicked,
    .localUser = &C::localUser, .signal = &C::signal, .scratch = &C::scratch, .picker = &C::picker,
    .fxVarA = &C::fxVarA, .fxVarB = &C::fxVarB,
#ifdef QEL_PATCH_DRAWN_TICK
    .tickPeriod = &C::tickPeriod,
#endif
#ifdef QEL_PATCH_LARGE_MUSHROOM
    .scale = qs::kLargeMushroom, .pickedLift = 10,
#endif
#ifdef QEL_PATCH_DRAWN_TICK
    .rule = qs::PatchRule::Clamped,
#endif
};
}  // namespace

bool C::OnLoad(_UNIPARAM*) { return qs::MushroomOnLoad(*this, kPatch); }
bool C::Gestion(_UNIPARAM*) { return qs::MushroomGestion(*this, kPatch); }
// Only this script and OnValueChanged pass their parameters on; the others work from the element's
// members alone, so a caller may give them a null pointer.
bool C::OnEvent(_UNIPARAM* p) { return qs::PickMushroom(*this, kPatch, p); }
bool C::OnValueChanged(_UNIPARAM* p) { return qs::MushroomSignal(*this, kPatch, p); }
bool C::StopParticle(_UNIPARAM*) { return qs::StopParticle(*this, kPatch); }
bool C::RecalleParticle(_UNIPARAM*) { return qs::RecalleParticle(*this, kPatch); }
bool C::InitChampignon(_UNIPARAM*) { return qs::StartPatchOver(*this, kPatch); }
