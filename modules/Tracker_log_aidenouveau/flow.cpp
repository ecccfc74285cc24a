// The newcomer help's flow: loading, the five-second poll, taking every panel back and giving
// the camera back after a guidance shot.
#include "Tracker_log_aidenouveau.h"
#include "newcomer_values.h"
#include "qel/values.h"

using C = CTracker_log_aidenouveau;
using namespace qel::lpi;
using qel::InOut;

// Only a player gets the panels: the answer buttons' clicks, then the poll.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    QelData user;
    lpi(GETUSERSID, InOut(user));
    userObject = user;
    QelData player;
    lpi(ISPLAYER, userObject, InOut(player));
    playerFlag = player;
    if (!(playerFlag == QelData(1.0))) return true;
    qel::shared::RegisterAnswers(*this, newcomer::kPanels, kClicYesNo, loopIndex);
    lpi(STARTLOGIC, key(kGestion), newcomer::kPollPeriod, -1, QelData());
    return true;
}

// One poll: the newcomer's step, the page report one step before this element's, then, while
// no marker blinks, at most one of panels 1 to 3 brought out by a draw against its chance.
bool C::Gestion(_UNIPARAM*) {
    if (!surface) return false;
    lpi(RPILEENTRY, progressObject, qel::Aid(qel::aid::AID_4_30), 1, InOut(helpStep));
    if (ownStep == helpStep + QelData(1.0)) {
        stepIsNext = QelData(1.0);
        lpi(QELLOGTOASP, qel::NoId(), newcomer::kProgressEvent, 1);
    } else {
        stepIsNext = QelData(0.0);
    }
    panelOffered = QelData(0.0);
    const QelData one(1.0);
    if (!(blinkCount1 < one) || !(blinkCount2 < one) || !(blinkCount3 < one) || !(blinkCount4 < one)) return true;

    const int32_t step = qel::Case(helpStep);
    const std::array<double, 4> none{};
    const std::array<double, 4>& row =
        step >= 0 && step < static_cast<int32_t>(newcomer::kStepChances.size()) ? newcomer::kStepChances[step] : none;
    showChance1 = QelData(row[0]);
    showChance2 = QelData(row[1]);
    showChance3 = QelData(row[2]);
    showChance4 = QelData(row[3]);
    panelPile2.PileEntry(newcomer::kPairCountEntry, pairCount);
    if (pairCount == QelData(0.0)) showChance2 = QelData(0.0);

    struct Offer {
        QelData C::*state;
        QelData C::*request;
        QelData C::*chance;
        bool (C::*move)(_UNIPARAM*);
    };
    static constexpr Offer kOffers[] = {
        {&C::panelState1, &C::moveRequest1, &C::showChance1, &C::MovePanel1},
        {&C::panelState2, &C::moveRequest2, &C::showChance2, &C::MovePanel2},
        {&C::panelState3, &C::moveRequest3, &C::showChance3, &C::MovePanel3},
    };
    for (size_t k = 0; k < std::size(kOffers); ++k) {
        const Offer& o = kOffers[k];
        if (!(this->*o.state == QelData(qel::shared::kPanelAllowed)) || !(this->*o.request == QelData(0.0)) ||
            !(panelOffered == QelData(0.0)))
            continue;
        drawValue = QelData(Random100());
        if (!(drawValue < this->*o.chance)) continue;
        this->*o.request = QelData(qel::shared::kRequestOut);
        (this->*o.move)(nullptr);
        panelOffered = QelData(static_cast<double>(k + 1));
    }
    return true;
}

// Every delay back at its usual length, and every panel that is out and idle taken back.
bool C::HidePanels(_UNIPARAM*) {
    if (!surface) return false;
    authoriseDelay1 = authoriseDelay2 = authoriseDelay3 = authoriseDelay4 = QelData(newcomer::kReadmission);
    qel::shared::TakeBackPanels(*this, newcomer::kPanels);
    return true;
}

// Runs once per start: the camera back to its default view.
bool C::RecallCamera(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kRecallCamera));
    cameraMoved = QelData(0.0);
    lpi(SETCAMERA, QelData(), 0, 0, 0, QelData(), 0, 0, 0, 0, 0, 2, 10, 0);
    return true;
}
