// The plain hurdle race: its tables and its effect around the shared race.
#include "basic_log_courseHaies_course1.h"

#include "content_search.h"

using C = QEL_MODULE_CLASS;
using namespace qel::aid;
using namespace qel::lpi;
namespace hurdle = qel::shared::hurdle;

// Binds the shared hurdle race to this class through its tables and supplies what is particular to
// it. Loading walks the trackers and hands their contents to chercheParticle or addHaie; the
// former leaves an effect in particle, the latter passes on to the shared race. A hit reported to
// OnEvent moves that effect to the runner, and finParticle, run later by a timer, undoes this.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate),     QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, chercheParticle, C::kChercheParticle), QEL_ENTRY(C, addHaie, C::kAddHaie),
    QEL_ENTRY(C, OnEvent, C::kOnEvent),                 QEL_ENTRY(C, finParticle, C::kFinParticle),
};
const qel::Attribute<C> C::kAttributes[] = {
    {AID_1_616, &C::speedFactor}, {AID_1_494, &C::trackerCount}, {AID_CONTROLLER, &C::controller},
    {AID_PLAYER, &C::player},     {AID_4_690, &C::runnerPile},   {AID_1_623, &C::spareValue},
};
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, GETUSERSID, GETTRACKER, ITER, TYPEOBJET, GETPILESIZE, PILEENTRY, WATCH,
           CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, UPDATEPOSITION, FXSETPARAM, SETCAMVIBRPARAMS, SOUNDSTART2,
           STARTLOGIC, STOPLOGIC)

namespace {
constexpr hurdle::Race<C> kRace = hurdle::RaceOf<C>();
}  // namespace

// The identifiers start as no id, so a race that meets no particle effect passes the empty
// identifier at a hit.
void C::InitialValues() {
    runnerCount = pileSizeExtra = index = runnerIndex = soundHandle = finTimer = QelData(0.0);
    tracker = runner = qel::NoObject();
    objectType = objectExtra = particle = qel::NoId();
}

bool C::LogicActivate(_UNIPARAM*) { return surface != nullptr; }

bool C::OnLoad(_UNIPARAM*) {
    // Tracker 1 is iterated with chercheParticle, every other number with addHaie.
    return hurdle::OnLoad(*this, kRace,
                          [&](int32_t number) { lpi(ITER, tracker, key(number == 1 ? kChercheParticle : kAddHaie)); });
}

// Each particle effect met replaces the one before, so of several the last one stays.
bool C::chercheParticle(_UNIPARAM* p) { return qel::shared::ChercheParticle(*this, p, objectType, objectExtra, particle); }

bool C::addHaie(_UNIPARAM* p) { return hurdle::AddHaie(*this, p, kRace); }

bool C::OnEvent(_UNIPARAM* p) {
    return hurdle::OnEvent(*this, p, kRace, [&](const QelData& hit) {
        lpi(SETPARENT, particle, hit);
        qel::SetAttributeOf(surface, particle, AID_POS_X, QelData(0.0));
        qel::SetAttributeOf(surface, particle, AID_POS_Y, QelData(30.0));
        qel::SetAttributeOf(surface, particle, AID_POS_Z, QelData(0.0));
        lpi(UPDATEPOSITION, particle, 4);
        lpi(FXSETPARAM, particle, 0, 200000, -200, -1, -1);
        lpi(SETCAMVIBRPARAMS, 10, 200, 0);
    });
}

bool C::finParticle(_UNIPARAM*) {
    if (!surface) return false;
    lpi(SETCAMVIBRPARAMS, 0, 0, 0);
    lpi(FXSETPARAM, particle, 0, 0, -200, -1, -1);
    // Also cancels ends still pending from later hits: with hits at 0 and 500 ms this runs at 1000
    // ms and not again at 1500.
    lpi(STOPLOGIC, key(kFinParticle));
    // The effect goes to the race's own object, not back to the tracker it was found under.
    lpi(SETPARENT, particle, qel::OwnObject(*this));
    return true;
}
