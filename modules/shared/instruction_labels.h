#pragma once
// The instruction labels of the dressing and kiosk scenes: each run of the scene's AffichConsign
// shows the next of three text entries (18, 19, 20, then 18 again) in label slot 8 for six
// seconds. A scene gives its counter member and where the label stands:
//
//   bool C::AffichConsign(_UNIPARAM*) { return qel::shared::AffichConsign(*this, instructionStep, kAt); }
#include <cstdint>

#include "QelData.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

// The label's place as screen fractions and DISPLAYLABEL's further parameter [9].
struct InstructionPlace {
    double x;
    double y;
    double flag;
};
inline constexpr InstructionPlace kMakeoverInstructions{0.05, 0.9, 0};

inline constexpr double kInstructionSlot = 8;
inline constexpr double kFirstInstruction = 18;
inline constexpr double kLastInstructionStep = 2;  // steps 0 to 2
inline constexpr double kInstructionSize = 35;
inline constexpr double kInstructionColour = 255 + 255 * 256 + 255 * 65536;  // white
inline constexpr double kInstructionMs = 6000;

// Shows entry 18 + counter and moves the counter on, back to 0 after 2. Starts no timer.
template <class C>
bool AffichConsign(C& self, QelData& counter, const InstructionPlace& at) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::DISPLAYLABEL, kInstructionSlot, qel::NoId(), QelData(kFirstInstruction) + counter, qel::NoId(),
             -100, kInstructionSize, kInstructionColour, at.x, at.y, at.flag, kInstructionMs);
    counter = counter + QelData(1.0);
    if (counter > QelData(kLastInstructionStep)) counter = QelData(0.0);
    return true;
}

}  // namespace qel::shared
