// The dolls and the preview (a look clicked or delivered, shown on its preview model and put on
// the player), and the changes that dress a model: skin, hair, headwear and material textures.
#include "Tracker_log_situation_200_1_10000.h"

#include <iterator>

#include "qel/values.h"

using C = QEL_MODULE_CLASS;
using namespace qel::aid;
using namespace qel::lpi;

namespace {

constexpr int32_t kLooks = 8;
constexpr int32_t kFirstSecondPreviewDoll = 5;
constexpr double kSearchLength = 1000;

// The part numbers of each change, in the order its list is built.
constexpr double kSkinParts[] = {5, 18, 19, 24, 23};
constexpr double kHairParts[] = {8};
constexpr double kHeadwearPart = 9;
constexpr double kGroup1[] = {2, 3, 1};
constexpr double kGroup2[] = {27, 28, 32, 33};
constexpr double kGroup3[] = {16, 17, 21, 22, 25};
constexpr double kGroup4[] = {36, 34, 29, 31};
struct Group {
    const double* parts;
    int32_t count;
};
constexpr Group kGroups[] = {{kGroup1, 3}, {kGroup2, 4}, {kGroup3, 5}, {kGroup4, 4}};

// A walk reads entries while the entry number is below this (the hair: entry 1 only), and the
// close adds as many ends of list.
constexpr int32_t kWalkLimit = 11, kHairWalkLimit = 2;
constexpr int32_t kCloseTimes = 10, kHairCloseTimes = 1;
constexpr double kEndOfList = -1;

struct Rgb {
    double r, g, b;
};
constexpr Rgb kHeadwearColours[] = {{1, 1, 0.1}, {1, 0.3, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {0.4, 0, 1}, {0, 0, 0}};

// A doll number that names one of the looks (the tables hold no other).
bool IsLook(const QelData& doll) {
    const int32_t k = qel::Floor(doll);
    return k >= 1 && k <= kLooks;
}

}  // namespace

// ---------------------------------------------------------------- the part-list pass

void C::FillParts(const double* parts, int32_t count) {
    for (int32_t i = 1; i <= count; ++i) {
        lpi(SETPILEINDEX, qel::InOut(partFirsts), i, 0);
        lpi(SETPILEINDEX, qel::InOut(partSeconds), i, parts[i - 1]);
        lpi(SETPILEINDEX, qel::InOut(partThirds), i, 0);
    }
}

// Entry after entry until an end of list. An entry the piles do not hold also ends the walk: the
// selector would otherwise keep the previous entry's numbers and change that part again.
template <class Apply>
void C::WalkParts(int32_t limit, Apply apply) {
    for (compteur = QelData(1.0); compteur < QelData(static_cast<double>(limit)); compteur = compteur + QelData(1.0)) {
        const int32_t i = qel::Floor(compteur);
        if (!partFirsts.PileEntry(i, element1)) break;
        partSeconds.PileEntry(i, element2);
        partThirds.PileEntry(i, element3);
        if (element1 == QelData(kEndOfList)) break;
        ForTargets(apply);
    }
}

void C::CloseParts(int32_t times) {
    for (int32_t n = 0; n < times; ++n)
        for (QelData* pile : {&partFirsts, &partSeconds, &partThirds}) pile->AddPile(QelData(kEndOfList));
}

// The player's avatar, then preview models 1 and 2; or only the doll numeroPoupee (a number the
// doll pile does not hold changes nothing).
template <class Apply>
void C::ForTargets(Apply apply) {
    if (cibleJoueur == QelData(1.0)) {
        apply(idJoueur);
        for (int32_t preview : {1, 2}) {
            objectPile.PileEntry(preview, objetCourant);
            apply(objetCourant);
        }
    } else if (dolls.PileEntry(qel::Floor(numeroPoupee), objetCourant)) {
        apply(objetCourant);
    }
}

// STARTANIMCOLOR of one part selector on one channel, set at once, no handle and no end method.
void C::Colour(const QelData& model, const QelData& first, const QelData& part, const QelData& third, double channel) {
    const QelData e;
    lpi(STARTANIMCOLOR, model, first, part, third, channel, e, e, e, e, e, rouge, vert, bleu, e, e, 0, 1, 1, e, e);
}

// ---------------------------------------------------------------- the changes

// The skin or the hair: the colour in rouge, vert, bleu on channel 1 of each part of the list.
void C::ColourPass(const double* parts, int32_t count, int32_t walkLimit, int32_t closeTimes) {
    FillParts(parts, count);
    WalkParts(walkLimit, [&](const QelData& model) { Colour(model, element1, element2, element3, 1); });
    CloseParts(closeTimes);
}

bool C::ChangePeau(_UNIPARAM*) {
    if (!surface) return false;
    ColourPass(kSkinParts, 5, kWalkLimit, kCloseTimes);
    return true;
}

bool C::ChangeCheveu(_UNIPARAM*) {
    if (!surface) return false;
    ColourPass(kHairParts, 1, kHairWalkLimit, kHairCloseTimes);
    return true;
}

// One material group: the texture variant numbered by matiere on the group's parts. A group
// number outside 1 to 4 fills nothing, so the walk reads what the last pass left.
bool C::ChangeMatiere(_UNIPARAM*) {
    if (!surface) return false;
    textureVariants.PileEntry(qel::Floor(matiere), textureVariante);
    const int32_t group = qel::Case(numeroMatiere);
    if (group >= 1 && group <= 4) FillParts(kGroups[group - 1].parts, kGroups[group - 1].count);
    WalkParts(kWalkLimit, [&](const QelData& model) {
        lpi(CHANGETEXTURE, model, element1, element2, element3, texture, textureVariante);
    });
    CloseParts(kCloseTimes);
    return true;
}

// The headwear of the player and both previews, on channels 1 and 2, in the colour numbered by
// entry 2 of the delivered data; a number outside the table keeps the colour last held.
bool C::ModifTurban(_UNIPARAM*) {
    if (!surface) return false;
    lookRequest.PileEntry(2, compteur);
    const int32_t colour = qel::Case(compteur);
    if (colour >= 0 && colour < static_cast<int32_t>(std::size(kHeadwearColours))) {
        rouge = QelData(kHeadwearColours[colour].r);
        vert = QelData(kHeadwearColours[colour].g);
        bleu = QelData(kHeadwearColours[colour].b);
    }
    objetCourant = idJoueur;
    for (int32_t model = 0; model <= 2; ++model) {
        if (model > 0) objectPile.PileEntry(model, objetCourant);
        for (double channel : {1, 2}) Colour(objetCourant, QelData(0.0), QelData(kHeadwearPart), QelData(0.0), channel);
    }
    return true;
}

// ---------------------------------------------------------------- the dolls and the preview

// Look k on its targets: skin, hair, then the four material groups in order. A number that
// names no look dresses nothing (its tables hold no entries).
void C::DressLook(const QelData& doll) {
    if (!IsLook(doll)) return;
    const QelData k = qel::ByValue(doll);
    indexCouleur = QelData(3.0) * (k - QelData(1.0)) + QelData(1.0);
    skinColours.PileEntry(qel::Floor(indexCouleur), rouge);
    skinColours.PileEntry(qel::Floor(indexCouleur + QelData(1.0)), vert);
    skinColours.PileEntry(qel::Floor(indexCouleur + QelData(2.0)), bleu);
    numeroPoupee = k;
    ChangePeau(nullptr);
    rouge = QelData(0.53) + QelData(0.051) * k;
    vert = qel::ByValue(rouge);
    bleu = qel::ByValue(rouge);
    ChangeCheveu(nullptr);
    premiereMatiere = QelData(4.0) * (k - QelData(1.0)) + QelData(1.0);
    for (indexMatiere = premiereMatiere; indexMatiere < premiereMatiere + QelData(4.0);
         indexMatiere = indexMatiere + QelData(1.0)) {
        numeroMatiere = indexMatiere - premiereMatiere + QelData(1.0);
        materials.PileEntry(qel::Floor(indexMatiere), matiere);
        numeroPoupee = k;
        ChangeMatiere(nullptr);
    }
}

// The preview model of the doll shown, the other hidden first (a number that names no look
// changes no visibility).
void C::ShowPreviewOf(const QelData& doll) {
    if (!IsLook(doll)) return;
    const bool first = doll < QelData(static_cast<double>(kFirstSecondPreviewDoll));
    objectPile.PileEntry(first ? 2 : 1, objetCourant);
    lpi(HIDE, qel::InOut(objetCourant));
    objectPile.PileEntry(first ? 1 : 2, objetCourant);
    lpi(SHOW, qel::InOut(objetCourant));
}

// Every doll dressed in its own look; choixPoupee, the loop's counter, holds 9 afterwards.
bool C::InitPoupee(_UNIPARAM*) {
    if (!surface) return false;
    cibleJoueur = QelData(0.0);
    for (choixPoupee = QelData(1.0); choixPoupee < QelData(9.0); choixPoupee = choixPoupee + QelData(1.0))
        DressLook(choixPoupee);
    cibleJoueur = QelData(1.0);
    return true;
}

bool C::ClicPoupee(_UNIPARAM*) {
    if (!surface) return false;
    lpi(SOUNDSTART2, key(kClickSound), 50, 50, 80, 0, 0, 150, QelData());
    objectPile.PileEntry(3, objetCourant);
    lpi(FXSETPARAM, objetCourant, 0, 10000, -1000, -1000, -1000);
    objectPile.PileEntry(4, objetCourant);
    lpi(FXSETPARAM, objetCourant, 0, 200000, -1000, -1000, -1000);
    lpi(STARTLOGIC, key(kStopParticle), 1000, -1, QelData());
    cibleJoueur = QelData(1.0);
    objetCourant = qel::ByValue(clicked);
    lpi(CHECKPILE, dolls, kSearchLength, objetCourant, qel::InOut(choixPoupee));
    ShowPreviewOf(choixPoupee);
    RelookJoueur(nullptr);
    return true;
}

bool C::RelookJoueur(_UNIPARAM*) {
    if (!surface) return false;
    cibleJoueur = QelData(1.0);
    secondPreview = QelData(0.0);
    if (choixPoupee > QelData(4.0)) secondPreview = QelData(1.0);
    DressLook(choixPoupee);
    return true;
}

// A delivered look: the headwear first, then, for a doll number above -1, its preview and the
// relook; the signal is consumed by a plain store, which posts no further message.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    if (!(lookSignal == QelData(1.0))) return true;
    ModifTurban(nullptr);
    lookRequest.PileEntry(1, choixDemande);
    if (choixDemande > QelData(-1.0)) {
        lookRequest.PileEntry(1, choixPoupee);
        ShowPreviewOf(choixPoupee);
        RelookJoueur(nullptr);
    }
    lookSignal = QelData(-1.0);
    return true;
}
