// The container interior takes an element in: two steps 200 ms apart with the take effects on
// the local user, or, into an owner of the sale class, a sale after a question.
#include "effect_values.h"
#include "inside_log.h"

using namespace qel::lpi;
using namespace qel::aid;
using C = Cinside_log;
using qel::InOut;
using qel::shared::Is;
using qel::shared::IsFree;

// One of the local user's two take effects (AID_1_185 the first, AID_1_192 the second).
void C::TakeEffect(int32_t aid, double rate) {
    lpi(FXSETPARAM, qel::AttributeOf(surface, localUser, aid), 0, rate, -200, -1, -1);
}

bool C::AjouteEltDsInside(_UNIPARAM*) {
    if (!surface) return false;
    Counta(nullptr);
    if (!IsFree(requestArg1) && contents < capacity && Is(openingState, 0) && Is(addInProgress, 0)) {
        addInProgress = QelData(1.0);
        OwnerType();
        addRefused = QelData(0.0);
        if (requestArg2 == localUser && OwnerOfSaleClass()) {
            lpi(ASKQUESTION, kSaleQuestion, key(kAjouteDsDistrib));  // the answer goes on
            return true;
        }
        // The local user's own interior opens for a moment when it is closed.
        if (OwnInteriorOfTheLocalUser()) {
            userInterior = QelData(1.0);
            if (Is(open, 0)) {
                OuvreInside(nullptr);
                lpi(STARTLOGIC, key(kFermeInside), 600, -1, InOut(addTimerHandle));
            }
        }
        TakeEffect(AID_1_185, 10000);
        lpi(STARTLOGIC, key(kAjouteEltDsInside2), 200, -1, InOut(addTimerHandle));
    } else if (contents >= capacity && localUser == requestArg2) {
        OwnerType();
        if (OwnerOfSaleClass()) Show(22);
        if (OwnInteriorOfTheLocalUser()) Show(20);
        SoundError(nullptr);
    }
    return true;
}

bool C::AjouteEltDsInside2(_UNIPARAM*) {
    if (!surface) return false;
    if (Is(addRefused, 0)) {
        TakeEffect(AID_1_185, 0);
        lpi(TYPEOBJET, requestArg2, InOut(objectType), InOut(objectType2));
        if (objectType == key(kToldClass1) || objectType == key(kToldClass2))
            qel::SetAttributeOf(surface, requestArg2, AID_ACTION, QelData(16.0));
        else
            qel::SetAttributeOf(surface, requestArg2, AID_1_101, qel::NoObject());
        lpi(SETPARENT, requestArg1, qel::OwnObject(*this));
        lpi(SETFANTOME, requestArg1, -1, -1, -1, 1);
        if (Is(userInterior, 1)) {
            lpi(STARTLOGIC, key(kStopFxPrendre), 200, -1, InOut(addTimerHandle));
            TakeEffect(AID_1_192, 10000);
        }
        Counta(nullptr);
    }
    addInProgress = QelData(0.0);
    lpi(STOPLOGIC, key(kAjouteEltDsInside2));
    return true;
}

bool C::StopFxPrendre(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kStopFxPrendre));
    TakeEffect(AID_1_192, 0);
    return true;
}

// The answer to the sale question: the owner buys the element at its value less a tenth, when
// it can pay and the element bears no other player's mark.
bool C::AjouteDsDistrib(_UNIPARAM* p) {
    if (!surface) return false;
    if (!Is(qel::Arg(p, 0), 1)) {
        addInProgress = QelData(0.0);
        return true;
    }
    addRefused = QelData(1.0);
    const QelData seller = qel::AttributeOf(surface, requestArg2, AID_1_293);
    auto foreign = [&](int32_t markAid) {
        const QelData mark = qel::AttributeOf(surface, requestArg1, markAid);
        return !(mark == seller) && !(mark == QelData(0.0)) && !(mark == QelData());
    };
    const bool marked = foreign(AID_1_426) || foreign(AID_1_492);
    saleAllowed = QelData(marked ? 0.0 : 1.0);
    const QelData value = qel::AttributeOf(surface, requestArg1, AID_1_412);
    const QelData price = value - value * QelData(0.1);
    auto ownerMoney = [&] { return qel::AttributeOf(surface, owner, AID_1_701); };
    if (ownerMoney() >= price && Is(saleAllowed, 1)) {
        qel::SetAttributeOf(surface, localUser, AID_1_701,
                            qel::AttributeOf(surface, localUser, AID_1_701) + value - value * QelData(0.1));
        qel::SetAttributeOf(surface, owner, AID_1_701, ownerMoney() - price);
        addRefused = QelData(0.0);
        qel::SetAttributeOf(surface, owner, AID_1_467, qel::AttributeOf(surface, owner, AID_1_467) + QelData(1.0));
        qel::SetAttributeOf(surface, requestArg1, AID_1_492, qel::AttributeOf(surface, owner, AID_1_492));
        qel::SetAttributeOf(surface, requestArg1, AID_1_426, qel::AttributeOf(surface, owner, AID_1_426));
    } else {
        if (ownerMoney() < price) {
            Show(23);
            SoundError(nullptr);
        }
        if (Is(saleAllowed, 0)) {
            Show(50);
            SoundError(nullptr);
        }
    }
    AjouteEltDsInside2(nullptr);  // puts the element in after a sale; only ends a refused one
    return true;
}
