#pragma once
// The protocol between a workshop machine and the energiser it draws from (the laboratory,
// the tour machine, the lamp): how far the energiser is, whether it supplies, the charge of
// one consumption tick, the colour of the connection, and the connection itself. Each machine
// gives its members and its constants; the calls go through that machine's own binding.
#include <cstdint>

#include "QelData.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"
#include "usable_object.h"

namespace qel::shared {

// The horizontal distance to the energiser, both positions brought up to date first.
template <class C>
void MeasureEnergiser(C& self, const QelData& energiser, QelData& distance) {
    self.lpi(qel::lpi::UPDATEPOSITION, qel::OwnObject(self), 1);
    self.lpi(qel::lpi::UPDATEPOSITION, energiser, 1);
    self.lpi(qel::lpi::GETDISTANCE2D, qel::OwnObject(self), energiser, qel::InOut(distance));
}

// The energiser is on and its range reaches the distance (the range is read only when it is on).
template <class C>
bool EnergiserSupplies(C& self, const QelData& energiser, const QelData& distance) {
    return qel::AttributeOf(self.surface, energiser, aid::AID_1_433) == QelData(1.0) &&
           qel::AttributeOf(self.surface, energiser, aid::AID_1_432) >= distance;
}

struct Consumption {
    QelData& start;    // TIME of the last charge; 0: none yet
    QelData& elapsed;  // what this tick charges
};

// One tick's charge: the time since the last charge times the machine's rate, written into the
// energiser's AID_3_465; a machine that names the player charged writes it first.
template <class C>
void ChargeEnergiser(C& self, const QelData& energiser, const Consumption& c, const QelData& rate,
                     const QelData* payer = nullptr) {
    if (c.start == QelData(0.0)) self.lpi(qel::lpi::TIME, qel::InOut(c.start));
    self.lpi(qel::lpi::DTEMPS, 1, c.start, qel::InOut(c.elapsed));
    if (payer) qel::SetAttributeOf(self.surface, energiser, aid::AID_ACTION_ARG2, *payer);
    qel::SetAttributeOf(self.surface, energiser, aid::AID_3_465, c.elapsed * qel::ByValue(rate));
    self.lpi(qel::lpi::TIME, qel::InOut(c.start));
}

// The connection's colour on the machine's part: from (1, 0, 0) towards (0, 1, 1) while it
// lasts, and back towards (1, 0, 0) when it ends.
template <class C>
void ConnectionColour(C& self, const ModelPart& part, QelData& handle) {
    const QelData e;
    self.lpi(qel::lpi::STARTANIMCOLOR, qel::OwnObject(self), part.a, part.b, part.c, 2, 1, 0, 0, e, e, 0, 1, 1, e, 1,
             0.5, 9, -1, qel::InOut(handle), e);
}
template <class C>
void DisconnectionColour(C& self, const ModelPart& part, QelData& handle) {
    const QelData e;
    self.lpi(qel::lpi::STARTANIMCOLOR, qel::OwnObject(self), part.a, part.b, part.c, 2, e, e, e, e, e, 1, 0, 0, e, 1,
             0.5, 1, 1, qel::InOut(handle), e);
}

struct EnergiserConnection {
    QelData& energiser;  // AID_1_162: the connected energiser, or no object
    const QelData& offered;
    const QelData& requester;
    const QelData& localUser;
    QelData& colourHandle;
    QelData& soundHandle;
};

struct EnergiserConstants {
    ModelPart part;        // the part that shows the connection
    int32_t connectSound;  // identifier indexes
    int32_t texts;
};

// connectEnergiseur: an energiser whose AID_1_467 is not 0 is connected, with its colour,
// its sound and text 53 for the local requester; otherwise the machine's error sound and
// text 55, and the machine keeps what it had.
template <class C>
bool ConnectEnergiser(C& self, const EnergiserConnection& m, const EnergiserConstants& k) {
    if (!self.surface) return false;
    if (!(qel::AttributeOf(self.surface, m.offered, aid::AID_1_467) == QelData(0.0))) {
        m.energiser = m.offered;
        ConnectionColour(self, k.part, m.colourHandle);
        self.lpi(qel::lpi::SOUNDSTART, self.key(k.connectSound), 50, 50, 100, 0, qel::InOut(m.soundHandle));
        ShowToLocalPlayer(self, k.texts, 53, m.localUser, m.requester);
    } else {
        self.SoundError(nullptr);
        ShowToLocalPlayer(self, k.texts, 55, m.localUser, m.requester);
    }
    return true;
}

// Energiseur of the machines that need energy: the connected energiser offered again is
// unplugged; another one replaces it (unplugged first); with none the offered one is tried.
template <class C>
void OfferEnergiser(C& self, const QelData& energiser, const QelData& offered) {
    if (qel::IsFree(energiser)) {
        self.connectEnergiseur(nullptr);
    } else if (energiser == offered) {
        self.deconnectEnergiseur(nullptr);
    } else {
        self.deconnectEnergiseur(nullptr);
        self.connectEnergiseur(nullptr);
    }
}

}  // namespace qel::shared
