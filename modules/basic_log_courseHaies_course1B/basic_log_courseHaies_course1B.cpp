// The hurdle race of variant B: its tables and its effects around the shared race.
#include "basic_log_courseHaies_course1B.h"

#include "pile_walk.h"

using C = Cbasic_log_courseHaies_course1B;
using namespace qel::aid;
using namespace qel::lpi;
namespace hurdle = qel::shared::hurdle;

// The constants are indexes into the identifier table, and the same index names a script to ITER,
// STARTLOGIC and STOPLOGIC. For example, the tests see kChercheParticle as id#10 and kFinParticle
// as id#13.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate),     QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, chercheParticle, C::kChercheParticle), QEL_ENTRY(C, addHaie, C::kAddHaie),
    QEL_ENTRY(C, OnEvent, C::kOnEvent),                 QEL_ENTRY(C, finParticle, C::kFinParticle),
};
const qel::Attribute<C> C::kAttributes[] = {
    {AID_1_616, &C::speedFactor}, {AID_1_494, &C::trackerCount},   {AID_CONTROLLER, &C::controller},
    {AID_PLAYER, &C::player},     {AID_4_690, &C::runnerPile},     {AID_4_792, &C::ratePile},
    {AID_4_793, &C::particlePile}, {AID_1_213, &C::tracker3Object}, {AID_1_623, &C::spareValue},
};
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
// The function list also serves the shared race: WATCH, SOUNDSTART2, STARTLOGIC and
// CHANGEMOVINGANIMATIONSPEEDS are not called in this file, yet they run for this module, so they
// must stay in it.
QEL_DEFINE_LEVEL(Cbasic_log_courseHaies_course1B)
QEL_DEFINE_COPY(Cbasic_log_courseHaies_course1B)
QEL_MODULE(basic_log_courseHaies_course1B, Cbasic_log_courseHaies_course1B, GETUSERSID, GETTRACKER, ITER, TYPEOBJET,
           SETPILEINDEX, GETPILESIZE, PILEENTRY, WATCH, CHANGEMOVINGANIMATIONSPEEDS, FXSETPARAM, DISPLAYLABEL,
           SETCAMVIBRPARAMS, FXSHOWHIDE, SOUNDSTART2, STARTLOGIC, SETPARENT, STOPLOGIC)

namespace {
constexpr hurdle::Race<C> kRace = hurdle::RaceOf<C>();
}  // namespace

void C::InitialValues() {
    // Members that back attributes are left alone here and stay empty until something writes them.
    // The zeros matter: particleCount is counted up from 0, and a particleRate of 0 is what an
    // effect without a rate entry gets before any rate has been read.
    particleCount = runnerCount = pileSizeExtra = index = runnerIndex = soundHandle = finTimer = QelData(0.0);
    tracker = runner = qel::NoObject();
    objectType = objectExtra = particle = qel::NoId();
    particleRate = spare1 = controllerValue = spare2 = spare3 = QelData(0.0);
}

bool C::LogicActivate(_UNIPARAM*) { return surface != nullptr; }

bool C::OnLoad(_UNIPARAM*) {
    return hurdle::OnLoad(*this, kRace, [&](int32_t number) {
        // The shared load has put the object of this number in `tracker` before the call. Trackers
        // 1 and 2 are walked by a script of this class, while tracker 3 is copied because
        // `tracker` is reused for the next number.
        switch (number) {
            case 1: lpi(ITER, tracker, key(kChercheParticle)); break;
            case 2: lpi(ITER, tracker, key(kAddHaie)); break;
            case 3: tracker3Object = tracker; break;
            default: break;
        }
    });
}

// Each particle effect met joins the particle pile at the next entry.
bool C::chercheParticle(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData& element = qel::Arg(p, 0);
    lpi(TYPEOBJET, element, qel::InOut(objectType), qel::InOut(objectExtra));
    if (objectType == QelData(qel::KID_SYS_PARTICLES, IDT_KID)) {
        // Piles count from 1, so the count rises before the store: the first effect goes to entry
        // 1, the second to entry 2. Objects of another kind leave the count alone, and the pile
        // has no gaps.
        particleCount = particleCount + QelData(1.0);
        particle = element;
        lpi(SETPILEINDEX, qel::InOut(particlePile), particleCount, particle);
    }
    return true;
}

bool C::addHaie(_UNIPARAM* p) { return hurdle::AddHaie(*this, p, kRace); }

bool C::OnEvent(_UNIPARAM* p) {
    // The shared race runs this body on a hit, between its own speed change and its sound and
    // timer. A meeting that counts as fast skips it, so it costs no penalty.
    return hurdle::OnEvent(*this, p, kRace, [&](const QelData&) {
        qel::shared::WalkPile(particlePile, index, particleCount, particle, [&] {
            // The walk's index also selects the rate, so both piles must keep the same order. Past
            // the end of ratePile, particleRate is left as it was: with the single rate 7000, the
            // second effect gets 7000 too.
            ratePile.PileEntry(qel::Floor(index), particleRate);
            lpi(FXSETPARAM, particle, 0, particleRate, -200, -1, -1);
        });
        controllerValue = qel::AttributeOf(surface, controller, AID_1_765);
        controllerValue = controllerValue - QelData(kPenalty);
        qel::SetAttributeOf(surface, controller, AID_1_765, controllerValue);
        lpi(DISPLAYLABEL, 45, qel::NoId(), 40, qel::NoId(), -100, 40, 255, 0.02, 0.65, 1, 6000);
        lpi(SETCAMVIBRPARAMS, 10, 200, 0);
        lpi(FXSHOWHIDE, tracker3Object, 0, 100, 50, 100, 400, QelData(), QelData());
    });
}

// The effects put out and back under the race, the tracker-3 object shown again.
bool C::finParticle(_UNIPARAM*) {
    if (!surface) return false;
    lpi(SETCAMVIBRPARAMS, 0, 0, 0);
    // The effects are found through the pile and not through tracker 1, so moving them under the
    // race's own object does not hide them from the next hit.
    qel::shared::WalkPile(particlePile, index, particleCount, particle, [&] {
        lpi(FXSETPARAM, particle, 0, 0, -200, -1, -1);
        lpi(SETPARENT, particle, qel::OwnObject(*this));
    });
    lpi(FXSHOWHIDE, tracker3Object, 1, 100, 50, 100, 500, QelData(), QelData());
    // The script ends the timer that the hit started, so one hit gives one run.
    lpi(STOPLOGIC, key(kFinParticle));
    return true;
}
