// The player effect's frame, its action table and the effects it applies to the players.
#include "Tracker_log_effetjoueurs.h"

#include "effect_routines.h"
#include "effect_values.h"

using C = CTracker_log_effetjoueurs;
using namespace qel::aid;
using namespace qel::lpi;
using qel::ByValue;
using qel::InOut;
using qel::NoObject;
using qel::shared::Is;
using qel::shared::Truncate;

const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, clic, C::kClic),
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged),
};
// The effectParam members change meaning with effectKind: effectParamB is the y growth in percent
// for kinds 1 and 2 but the reach for kind 20, and effectParamD is a scale argument for kind 2 but
// a pile entry for kind 10.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_CONTROLLER, &C::controller},
    {AID_1_793, &C::effectKind},
    {AID_1_568, &C::effectParamA},
    {AID_1_556, &C::effectParamB},
    {AID_1_573, &C::effectParamC},
    {AID_1_542, &C::effectParamD},
    {AID_1_720, &C::value720},
    {AID_1_721, &C::value721},
    {AID_1_722, &C::value722},
    {AID_1_724, &C::value724},
    {AID_1_725, &C::value725},
    {AID_1_723, &C::pilesBuilt},
    {AID_CLICK, &C::clickObject},
    {AID_CLICK_2, &C::clickObject2},
    {AID_1_623, &qel::At<&C::baseValue, C::BASE_ATTR_623>},
    {AID_4_542, &C::animationPile},
    {AID_ACTION, &C::action},
    {AID_ACTION_ARG2, &C::actionArg2},
    {AID_ACTION_ARG1, &C::actionArg1},
    {AID_4_493, &C::actionPile493},
    {AID_4_484, &C::actionPile484},
    {AID_4_485, &C::actionPile485},
    {AID_4_486, &C::actionPile486},
    {AID_4_487, &C::actionPile487},
    {AID_PILE_ACTION_VALUE, &C::actionValuePile},
    {AID_PILE_ACTION_KID, &C::actionKeyPile},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.startLogic = qel::StartLogicRule::StartIdle,
                                              .tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_effetjoueurs)
QEL_DEFINE_COPY(CTracker_log_effetjoueurs)
QEL_MODULE_WITH(Tracker_log_effetjoueurs, CTracker_log_effetjoueurs, qel::BindingPolicy::IgnoreResult, GETUSERSID,
                ADDPILE, RGETPILESIZE, RPILEENTRY, GETSCALE, STARTANIMSCALE, SOUNDSTART2, PILEENTRY, STARTANIM2,
                GETDISTANCE2D, HIDE, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, FXSHOWHIDE)

void C::InitialValues() {
    // The scale members start at 1, but ScaleStep overwrites them through GETSCALE for each player
    // before it uses them.
    scaleX = scaleY = scaleZ = QelData(1.0);
    localUser = distance = player = playerCount = playerPileExtra = slot = QelData(0.0);
}

// ---------------------------------------------------------------- loading and requests

// The action table (action 1 is clic) and the twenty animations, built once: the piles are
// attributes the engine restores, and AID_1_723 says they are there.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    // Fetched before the early return, so it is renewed on a load that finds the piles already
    // built.
    localUser = qel::shared::LocalUser(*this);
    // Without this return each further load would append a second action row and the animations
    // once more.
    if (!Is(ByValue(pilesBuilt), 0)) return true;
    // One action is one entry in each of the seven action piles, at the same position. A second
    // action has to append to all of them, or the later rows no longer line up.
    for (QelData* pile : {&actionPile484, &actionPile485, &actionPile486, &actionPile493}) pile->PileAppend(QelData());
    actionPile487.PileAppend(QelData(1.0));
    actionKeyPile.PileAppend(key(kClic));
    actionValuePile.PileAppend(QelData(800.0));
    pilesBuilt = QelData(1.0);
    // Entry 1 gets kFirstAnimations, entry 2 the key after it, and so on. Kind 10 relies on this
    // order when it adds 10 to reach the second animation.
    for (int32_t k = 0; k < kAnimationCount; ++k) animationPile.PileAppend(key(kFirstAnimations + k));
    return true;
}

bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    // The arguments are copied before they are cleared. clic reads only the copy actionArg2Value,
    // so it still knows the object after the attribute has been emptied.
    qel::shared::RunActionRequest(*this, p, action, actionKeyPile, actionMethod, [this] {
        actionArg2Value = ByValue(actionArg2);
        actionArg1Value = ByValue(actionArg1);
        actionArg2 = NoObject();  // plain stores: no change message
        actionArg1 = NoObject();
    });
    return true;
}

// ---------------------------------------------------------------- the effect

void C::ScaleStep() {
    // Works on the member player, which clic's loop must have set. Each player grows from their
    // own current scale: with effectParamA at 50, an x of 2 becomes 3, and running the effect
    // again grows the result further.
    lpi(GETSCALE, player, InOut(scaleX), InOut(scaleY), InOut(scaleZ));
    const QelData one(1.0), hundred(100.0);
    scaleX = scaleX * (one + ByValue(effectParamA) / hundred);
    scaleY = scaleY * (one + ByValue(effectParamB) / hundred);
    scaleZ = scaleZ * (one + ByValue(effectParamA) / hundred);
}

// Called inside the loop, so the sound starts once for each player affected, not once per click.
void C::EffectSound() { lpi(SOUNDSTART2, key(kSound), 50, 50, 90, 0, 0, 100, QelData()); }

void C::PlayAnimation() { lpi(STARTANIM2, animation, 1, 0, 1, 1, 0, QelData(), QelData(), player); }

bool C::clic(_UNIPARAM*) {
    if (!surface) return false;
    // The count is read once, before the loop. Slots run from 1 to the count inclusive: a count of
    // 3 visits 1, 2 and 3, and a count of 0 visits none.
    lpi(RGETPILESIZE, controller, qel::Aid(AID_PLAYER_SLOTS), InOut(playerPileExtra), InOut(playerCount));
    for (slot = QelData(1.0); slot < playerCount + QelData(1.0); slot = slot + QelData(1.0)) {
        lpi(RPILEENTRY, controller, qel::Aid(AID_PLAYER_SLOTS), slot, InOut(player));
        // The object given as the action's second argument is left out of the effect; for kind 20
        // it is also the point from which distances are measured.
        if (player == actionArg2Value) continue;
        switch (Truncate(effectKind)) {
        case 1:
            ScaleStep();
            lpi(STARTANIMSCALE, player, scaleX, scaleY, scaleZ, effectParamC, 2, 1, QelData(), QelData());
            EffectSound();
            break;
        case 2:
            ScaleStep();
            lpi(STARTANIMSCALE, player, scaleX, scaleY, scaleZ, effectParamC, 10, effectParamD, QelData(), QelData());
            EffectSound();
            break;
        case 10:
            // Plays entry n and then n + 10, both rounded down: 2.7 gives 2 and 12. With twenty
            // entries, both exist only for n from 1 to 10.
            animationPile.PileEntry(qel::Floor(effectParamD), animation);
            PlayAnimation();
            animationPile.PileEntry(qel::Floor(effectParamD + QelData(10.0)), animation);
            PlayAnimation();
            EffectSound();
            break;
        case 20:
            lpi(GETDISTANCE2D, actionArg2Value, player, InOut(distance));
            // The limit is strict: with a reach of 5, a player at exactly 5 is not touched. The
            // break leaves only the switch, so the loop goes on with the next slot.
            if (!(distance < ByValue(effectParamB))) break;
            EffectSound();
            lpi(HIDE, InOut(player));
            lpi(CHANGEMOVINGANIMATIONSPEEDS, player, 0);
            lpi(SETPARENT, player, controller);
            lpi(SETPOSITION, player, 5, 0, 0, 0);
            lpi(FXSHOWHIDE, player, 1, 100, 50, 100, 1000, QelData(), QelData());
            break;
        default:
            break;
        }
    }
    return true;
}
