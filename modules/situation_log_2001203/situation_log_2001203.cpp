// The naval-battle match: its frame over the situation base, and its steps: the players taken,
// the placement countdown, the shooting started with a drawn first turn, the end of the game.
#include "situation_log_2001203.h"

#include <iterator>

#include "scene_arrival.h"
#include "script_preamble.h"

using C = QEL_MODULE_CLASS;
using B = Csituation_log;

const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoad, B::kOnLoad),
    QEL_ENTRY(C, OnSave, B::kOnSave),
    QEL_ENTRY(C, LogicActivate, C::kOwnLogicActivate),
    QEL_ENTRY(C, ActuEvFromExt, C::kOwnActuEvFromExt),
    QEL_ENTRY(C, ChopeJoueur, C::kChopeJoueur),
    QEL_ENTRY(C, DemarreChronoPlace, C::kDemarreChronoPlace),
    QEL_ENTRY(C, LanceChronoPlace, C::kLanceChronoPlace),
    QEL_ENTRY(C, OnVaStartTir, C::kOnVaStartTir),
    QEL_ENTRY(C, OnVaStartTir2, C::kOnVaStartTir2),
    QEL_ENTRY(C, FinDePartie, C::kFinDePartie),
    QEL_ENTRY(C, FinDePartie2, C::kFinDePartie2),
    QEL_ENTRY(C, nouveauLieu, C::kOwnNouveauLieu),
};

// A base attribute listed again is served from the base's own member; none is of kind 3.
const qel::Attribute<C> C::kAttributes[] = {
    {aid::AID_4_496, &B::hiddenObjects},
    {aid::AID_4_494, &B::placeTrackers},
    {aid::AID_4_577, &C::AID_4_577},
    {aid::AID_4_557, &C::AID_4_557},
    {aid::AID_4_669, &B::morningPreset},
    {aid::AID_4_670, &B::fineDayPreset},
    {aid::AID_4_671, &B::badWeatherDayPreset},
    {aid::AID_4_672, &B::eveningPreset},
    {aid::AID_4_673, &B::nightPreset},
    {aid::AID_4_674, &B::darkNightPreset},
    {aid::AID_4_675, &B::anguishDayPreset},
    {aid::AID_4_676, &B::anguishNightPreset},
    {aid::AID_4_677, &B::warmDayPreset},
    {aid::AID_4_678, &B::coldDayPreset},
    {aid::AID_4_679, &B::customPreset1},
    {aid::AID_4_680, &B::customPreset2},
    {aid::AID_4_681, &B::customPreset3},
    {aid::AID_4_682, &B::customPreset4},
    {aid::AID_4_683, &B::customPreset5},
    {aid::AID_4_684, &B::customPreset6},
    {aid::AID_4_685, &B::customPreset7},
    {aid::AID_4_686, &B::customPreset8},
    {aid::AID_4_559, &B::extraPile1},
    {aid::AID_4_560, &B::extraPile2},
    {aid::AID_4_561, &B::extraPile3},
    {aid::AID_4_562, &B::extraPile4},
    {aid::AID_4_563, &B::extraPile5},
    {aid::AID_4_564, &B::extraPile6},
    {aid::AID_4_565, &B::extraPile7},
    {aid::AID_OBJECT_PILE, &C::AID_OBJECT_PILE},
    {aid::AID_4_30, &C::AID_4_30},
    {aid::AID_2_264, &B::clockStart},
    {aid::AID_1_475, &B::ambienceLight1},
    {aid::AID_1_476, &B::ambienceLight2},
    {aid::AID_1_466, &B::ambienceLight3},
    {aid::AID_1_478, &B::ambienceLight4},
    {aid::AID_1_347, &C::AID_1_347},
    {aid::AID_PLAYER_SLOTS, &C::AID_PLAYER_SLOTS},
    {aid::AID_4_282, &C::AID_4_282},
    {aid::AID_1_282, &C::AID_1_282},
    {aid::AID_4_192, &B::fadeInArg1},
    {aid::AID_4_185, &B::fadeInArg2},
    {aid::AID_1_192, &C::AID_1_192},
    {aid::AID_1_185, &C::AID_1_185},
    {aid::AID_4_400, &C::AID_4_400},
    {aid::AID_4_401, &C::AID_4_401},
};
static_assert(std::size(C::kEntries) == 12 && std::size(C::kAttributes) == 46);

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kMatchKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kMatchTable}};
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, TIME, SETSHADOWLIGHTS, SETSHADOWCASTER, SETPILEINDEX, UPDATEPARENT,
           STARTLOGIC, STOPLOGIC, PILEENTRY, ADDPILE, SETPARENT, SETPOSITION, HIDE, SHOW)

// Init's start values, the base's among them: the place 1 loaded, fine weather.
void C::InitialValues() {
    closeTarget = key(kCloseTarget);
    currentPlace = targetPlace = weather = kOne;
    errorSound = kZero;
    matchTimer = placementCountdown = kZero;
}

QelData C::SideA() {
    AID_OBJECT_PILE.PileEntry(kSideA, pileElement);
    return pileElement;
}
void C::Schedule(int32_t keyIndex, double ms) { lpi(STARTLOGIC, key(keyIndex), ms, -1, InOut(matchTimer)); }
void C::Cancel(int32_t keyIndex) { lpi(STOPLOGIC, key(keyIndex)); }
void C::Signal(const QelData& side, double value) {
    qel::SetAttributeOf(surface, side, aid::AID_TRACKER_SIGNAL, QelData(value));
}

// ---------------------------------------------------------------- arrival

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    PileTracker(nullptr);
    chrono = ByValue(clockStart);
    hideAll(nullptr);
    Schedule(kScheduleChopeJoueur, kTakePlayersMs);
    return true;
}

// The place entered again as a load, then the local user's shadow.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    qel::shared::LoadPlace(*this);
    NewLieuMAJ(nullptr);
    lpi(SETSHADOWLIGHTS, AID_4_400, AID_4_401);
    lpi(SETSHADOWCASTER, localUser, 4);
    return true;
}

bool C::OnSave(_UNIPARAM* p) { return Csituation_log::OnSave(p); }

// Place 1 attaches an arriving user to the second hideable object and shows the first seven.
bool C::nouveauLieu(_UNIPARAM*) {
    return qel::shared::EnterPlace(*this, qel::shared::Places<C>{&C::AID_4_577, &C::AID_4_557, 2, 7});
}

// ---------------------------------------------------------------- the match

// Outside events: 1 the end of the game (a side lost), 2 take the players now, 3 a side's
// placement is confirmed.
bool C::ActuEvFromExt(_UNIPARAM*) {
    if (!surface) return false;
    switch (Case(externalEvent)) {
        case 1:
            FinDePartie(nullptr);
            Signal(AID_1_282, kWon);
            Cancel(kScheduleLanceChronoPlace);
            break;
        case 2: ChopeJoueur(nullptr); break;
        case 3:
            Cancel(kScheduleLanceChronoPlace);
            OnVaStartTir(nullptr);
            break;
        default: break;
    }
    return true;
}

// The players taken: the first player and the local user listed, the two sides told the match
// and each other and started, each player hidden on its holder; the placement 10 s later.
bool C::ChopeJoueur(_UNIPARAM*) {
    if (!surface) return false;
    Cancel(kScheduleChopeJoueur);
    AID_OBJECT_PILE.PileEntry(kFirstPlayer, pileElement);
    AID_4_282.PileAppend(pileElement);
    AID_4_282.PileAppend(localUser);
    AID_4_282.PileEntry(1, playerOne);
    AID_4_282.PileEntry(2, playerTwo);
    const QelData sideA = SideA();
    const QelData self = qel::OwnObject(*this);
    qel::SetAttributeOf(surface, sideA, aid::AID_1_426, self);
    qel::SetAttributeOf(surface, playerTwo, aid::AID_1_426, self);
    qel::SetAttributeOf(surface, sideA, aid::AID_1_282, playerTwo);
    qel::SetAttributeOf(surface, playerTwo, aid::AID_1_282, sideA);
    Signal(sideA, kStartBattle);
    Signal(playerTwo, kStartBattle);
    for (const auto& [player, holder] : {std::pair{&playerOne, kHolderOfOne}, std::pair{&playerTwo, kHolderOfTwo}}) {
        AID_OBJECT_PILE.PileEntry(holder, pileElement);
        lpi(SETPARENT, *player, pileElement);
        lpi(SETPOSITION, *player, 5, 0, 0, 0);
        lpi(HIDE, InOut(*player));
    }
    Schedule(kScheduleDemarreChronoPlace, kPlacementStartMs);
    return true;
}

bool C::DemarreChronoPlace(_UNIPARAM*) {
    if (!surface) return false;
    Cancel(kScheduleDemarreChronoPlace);
    placementCountdown = QelData(kPlacementSeconds);
    Schedule(kScheduleLanceChronoPlace, kTickMs);
    return true;
}

// Once a second: 59 down to 0 tick on, -1 ends the placement.
bool C::LanceChronoPlace(_UNIPARAM*) {
    if (!surface) return false;
    placementCountdown = placementCountdown - kOne;
    if (placementCountdown >= kZero && placementCountdown <= QelData(kPlacementSeconds)) return true;
    Cancel(kScheduleLanceChronoPlace);
    OnVaStartTir(nullptr);
    return true;
}

bool C::OnVaStartTir(_UNIPARAM*) {
    if (!surface) return false;
    Schedule(kScheduleOnVaStartTir2, kShootingMs);
    const QelData sideA = SideA();
    Signal(sideA, kStartShooting);
    Signal(playerTwo, kStartShooting);
    return true;
}

// The first turn: the drawn side gets its turn signal first; the other side's flag is set before
// its own signal, so that signal hands the turn over to the drawn side.
bool C::OnVaStartTir2(_UNIPARAM*) {
    if (!surface) return false;
    Cancel(kScheduleOnVaStartTir2);
    const QelData sideA = SideA();
    scratchValue1 = QelData(Random100());
    const bool sideAFirst = scratchValue1 > QelData(kSideAFirstAbove);
    const QelData& first = sideAFirst ? sideA : playerTwo;
    const QelData& second = sideAFirst ? playerTwo : sideA;
    Signal(first, kTurn);
    qel::SetAttributeOf(surface, second, aid::AID_1_72, kOne);
    Signal(second, kTurn);
    return true;
}

bool C::FinDePartie(_UNIPARAM*) {
    if (!surface) return false;
    Cancel(kScheduleDemarreChronoPlace);
    Cancel(kScheduleLanceChronoPlace);
    Cancel(kScheduleOnVaStartTir);
    Cancel(kScheduleOnVaStartTir2);
    Schedule(kScheduleFinDePartie2, kCloseMs);
    return true;
}

bool C::FinDePartie2(_UNIPARAM*) {
    if (!surface) return false;
    Cancel(kScheduleFinDePartie2);
    CloseSituation(nullptr);
    return true;
}
