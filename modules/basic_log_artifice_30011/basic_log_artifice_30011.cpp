// The firework element: its frame, and a show of lit and burning slots and bangs.
#include "basic_log_artifice_30011.h"

#include "script_preamble.h"

using C = Cbasic_log_artifice_30011;

namespace {
enum : int32_t { FIREWORK_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 9);
}  // namespace

// In the order of the level's entries; the change handler runs on the base's key.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnSave, C::kOnSave),
    QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate),
    QEL_ENTRY(C, Allume, C::kAllume),
    QEL_ENTRY(C, Eteint, C::kEteint),
    QEL_ENTRY(C, AllumeParticle, C::kAllumeParticle),
    QEL_ENTRY(C, EteintParticle, C::kEteintParticle),
    QEL_ENTRY(C, BruitArtifice, C::kBruitArtifice),
    QEL_ENTRY(C, OnValueChanged, C::kBaseOnValueChanged),
    QEL_ENTRY(C, ArretArtifice, C::kArretArtifice),
    QEL_ENTRY(C, EteintTout, C::kEteintTout),
};

// In GetVariable's order; the start signal, of kind 3, posts the change message.
const qel::Attribute<C> C::kAttributes[] = {
    {aid::AID_TRACKER_SIGNAL, &C::startSignal}, {aid::AID_1_192, &C::showRunning},  {aid::AID_4_192, &C::spareList1},
    {aid::AID_4_185, &C::spareList2},           {aid::AID_RANKING, &C::slotStates}, {aid::AID_4_188, &C::effectsUp},
    {aid::AID_4_189, &C::effectsDown},
};

const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes, .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(Cbasic_log_artifice_30011)
QEL_DEFINE_COPY(Cbasic_log_artifice_30011)
QEL_MODULE(basic_log_artifice_30011, Cbasic_log_artifice_30011, PILEENTRY, SETPILEINDEX, STARTLOGIC, ABS, STOPLOGIC,
           FXSETPARAM, FLOOR, SOUNDSTART2)

void C::InitialValues() {
    slotCount = QelData(3.0);
    lightThreshold = QelData(80.0);
    effect1 = effect2 = effect3 = slotState = stateMagnitude = draw = slotIndex = effectBase = kZero;
}

void C::Start(int32_t keyIndex, const QelData& ms) { lpi(STARTLOGIC, key(keyIndex), ms, -1, QelData()); }
void C::Stop(int32_t keyIndex) { lpi(STOPLOGIC, key(keyIndex)); }
double C::Draw() { return Random100(); }

void C::TakeEffects(const QelData& pile) {
    pile.PileEntry(Floor(effectBase), effect1);
    pile.PileEntry(Floor(effectBase + kOne), effect2);
    pile.PileEntry(Floor(effectBase + QelData(2.0)), effect3);
}

void C::SetEffects(double rate1, double rate2, double rate3) {
    lpi(FXSETPARAM, effect1, 0, rate1, -1000, -1000, -1000);
    lpi(FXSETPARAM, effect2, 0, rate2, -1000, -1000, -1000);
    lpi(FXSETPARAM, effect3, 0, rate3, -1000, -1000, -1000);
}

bool C::OnSave(_UNIPARAM*) { return surface != nullptr; }
bool C::OnLoad(_UNIPARAM*) { return surface != nullptr; }
bool C::LogicActivate(_UNIPARAM*) { return surface != nullptr; }

// Any change message of the element: a start signal of 1 starts a show (again, if one runs).
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    if (!(startSignal == kOne)) return true;
    Start(kAllume, QelData(kFirstLightMs));
    Start(kBruitArtifice, QelData(kFirstBangMs));
    Start(kArretArtifice, QelData(kShowMs));
    showRunning = kOne;
    return true;
}

// Every 3116 ms: each slot that is out lights on a draw below the threshold, from the up or the
// down pile by a second draw; the slots are looked at again 1816 ms later.
bool C::Allume(_UNIPARAM*) {
    if (!surface) return false;
    for (slotIndex = kOne; slotIndex < slotCount + kOne; slotIndex = slotIndex + kOne) {
        slotStates.PileEntry(Floor(slotIndex), slotState);
        if (!(slotState == kZero)) continue;
        draw = QelData(Draw());
        if (!(draw < lightThreshold)) continue;
        draw = QelData(Draw());
        effectBase = kOne + slotCount * (slotIndex - kOne);
        const bool up = draw < QelData(50.0);
        TakeEffects(up ? effectsUp : effectsDown);
        lpi(SETPILEINDEX, InOut(slotStates), slotIndex, up ? kBurnStep : -kBurnStep);
        AllumeParticle(nullptr);
    }
    Start(kEteint, QelData(kOutMs));
    return true;
}

// Once per Allume: a lit slot goes out when the draw and its burn level pass the threshold,
// else it burns one level more.
bool C::Eteint(_UNIPARAM*) {
    if (!surface) return false;
    for (slotIndex = kOne; slotIndex < slotCount + kOne; slotIndex = slotIndex + kOne) {
        slotStates.PileEntry(Floor(slotIndex), slotState);
        if (slotState == kZero) continue;
        draw = QelData(Draw());
        lpi(ABS, slotState, InOut(stateMagnitude));
        const bool up = slotState > kZero;
        if (draw + stateMagnitude > lightThreshold) {
            effectBase = kOne + slotCount * (slotIndex - kOne);
            TakeEffects(up ? effectsUp : effectsDown);
            lpi(SETPILEINDEX, InOut(slotStates), slotIndex, 0);
            EteintParticle(nullptr);
        } else {
            lpi(SETPILEINDEX, InOut(slotStates), slotIndex,
                up ? slotState + QelData(kBurnStep) : slotState - QelData(kBurnStep));
        }
    }
    Stop(kEteint);
    return true;
}

bool C::AllumeParticle(_UNIPARAM*) {
    if (!surface) return false;
    SetEffects(kRates[0], kRates[1], kRates[2]);
    return true;
}

bool C::EteintParticle(_UNIPARAM*) {
    if (!surface) return false;
    SetEffects(0, 0, 0);
    return true;
}

// A bang of one of four sounds, at a drawn volume and pitch, then the next after 500 to 2000 ms.
bool C::BruitArtifice(_UNIPARAM*) {
    if (!surface) return false;
    slotIndex = QelData(Draw());
    lpi(FLOOR, slotIndex / QelData(26.0), InOut(slotIndex));
    slotState = QelData(Draw());
    slotState = QelData(90.0) + slotState / QelData(8.0);
    stateMagnitude = QelData(Draw());
    stateMagnitude = QelData(40.0) + stateMagnitude / QelData(5.0);
    lpi(SOUNDSTART2, key(kFirstBang + Case(slotIndex)), stateMagnitude, 50, slotState, 0, 0, 0, QelData());
    Stop(kBruitArtifice);
    slotState = QelData(Draw());
    slotState = QelData(500.0) + QelData(15.0) * slotState;
    Start(kBruitArtifice, slotState);
    return true;
}

// The end of the show; an Eteint still pending runs as usual.
bool C::ArretArtifice(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kAllume);
    Stop(kBruitArtifice);
    Stop(kArretArtifice);
    EteintTout(nullptr);
    showRunning = kZero;
    return true;
}

// Every effect of both piles out; the slot states are kept.
bool C::EteintTout(_UNIPARAM*) {
    if (!surface) return false;
    for (slotIndex = kOne; slotIndex < QelData(kEffectEntries + 1.0); slotIndex = slotIndex + kOne) {
        for (const QelData* pile : {&effectsUp, &effectsDown}) {
            pile->PileEntry(Floor(slotIndex), effectWork);
            lpi(FXSETPARAM, effectWork, 0, 0, -1000, -1000, -1000);
        }
    }
    return true;
}
