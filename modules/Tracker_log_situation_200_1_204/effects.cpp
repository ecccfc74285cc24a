// The effects of a matched phrase, chosen by its code. A board effect films the board, raises
// the screen and shows four lines of text, pushes the board back and stops its particles, then
// puts everything back; some codes report to the page. An object effect films one of two hidden
// objects, shows it, and hides it again a minute after the start. Every step reads the code and
// the shot's length when it runs.
#include "Tracker_log_situation_200_1_204.h"
#include "board_values.h"

using C = CTracker_log_situation_200_1_204;
using namespace qel::lpi;
using namespace room204;

namespace {
constexpr double kBoardShotDurationMs = 35000, kObjectShotDurationMs = 20000;
constexpr double kReportCode = 6;
constexpr double kBoardBack = 100;
constexpr double kLineMs = 25000;
constexpr double kWhite = 16777215;
constexpr double kFirstText = 51, kTextsPerCode = 4, kSharedFirstLine = 20, kLastOwnFirstLine = 25;

// The board effect's codes: how long the screen stays up, and the value reported (0: none).
struct BoardEffect {
    double screenDownMs;
    double report;
};
bool BoardEffectOf(int32_t code, BoardEffect& out) {
    if (code >= 1 && code <= 13) {
        out = {33000, code == 2 ? 6101.0 : code == 3 ? 7301.0 : code == 11 ? 7504.0 : 0.0};
        return true;
    }
    if (code >= 43 && code <= 48) {
        out = {11000, 5549.0 - code};  // 5506 for 43 down to 5501 for 48
        return true;
    }
    return false;
}

// The four lines of the screen: label slot, and place on the screen's height.
struct Line {
    double slot;
    QelData C::*text;
    double y;
};
constexpr Line kLines[4] = {
    {8, &C::workNumber, 0.7}, {9, &C::labelText2, 0.6}, {10, &C::labelText3, 0.5}, {11, &C::labelText4, 0.4}};
}  // namespace

// ---------------------------------------------------------------- the two effects

bool C::EffetAffichage(_UNIPARAM*) {
    if (!surface) return false;
    BoardEffect effect{};
    if (!BoardEffectOf(qel::Case(effectCode), effect)) return true;
    shotDuration = QelData(kBoardShotDurationMs);
    StartAfter(kfilmeTableau, 100);
    StartAfter(kReculeTableau, 2000);
    StartAfter(kFermeEcran, effect.screenDownMs);
    if (effect.report != 0) {
        reportCode = QelData(kReportCode);
        reportValue = QelData(effect.report);
        StartAfter(klanceQellogToAsp, 5800);
    }
    return true;
}

bool C::EffetAutre(_UNIPARAM*) {
    if (!surface) return false;
    shotDuration = QelData(kObjectShotDurationMs);
    StartAfter(kfilmeObjet, 1000);
    StartAfter(kApparitionObjet, 3000);
    StartAfter(kDisparitionObjet, 60000);
    return true;
}

// ---------------------------------------------------------------- the object effect

void C::ChooseObject(QelData& into) const {
    switch (qel::Case(effectCode)) {
        case 1001: Take(into, kShownObject1); break;
        case 1002: Take(into, kShownObject2); break;
        default: break;
    }
}

bool C::ShowObject(int32_t ownKey, bool show) {
    if (!surface) return false;
    StopOwn(ownKey);
    if (show)
        qel::shared::PlaySound(*this, kAppearing);
    else
        qel::shared::PlaySound(*this, kVanishing, &effectSound);
    ChooseObject(currentObject);
    lpi(FXSHOWHIDE, currentObject, show ? 1 : 0, 100, 50, 100, 1000, QelData(), QelData());
    return true;
}

bool C::ApparitionObjet(_UNIPARAM*) { return ShowObject(kApparitionObjet, true); }
bool C::DisparitionObjet(_UNIPARAM*) { return ShowObject(kDisparitionObjet, false); }

bool C::filmeObjet(_UNIPARAM*) {
    return qel::shared::TakeShot(*this, kShots, kfilmeObjet, kShots.returnKey, [this] {
        Take(shotEye, kObjectShotEye);
        ChooseObject(shotTarget);
    });
}

// ---------------------------------------------------------------- the board and the screen

bool C::filmeTableau(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kfilmeTableau);
    qel::shared::PlaySound(*this, kBoardShotChime);
    shotCount = shotCount + QelData(1.0);
    Take(shotEye, kBoardShot);
    Take(shotTarget, kBoardShot);
    qel::shared::SetCamera(*this, kShots.settings, shotEye, shotTarget, {0, 0, 1000});
    StartAfter(kOuvreEcran, 1000);
    StartAfter(kShots.returnKey, shotDuration);
    return true;
}

bool C::MoveScreen(int32_t ownKey, double dy, int32_t nextKey, double ms) {
    if (!surface) return false;
    StopOwn(ownKey);
    Take(currentObject, kScreen);
    Translate(currentObject, 0, dy, 0, 1, kMove, QelData());
    qel::shared::PlaySound(*this, kScreenMoving, &effectSound);
    StartAfter(nextKey, ms);
    return true;
}

bool C::OuvreEcran(_UNIPARAM*) { return MoveScreen(kOuvreEcran, kScreenDrop, kFinOuvreEcran, 4000); }
bool C::FermeEcran(_UNIPARAM*) { return MoveScreen(kFermeEcran, -kScreenDrop, kAvanceTableau, 3000); }

bool C::MoveBoard(int32_t ownKey, double dz, double rate) {
    if (!surface) return false;
    StopOwn(ownKey);
    Take(currentObject, kBoard);
    Translate(currentObject, 0, 0, dz, 2, kMove, QelData());
    Take(currentObject, kBoardEmitter);
    lpi(FXSETPARAM, currentObject, 0, rate, kFxUnchanged, kFxUnchanged, kFxUnchanged);
    return true;
}

bool C::ReculeTableau(_UNIPARAM*) { return MoveBoard(kReculeTableau, kBoardBack, 0); }
bool C::AvanceTableau(_UNIPARAM*) { return MoveBoard(kAvanceTableau, -kBoardBack, 10000); }

// The code's four texts, 51 + 4 × code onwards; a code above 25 shows the shared text 20 on
// the first line instead.
bool C::FinOuvreEcran(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kFinOuvreEcran);
    qel::shared::PlaySound(*this, kAppearing);
    workNumber = QelData(kFirstText) + QelData(kTextsPerCode) * effectCode;
    labelText2 = workNumber + QelData(1.0);
    labelText3 = workNumber + QelData(2.0);
    labelText4 = workNumber + QelData(3.0);
    if (effectCode > QelData(kLastOwnFirstLine)) workNumber = QelData(kSharedFirstLine);
    for (const Line& l : kLines)
        lpi(DISPLAYLABEL, l.slot, qel::NoId(), this->*l.text, qel::NoId(), -100, 25, kWhite, 0.5, l.y, 8, kLineMs);
    return true;
}
