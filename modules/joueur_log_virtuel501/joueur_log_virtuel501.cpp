// The place-501 player's frame, its start-up and its change handler.
#include "player501_script.h"

// The enum numbers these slots by position, so a script added to or taken from it moves every
// index behind it. The check stops the build until the last script, the kind and the record count
// are looked at together.
static_assert(C::kPousseObjet == 272 && C::kKind == 273 && C::kTableShare == 274,
              "the place-501 player's part of the identifier table");

// The entries rise by index, 88 and 89 for the two overridden base handlers, then 265 to 272
// without a gap; the frame test expects exactly this sequence.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoad, C::kBaseOnLoad),
    QEL_ENTRY(C, OnValueChanged, C::kBaseOnValueChanged),
    QEL_ENTRY(C, Gestion, C::kGestion),
    QEL_ENTRY(C, BougeDeLa, C::kBougeDeLa),
    QEL_ENTRY(C, SortieDexAller, C::kSortieDexAller),
    QEL_ENTRY(C, RegardeLa, C::kRegardeLa),
    QEL_ENTRY(C, SortieRegarde, C::kSortieRegarde),
    QEL_ENTRY(C, evolutionJoueur, C::kEvolutionJoueur),
    QEL_ENTRY(C, AffichXP, C::kAffichXP),
    QEL_ENTRY(C, PousseObjet, C::kPousseObjet),
};
static_assert(std::size(C::kEntries) == 10);

// In GetVariable order. AID_BASIC_SIGNAL is the level's only kind-3 attribute.
const qel::Attribute<C> C::kAttributes[] = {
    {aid::AID_4_193, &C::destinationPile},
    {aid::AID_1_507, &C::roomObject},
    {aid::AID_1_192, &C::identityBlock},
    {aid::AID_1_185, &C::appearChance},
    {aid::AID_CLICKABLE_PILE, &C::clickables},
    {aid::AID_1_186, &C::talkAllowed},
    {aid::AID_1_187, &C::spareValue},
    {aid::AID_1_191, &C::guideObject},
    {aid::AID_4_293, &C::namePile},
    {aid::AID_2_305, &qel::At<&C::joueurMember, 37>},
    {aid::AID_PLAYER, &C::identity},
    {aid::AID_1_628, &C::secondSpareValue},
    {aid::AID_2_111, &C::objectWalkValue},
    {aid::AID_1_111, &C::walkDraw},
    {aid::AID_BASIC_SIGNAL, &C::signalValue},
    {aid::AID_1_623, &C::extraValue},
    VIRTUAL_PLAYER_BODY_ATTRIBUTES(C),
};
static_assert(std::size(C::kAttributes) == 20);

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, STARTLOGIC, STOPANIM, STARTANIM, GETPILESIZE, ADDPILE, RGETPILESIZE,
           FLOOR, SETFANTOME, SETPARENT, SETPOSITION, SHOW, STOPLOGIC, STOPDEX, HIDE, PILEENTRY, GETDISTANCE2D,
           STARTDEX, STARTANIMROTATE)

void C::InitialValues() {
    identitiesPerBlock = QelData(kIdentitiesPerBlock);
    clickableCount = kZero;
    bestDistance = kZero;
    identitySlot = kZero;
    state = kZero;
    nextState = kZero;
    walkHandle = kZero;
    // Look() starts a turn only while this is 0, so the first look after the start is not held
    // back.
    lookFlag = kZero;
    Base(playerCount) = kZero;
    Base(playerCountAux) = kZero;
    candidate = kZero;
    candidateSpot = kZero;
    // Until BougeDeLa chooses, Gestion treats a walk as one that may be cut short, since only
    // kToSpot forbids it.
    walkKind = QelData(kToDestination);
}

bool C::evolutionJoueur(_UNIPARAM*) { return surface != nullptr; }
bool C::AffichXP(_UNIPARAM*) { return surface != nullptr; }
// Not the base's work for a virtual player.
bool C::PousseObjet(_UNIPARAM*) { return surface != nullptr; }

// The loop starts 2 to 4 s after the load; the attracting objects searched are those held now.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    // A draw of 0 gives 2000 ms and a draw of 100 gives 100 * 20 + 2000 = 4000 ms.
    vp::StartLoopAndAnimation(*this, joueurMember, kGestion, Random100() * 20 + 2000);
    QelData count, entries;
    // Two numbers come back: the pile's declared size, which becomes BougeDeLa's search limit, and
    // its actual entries, kept apart. A pile of two declaring room for three gives 3 and 2.
    // Nothing here counts again later, so objects added after the load stay outside the search.
    lpi(GETPILESIZE, clickables, InOut(count), InOut(entries));
    clickableCount = count;
    Base(playerCountAux) = entries;
    return true;
}

// Any change only gives the name pile the list, after what it held.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    // With false the list goes behind the existing entries instead of replacing them: one entry
    // becomes 201, and the next change leaves it at 201.
    vp::FillNames(namePile, Base(scratch), vp::kMale, false);
    return true;
}
