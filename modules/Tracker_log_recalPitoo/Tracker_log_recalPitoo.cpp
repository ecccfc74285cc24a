// The collision recall's frame, its collision reaction and its numbered sound.
#include "Tracker_log_recalPitoo.h"

#include "numbered_sounds.h"
#include "qel/values.h"

using C = CTracker_log_recalPitoo;
using namespace qel::aid;
using namespace qel::lpi;
using qel::InOut;

// Binds the recall's scripts and attributes to the engine and implements what a collision sets
// off. Loading stores the local user, and each collision reads that user's mount through it, so
// the load has to come first for a mount to be found. The collision starts a camera shake and
// times StopCameraVibr to end it, then turns and animates the mount. Every script answers false
// without a surface.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, OnCollidedBy, C::kOnCollidedBy),
    QEL_ENTRY(C, StopCameraVibr, C::kStopCameraVibr),
    QEL_ENTRY(C, Bruit, C::kBruit),
};
// AID_1_623 is served from an entry of the inherited baseValue, so this class has no member for
// it.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_1_793, &C::value793},       {AID_1_542, &C::value542},   {AID_1_720, &C::value720},
    {AID_1_721, &C::value721},       {AID_1_722, &C::value722},   {AID_1_724, &C::value724},
    {AID_1_725, &C::value725},       {AID_NET_EVENT, &C::netEvent}, {AID_1_309, &C::soundNumber},
    {AID_1_301, &C::soundLevel},     {AID_CLICK, &C::clickObject}, {AID_CLICK_2, &C::clickObject2},
    {AID_1_623, &qel::At<&C::baseValue, C::BASE_ATTR_623>},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.changeMessage = qel::ChangeMessage::Never,
                                              .startLogic = qel::StartLogicRule::StartIdle,
                                              .tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_recalPitoo)
QEL_DEFINE_COPY(CTracker_log_recalPitoo)
QEL_MODULE_WITH(Tracker_log_recalPitoo, CTracker_log_recalPitoo, qel::BindingPolicy::IgnoreResult, GETUSERSID,
                GETTRACKER, SETCAMVIBRPARAMS, STARTLOGIC, STARTANIMROTATE, RPILEENTRY, STARTANIM2, STOPLOGIC,
                SOUNDSTART2)

void C::InitialValues() {
    // These start as the number 0, while mount and tracker stay empty until a script fills them.
    localUser = QelData(0.0);
    for (QelData& v : spare14) v = QelData(0.0);
    animation = QelData(0.0);
    for (QelData& v : spare27) v = QelData(0.0);
}

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    QelData user;
    lpi(GETUSERSID, InOut(user));
    localUser = user;
    lpi(GETTRACKER, qel::OwnObject(*this), 1, InOut(tracker));
    return true;
}

// Whatever struck the object: the shake, its end after 1100 ms, the mount's turn and animation.
bool C::OnCollidedBy(_UNIPARAM*) {
    if (!surface) return false;
    // Read anew at each collision, since the user may have changed mounts since the last one.
    mount = qel::AttributeOf(surface, localUser, AID_PLAYER_MOUNT);
    lpi(SETCAMVIBRPARAMS, 20, 50, 0);
    lpi(STARTLOGIC, key(kStopCameraVibr), kShakeMs, -1, QelData());
    lpi(STARTANIMROTATE, mount, 0, 1, 0, 360, 1, 0.5, 1, 1, QelData(), QelData());
    // Must precede STARTANIM2, which plays whatever animation holds; the previous collision's
    // entry stays there until this read.
    lpi(RPILEENTRY, mount, qel::Aid(AID_4_542), kMountAnimation, InOut(animation));
    lpi(STARTANIM2, mount, animation, 0.5, 0, 1, 1, 0, QelData(), QelData());
    return true;
}

// Once: any later run scheduled by another collision is cancelled with it.
bool C::StopCameraVibr(_UNIPARAM*) {
    if (!surface) return false;
    lpi(SETCAMVIBRPARAMS, 0, 0, 0);
    lpi(STOPLOGIC, key(kStopCameraVibr));
    return true;
}

// Numbers map to records counted from kFirstSound with gaps closed up: 9 gives record 15 and 20
// gives 16.
bool C::Bruit(_UNIPARAM*) { return qel::shared::Bruit(*this, soundNumber, soundLevel, {.firstSound = kFirstSound}); }
