// The room's frame: its tables and initial values, and its life from loading to the build once
// the home data is in: the scene set up, the home data taken over, the catalogue, the band, the
// menu, the instructions and the music.
#include "Tracker_log_home10000b.h"

#include "effect_routines.h"
#include "home_values.h"

using C = CTracker_log_home10000b;
using namespace qel::aid;
using namespace qel::lpi;
using namespace home10000b;

namespace {
enum : int32_t { TRACKER_LOG_HOME10000B_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 21, "21 script methods");
static_assert(QEL_SCRIPT_KEY(OnLoad) == 43 && QEL_SCRIPT_KEY(AffichConsign) == 63 && C::kAffichConsign + 1 == C::kKind);
static_assert(C::kFinParticle == 54 && C::kSortir == 56 && C::kKillObjects == 58 && C::kOkToutEstRecu == 61);
}  // namespace

const qel::Entry C::kEntries[] = {TRACKER_LOG_HOME10000B_SCRIPTS(QEL_SCRIPT_ENTRY)};
// In the order GetVariable hands them out. Two of kind 3, fourteen piles.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_2_354, &C::extraNumber},
    {AID_3_30, &C::homeDataSignal},
    {AID_4_30, &C::homeData},
    {AID_3_195, &C::secondSignal},
    {AID_4_195, &C::ownedChoices},
    {AID_4_745, &C::extraPile},
    {AID_CLICKABLE_PILE, &C::clickableObjects},
    {AID_RANKING, &C::rankingPile},
    {AID_4_771, &C::blockObjects},
    {AID_4_793, &C::blockParticles},
    {AID_4_496, &C::blockTrackers},
    {AID_4_772, &C::blockChoices},
    {AID_4_773, &C::blockChoiceCounts},
    {AID_4_425, &C::blockFreeCounts},
    {AID_4_645, &C::textures},
    {AID_4_785, &C::blockButtons},
    {AID_1_494, &C::storeObject},
    {AID_1_720, &C::homeObject1},
    {AID_1_721, &C::homeObject2},
    {AID_1_724, &C::readyObject},
    {AID_1_517, &C::menuButton},
    {AID_4_494, &C::catalogueObjects},
    {AID_2_305, &C::homeModelIndex},
    {AID_1_722, &C::modelPeer},
    {AID_1_190, &C::leaveObject},
    {AID_1_185, &C::cameraObject},
    {AID_CLICK, &C::clickedObject},
    {AID_CLICK_2, &C::clickedObject2},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_home10000b)
QEL_DEFINE_COPY(CTracker_log_home10000b)
QEL_MODULE(Tracker_log_home10000b, CTracker_log_home10000b, HIDE, GETUSERSID, PILEENTRY, CALLBACKONEVENT, QELLOGTOASP,
           SETCAMERA, GETPILESIZE, SETGRAVITY, STARTANIMSCALE, STARTLOGIC, GETTRACKER, GETPARENT, SETPILEINDEX, SHOW,
           DISPLAYLABEL, SETPARENT, SETPOSITION, FXSETPARAM, SOUNDSTART2, FLOOR, CHECKPILE, CHANGETEXTURE,
           STARTANIMCOLOR, SETBOUNDINGBOX, STOPLOGIC, ASKQUESTION, ITER, KILL)

// Members 26-37, 39-73, 77-81, 84 and 85; the others stay empty.
void C::InitialValues() {
    for (QelData* m : {&blockCount, &catalogueCount, &blockFirstIndex, &blockNumber, &blockChoice, &blockObject,
                       &offBlock, &displayBlock, &objectIndex, &indexBlock, &firstIndex, &redrawBlock})
        *m = QelData(0.0);
    homeModel = QelData(1.0);
    for (QelData* m : {&homeObject, &menuPage, &partIndex, &mainRed, &mainGreen, &mainBlue, &secondRed, &secondGreen,
                       &secondBlue, &secondLevel, &thirdRed, &thirdGreen, &thirdBlue, &thirdOn, &textureOption,
                       &texture, &userObject, &homeDataFirst, &homeDataSecond})
        *m = QelData(0.0);
    homeDataSeen = secondSignalSeen = QelData(-1.0);
    for (QelData* m : {&musicTrack, &instructionStep, &loopCounter, &workValue5, &workNumber, &spareNumber1, &workCount,
                       &workValue, &workValue2, &workValue3, &spareNumber2, &textureNumber, &workValue4, &loopIndex,
                       &trackerNumber, &trackerCount, &spareNumber3, &pileSideResult, &exitButton, &exitAsked})
        *m = QelData(0.0);
}

// ---------------------------------------------------------------- call shapes

void C::RegisterClick(const QelData& object, int32_t keyIndex) {
    lpi(CALLBACKONEVENT, object, 0, 1, key(keyIndex), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
}

void C::StartAfter(int32_t keyIndex, double ms) { lpi(STARTLOGIC, key(keyIndex), ms, -1, QelData()); }

void C::Take(const QelData& pile, const QelData& n, QelData& into) { pile.PileEntry(qel::Floor(n), into); }

// A button at its resting scale, at once.
void C::ScaleButton(const QelData& button, const QelData& block) {
    workValue2 = QelData(block == QelData(static_cast<double>(kModelBlock)) ? kModelButtonY : kButtonY);
    workValue = workValue2 * QelData(2.0);
    workValue3 = workValue2 * QelData(0.3);
    lpi(STARTANIMSCALE, button, workValue, workValue2, workValue3, 0, 1, 1, QelData(), QelData());
}

// The home model in homeModel shown and dressed from now on, the other hidden.
void C::ShowModel() {
    switch (qel::Case(homeModel)) {
        case 1:
            homeObject = homeObject1;
            lpi(SHOW, qel::InOut(homeObject1));
            lpi(HIDE, qel::InOut(homeObject2));
            break;
        case 2:
            homeObject = homeObject2;
            lpi(SHOW, qel::InOut(homeObject2));
            lpi(HIDE, qel::InOut(homeObject1));
            break;
        default: break;
    }
}

// STARTANIMCOLOR of one colour kind of a part, at once, keeping no handle; an empty value
// leaves that value of the part as it is.
void C::SendColour(const QelData& object, const QelData& part, double kind, const QelData& red, const QelData& green,
                   const QelData& blue, const QelData& fourth) {
    const QelData e;
    lpi(STARTANIMCOLOR, object, 0, part, 0, kind, e, e, e, e, e, red, green, blue, fourth, e, 0, 1, 1, e, e);
}

// ---------------------------------------------------------------- loading and the build

// The object that waits for the home data is hidden, the exit made clickable, the start reported,
// the camera set and the block buttons made weightless at their size; then the music and the
// wait for the home data start.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    lpi(HIDE, qel::InOut(readyObject));
    userObject = qel::shared::LocalUser(*this);
    clickableObjects.PileEntry(1, exitButton);
    RegisterClick(exitButton, kQuestionSortir);
    lpi(QELLOGTOASP, qel::NoId(), LOGTOASP_PROGRESS, 1);
    lpi(QELLOGTOASP, qel::NoId(), kStartedEvent, 1);
    lpi(SETCAMERA, cameraObject, 0, 0, 0, cameraObject, 0, 0, 100, 100, 0, 1, 0, 0);
    qel::shared::CountPile(*this, blockObjects, pileSideResult, blockCount);
    for (loopCounter = QelData(1.0); loopCounter <= blockCount; loopCounter = loopCounter + QelData(1.0)) {
        Take(blockButtons, loopCounter, workObject);
        lpi(SETGRAVITY, workObject, 0);
        ScaleButton(workObject, loopCounter);
    }
    StartAfter(kGestionMusic, kMusicMs);
    StartAfter(kOkToutEstRecu, kDataPollMs);
    return true;
}

// The home data is taken over when its signal is 1, the second signal noted; either signal is
// then marked consumed (-1), written directly so that no further change message follows.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    if (homeDataSignal == QelData(1.0)) {
        for (loopCounter = QelData(1.0); loopCounter <= QelData(static_cast<double>(kReportedBlocks));
             loopCounter = loopCounter + QelData(1.0)) {
            Take(homeData, loopCounter + QelData(2.0), workValue);
            lpi(SETPILEINDEX, qel::InOut(blockChoices), loopCounter, workValue);
        }
        homeData.PileEntry(15, homeModel);
        homeModelIndex = homeModel - QelData(1.0);
        blockChoices.PileEntry(kModelBlock, workValue);
        qel::SetAttributeOf(surface, modelPeer, AID_2_305, workValue - QelData(1.0));
        homeDataSeen = QelData(1.0);
        homeDataSignal = QelData(-1.0);
    }
    if (secondSignal == QelData(1.0)) {
        secondSignalSeen = QelData(1.0);
        secondSignal = QelData(-1.0);
    }
    return true;
}

// Every 500 ms until both signals were seen; then, once: the model shown, the blocks set up, the
// band coloured and the waiting object shown.
bool C::OkToutEstRecu(_UNIPARAM*) {
    if (!surface) return false;
    if (!(secondSignalSeen == QelData(1.0) && homeDataSeen == QelData(1.0))) return true;
    lpi(STOPLOGIC, key(kOkToutEstRecu));
    ShowModel();
    InitJoueurVirtuel(nullptr);
    ModifBandeau(nullptr);
    lpi(SHOW, qel::InOut(readyObject));
    return true;
}

// Every block button made clickable; the catalogue collected from the trackers of blocks 1 to
// 7's objects (choice c of block b is the parent of tracker c of block b's object, and a block
// whose tracker n is missing adds n - 1 objects); every block put away and shown; the menu
// button made clickable.
bool C::InitJoueurVirtuel(_UNIPARAM*) {
    if (!surface) return false;
    qel::shared::CountPile(*this, blockObjects, pileSideResult, blockCount);
    workValue4 = QelData(0.0);
    for (loopIndex = QelData(1.0); loopIndex <= blockCount; loopIndex = loopIndex + QelData(1.0)) {
        Take(blockButtons, loopIndex, workObject);
        RegisterClick(workObject, kAugmenteChoix);
        if (!(loopIndex < QelData(kObjectBlocks + 1.0))) continue;
        Take(blockObjects, loopIndex, blockObject);
        Take(blockChoiceCounts, loopIndex, trackerCount);
        for (trackerNumber = QelData(1.0); trackerNumber <= trackerCount; trackerNumber = trackerNumber + QelData(1.0)) {
            lpi(GETTRACKER, blockObject, trackerNumber, qel::InOut(workObject));
            if (qel::IsFree(workObject)) {
                trackerNumber = QelData(kEndOfScan);
                continue;
            }
            workValue4 = workValue4 + QelData(1.0);
            lpi(GETPARENT, workObject, qel::InOut(workTracker));
            lpi(SETPILEINDEX, qel::InOut(catalogueObjects), workValue4, workTracker);
        }
    }
    for (blockNumber = QelData(1.0); blockNumber <= blockCount; blockNumber = blockNumber + QelData(1.0)) {
        offBlock = blockNumber;
        EteintBloc(nullptr);
        displayBlock = blockNumber;
        AffichBloc(nullptr);
    }
    RegisterClick(menuButton, kAffichMenu);
    return true;
}

// The band (part 9) of both home objects, the hidden one too: colour number 0 to 6 gives main
// and third colour that colour; above 6 the band takes its default look of three colours.
bool C::ModifBandeau(_UNIPARAM*) {
    if (!surface) return false;
    homeData.PileEntry(2, loopIndex);
    const int32_t number = qel::Case(loopIndex);
    if (number >= 0 && number <= 6) {
        const Colour& c = kBandColours[number];
        mainRed = QelData(c.r);
        mainGreen = QelData(c.g);
        mainBlue = QelData(c.b);
    }
    const QelData e;
    auto band = [&](double kind, const QelData& r, const QelData& g, const QelData& b) {
        SendColour(workObject, QelData(kBandPart), kind, r, g, b, e);
    };
    auto fixed = [&](double kind, const Colour& c) { band(kind, QelData(c.r), QelData(c.g), QelData(c.b)); };
    for (QelData C::*home : {&C::homeObject1, &C::homeObject2}) {
        workObject = this->*home;
        if (loopIndex > QelData(6.0)) {
            fixed(kMainKind, kBandDefaultMain);
            fixed(kThirdKind, kBandDefaultThird);
            fixed(kSecondKind, kBandDefaultSecond);
        } else {
            band(kMainKind, mainRed, mainGreen, mainBlue);
            band(kThirdKind, mainRed, mainGreen, mainBlue);
        }
    }
    return true;
}

// ---------------------------------------------------------------- menu, instructions, music

// The menu page turns on each click: blocks 1 to 6 with text 24, then blocks 7 to 11 with text
// 25, the other page hidden; blocks from 12 on are left as they are.
bool C::AffichMenu(_UNIPARAM*) {
    if (!surface) return false;
    menuPage = QelData(1.0) - menuPage;
    auto page = [this](double shownPage, double text) {
        if (menuPage == QelData(shownPage)) {
            lpi(SHOW, qel::InOut(workObject));
            lpi(DISPLAYLABEL, 9, qel::NoId(), text, qel::NoId(), -100, 35, kYellow, 0.5, 0.75, 8, kLabelMs);
        } else {
            lpi(HIDE, qel::InOut(workObject));
        }
    };
    for (loopCounter = QelData(1.0); loopCounter <= blockCount; loopCounter = loopCounter + QelData(1.0)) {
        Take(blockObjects, loopCounter, workObject);
        if (loopCounter < QelData(kFirstPageLast + 1.0))
            page(1, 24);
        else if (loopCounter <= QelData(static_cast<double>(kSecondPageLast)))
            page(0, 25);
    }
    return true;
}

// The next of five instruction texts, 18 to 22, then 18 again.
bool C::AffichConsign(_UNIPARAM*) {
    if (!surface) return false;
    workValue = QelData(0.5);
    workValue2 = QelData(0.97);
    lpi(DISPLAYLABEL, 8, qel::NoId(), QelData(18.0) + instructionStep, qel::NoId(), -100, 35, kWhite, workValue,
        workValue2, 8, kLabelMs);
    instructionStep = instructionStep + QelData(1.0);
    if (instructionStep > QelData(4.0)) instructionStep = QelData(0.0);
    return true;
}

// The two pieces of room music in turn, one every 40 s for the room's life.
bool C::GestionMusic(_UNIPARAM*) {
    if (!surface) return false;
    if (musicTrack == QelData(0.0)) {
        lpi(SOUNDSTART2, key(kMusic1), 50, 50, 90, 0, 0, 0, QelData());
        musicTrack = QelData(1.0);
    } else if (musicTrack == QelData(1.0)) {
        lpi(SOUNDSTART2, key(kMusic2), 50, 50, 90, 0, 0, 0, QelData());
        musicTrack = QelData(0.0);
    }
    return true;
}
