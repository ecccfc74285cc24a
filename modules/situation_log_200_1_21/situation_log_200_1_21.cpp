// The hunt's frame: its entries, its attribute table over the base's, its start values, the
// module's binding and the small routines its scripts share.
#include <iterator>

#include "hunt_script.h"
#include "situation_attributes.h"

// Pairs the hunt's methods with their keys and its members with attribute identifiers, then hands
// both tables to the class through kLevel. InitialValues sets the tuning numbers and the working
// state, which the script methods share through members instead of arguments. The short routines
// at the end wrap timers, sounds, attributes and pile counts; Get and Put go through surface, so
// script methods test it before using them. This macro serves new methods and overrides alike, as
// both take their key from k plus the name.
#define HUNT_ENTRY_(name) QEL_ENTRY(C, name, C::k##name),
// Row order follows the numbered list, which also numbers the keys: row i holds key 86 + i up to
// row 68, so PlacerEtoile, seventh in the list, is row 6 with key 92. A name inserted in the list
// shifts every key after it. OnLoad and OnSave take the base's keys because this level has none
// for them.
const qel::Entry C::kEntries[] = {
    HUNT_NUMBERED_ENTRIES(HUNT_ENTRY_, HUNT_ENTRY_)
    QEL_ENTRY(C, OnLoad, Csituation_log::kOnLoad),
    QEL_ENTRY(C, OnSave, Csituation_log::kOnSave),
    QEL_ENTRY(C, LogicActivate, C::kOwnLogicActivate),
    QEL_ENTRY(C, Retour, C::kOwnRetour),
    QEL_ENTRY(C, nouveauLieu, C::kOwnNouveauLieu),
};
#undef HUNT_ENTRY_

// A base attribute listed again is served from the base's own member.
using B = Csituation_log;
// Rows may mix both classes because a pointer to a base member converts to a pointer to a member
// of the derived class. Scripts and attribute access then share one storage: writing AID_4_192
// changes the fadeInArg1 that affecterJoueur passes to FXSHOWHIDE.
const qel::Attribute<C> C::kAttributes[] = {
    QEL_SITUATION_FIRST_ATTRIBUTES(B, C)
    {aid::AID_4_559, &B::extraPile1},
    {aid::AID_4_560, &B::extraPile2},
    {aid::AID_2_264, &B::clockStart},
    {aid::AID_4_744, &C::AID_4_744},
    {aid::AID_4_745, &C::AID_4_745},
    {aid::AID_4_746, &C::AID_4_746},
    {aid::AID_4_747, &C::AID_4_747},
    {aid::AID_3_519, &C::AID_3_519},
    {aid::AID_1_191, &C::AID_1_191},
    {aid::AID_CLICK, &C::AID_CLICK},
    {aid::AID_CLICK_2, &C::AID_CLICK_2},
    {aid::AID_1_491, &C::AID_1_491},
    {aid::AID_1_198, &C::AID_1_198},
    {aid::AID_1_156, &C::AID_1_156},
    {aid::AID_1_136, &C::AID_1_136},
    {aid::AID_1_98, &C::AID_1_98},
    {aid::AID_1_40, &C::AID_1_40},
    {aid::AID_1_28, &C::AID_1_28},
    {aid::AID_1_51, &C::AID_1_51},
    {aid::AID_1_36, &C::AID_1_36},
    {aid::AID_1_529, &C::AID_1_529},
    {aid::AID_1_3, &C::AID_1_3},
    {aid::AID_CHRONO, &B::chrono},
    {aid::AID_1_203, &C::AID_1_203},
    {aid::AID_1_26, &C::AID_1_26},
    {aid::AID_1_141, &C::AID_1_141},
    {aid::AID_1_494, &C::AID_1_494},
    {aid::AID_1_192, &C::AID_1_192},
    {aid::AID_1_185, &C::AID_1_185},
    {aid::AID_4_36, &C::AID_4_36},
    {aid::AID_4_51, &C::AID_4_51},
    {aid::AID_4_259, &C::AID_4_259},
    {aid::AID_4_702, &C::AID_4_702},
    {aid::AID_4_618, &C::AID_4_618},
    {aid::AID_4_617, &C::AID_4_617},
    {aid::AID_4_501, &C::AID_4_501},
    {aid::AID_4_264, &C::AID_4_264},
    {aid::AID_4_474, &C::AID_4_474},
    {aid::AID_4_436, &C::AID_4_436},
    {aid::AID_4_43, &C::AID_4_43},
    {aid::AID_4_613, &C::AID_4_613},
    {aid::AID_4_124, &C::AID_4_124},
    {aid::AID_4_146, &C::AID_4_146},
    {aid::AID_4_123, &C::AID_4_123},
    {aid::AID_4_92, &C::AID_4_92},
    {aid::AID_4_112, &C::AID_4_112},
    {aid::AID_4_626, &C::AID_4_626},
    {aid::AID_4_556, &C::AID_4_556},
    {aid::AID_4_537, &C::AID_4_537},
    {aid::AID_4_540, &C::AID_4_540},
    {aid::AID_4_596, &C::AID_4_596},
    {aid::AID_4_741, &C::AID_4_741},
    {aid::AID_4_704, &C::AID_4_704},
    {aid::AID_4_690, &C::AID_4_690},
    {aid::AID_4_404, &C::AID_4_404},
    {aid::AID_4_192, &B::fadeInArg1},
    {aid::AID_4_185, &B::fadeInArg2},
    {aid::AID_PLAYER_SLOTS, &C::AID_PLAYER_SLOTS},
    {aid::AID_1_129, &C::AID_1_129},
    {aid::AID_1_511, &C::AID_1_511},
    {aid::AID_1_261, &C::AID_1_261},
    {aid::AID_1_258, &C::AID_1_258},
    {aid::AID_1_263, &C::AID_1_263},
    {aid::AID_1_749, &C::AID_1_749},
    {aid::AID_1_362, &C::AID_1_362},
    {aid::AID_1_213, &C::AID_1_213},
    {aid::AID_4_261, &C::AID_4_261},
    {aid::AID_4_258, &C::AID_4_258},
    {aid::AID_4_263, &C::AID_4_263},
    {aid::AID_4_389, &C::AID_4_389},
    {aid::AID_4_749, &C::AID_4_749},
    {aid::AID_4_477, &C::AID_4_477},
    {aid::AID_4_536, &C::AID_4_536},
    {aid::AID_4_213, &C::AID_4_213},
    {aid::AID_SAVE_PILE, &B::savePile},
};
// 69 numbered methods plus 5 named ones make 74 entries; 75 attribute rows written here plus 27
// from the base's macro make 102. A row added or dropped stops the build until the count is
// changed too.
static_assert(std::size(C::kEntries) == 74 && std::size(C::kAttributes) == 102);

// The level defines no OnValueChanged: its own kind-3 attribute (AID_3_519) posts nothing, and
// the base posts once for each of its own.
const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kHuntKind,
    .entries = kEntries,
    .attributes = kAttributes,
    .options = {.changeMessage = qel::ChangeMessage::OnlyWithOnValueChanged, .tableShare = C::kHuntTable}};
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, NETSETDND, CALLBACKONEVENT, GETUSERSID, QELLOGTOASP, ASKQUESTION,
           STOPLOGIC, PILEENTRY, SHOW, SETPARENT, SETPOSITION, REMOVEPILEINDEX, ADDPILE, GETPILESIZE, CHECKPILE,
           GETPOSITION, STARTANIMTRANSLATE2, STOPANIMPROC, SETPILEINDEX, NETSETVALUE2, CLEANPILE, ITER, ENUMERATE,
           TYPEOBJET, HIDE, FXSETPARAM, UPDATEPARENT, SOUNDSTART2, DISPLAYLABEL, FXSHOWHIDE, STARTLOGIC, NETSETVALUE,
           GETBOUNDINGBOX, SETBOUNDINGBOX, GETDISTANCE, FXGETPARAM, STARTANIMCOLOR, STARTANIMROTATE, WATCH,
           SETFANTOME, STARTANIMLIGHT, STARTANIMAMBIENTLIGHT, STARTANIMFOG, TESTPOLYGON, TIME)

// Init's start values, in the order given; every other member of the level stays empty.
void C::InitialValues() {
    closeTarget = key(kCloseTarget);
    tirageCimetiere = kZero;
    indicePile = kZero;
    // AjouterScoreJoueur compares with >=, so the tenth star wins and an eleventh brings the sound
    // and the question again, but the page report needs equality and goes out at ten only.
    nbEtoilesVictoire = QelData(10.0);
    // A target for refills, not a level held constantly: with 4 stars left GererPresenceEtoile
    // adds none, unless remiseDemandee is 1, when it asks for 10 - 4 = 6.
    nbEtoilesVoulues = QelData(10.0);
    chronoChute = QelData(600.0);
    etatPibuoMonte = QelData(2.0);
    delaiChuteBonus = QelData(30000.0);
    delaiChuteBonusPibuo = QelData(30000.0);
    dureePibuo = QelData(40.0);
    dureeInvisibilite = QelData(20.0);
    // GererEtreVirtuel closes this gap by at most one launch per decision, and stops its own timer
    // once nbFantomesLances equals it.
    nbFantomesVoulus = QelData(6.0);
    // An unspoken argument: PlacerEtoile sets it before the float and marker routines run, and
    // EtoileCollecte expects its caller to have set it.
    etoileCourante = NoObject();
    joueurCourant = NoObject();
    cavalierPibuo = NoObject();
    positionEtoile = NoObject();
    // RecupPos leaves the drawn position here and in the save pile; EtoileCollecte reloads it from
    // the star before ArreterFlotterEtoile, which looks the float up by it.
    positionCourante = NoObject();
    scoreJoueur = kZero;
    remiseDemandee = kZero;
    // Moves only with LancerFantome and RetirerFantome; a ghost signalled without them would
    // falsify the gap.
    nbFantomesLances = kZero;
    monturePibuo = NoObject();
    joueurAttrape = NoObject();
    tempsPibuo = QelData(30000.0);
    nbReplacements = kZero;
    currentPlace = kOne;
    targetPlace = kOne;
}

// ---------------------------------------------------------------- shared routines

void C::Start(int32_t keyIndex, const QelData& ms) { lpi(STARTLOGIC, key(keyIndex), ms, -1, QelData()); }
// Methods that re-arm themselves, such as replacerJoueur and CriResonnePibuo, stop their key
// before the new Start; the reverse order would cancel the fresh timer.
void C::Stop(int32_t keyIndex) { lpi(STOPLOGIC, key(keyIndex)); }

// Slot 4 is fixed at 0 here, so the ambience sounds, which need 1, call SOUNDSTART2 directly.
void C::Sound(int32_t soundIndex, const QelData& volume, double slot6) {
    lpi(SOUNDSTART2, key(soundIndex), 50, 50, volume, 0, 0, slot6, QelData());
}

QelData C::Get(const QelData& object, int32_t attribute) const { return qel::AttributeOf(surface, object, attribute); }
void C::Put(const QelData& object, int32_t attribute, const QelData& value) const {
    qel::SetAttributeOf(surface, object, attribute, value);
}
void C::TellTracker(double event) const { Put(AID_1_494, aid::AID_GAME_EVENT, QelData(event)); }

// Both results overwrite the caller's members. RecupPos relies on this: the count lands in
// valeurRandom, which Random takes as input. With 8 free positions a draw of 50 gives 50 * 0.08 +
// 1 = 5, while 100 gives 9 and is brought back to 8.
void C::Count(const QelData& pile, QelData& second, QelData& entries) {
    qel::shared::CountPile(*this, pile, second, entries);
}
