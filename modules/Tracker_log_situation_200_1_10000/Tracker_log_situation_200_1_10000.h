#pragma once
// The avatar makeover room, on the room base: eight dolls each wear one look (a skin colour, a
// hair colour and a texture for each of four material groups); clicking a doll, or a look
// delivered through AID_4_30 and AID_3_30, shows its preview model and puts the look on the
// player's avatar and both preview models. Two music tracks alternate, instruction labels come
// up, and a yes to the exit question recolours the headwear (and, in the first build, reports
// the chosen doll to the web page).
//
// One source, two builds: MAKEOVER_PAGE_REPORTS (qel_module DEFINITIONS) is 1 in
// Tracker_log_situation_200_1_10000, which reports to the page and starts the 3000 ms timer of
// index 47, and 0 in Tracker_log_situation_200_1_10000b, which does neither.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/build.h"
#include "qel/script_list.h"

#ifndef MAKEOVER_PAGE_REPORTS
#error "MAKEOVER_PAGE_REPORTS is set by each build"
#endif

// The script methods in slot order (slots 32 to 53, after the base's LogicActivate, which the
// room overrides); entry k is keyed at index 19 + k and LogicActivate is entry 22, at index 41.
#define MAKEOVER_SCRIPTS(X)                                                                                    \
    X(QuestionSortir)                                                                                          \
    X(Sortir) X(OnValueChanged) X(ModifTurban) X(RelookJoueur) X(ClicPoupee) X(InitPoupee) X(ChangeMatiere)    \
        X(ChangePeau) X(ChangeCheveu) X(StopParticle) X(GestionMusic) X(AffichConsign) X(CameraF2) X(CameraF3) \
            X(CameraF4) X(CameraF5) X(CameraF6) X(RecalCamera) X(TestCamera) X(OnLoad) X(OnSave)

#define MAKEOVER_KEY(name) k##name,

class QEL_EXPORT QEL_MODULE_CLASS : public CTracker_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    static constexpr bool kPageReports = MAKEOVER_PAGE_REPORTS;

    // Identifier-table records (0 to 18 are read by no script of the room).
    enum Index : int32_t {
        kFirstScript = 19,
        kLogicActivateKey = 41,
        kKind = 42,
        kClickSound = 43,
        kMusic1 = 44,
        kMusic2 = 45,
        kOpeningMusic = 46,
        kEveryThreeSeconds = 47,  // started at load; no entry of the room holds it
        kTableShare = 48,
    };
    // The key index of every script: kQuestionSortir = 19, ..., kOnSave = 40.
    enum Key : int32_t { kBeforeFirstScript = kFirstScript - 1, MAKEOVER_SCRIPTS(MAKEOVER_KEY) };

    bool LogicActivate(_UNIPARAM* p) override;
    MAKEOVER_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 63 members in their numbered order; attribute members name their attribute.
    QelData spareNumber;         // 0, AID_2_354
    QelData lookSignal;          // 1, AID_3_30: 1 applies the look delivered in lookRequest
    QelData lookRequest;         // 2, AID_4_30: entry 1 the doll (-1 or less: none), 2 the headwear colour
    QelData objectPile;          // 3, AID_OBJECT_PILE: previews 1 and 2, particle effects 1 and 2
    QelData dolls;               // 4, AID_4_189: doll k
    QelData textureVariants;     // 5, AID_4_645
    QelData materials;           // 6, AID_4_703: entry 4(k - 1) + g, look k's texture of group g
    QelData skinColours;         // 7, AID_4_763: entries 3k - 2 to 3k, look k's skin
    QelData partFirsts;          // 8, AID_4_484: the part selectors' first numbers
    QelData partSeconds;         // 9, AID_4_485: their part numbers
    QelData partThirds;          // 10, AID_4_486: their third numbers
    QelData secondPreview;       // 11, AID_2_305: 1 while the look is one of dolls 5 to 8
    QelData controller;          // 12, AID_CONTROLLER
    QelData spareObject1;        // 13, AID_1_494
    QelData cameraObject;        // 14, AID_1_185
    QelData sparePile1;          // 15, AID_4_745
    QelData clickables;          // 16, AID_CLICKABLE_PILE: entry 1 the exit object
    QelData ranking;             // 17, AID_RANKING
    QelData shadowLights1;       // 18, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;       // 19, AID_SHADOW_LIGHTS_2
    QelData reserve1;            // 20
    QelData reserve2;            // 21
    QelData spareSignal;         // 22, AID_3_743
    QelData idJoueur;            // 23
    QelData sparePile2;          // 24, AID_4_494
    QelData sortieDemandee;      // 25
    QelData texture;             // 26: CHANGETEXTURE's [4], never changed
    QelData textureVariante;     // 27
    QelData cibleJoueur;         // 28: 1 the player and previews, else doll numeroPoupee
    QelData choixMusique;        // 29
    QelData sonMusique;          // 30
    QelData indexCouleur;        // 31
    QelData reserve3;            // 32
    QelData reserve4;            // 33
    QelData choixDemande;        // 34
    QelData element1;            // 35
    QelData element2;            // 36
    QelData element3;            // 37
    QelData numeroMatiere;       // 38
    QelData matiere;             // 39
    QelData numeroPoupee;        // 40
    QelData rouge;               // 41
    QelData vert;                // 42
    QelData bleu;                // 43
    QelData objetCourant;        // 44
    QelData reserve5;            // 45
    QelData compteur;            // 46
    QelData choixPoupee;         // 47
    QelData indexMatiere;        // 48
    QelData premiereMatiere;     // 49
    QelData nombrePoupees;       // 50
    QelData taillePileSecond;    // 51
    QelData numeroConsigne;      // 52
    QelData savePile;            // 53, AID_SAVE_PILE
    QelData clicked;             // 54, AID_CLICK
    QelData clicked2;            // 55, AID_CLICK_2
    QelData objetSortie;         // 56
    QelData modeCamera;          // 57
    QelData posCamera;           // 58
    QelData posCameraAppliquee;  // 59
    QelData posCameraPied;       // 60
    QelData posCameraMonture;    // 61
    QelData cameraAttachee;      // 62

private:
    // The part-list pass of a skin, hair or material change (look.cpp).
    void FillParts(const double* parts, int32_t count);
    template <class Apply>
    void WalkParts(int32_t limit, Apply apply);
    void CloseParts(int32_t times);
    // Each target of a change with the current selector: the player and both previews, or one doll.
    template <class Apply>
    void ForTargets(Apply apply);
    void DressLook(const QelData& doll);
    void ShowPreviewOf(const QelData& doll);
    void ColourPass(const double* parts, int32_t count, int32_t walkLimit, int32_t closeTimes);
    void Colour(const QelData& model, const QelData& first, const QelData& part, const QelData& third, double channel);
};
