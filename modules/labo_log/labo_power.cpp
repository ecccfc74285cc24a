// The laboratory's power switch, run switch and shutdown, and its energiser.
#include "effect_values.h"
#include "energiser.h"
#include "labo_log.h"

using namespace qel::lpi;
using namespace qel::aid;
using C = Clabo_log;
using qel::InOut;
using qel::shared::Is;
using qel::shared::IsFree;
using qel::shared::NoObject;

namespace {
// The part of the model that shows the connection (the power switch's).
constexpr qel::shared::ModelPart kConnectionPart{4, 26, 0};
}  // namespace

// Toggles the power switch. A switch that is not at 0 goes through Stop. Otherwise it turns on
// only if the energiser supplies, or if consumptionRate is 0, which needs no energiser; in the
// other cases it swings and falls back to off.
bool C::Contact(_UNIPARAM*) {
    if (!surface) return false;
    const QelData none;
    if (!Is(powerSwitch, 0)) {
        takeFlag = qel::ByValue(restingTakeFlag);
        Stop(nullptr);
        return true;
    }
    if (IsFree(energiser) && !Is(consumptionRate, 0)) {
        // The switch swings there and back, and the error sound follows it.
        switchedOn = QelData(0.0);
        // Going from 0 to 0.5 puts the switch on and 0.5 to 1 brings it back, so 0 to 1 in one go
        // shows a refused press while powerSwitch stays 0.
        lpi(STARTANIM, key(kSwitchAnim), 0.3, 0, 1, 1, 1, InOut(switchAnim), key(kSoundError));
        Show(1);
        return true;
    }
    qel::shared::MeasureEnergiser(*this, energiser, energiserDistance);
    if (qel::shared::EnergiserSupplies(*this, energiser, energiserDistance) || Is(consumptionRate, 0)) {
        takeFlag = QelData(0.0);
        lpi(STARTANIM, key(kSwitchAnim), 0.3, 0, 0.5, 1, 1, InOut(switchAnim), none);
        powerSwitch = QelData(1.0);
        switchedOn = QelData(1.0);
    } else {
        // powerSwitch is still 0 here, so the Stop inside this call starts no switch animation,
        // and the full swing that follows is the only one.
        deconnectEnergiseur(nullptr);
        lpi(STARTANIM, key(kSwitchAnim), 0.3, 0, 1, 1, 1, InOut(switchAnim), none);
        switchedOn = QelData(0.0);
        takeFlag = qel::ByValue(restingTakeFlag);
    }
    return true;
}

bool C::Marche(_UNIPARAM*) {
    if (!surface) return false;
    const QelData none;
    if (Is(switchedOn, 1) && Is(ingredientHatch, 0)) {
        if (Is(running, 0)) {
            lpi(STARTANIM, key(kRunAnim), 0.3, 0, 0.5, 1, 1, InOut(runAnim), none);
            running = QelData(1.0);
            // A missing requester or an empty attribute counts as level 0, so that the recipe test
            // has a number for its mean and its duration.
            requesterLevel = IsFree(actionArg2Value) ? QelData() : qel::AttributeOf(surface, actionArg2Value, AID_1_384);
            if (requesterLevel.IsEmpty()) requesterLevel = QelData(0.0);
            if (Is(exitHatch, 1)) {
                MoveHatch(HatchOf::Exit, 0.5, 1, 1);
            }
            // Comes last: the test reads requesterLevel, and a refusal sets running back to 0,
            // which a later assignment here would undo.
            TestCodeIngredient(nullptr);
        } else if (Is(running, 1)) {
            // The second press ends the run and shuts the laboratory down.
            lpi(STOPLOGIC, key(kTempoFabrication));
            fabricationStart = QelData(0.0);
            fabricating = QelData(0.0);
            lpi(STARTANIM, key(kRunAnim), 0.3, 0.5, 1, 1, 1, InOut(runAnim), none);
            // Cleared before Stop, whose own check on running would otherwise start the same
            // closing animation a second time.
            running = QelData(0.0);
            Stop(nullptr);
        }
    } else {
        lpi(STARTANIM, key(kRunAnim), 0.3, 0, 1, 1, 1, InOut(runAnim), key(kSoundError));
        // Text 12 means that the power is on but the ingredient hatch is open. With the power off,
        // text 2 is shown whatever the hatch does.
        Show(Is(switchedOn, 0) ? 2 : 12);
    }
    return true;
}

// Can be called in any state, since the switch, the hatches and the run animation move only when
// their state is 1. Contact, Marche and deconnectEnergiseur all end here.
bool C::Stop(_UNIPARAM*) {
    if (!surface) return false;
    const QelData none;
    lpi(STOPLOGIC, key(kConso));
    lpi(STOPLOGIC, key(kTempoFabrication));
    consoStart = QelData(0.0);
    // A start of 0 is what TempoFabrication takes for a clock not yet started, so the next run
    // counts from its own first tick.
    fabricationStart = QelData(0.0);
    fabricating = QelData(0.0);
    switchedOn = QelData(0.0);
    if (Is(powerSwitch, 1)) {
        lpi(STARTANIM, key(kSwitchAnim), 0.3, 0.5, 1, 1, 1, InOut(switchAnim), none);
        powerSwitch = QelData(0.0);
    }
    if (Is(ingredientHatch, 1)) {
        MoveHatch(HatchOf::Ingredient, 0.5, 1, 1);
        AskContainer(8);  // the container, open with the hatch, closes with it
    }
    if (Is(running, 1)) {
        lpi(STARTANIM, key(kRunAnim), 0.3, 0.5, 1, 1, 1, InOut(runAnim), none);
        running = QelData(0.0);
    }
    if (Is(exitHatch, 1)) {
        MoveHatch(HatchOf::Exit, 0.5, 1, 1);
    }
    lpi(STOPANIM, InOut(workAnim1));
    lpi(STOPANIM, InOut(workAnim2));
    takeFlag = qel::ByValue(restingTakeFlag);
    return true;
}

// ---------------------------------------------------------------- energiser

bool C::Energiseur(_UNIPARAM*) {
    if (!surface) return false;
    // With a rate of 0 no energiser is needed: the offer is dropped, energiserUser keeps its value
    // and the call still returns true.
    if (Is(consumptionRate, 0)) return true;
    energiserUser = actionArg2Value;
    qel::shared::OfferEnergiser(*this, energiser, actionArg1Value);
    return true;
}

bool C::connectEnergiseur(_UNIPARAM*) {
    return qel::shared::ConnectEnergiser(
        *this, {energiser, actionArg1Value, actionArg2Value, localUser, energyColourAnim, soundHandle},
        {.part = kConnectionPart, .connectSound = kConnectSound, .texts = kTexts});
}

bool C::deconnectEnergiseur(_UNIPARAM*) {
    if (!surface) return false;
    energiser = NoObject();
    lpi(STOPANIMPROC, Own(), 7, InOut(energyColourAnim));
    qel::shared::DisconnectionColour(*this, kConnectionPart, energyColourAnim);
    lpi(SOUNDSTART, key(kDisconnectSound), 50, 50, 100, 0, InOut(soundHandle));
    Show(54);
    Stop(nullptr);
    return true;
}

// Runs at each tick of the timer that TestCodeIngredient starts. When the supply fails, the
// disconnection goes through Stop, which ends this very timer, and text 7 follows text 54.
bool C::Conso(_UNIPARAM*) {
    if (!surface) return false;
    qel::shared::MeasureEnergiser(*this, energiser, energiserDistance);
    if (qel::shared::EnergiserSupplies(*this, energiser, energiserDistance)) {
        qel::shared::ChargeEnergiser(*this, energiser, {consoStart, consoElapsed}, consumptionRate, &energiserUser);
    } else {
        deconnectEnergiseur(nullptr);
        SoundError(nullptr);
        Show(7);
    }
    return true;
}
