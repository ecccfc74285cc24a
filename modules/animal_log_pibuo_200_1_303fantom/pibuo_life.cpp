// The Pibuo's life: its change handler (attack and cry requests), activation, load and save.
#include "pibuo_script.h"

void C::Stop(int32_t index) { lpi(STOPLOGIC, key(index)); }

void C::Start(int32_t index, double delay) { lpi(STARTLOGIC, key(index), delay, -1, QelData()); }

// The handler reads the members as they are when the message arrives. Once a request has been
// handled the attack request reads -1, so from then on every change message meets the attack
// rule; an attack under way lets none through.
bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData& written = qel::Arg(p, 0);
    if (written == qel::Aid(aid::AID_3_200) || !Is(qel::ByValue(AID_3_200), 0)) {
        if (Is(qel::ByValue(attackBusy), 0)) {
            attackBusy = QelData(1.0);
            AttaquePibuo(nullptr);
        }
        AID_3_200 = QelData(-1.0);
    }
    if (written == qel::Aid(aid::AID_3_40)) {
        AID_3_40 = QelData(0.0);
        CriPibuo(nullptr);
    }
    return true;
}

void C::ReadBox() {
    qel::shared::ReadBoundingBox(*this, Self(), boxLow1, boxLow2, boxLow3, boxHigh1, boxHigh2, boxHigh3);
}

namespace {
// The saved state, entry 1 first.
QelData* Saved(C& c, int32_t k) {
    QelData* values[] = {&c.medicCounter,  &c.storedValue1, &c.storedValue2, &c.storedValue3,
                         &c.storedValue4,  &c.storedValue5, &c.storedValue6};
    return values[k];
}
constexpr int32_t kSavedCount = 7;
}  // namespace

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    ReadBox();
    const QelData fifth(0.2);
    narrowLow = boxLow1 + (boxHigh1 - boxLow1) * fifth;
    narrowHigh = boxHigh1 - (boxHigh1 - boxLow1) * fifth;
    // Each value goes in front, so the pile reads in the saved state's order; it is not emptied.
    for (int32_t k = kSavedCount - 1; k >= 0; --k) AID_SAVE_PILE.AddPile(*Saved(*this, k));
    AID_1_37 = QelData(1.0);
    AID_1_321 = QelData(0.0);
    gravityValue = QelData(450.0);
    lpi(GETTRACKER, Self(), 67, InOut(tracker67));
    Start(kChutePibuo, 1312);
    Start(kCriPibuo, 5321);
    InitParticule(nullptr);
    return true;
}

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    for (int32_t k = 0; k < kSavedCount; ++k) AID_SAVE_PILE.PileEntry(k + 1, *Saved(*this, k));
    OnLoadPerso(nullptr);
    skipGravityEvent = QelData(1.0);
    ReadBox();
    lpi(SETBOUNDINGBOX, Self(), narrowLow, boxLow2, boxLow3, narrowHigh, boxHigh2, boxHigh3);
    return true;
}

bool C::OnSave(_UNIPARAM*) {
    if (!surface) return false;
    for (int32_t k = 0; k < kSavedCount; ++k) lpi(SETPILEINDEX, InOut(AID_SAVE_PILE), k + 1, *Saved(*this, k));
    return true;
}
