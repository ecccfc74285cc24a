// The clothing module's frame, the turban, the skin and the hair, the materials and the looks.
#include "Tracker_log_vetement.h"

#include <array>

#include "effect_routines.h"
#include "effect_values.h"

using C = CTracker_log_vetement;
using namespace qel::aid;
using namespace qel::lpi;
using qel::InOut;
using qel::shared::Is;

// Each routine is run through its index from the header, as the tests do with Run(C::kChangePeau),
// so a new routine needs an entry here as well as a new Index value.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged), QEL_ENTRY(C, ModifTurban, C::kModifTurban),
    QEL_ENTRY(C, RelookJoueur, C::kRelookJoueur),     QEL_ENTRY(C, ChangePeau, C::kChangePeau),
    QEL_ENTRY(C, ChangeCheveu, C::kChangeCheveu),     QEL_ENTRY(C, ChangeMatiere, C::kChangeMatiere),
    QEL_ENTRY(C, OnLoad, C::kOnLoad),
};
// The three selector piles are attributes too, so a part list written from outside is what
// ChangeMatiere works on when its slot names no parts.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_30, &C::turbanRequest},      {AID_4_30, &C::choicePile},         {AID_4_703, &C::lookMaterialPile},
    {AID_4_645, &C::texturePile},       {AID_4_763, &C::skinColourPile},    {AID_4_484, &C::partSelectorPile1},
    {AID_4_485, &C::partSelectorPile2}, {AID_4_486, &C::partSelectorPile3}, {AID_4_494, &C::pile494},
    {AID_SAVE_PILE, &C::savePile},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.startLogic = qel::StartLogicRule::StartIdle,
                                              .tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_vetement)
QEL_DEFINE_COPY(CTracker_log_vetement)
QEL_MODULE_WITH(Tracker_log_vetement, CTracker_log_vetement, qel::BindingPolicy::IgnoreResult, PILEENTRY,
                STARTANIMCOLOR, SETPILEINDEX, ADDPILE, CHANGETEXTURE, GETUSERSID)

namespace {
// Turban colours 0 to 6: red, green, blue.
constexpr std::array<std::array<double, 3>, 7> kTurbanColours = {{
    {1, 1, 0.1}, {1, 0.3, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {0.4, 0, 1}, {0, 0, 0},
}};
constexpr int32_t kTurbanChoice = 2;  // entry of the choice pile
constexpr double kTurbanPart = 9;
constexpr int32_t kWalkedEntries = 10;  // skin and materials; the hair walks its one entry
// The clothing slots' parts.
const std::initializer_list<double> kSlotParts[4] = {
    {2, 3, 1}, {27, 28, 32, 33}, {16, 17, 21, 22, 25}, {36, 34, 29, 31}};
}  // namespace

// The counters, selectors and colours start as the number 0. The avatar is left empty until
// OnLoad, and turbanTarget until ModifTurban copies the avatar into it.
void C::InitialValues() {
    for (QelData* v : {&lookNumber, &materialEntry, &firstMaterialEntry, &textureArg, &texture, &skinColourEntry,
                       &selector1, &selector2, &selector3, &materialSlot, &materialNumber, &colourRed, &colourGreen,
                       &colourBlue, &counter})
        *v = QelData(0.0);
}

// The colour and texture calls take avatar as their object, so this has to run before them.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    avatar = qel::shared::LocalUser(*this);
    return true;
}

// Whatever the message, a pending turban request is served once.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    if (Is(qel::ByValue(turbanRequest), 1)) {
        ModifTurban(nullptr);
        // The reset follows the colouring, so the request still reads 1 during the calls. From
        // then on further messages do nothing until 1 is written again.
        turbanRequest = QelData(-1.0);
    }
    return true;
}

// ---------------------------------------------------------------- colours

void C::Colour(const QelData& object, const QelData& s1, const QelData& s2, const QelData& s3, double layer) {
    // The colour comes from the shared members and not from the arguments, so a caller sets
    // colourRed, colourGreen and colourBlue first.
    lpi(STARTANIMCOLOR, object, s1, s2, s3, layer, QelData(), QelData(), QelData(), QelData(), QelData(), colourRed,
        colourGreen, colourBlue, QelData(), QelData(), 0, 1, 1, QelData(), QelData());
}

// A number outside 0 to 6 keeps the current colour.
bool C::ModifTurban(_UNIPARAM*) {
    if (!surface) return false;
    // counter is also the loop index of RunPartList, so its value does not outlive the next skin,
    // hair or material run.
    choicePile.PileEntry(kTurbanChoice, counter);
    // The number is cut toward zero: 2.9 gives colour 2, and -0.5 gives colour 0 where -1 is out
    // of range.
    const int32_t n = qel::Case(counter);
    if (n >= 0 && n < static_cast<int32_t>(kTurbanColours.size())) {
        // The choice stays in the shared members, so a later ChangePeau or ChangeCheveu run on its
        // own uses the turban's colour.
        colourRed = QelData(kTurbanColours[n][0]);
        colourGreen = QelData(kTurbanColours[n][1]);
        colourBlue = QelData(kTurbanColours[n][2]);
    }
    turbanTarget = avatar;
    const QelData zero(0.0), part(kTurbanPart);
    Colour(turbanTarget, zero, part, zero, 1);
    Colour(turbanTarget, zero, part, zero, 2);
    return true;
}

// ---------------------------------------------------------------- the part list

void C::WriteParts(std::initializer_list<double> parts) {
    // Entries count from 1. Only the first n are overwritten; what lies beyond them stays from
    // earlier runs.
    int32_t k = 0;
    for (double part : parts) {
        ++k;
        lpi(SETPILEINDEX, InOut(partSelectorPile1), k, 0);
        lpi(SETPILEINDEX, InOut(partSelectorPile2), k, part);
        lpi(SETPILEINDEX, InOut(partSelectorPile3), k, 0);
    }
}

// The walk comes before the -1 entries: those that stop it are an earlier run's.
void C::RunPartList(std::initializer_list<double> parts, int32_t walked, PartAction action) {
    WriteParts(parts);
    // The bound is one past the last entry: with 10 walked entries the counter goes from 1 to 10
    // and ends at 11.
    const QelData one(1.0), bound(walked + 1.0);
    for (counter = one; counter < bound; counter = counter + one) {
        const int32_t k = qel::Floor(counter);
        // A read past the end of a pile leaves the selector as it was, so on a short list the last
        // part is treated again.
        partSelectorPile1.PileEntry(k, selector1);
        partSelectorPile2.PileEntry(k, selector2);
        partSelectorPile3.PileEntry(k, selector3);
        // The first pile alone decides the stop, before any call is made for this entry.
        if (Is(selector1, -1)) break;
        if (action == PartAction::Colour)
            Colour(avatar, selector1, selector2, selector3, 1);
        else
            lpi(CHANGETEXTURE, avatar, selector1, selector2, selector3, textureArg, texture);
    }
    // All three piles grow by the same count, which keeps their entries aligned. A skin run on
    // empty piles leaves 5 + 10 = 15 entries, and the next one stops at the -1 in entry 6.
    for (counter = one; counter < bound; counter = counter + one)
        for (QelData* pile : {&partSelectorPile1, &partSelectorPile2, &partSelectorPile3}) pile->PileAppend(QelData(-1.0));
}

bool C::ChangePeau(_UNIPARAM*) {
    if (!surface) return false;
    RunPartList({5, 18, 19, 24, 23}, kWalkedEntries, PartAction::Colour);
    return true;
}

bool C::ChangeCheveu(_UNIPARAM*) {
    if (!surface) return false;
    // A longer walk would go on to entries 2 to 5, where parts of an earlier skin or material run
    // may remain.
    RunPartList({8}, 1, PartAction::Colour);
    return true;
}

// A slot outside 1 to 4 writes no parts: the material goes onto what the list holds.
bool C::ChangeMatiere(_UNIPARAM*) {
    if (!surface) return false;
    // A material number without an entry leaves the previous texture in place, and that one is
    // applied.
    texturePile.PileEntry(qel::Floor(materialNumber), texture);
    const int32_t slot = qel::Case(materialSlot);
    RunPartList(slot >= 1 && slot <= 4 ? kSlotParts[slot - 1] : std::initializer_list<double>{}, kWalkedEntries,
                PartAction::Texture);
    return true;
}

// ---------------------------------------------------------------- a whole look

bool C::RelookJoueur(_UNIPARAM*) {
    if (!surface) return false;
    const QelData one(1.0);
    // Three entries per look: look 2 starts at 3 * 1 + 1 = 4. Look 0 gives -2, which the next line
    // turns into 7, the start of look 3's colour.
    skinColourEntry = QelData(3.0) * (lookNumber - one) + one;
    if (skinColourEntry < one) skinColourEntry = QelData(7.0);
    skinColourPile.PileEntry(qel::Floor(skinColourEntry), colourRed);
    skinColourPile.PileEntry(qel::Floor(skinColourEntry + one), colourGreen);
    skinColourPile.PileEntry(qel::Floor(skinColourEntry + QelData(2.0)), colourBlue);
    // The skin is coloured before the grey for the hair overwrites the same three members.
    ChangePeau(nullptr);
    // The grey rises with the look: look 2 gives 0.53 + 0.102 = 0.632.
    colourRed = QelData(0.53) + lookNumber * QelData(0.051);
    colourGreen = colourRed;
    colourBlue = colourRed;
    ChangeCheveu(nullptr);
    // Look 2 covers entries 5 to 8. Look 0 covers -3 to 0, which the pile does not have, so
    // materialNumber keeps its value.
    firstMaterialEntry = QelData(4.0) * (lookNumber - one) + one;
    // The loop needs its own index, since each ChangeMatiere call runs counter through the part
    // list.
    for (materialEntry = firstMaterialEntry; materialEntry < firstMaterialEntry + QelData(4.0);
         materialEntry = materialEntry + one) {
        materialSlot = materialEntry - firstMaterialEntry + one;
        lookMaterialPile.PileEntry(qel::Floor(materialEntry), materialNumber);
        ChangeMatiere(nullptr);
    }
    return true;
}
