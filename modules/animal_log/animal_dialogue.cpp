// The dialogue: its manager, partner search and tests, turns, topics and answers.
#include "animal_log.h"
#include "animal_matrix.h"

using namespace qel::lpi;
using C = Canimal_log;
namespace aid = qel::aid;

namespace {
const QelData kZero(0.0);
const QelData kOne(1.0);

// Each remark: its text table (identifier-table index), entry, bubble manner and gesture.
struct Remark {
    int32_t table, entry;
    double manner, gesture;
};
// Callers use fixed indexes into this table, and the same index is what the pile of spoken remarks
// stores, so rows must keep their places. Index 0 is a blank row.
constexpr Remark kRemarks[16] = {
    {0, 0, 0, 0},   {417, 1, 1, 1}, {418, 1, 6, 1}, {419, 1, 1, 3}, {419, 2, 1, 8}, {419, 3, 1, 5},
    {419, 4, 1, 5}, {420, 1, 9, 4}, {420, 2, 9, 4}, {420, 3, 3, 4}, {420, 4, 3, 9}, {419, 7, 9, 3},
    {419, 6, 1, 2}, {419, 5, 1, 4}, {416, 2, 9, 2}, {415, 3, 9, 2},
};

// Zero and empty both count as unset, because TravelStop leaves a handle at zero but a timer
// empty.
bool Set(const QelData& v) { return !(v == kZero) && !(v == QelData()); }
}  // namespace

// ---- shared steps

void C::ReadEntry(int32_t table, const QelData& entry) {
    // Overwrites tempValue and tempValue2 as well as the text, so a caller must use what it keeps
    // there before this call.
    lpi(GETENCENTRY, key(table), entry, qel::InOut(speechText), qel::InOut(speechTextAux), qel::InOut(tempValue),
        qel::InOut(tempValue2));
}

// Needs speechText and callbackKey to be set already. AID_1_52 at 1 blocks further turns until the
// diafiniparler callback changes it.
void C::Speak(double manner, QelData& handle, double gesture) {
    lpi(STARTDIRE, speechText, manner, 0, AID_1_449, AID_1_450, qel::InOut(handle), callbackKey, QelData());
    dialogueAnimation = QelData(gesture);
    DiaAnim(nullptr);
    AID_1_52 = kOne;
}

// Reads, speaks and records one row of the table. Remark 7, for instance, reads entry 1 of table
// 420 with manner 9 and gesture 4, then puts 7 on the pile.
void C::SayRemark(int32_t remark, QelData& handle) {
    const Remark& r = kRemarks[remark];
    ReadEntry(r.table, QelData(static_cast<double>(r.entry)));
    Speak(r.manner, handle, r.gesture);
    AID_4_446.AddPile(QelData(static_cast<double>(remark)));
}

// Writes the search result into the caller's field, so that field loses its former value.
// CleanDialog empties the pile, which makes remarks available again in the next dialogue.
bool C::NotYetSaid(int32_t remark, QelData& found) {
    lpi(CHECKPILE, AID_4_446, 20, remark, qel::InOut(found));
    return found == kZero;
}

void C::TravelStop() {
    // Needs both the move and its pilot timer. Since the timer is emptied here, repeated calls do
    // nothing until another one is started.
    if (Set(moveHandle) && Set(pilotTimer)) {
        lpi(STOPDEX, qel::InOut(pilotMoveHandle));
        pilotMoveHandle = kZero;
        lpi(STOPLOGIC, pilotTimer);
        pilotTimer = QelData();
        dialogueAnimFlag = kOne;
    }
}

void C::RememberEnd() {
    lpi(TIME, qel::InOut(tempValue));
    // Partner and time go onto two piles together, so equal positions belong to the same dialogue.
    // diaquelquun reads the time back to space dialogues out.
    AID_4_439.AddPile(AID_1_439);
    AID_4_528.AddPile(tempValue);
}

void C::ClearRequest() {
    // Drops both the request being handled (AID_1_ fields) and one still waiting (AID_3_ fields),
    // so neither is taken up on the next pass.
    AID_1_524 = NoObject();
    AID_1_525 = kZero;
    AID_3_437 = kZero;
    AID_3_438 = NoObject();
    AID_3_524 = NoObject();
    AID_3_525 = kZero;
}

void C::AskPartner(double topic) {
    // Leaves a topic and its sender in the partner's request fields, the same ones dialoguemngr
    // reads on its own side.
    Put(AID_1_439, aid::AID_3_437, QelData(topic));
    Put(AID_1_439, aid::AID_3_438, Self());
}

// ---- the manager

bool C::dialoguemngr(_UNIPARAM*) {
    if (!surface) return false;
    // AID_1_437 drives the stages below: 0 is no dialogue, 2 is opening, 1 is running, and 3 is
    // waiting to stand up. The tests follow in that order so that one pass can go from finding a
    // partner to the first turn.
    const QelData self = Self();
    // A request is accepted from the current partner, or from anyone when no dialogue is on, but
    // not while lying down (posture 1).
    if (AID_3_437 > kZero && (AID_3_438 == AID_1_439 || AID_1_437 == kZero) && !(AID_1_56 == kOne)) {
        if (!(globalAnimHandle == kZero)) {
            lpi(STOPANIM, qel::InOut(globalAnimHandle));
            globalAnimHandle = kZero;
        }
        AID_1_439 = AID_3_438;
        AID_3_438 = NoObject();
        lpi(GETDISTANCE, self, AID_1_439, qel::InOut(targetDistance));
        // A new partner must be nearer than 400 and pass the test. The verdict sets 1, which is
        // turned into 2 so that the opening steps still run.
        if (AID_1_437 == kZero && targetDistance < QelData(400.0)) {
            if (AID_1_439 == playerObject)
                testetrejoueur(nullptr);
            else
                testetrevirtuel(nullptr);
            if (AID_1_437 == kOne) AID_1_437 = QelData(2.0);
        }
        // The request moves into the working fields and its source is cleared, so it is handled
        // once.
        AID_1_440 = qel::detail::ReadByValue(AID_3_437);
        AID_3_437 = kZero;
        AID_1_524 = AID_3_524;
        AID_3_524 = NoObject();
        AID_1_525 = AID_3_525;
        AID_3_525 = kZero;
        AID_1_526 = AID_3_526;
        AID_3_526 = kZero;
    }
    if (AID_1_437 == kZero) {
        diaquelquun(nullptr);
        // The partner tests empty AID_1_439 on refusal, so a partner still present here means the
        // dialogue may open.
        if (!IsNone(AID_1_439)) AID_1_437 = QelData(2.0);
    }
    if (AID_1_437 == QelData(2.0)) {
        // A seated creature must rise first. SortieDebout sets the state back to 2 and calls this
        // manager again.
        if (AID_1_56 == QelData(2.0)) {
            AID_1_437 = QelData(3.0);
            Selever(nullptr);
        } else {
            dialogueAnimFlag = kOne;
            // Remarks and turns of the previous dialogue must be forgotten before the first turn.
            CleanDialog(nullptr);
            if (!(currentInitiative == kZero)) {
                AID_3_434 = QelData(9999.0);
                if (Set(initiativeMoveHandle) && Set(pilotTimer)) {
                    lpi(STOPDEX, qel::InOut(initiativeMoveHandle));
                    handMoveHandle = initiativeMoveHandle = moveHandle = kZero;
                }
            }
            actionPending = kOne;
            TravelStop();
            AID_1_437 = kOne;
        }
    }
    if (AID_1_437 == kOne) {
        lpi(GETDISTANCE, self, AID_1_439, qel::InOut(tempValue));
        // A partner beyond 400 forces topic 3, the farewell. Clearing AID_1_52 lets it go ahead
        // even if a speech was under way.
        if (tempValue > QelData(400.0)) {
            AID_1_440 = QelData(3.0);
            AID_1_52 = kZero;
        }
        TravelStop();
        switch (Whole(AID_1_52)) {
            case 0:
                // A turn is taken when the partner is not speaking and no activity, initiative or
                // hand movement is running.
                if (!(Get(AID_1_439, aid::AID_1_52) == kOne) && activityMoveHandle == kZero &&
                    initiativeMoveHandle == kZero && handMoveHandle == kZero)
                    dialogue1choixmode(nullptr);
                break;
            // State 2 comes from diafiniparler. Using up this pass leaves a short gap before the
            // next turn.
            case 2: AID_1_52 = kZero; break;
            default: break;
        }
    }
    // dialogueTime is set by topic 10. Once more than 20 has passed, action 9 is sent and the
    // clock is switched off with zero.
    if (dialogueTime > kZero) {
        lpi(DTEMPS, 1, dialogueTime, qel::InOut(tempValue3));
        if (tempValue3 > QelData(20.0)) {
            Put(AID_2_451, aid::AID_ACTION, QelData(9.0));
            dialogueTime = kZero;
        }
    }
    return true;
}

bool C::diaquelquun(_UNIPARAM*) {
    if (!surface) return false;
    // The search starts from no dialogue and no partner, so each early return leaves the manager
    // in that state.
    AID_1_437 = kZero;
    AID_1_439 = NoObject();
    globalAnimNumber = kZero;
    GetDistanceTo(nullptr);
    if (targetDistance >= QelData(2000.0)) return true;
    // Before any dialogue has ended, the last one ended at the start of time.
    tempValue2 = kZero;
    AID_4_528.PileEntry(1, tempValue2);
    lpi(DTEMPS, 1, tempValue2, qel::InOut(tempValue3));
    // The required pause shrinks as AID_1_382 grows: 50 asks for 200 since the last dialogue, 100
    // asks for 100. A value of zero rules out starting one.
    if (tempValue3 < QelData(300.0) - QelData(2.0) * AID_1_382 || AID_1_382 == kZero) {
        AID_1_439 = NoObject();
        AID_1_437 = AID_1_52 = kZero;
        return true;
    }
    // The player is tried first. A refusal empties AID_1_439, so the search for another creature
    // follows.
    if (targetDistance < QelData(400.0) && Get(playerObject, aid::AID_1_437) == kZero) {
        AID_1_439 = playerObject;
        testetrejoueur(nullptr);
    }
    if (IsNone(AID_1_439)) {
        lpi(REQUET2, -1, 300, QelData(aid::AID_2_306, IDT_AID), 6, 48, 1, QelData(aid::AID_1_437, IDT_AID), 1, 0, 1,
            QelData(), qel::InOut(targetObject));
        if (!IsNone(targetObject)) {
            // Must be set before the test, which reads the attributes of AID_1_439 and empties it
            // again on refusal.
            AID_1_439 = targetObject;
            testetrevirtuel(nullptr);
        }
    }
    return true;
}

bool C::CleanDialog(_UNIPARAM*) {
    if (!surface) return false;
    // The pile of spoken remarks is what NotYetSaid consults, and dialogueTurn feeds the farewell
    // row in matricechoix, so both restart with the dialogue.
    lpi(CLEANPILE, qel::InOut(AID_4_446));
    dialogueTurn = kZero;
    return true;
}

bool C::DiaAnim(_UNIPARAM*) {
    if (!surface) return false;
    globalAnimNumber = dialogueAnimFlag;
    // Replaces targetObject with the partner, so its former content is lost once a remark has been
    // spoken.
    targetObject = AID_1_439;
    if (!IsNone(targetObject)) SeTourner(nullptr);
    globalAnimNumber = dialogueAnimation;
    AnimGlobales(nullptr);
    // diafiniparler checks these copies to learn whether the remark started animations that must
    // be stopped.
    headAnimMark = headAnimHandle;
    handsAnimMark = handsAnimHandle;
    globalAnimMark = globalAnimHandle;
    faceAnimMark = faceAnimHandle;
    return true;
}

// ---- turns and answers

bool C::dialogue1choixmode(_UNIPARAM*) {
    if (!surface) return false;
    dialogueTurn = dialogueTurn + kOne;
    // A topic is chosen when none is pending, so a request or a forced farewell goes before the
    // creature's own choice.
    if (AID_1_440 == kZero) matricechoix(nullptr);
    if (AID_1_440 >= QelData(100.0)) {
        AID_1_441 = QelData(2.0);
        dialogueperso(nullptr);
        return true;
    }
    switch (Whole(AID_1_440)) {
        case 0: break;
        case 2:
            // AID_1_441 records how far the dialogue has come, and matricechoix uses it to close
            // rows. Once it is above 0, the opening topic is no longer proposed.
            AID_1_441 = kOne;
            dialogue2entree(nullptr);
            // A partner not yet in a dialogue is invited with the same topic, so that it answers
            // with its own greeting.
            if (Get(AID_1_439, aid::AID_1_437) == kZero) AskPartner(2);
            if (!(AID_1_439 == playerObject)) RestartDialogueTimer(QelData(1500.0));
            break;
        case 3:
            Put(AID_2_451, aid::AID_ACTION, QelData(9.0));
            // The farewell is spoken while the partner is still known. The state is cleared
            // afterwards, and RememberEnd then stores the partner and the time.
            dialogue3sortie(nullptr);
            AID_1_440 = AID_1_437 = AID_1_441 = kZero;
            RememberEnd();
            if (AID_1_439 == playerObject)
                Put(playerObject, aid::AID_3_437, QelData(3.0));
            else
                RestartDialogueTimer(dialogueDelay);
            // A partner that has already ended, or is itself at topic 3, is not asked. Without
            // this test two creatures could keep sending each other farewells.
            if (!(Get(AID_1_439, aid::AID_1_437) == kZero) && !(Get(AID_1_439, aid::AID_1_440) == QelData(3.0)))
                AskPartner(3);
            break;
        case 4:
            AID_1_441 = QelData(4.0);
            dialogue4generalite(nullptr);
            AID_1_440 = kZero;
            break;
        case 6:
            AID_1_441 = QelData(3.0);
            dialogue6besoin(nullptr);
            break;
        case 9:
            dialogue11special(nullptr);
            // dialogue11special sets 13 along with remark 14. The dialogue then ends here, while
            // otherwise it goes on with a freshly chosen topic.
            if (AID_3_435 == QelData(13.0)) {
                AID_1_440 = AID_1_437 = AID_1_441 = kZero;
                RememberEnd();
                Put(playerObject, aid::AID_3_437, QelData(3.0));
            } else {
                AID_1_440 = kZero;
            }
            ClearRequest();
            break;
        case 10:
            // From 50 upwards the request is granted: action 10 is sent and the clock that
            // dialoguemngr watches is started. Below that nonOui answers, with code 1 for 3, code
            // 2 for 10 and code 3 for 30.
            if (AID_1_445 >= QelData(50.0)) {
                lpi(TIME, qel::InOut(dialogueTime));
                Put(AID_2_451, aid::AID_ACTION, QelData(10.0));
            } else {
                tempValue = QelData(AID_1_445 < QelData(5.0) ? 1.0 : AID_1_445 < QelData(25.0) ? 2.0 : 3.0);
                nonOui(nullptr);
            }
            AID_1_440 = kZero;
            ClearRequest();
            break;
        case 11:
            dialogue11special(nullptr);
            AID_1_440 = kZero;
            break;
        // An unknown topic turns into the farewell on the next turn.
        default: AID_1_440 = QelData(3.0); break;
    }
    return true;
}

void C::RestartDialogueTimer(const QelData& delay) {
    // Unlike RestartDialogue this does not run the manager, because it is reached from inside a
    // manager pass.
    lpi(STOPLOGIC, key(kdialoguemngr));
    lpi(STARTLOGIC, key(kdialoguemngr), delay, -1, qel::InOut(dialogueTimer));
}

bool C::matricechoix(_UNIPARAM*) {
    if (!surface) return false;
    AnimalDecision d(*this, choiceMatrix, 5);
    // At the start of a dialogue this row stands at 110 for topic 2, and it closes once AID_1_441
    // has left zero.
    d.Row(0, 110, AID_1_441 == kZero);
    d.Row(1, AID_1_382, AID_1_441 < QelData(4.0) && AID_1_382 > QelData(49.0));
    d.Row(2, QelData(100.0) - AID_1_366, AID_1_366 < QelData(20.0) && AID_1_441 < QelData(3.0));
    // animHandle is borrowed here to hold the user's identifier for the comparison below.
    lpi(GETUSERSID, qel::InOut(animHandle));
    d.Row(3, 0, AID_1_439 == animHandle && AID_1_441 < QelData(2.0));
    randomize(nullptr);
    // The farewell gains 5 with each turn plus a third of a random value, so long dialogues tend
    // to end: turn 10 already brings 50.
    d.Row(4, dialogueTurn * QelData(5.0) + randomValue / QelData(3.0));
    const double topics[5] = {2, 4, 6, 100, 3};
    const int32_t result = d.Evaluate();
    // Results count from 1 while the topics count from 0. A result outside 1 to 5 leaves the topic
    // unchanged.
    if (result >= 1 && result <= 5) AID_1_440 = QelData(topics[result - 1]);
    return true;
}

bool C::nonOui(_UNIPARAM*) {
    if (!surface) return false;
    // The answer code sits in tempValue, which ReadEntry overwrites, so it must be read before the
    // text is fetched.
    switch (Whole(tempValue)) {
        case 0:
        case 3: ReadEntry(kTextTable1, kOne); break;
        case 1:
        case 2: ReadEntry(kTextTable1, QelData(2.0)); break;
        case 100: ReadEntry(kTextTable1 + 1, kOne); break;
        default: break;
    }
    callbackKey = key(kdiafiniparler);
    Speak(1, speechHandle, 2);
    return true;
}

// ---- topics

bool C::dialogue2entree(_UNIPARAM*) {
    if (!surface) return false;
    AnimalDecision d(*this, dialogueEntryMatrix, 2);
    callbackKey = key(kdiafiniparler);
    d.Row(0, 5);
    // Saying remark 1 leaves topic 2 in place. On the next turn the remark is on the pile, this
    // row closes, and the plain row above clears the topic.
    d.Row(1, 80, NotYetSaid(1, tempValue) && AID_1_382 > QelData(15.0));
    switch (d.Evaluate()) {
        case 1: AID_1_440 = kZero; break;
        case 2: SayRemark(1, speechHandle); break;
        default: break;
    }
    return true;
}

bool C::dialogue3sortie(_UNIPARAM*) {
    if (!surface) return false;
    AnimalDecision d(*this, dialogueExitMatrix, 2);
    callbackKey = key(kdiafiniparler);
    d.Row(0, 5);
    d.Row(1, 80, NotYetSaid(2, tempValue) && AID_1_382 > QelData(20.0));
    // The topic is left alone here, since the caller ends the dialogue whether or not a remark was
    // spoken.
    if (d.Evaluate() == 2) SayRemark(2, speechHandle);
    return true;
}

bool C::dialogue4generalite(_UNIPARAM*) {
    if (!surface) return false;
    AnimalDecision d(*this, dialogueGeneralMatrix, 6);
    callbackKey = key(kdiafiniparler);
    const QelData attack = AID_1_327;
    const QelData mood = AID_1_348;
    d.Row(0, 5);
    // The two rows for AID_1_327 split at 70, so they cannot both be open: 60 allows remark 3 and
    // 75 allows remark 4.
    d.Row(1, attack, NotYetSaid(3, tempValue) && attack >= QelData(50.0) && attack < QelData(70.0));
    d.Row(2, attack, NotYetSaid(4, tempValue) && attack >= QelData(70.0));
    // The further the mood lies from 50, the stronger the row: 80 gives 60, and 5 gives 90 in the
    // last row. From 10 up to 75 no mood row is open.
    d.Row(3, (mood - QelData(50.0)) * QelData(2.0),
          NotYetSaid(5, tempValue) && mood >= QelData(75.0) && mood < QelData(85.0));
    d.Row(4, (mood - QelData(50.0)) * QelData(2.0), NotYetSaid(6, tempValue) && mood >= QelData(85.0));
    d.Row(5, (QelData(50.0) - mood) * QelData(2.0), NotYetSaid(13, tempValue) && mood < QelData(10.0));
    // Maps each row to its remark. Row 0 has no condition, so remark 12 may come up repeatedly
    // within a dialogue.
    const int32_t said[6] = {12, 3, 4, 5, 6, 13};
    const int32_t result = d.Evaluate();
    if (result >= 1 && result <= 6) {
        SayRemark(said[result - 1], animHandle);
        AID_1_440 = kZero;
    }
    return true;
}

bool C::dialogue6besoin(_UNIPARAM*) {
    if (!surface) return false;
    AnimalDecision d(*this, dialogueNeedMatrix, 5);
    callbackKey = key(kdiafiniparler);
    d.Row(4, 1);
    // The lower the level, the stronger the row: 20 gives 80. Tiredness runs the other way, so its
    // row uses AID_1_346 itself once above 70.
    d.Row(0, QelData(100.0) - AID_1_345, NotYetSaid(7, tempValue) && AID_1_345 < QelData(25.0));
    const bool thirst = NotYetSaid(8, tempValue9);
    d.Row(1, QelData(100.0) - AID_1_383, AID_1_383 < QelData(25.0) && thirst);
    const bool tired = NotYetSaid(9, tempValue9);
    d.Row(2, AID_1_346, AID_1_346 > QelData(70.0) && tired);
    const bool ill = NotYetSaid(10, tempValue9);
    d.Row(3, QelData(100.0) - AID_1_353, AID_1_353 < QelData(25.0) && ill);
    const int32_t result = d.Evaluate();
    // Rows 1 to 4 give remarks 7 to 10. Result 5 says nothing, but the topic is still cleared so
    // that the next turn can choose another.
    if (result >= 1 && result <= 4) SayRemark(6 + result, speechHandle);
    if (result >= 1 && result <= 5) AID_1_440 = kZero;
    return true;
}

bool C::dialogueperso(_UNIPARAM*) {
    if (!surface) return false;
    AnimalDecision d(*this, dialoguePersonMatrix, 1);
    callbackKey = key(kdiafiniparler);
    d.Row(0, 100);
    // Nothing is spoken here. The topic is simply released, and the next turn chooses again.
    if (d.Evaluate() == 1) AID_1_440 = kZero;
    return true;
}

bool C::dialogue11special(_UNIPARAM*) {
    if (!surface) return false;
    AnimalDecision d(*this, specialDialogueMatrix, 4);
    callbackKey = key(kdiafiniparler);
    // Topics 9 and 11 share this method. Topic 11 can open remark 11, and topic 9 can open remark
    // 14 or 15.
    const bool special9 = AID_1_440 == QelData(9.0);
    d.Row(0, 5);
    d.Row(1, 100, NotYetSaid(11, tempValue) && AID_1_327 > QelData(70.0) && AID_1_440 == QelData(11.0));
    d.Row(2, 90,
          NotYetSaid(14, tempValue) && AID_1_445 >= QelData(60.0) && special9 && AID_1_346 < QelData(70.0));
    // The exact opposite of the conditions on AID_1_445 and AID_1_346 in the row above, so remarks
    // 14 and 15 are not open together.
    d.Row(3, 90,
          NotYetSaid(15, tempValue) && (AID_1_445 < QelData(60.0) || AID_1_346 >= QelData(70.0)) && special9);
    switch (d.Evaluate()) {
        case 1: AID_1_440 = kZero; break;
        case 2: SayRemark(11, speechHandle); break;
        case 3:
            SayRemark(14, speechHandle);
            // Tells dialogue1choixmode to end the dialogue after this remark.
            AID_3_435 = QelData(13.0);
            lpi(GETUSERSID, qel::InOut(AID_1_523));
            break;
        case 4: SayRemark(15, speechHandle); break;
        default: break;
    }
    return true;
}

// ---- partner tests

void C::PartnerVerdict(int32_t result, bool user) {
    // Result 1 is the refusal row and 2 the acceptance row of both partner tests. Another result
    // changes nothing, so the partner stays set.
    if (result == 1) {
        AID_1_437 = kZero;
        AID_1_439 = NoObject();
    } else if (result == 2) {
        AID_1_437 = kOne;
        if (user) Put(playerObject, aid::AID_3_437, kOne);
    }
}

// Row 0 collects the reasons to refuse and row 1 the wish to talk, which is half of AID_1_382: 80
// gives 40.
bool C::testetrevirtuel(_UNIPARAM*) {
    if (!surface) return false;
    AnimalDecision d(*this, virtualBeingMatrix, 2);
    d.Row(1, AID_1_382 / QelData(2.0));
    d.Row(0, AID_1_362, AID_1_362 > QelData(70.0));
    d.Row(0, AID_1_327, AID_1_327 > QelData(70.0));
    d.Row(0, QelData(100.0) - AID_1_348, AID_1_348 < QelData(15.0));
    d.Row(0, 15, AID_1_382 < QelData(15.0));
    // The partner's own condition counts too. Its value of 150 is the highest fixed one in this
    // test.
    d.Row(0, 150, Get(AID_1_439, aid::AID_1_59) > QelData(30.0) || Get(AID_1_439, aid::AID_1_327) > QelData(50.0));
    PartnerVerdict(d.Evaluate(), false);
    return true;
}

bool C::testetrejoueur(_UNIPARAM*) {
    if (!surface) return false;
    AnimalDecision d(*this, playerMatrix, 2);
    d.Row(1, AID_1_445, AID_1_445 >= QelData(10.0));
    // Below 10 the acceptance row above closes and refusal takes over: 4 gives 96.
    d.Row(0, QelData(100.0) - AID_1_445, AID_1_445 < QelData(10.0));
    d.Row(0, AID_1_362, AID_1_362 > QelData(70.0));
    const QelData partnerState = Get(AID_1_439, aid::AID_1_59);
    d.Row(0, partnerState, partnerState > QelData(30.0));
    d.Row(0, AID_1_327, AID_1_327 > QelData(70.0));
    d.Row(0, QelData(100.0) - AID_1_382, AID_1_382 < QelData(15.0));
    PartnerVerdict(d.Evaluate(), true);
    return true;
}
