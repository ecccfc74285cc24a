#pragma once
// The clothing of the local user's avatar: a write of 1 into its turban request gives the
// turban one of seven colours; its routines colour the skin and the hair, put a material on the
// parts of one of four clothing slots, and apply a whole look. The parts are named through a
// part list kept in three selector piles.
#include <initializer_list>

#include "Tracker_log.h"
#include "qel/aids.h"

class QEL_EXPORT CTracker_log_vetement : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_vetement, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kOnValueChanged = 18,
        kModifTurban = 19,
        kRelookJoueur = 20,
        kChangePeau = 21,
        kChangeCheveu = 22,
        kChangeMatiere = 23,
        kOnLoad = 24,
        kKind = 25,
        kTableShare = 26,
    };

    virtual bool OnValueChanged(_UNIPARAM* p);
    virtual bool ModifTurban(_UNIPARAM* p);
    virtual bool RelookJoueur(_UNIPARAM* p);
    virtual bool ChangePeau(_UNIPARAM* p);
    virtual bool ChangeCheveu(_UNIPARAM* p);
    virtual bool ChangeMatiere(_UNIPARAM* p);
    virtual bool OnLoad(_UNIPARAM* p);

    void InitialValues();

    QelData turbanRequest;       // AID_3_30: 1 asks for the turban colour, -1 once served
    QelData choicePile;          // AID_4_30: entry 2 is the turban colour
    QelData lookNumber;          // stays 0
    QelData materialEntry;
    QelData firstMaterialEntry;
    QelData textureArg;          // stays 0
    QelData texture;
    QelData lookMaterialPile;    // AID_4_703: four material numbers per look
    QelData texturePile;         // AID_4_645
    QelData skinColourPile;      // AID_4_763: red, green, blue per look
    QelData partSelectorPile1;   // AID_4_484
    QelData partSelectorPile2;   // AID_4_485: the part numbers
    QelData partSelectorPile3;   // AID_4_486
    QelData avatar;
    QelData pile494;             // AID_4_494
    QelData skinColourEntry;
    QelData selector1;
    QelData selector2;
    QelData selector3;
    QelData materialSlot;        // 1 to 4
    QelData materialNumber;
    QelData colourRed;           // the current colour, shared by every colouring routine
    QelData colourGreen;
    QelData colourBlue;
    QelData turbanTarget;
    QelData counter;
    QelData savePile;            // AID_SAVE_PILE

private:
    enum class PartAction { Colour, Texture };
    // Writes the parts into entries 1 to n of the part list, applies the action to the entries
    // 1 to `walked` up to a first selector of -1, then appends `walked` -1 entries to each pile.
    void RunPartList(std::initializer_list<double> parts, int32_t walked, PartAction action);
    void WriteParts(std::initializer_list<double> parts);
    void Colour(const QelData& object, const QelData& s1, const QelData& s2, const QelData& s3, double layer);
};
