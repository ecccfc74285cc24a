// The virtual player's activity loop: entering by the room's player count and a chance, then
// standing, walking and looking about, chat lines in the allowed hours, and leaving.
#include "player_script.h"
#include "qelwin32/win32.h"

namespace {
// Expression of each chat line (text numbers 36000 to 36008); any other takes the last row.
struct Expression {
    double weight, number;
};
constexpr Expression kExpressions[] = {{0.3, 4}, {0.55, 4}, {0.8, 4}, {0.8, 1}, {0.8, 2},
                                       {0.8, 3}, {0.8, 5},  {0.8, 6}, {0.8, 7}};
constexpr Expression kOtherExpression = {0.15, 4};
// The faces played on entering: entries of the expression pile.
constexpr int32_t kFirstFace = 5, kSecondFace = 6;
}  // namespace

// An expression of the pile played from weight 0 up to `least` + a draw ÷ `spread`.
void C::Face(int32_t entry, double least, double spread) {
    Base(scratch) = QelData(Random100());
    Base(expressionPile).PileEntry(entry, Base(pickedAnimation));
    lpi(STARTEXPR, Base(pickedAnimation), 0, least + Base(scratch).GetDoubleValue() / spread, 0.5, QelData(),
        QelData());
}

bool C::Gestion(_UNIPARAM*) {
    if (!surface) return false;
    switch (Case(state)) {
        case vp::kAbsent:
            Absent();
            break;
        case vp::kIdle:
            vp::IdleStep(*this, joueurMember, state, nextState);
            break;
        case vp::kWalk:
            vp::WalkStep(*this, joueurMember, state, nextState, walkHandle);
            break;
        case vp::kLook:
            Look();
            break;
        default:
            break;
    }
    return true;
}

// Enters when the room holds fewer than ten players and the chance allows, under a slot of
// its block other than the last one.
void C::Absent() {
    if (!vp::CountPlayers(*this, joueurMember, roomObject)) return;
    const std::tm local = qelwin32::localtime(qelwin32::time(nullptr));
    Base(hourOfDay) = QelData(static_cast<double>(local.tm_hour));
    talkAllowed = ChatHour(local.tm_hour) ? kOne : kZero;
    Base(activityPercent) = QelData(100 * (vp::kFullRoom - Base(playerCount).GetDoubleValue()) / vp::kFullRoom);
    Base(scratch) = QelData(Random100());
    if (!(Base(scratch).GetDoubleValue() <
          appearChance.GetDoubleValue() * Base(activityPercent).GetDoubleValue() / 100))
        return;
    if (!vp::DrawSlot(*this, joueurMember, identitiesPerBlock, identitySlot)) return;
    state = vp::StateValue(vp::kWalk);
    nextState = vp::StateValue(vp::kWalk);
    vp::Appear(*this, joueurMember, identitySlot, identityBlock, identitiesPerBlock, roomObject);
    vp::RestartLoop(*this, joueurMember, kGestion, Random100() * 30 + 3000);
    lpi(RAZEXPR, Self(), 0);
    Face(kFirstFace, 0.05, 600);
    Face(kSecondFace, 0.1, 1000);
}

// Leaves 20 times in 100; else looks about and may say a chat line.
void C::Look() {
    Base(scratch) = QelData(Random100());
    if (Base(scratch).GetDoubleValue() < 20) {
        nextState = vp::StateValue(vp::kAbsent);
        vp::Disappear(*this, roomObject);
        vp::RestartLoop(*this, joueurMember, kGestion, Random100() * 100 + 20000);
        return;
    }
    if (!vp::TakeAskedState(*this, state, nextState) && lookFlag.GetDoubleValue() == 0) RegardeLa(nullptr);
    Base(scratch) = QelData(Random100());
    if (!(talkAllowed.GetDoubleValue() > 0 && Base(scratch).GetDoubleValue() < 30)) return;
    vp::DrawLine(*this, joueurMember);
    const double entry = Base(scratch).GetDoubleValue();
    if (entry > 3 && entry < 10) {
        Base(secondScratch) = QelData(Random100());
        if (Base(secondScratch).GetDoubleValue() < 80) Base(scratch) = kOne;
    }
    lpi(SHOWOUTPUTENCENTRY, key(kChatTable), Base(scratch));
    Base(sentenceId) = QelData(kFirstChatText - 1 + Base(scratch).GetDoubleValue());
    AffichXP(nullptr);
}

bool C::AffichXP(_UNIPARAM*) {
    if (!surface) return false;
    const double line = std::trunc(Base(sentenceId).GetDoubleValue()) - kFirstChatText;
    const Expression& x = line >= 0 && line <= 8 ? kExpressions[static_cast<int32_t>(line)] : kOtherExpression;
    Base(expressionWeight) = QelData(x.weight);
    Base(expressionNumber) = QelData(x.number);
    lpi(RAZEXPR, Self(), 0);
    Base(expressionMode) = kZero;
    Exprime(nullptr);
    return true;
}
