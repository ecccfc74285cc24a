// The bonus ball: its frame under the names its build gives it, and its scripts: dropped on
// AID_GAME_EVENT, a fall check every 1025 ms until two readings agree, the vanish 15225 ms after
// the landing (at once on AID_3_123 or a catch) and the return home 525 ms after it.
#include "basic_log_boulebonus_200_1_74fantom.h"

#include "effect_routines.h"
#include "script_preamble.h"

using C = QEL_MODULE_CLASS;

static_assert(C::kOnLoad == 8 && C::kOnCollidedBy == 13 && C::kKind == 14 && C::kCatchSound == 19 &&
                  C::kTableShare == 20,
              "the ball's part of the identifier table");

namespace {
enum : int32_t { BALL_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 6);
}  // namespace

// OnLoad first, then the change handler on the base's key, then the other scripts.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, OnValueChanged, C::kBaseOnValueChanged),
    QEL_ENTRY(C, DescendreBoule, C::kDescendreBoule),
    QEL_ENTRY(C, ControleChute, C::kControleChute),
    QEL_ENTRY(C, DetruireBoule, C::kDetruireBoule),
    QEL_ENTRY(C, ReplacerBoule, C::kReplacerBoule),
    QEL_ENTRY(C, OnCollidedBy, C::kOnCollidedBy),
};

// In GetVariable order; the three kind-3 ones post the change message.
const qel::Attribute<C> C::kAttributes[] = {
    {aid::AID_CONTROLLER, &C::controller},
    {aid::AID_1_358, &qel::At<&C::basicMember, C::aid358Value>},
    {aid::AID_1_467, &C::homeParent},
    {aid::AID_1_433, &C::dropped},
    {aid::AID_1_431, &C::bonusKind},
    {aid::AID_GAME_EVENT, &C::dropTrigger},
    {aid::AID_ACTION, &qel::At<&C::basicMember, C::actionNumber>},
    {aid::AID_3_123, &C::vanishTrigger},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, UPDATEPARENT, PILEENTRY, CHANGEMOVINGANIMATIONSPEEDS, SHOW, SETPARENT,
           STARTANIMTRANSLATE2, GETPOSITION, SOUNDSTART2, STARTLOGIC, STOPLOGIC, SETFANTOME, FXSHOWHIDE, SETPOSITION,
           TYPEOBJET)

QelData C::Self() { return qel::OwnObject(*this); }
void C::Start(int32_t keyIndex, double ms) { lpi(STARTLOGIC, key(keyIndex), ms, -1, QelData()); }
void C::Stop(int32_t keyIndex) { lpi(STOPLOGIC, key(keyIndex)); }
void C::Sound(int32_t soundIndex, double volume) { lpi(SOUNDSTART2, key(soundIndex), 50, 50, volume, 0, 0, 0, QelData()); }

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    lpi(UPDATEPARENT, Self());
    homeParent = ByValue(basicMember[aid358Value]);
    return true;
}

// Three independent tests on the attribute written; the new value is not looked at.
bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    qel::shared::RunActionRequest(*this, p, basicMember[actionNumber], basicMember[actionKeyPile],
                                  basicMember[runKey], [this] {
                                      basicMember[runArg1] = ByValue(basicMember[actionArg1]);
                                      basicMember[runArg2] = ByValue(basicMember[actionArg2]);
                                      basicMember[actionArg1] = NoObject();
                                      basicMember[actionArg2] = NoObject();
                                  });
    const QelData& written = qel::Arg(p, 0);
    if (written == qel::Aid(aid::AID_GAME_EVENT)) {
        dropTrigger = kZero;
        dropped = kOne;
        DescendreBoule(nullptr);
    }
    if (written == qel::Aid(aid::AID_3_123)) {
        vanishTrigger = kZero;
        DetruireBoule(nullptr);
    }
    return true;
}

bool C::DescendreBoule(_UNIPARAM*) {
    if (!surface) return false;
    lpi(CHANGEMOVINGANIMATIONSPEEDS, Self(), 0);
    lpi(SHOW, Self());
    lpi(SETPARENT, Self(), NoObject());
    lpi(STARTANIMTRANSLATE2, Self(), 0, 0, 0, 0.1, 1, 1, InOut(translationHandle), QelData());
    lpi(GETPOSITION, Self(), 1, InOut(posX), InOut(lastHeight), InOut(posZ));
    Sound(kDropSound, 75);
    Start(kControleChute, kFallCheckPeriod);
    return true;
}

// Landed once two readings 1025 ms apart give the same height (the first against the drop's).
bool C::ControleChute(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETPOSITION, Self(), 1, InOut(posX), InOut(height), InOut(posZ));
    if (lastHeight == height) {
        Stop(kControleChute);
        Start(kDetruireBoule, kLyingTime);
    }
    lastHeight = height;
    return true;
}

// A fall check still running goes on.
bool C::DetruireBoule(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kDetruireBoule);
    lpi(SETFANTOME, Self(), -1, -1, -1, 1);
    lpi(FXSHOWHIDE, Self(), 2, 80, 30, 100, 500, QelData(), QelData());
    Start(kReplacerBoule, kVanishTime);
    Sound(kVanishSound, 85);
    return true;
}

// Back on its home object, solid again; the next drop shows it.
bool C::ReplacerBoule(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kReplacerBoule);
    lpi(SETPARENT, Self(), homeParent);
    lpi(SETPOSITION, Self(), 5, 0, 0, 0);
    lpi(SETFANTOME, Self(), -1, -1, -1, 0);
    dropped = kZero;
    return true;
}

// Caught by an object of one of the two catcher kinds, whatever the ball's state.
bool C::OnCollidedBy(_UNIPARAM* p) {
    if (!surface) return false;
    lpi(TYPEOBJET, qel::Arg(p, 0), InOut(colliderType), InOut(colliderInfo));
    if (!(colliderType == key(kCatcherKind1) || colliderType == key(kCatcherKind2))) return true;
    DetruireBoule(nullptr);
    Sound(kCatchSound, 80);
    qel::SetAttributeOf(surface, controller, aid::AID_1_491, QelData(Is(ByValue(bonusKind), 1) ? kFirstBonus : kSecondBonus));
    qel::SetAttributeOf(surface, controller, aid::AID_BASIC_SIGNAL, kOne);
    return true;
}
