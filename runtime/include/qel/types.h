#pragma once
// Plain value types shared by the engine and every module. All quantities are 32-bit
// on purpose: identifiers, keys, counts and references cross the engine boundary as such.
#include <cstdint>

enum IDtype : int32_t { IDT_KID = 0, IDT_AID = 1, IDT_DEX = 2 };

// An object's identity in the world; {-1, -1, -1} is "no object".
struct SITID {
    int32_t w0 = -1, w1 = -1, w2 = -1;
    SITID() = default;
    SITID(int32_t a, int32_t b, int32_t c) : w0(a), w1(b), w2(c) {}
    friend bool operator==(const SITID&, const SITID&) = default;
    bool IsNone() const { return w0 == -1 && w1 == -1 && w2 == -1; }
};

// A timer reference; {-1, 0} means no timer runs.
struct tRef {
    int32_t w0 = -1, w1 = 0;
    tRef() = default;
    tRef(int32_t a, int32_t b) : w0(a), w1(b) {}
    friend bool operator==(const tRef&, const tRef&) = default;
    bool IsEmpty() const { return w0 == -1 && w1 == 0; }
};

// One record of an element's identifier table.
struct T_IDINFO {
    int32_t id;
    int32_t extra;
};

namespace qel {
inline constexpr int32_t kNoId = -1;
inline constexpr uint32_t KEY_VALUE_CHANGED = 0x7F000102u;

// System kinds that the engine reports for its own objects.
inline constexpr int32_t KID_SYS_AVATAR = 0x7F000002;
inline constexpr int32_t KID_SYS_MEDIA = KID_SYS_AVATAR;
inline constexpr int32_t KID_SYS_ZONE = KID_SYS_AVATAR;
inline constexpr int32_t KID_SYS_LIGHT = 0x7F000003;
inline constexpr int32_t KID_SYS_PARTICLES = 0x7F000007;

// Activate flag bits.
inline constexpr int32_t ACTIVATE_TIMERS = 1;
inline constexpr int32_t ACTIVATE_LOAD = 2;
inline constexpr int32_t ACTIVATE_LOGIC = 4;

inline constexpr uint8_t LOGICTYPE_ROOT = 10;
inline constexpr uint8_t LOGICTYPE_DERIVED = 12;

// Kind of an attribute identifier: its high 16 bits, unsigned.
constexpr uint32_t AidKind(int32_t aid) { return static_cast<uint32_t>(aid) >> 16; }
}  // namespace qel
