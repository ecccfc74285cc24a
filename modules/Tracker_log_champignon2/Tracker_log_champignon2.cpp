// The mushroom patch's frame, the shared patch routines with its members and keys, and its click.
#include "Tracker_log_champignon2.h"

#include "mushroom_patch.h"

using C = CTracker_log_champignon2;
namespace qs = qel::shared;

// The base's table part ends at 2, and each script added to the list moves the kind and the pick
// sound up by one. Such a change must fail here, because tables are filled by position.
static_assert(C::kOnLoad == 3 && C::kClicFruit == 10 && C::kKind == 11 && C::kPickSound == 12 &&
                  C::kTableShare == 13,
              "the patch's part of the identifier table");

// The same list makes the index enum, the declarations and these entries, so a script added there
// gets all three.
const qel::Entry C::kEntries[] = {QEL_CHAMPIGNON2_SCRIPTS(QEL_CREATURE_SCRIPT_ENTRY)};

using namespace qel::aid;
// The order is part of the frame: the frame test expects these after the base's four.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_1_431, &C::value431},     {AID_1_138, &C::mushroom},          {AID_1_520, &C::pickEffect},
    {AID_1_72, &C::sparkles},      {AID_OBJECT_PILE, &C::spots},       {AID_CHRONO, &C::growthTime},
    {AID_1_406, &C::growthChance}, {AID_TRACKER_SIGNAL, &C::signal},   {AID_4_192, &C::fxVarA},
    {AID_4_185, &C::fxVarB},       {AID_CLICK, &C::click},             {AID_CLICK_2, &C::click2},
};
static_assert(std::size(C::kEntries) == 8 && std::size(C::kAttributes) == 12);

const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes, .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_champignon2)
QEL_DEFINE_COPY(CTracker_log_champignon2)
QEL_MODULE(Tracker_log_champignon2, CTracker_log_champignon2, GETUSERSID, HIDE, WATCH, CALLBACKONEVENT, STARTLOGIC,
           FLOOR, PILEENTRY, SETPARENT, SETPOSITION, STARTANIMSCALE, SHOW, SOUNDSTART2, FXSHOWHIDE, FXSETPARAM,
           STOPLOGIC, DISPLAYLABEL)

void C::InitialValues() {
    // The state of 0 is an empty patch. Members served as attributes are not set here.
    for (QelData* m : {&patchState, &spot, &sincePicked, &localUser, &spare13, &spare14, &spare15, &scratch,
                       &spare17, &picker, &spare19})
        *m = QelData(0.0);
    // A mushroom starts at a tenth of its size, the same bound below which wilting ends.
    growth = QelData(0.1);
}

namespace {
// Gives the shared routines this class's members and table indexes, so they can work on it without
// knowing its layout. The clicKey, index 10, is what start-up registers for clicks on the mushroom
// and on the picked object.
constexpr qs::MushroomPatch<C> kPatch{
    .gestionKey = C::kGestion, .stopParticleKey = C::kStopParticle, .recalleParticleKey = C::kRecalleParticle,
    .pickSound = C::kPickSound, .clicKey = C::kClicFruit, .mushroom = &C::mushroom, .pickEffect = &C::pickEffect,
    .sparkles = &C::sparkles, .spots = &C::spots, .growthTime = &C::growthTime, .growthChance = &C::growthChance,
    .state = &C::patchState, .growth = &C::growth, .spot = &C::spot, .sincePicked = &C::sincePicked,
    .localUser = &C::localUser, .signal = &C::signal, .scratch = &C::scratch, .picker = &C::picker,
    .fxVarA = &C::fxVarA, .fxVarB = &C::fxVarB};

// DISPLAYLABEL's text entries: what is left of a picked mushroom, and the mushroom.
constexpr double kPickedText = 37, kMushroomText = 36;
}  // namespace

bool C::OnLoad(_UNIPARAM*) { return qs::MushroomOnLoad(*this, kPatch); }
bool C::Gestion(_UNIPARAM*) { return qs::MushroomGestion(*this, kPatch); }
bool C::OnEvent(_UNIPARAM* p) { return qs::PickMushroom(*this, kPatch, p); }
// The message is passed on because the routine acts only when it names the signal attribute.
bool C::OnValueChanged(_UNIPARAM* p) { return qs::MushroomSignal(*this, kPatch, p); }
bool C::StopParticle(_UNIPARAM*) { return qs::StopParticle(*this, kPatch); }
bool C::RecalleParticle(_UNIPARAM*) { return qs::RecalleParticle(*this, kPatch); }
bool C::InitChampignon(_UNIPARAM*) { return qs::StartPatchOver(*this, kPatch); }

// Compares the clicked object with the two the patch owns; any other object gets no label, and the
// script still returns true.
bool C::ClicFruit(_UNIPARAM*) {
    if (!surface) return false;
    // Overwrites what the last pick left in picker, since both scripts share that member. It comes
    // after the surface check, so without a surface the click stays untaken.
    picker = qel::ByValue(click);
    // Both labels use the same arguments except for the text entry.
    const auto label = [this](double text) {
        lpi(qel::lpi::DISPLAYLABEL, 12, qel::NoId(), text, qel::NoId(), -100, 40, 16777215, 0.5, 0.5, 8, 6000);
    };
    if (picker == pickEffect) label(kPickedText);
    if (picker == mushroom) label(kMushroomText);
    return true;
}
