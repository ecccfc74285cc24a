/*
 * Declares a base level whose script methods all come from one list macro and whose state is a
 * single array of values addressed by position. The list order decides both the virtual slot and
 * the table index of a script, and derived levels build on both. Derived code reaches the array
 * through the named positions, so those numbers are as binding as the method order.
 */
#pragma once
// Stand-in for the being base of the outside module etre_log: the least that its derived
// character relies on. Derived levels own the identifier table from index 1012 on.
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/script_list.h"

// The 184 script methods in slot order (slots 31 to 214); entry i is keyed at index i.
// Unnamed ones carry their slot number.
#define CETRE_LOG_SCRIPTS(X) \
    X(ArtisteActivate) X(AnimGlobales) X(Script33) X(Script34) X(Script35) X(Script36) X(Script37) \
    X(Script38) X(Script39) X(Script40) X(Script41) X(Script42) X(Script43) X(Script44) X(Script45) \
    X(Script46) X(Script47) X(Script48) X(Script49) X(Script50) X(Script51) X(Script52) X(Script53) \
    X(Script54) X(Script55) X(Script56) X(Script57) X(Script58) X(Script59) X(Script60) X(Script61) \
    X(Script62) X(Script63) X(Script64) X(Script65) X(Script66) X(Script67) X(Script68) X(Script69) \
    X(Script70) X(Script71) X(Script72) X(Script73) X(Script74) X(Script75) X(Script76) X(Script77) \
    X(Script78) X(Script79) X(Script80) X(Script81) X(Script82) X(Script83) X(Script84) X(Script85) \
    X(Script86) X(Script87) X(Script88) X(Script89) X(Script90) X(Script91) X(Script92) X(Script93) \
    X(Script94) X(Script95) X(Script96) X(Script97) X(Script98) X(Script99) X(Script100) X(Script101) \
    X(Script102) X(Script103) X(Script104) X(Script105) X(Script106) X(Script107) X(Script108) \
    X(InitiativeMgr) X(Script110) X(Script111) X(Script112) X(Script113) X(Script114) X(Script115) \
    X(Script116) X(Script117) X(Script118) X(Script119) X(Script120) X(Script121) X(Script122) \
    X(Script123) X(Script124) X(Script125) X(Script126) X(Script127) X(Script128) X(Script129) \
    X(Script130) X(Script131) X(Script132) X(Script133) X(Script134) X(Script135) X(Script136) \
    X(Script137) X(dialoguemngr) X(attitudebase) X(AttitudeTourner) X(Script141) X(Script142) \
    X(Script143) X(Script144) X(Script145) X(Script146) X(Script147) X(Script148) X(Script149) \
    X(Script150) X(Script151) X(Script152) X(Script153) X(Script154) X(Script155) X(Script156) \
    X(Script157) X(Script158) X(Script159) X(Script160) X(Script161) X(Script162) X(attitudeanim) \
    X(Script164) X(Script165) X(Script166) X(Script167) X(Script168) X(Script169) X(Script170) \
    X(Script171) X(Script172) X(ActiviteMngr) X(Script174) X(Script175) X(Script176) X(Script177) \
    X(Script178) X(Script179) X(Script180) X(Script181) X(Script182) X(Script183) X(Script184) \
    X(Script185) X(Script186) X(Script187) X(Script188) X(Script189) X(Script190) X(Script191) \
    X(Script192) X(Script193) X(Script194) X(Script195) X(Script196) X(Script197) X(Script198) \
    X(Script199) X(Script200) X(Script201) X(Script202) X(Script203) X(Script204) X(Script205) \
    X(Script206) X(Script207) X(Script208) X(Script209) X(Script210) X(LogicActivate) X(OnLoad) \
    X(Script213) X(Initialisation)

class QEL_EXPORT Cetre_log : public CElementLogique {
    QEL_COPYABLE_LEVEL(Cetre_log, CElementLogique)
    QEL_LEVEL_TABLES()
public:
    // A script's key is its slot minus 31: InitiativeMgr in slot 109 has key 78, and OnLoad in
    // slot 212 has key 181. The kind follows the last script, 183, at 184. The share of 1012 is
    // also the smallest table that Init accepts.
    enum Index : int32_t {
        kFirstScript = 0, kInitiativeMgr = 78, kDialoguemngr = 107, kAttitudeanim = 132, kActiviteMngr = 142, kLogicActivate = 180,
        kOnLoad = 181, kInitialisation = 183, kKind = 184, kTableShare = 1012
    };
    // Derived code counts these members from 1: position p is etreMember[p - 1].
    enum Member : int32_t {
        // Each name has an explicit value, so the gaps are harmless and a new name moves no other.
        // The subtraction keeps the counted position readable: controller is position 4 and index
        // 3.
        value2_305 = 1 - 1, value293 = 2 - 1, value392 = 3 - 1, controller = 4 - 1, pile523 = 5 - 1,
        eyelidRest = 18 - 1, value398 = 19 - 1, speechParamA = 20 - 1, speechParamB = 21 - 1, value393 = 22 - 1,
        value448 = 24 - 1, value346 = 47 - 1, value2_306 = 96 - 1, draw = 138 - 1, draw2 = 139 - 1,
        entryField4 = 140 - 1, exprDuration = 153 - 1, exprId = 155 - 1, floorResult = 171 - 1,
        talkEntry = 186 - 1, controllerCopy = 200 - 1, exprHandle = 229 - 1, speechHandle = 233 - 1,
        // The two piles, at indexes 241 and 242, are the members that InitialValues sets up.
        animPile = 242 - 1, exprPile = 243 - 1, baseAnimHandle1 = 248 - 1, baseAnimHandle2 = 249 - 1,
        inheritedVariable = 255 - 1, speechState = 344 - 1, speechTarget = 345 - 1, speechMark = 351 - 1,
        // The count equals the highest position, so blinkDraw at index 374 is the last element. A
        // name for a higher position needs a larger count, or it would index past the array.
        entryText = 368 - 1, entryField3 = 369 - 1, blinkDraw = 375 - 1, kMemberCount = 375
    };

    // Expands to one method per list entry, in list order. Inserting, removing or moving an entry
    // shifts the slot and the key of the scripts behind it, and with them the slots of derived
    // methods.
    CETRE_LOG_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

protected:
    // A derived level serves one again from its own tables: {AID, &qel::At<&C::etreMember, k>}.
    QelData etreMember[kMemberCount];
};
