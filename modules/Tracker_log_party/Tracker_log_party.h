#pragma once
// One cell of a party floor, on the room base: a 25 x 25 grid of square cells, one element on each.
// The element finds its cell, lights its six particle sets when an occupant arrives (sets 1 to 3)
// or when a neighbour's chain reaches it over the network (sets 4 to 6), passes the chain one step
// to the neighbour cells of the chain kinds (chain mode), fades through random colours (colour
// mode) and bursts its ball's particles on a click. It writes the room base's busy marker
// (AID_1_623) directly: 0 while a particle or ball method works, 1 after.
#include "Tracker_log.h"
#include "qel/aids.h"

namespace party_floor {
struct ParticleSet;
}  // namespace party_floor

class QEL_EXPORT CTracker_log_party : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_party, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records: the keys of the 25 entries from index 10 in entry order, the kind,
    // the two sounds.
    enum Index : int32_t {
        kOnLoad = 10,
        kInit = 11,
        kLocalise = 12,
        kinitBoule = 13,
        kclicBoule = 14,
        kEteintPartic10 = 15,
        kOnChildChanged = 16,
        kOnValueChanged = 17,
        kCheckNextCells = 18,
        kNextCell = 19,
        kTurnOnNextCells = 20,
        kAllumePartic1 = 21,  // set k is lit by the key at 19 + 2k and put out by the one at 20 + 2k
        kEteintPartic1 = 22,
        kAllumePartic6 = 31,
        kEteintPartic6 = 32,
        kChangeColor = 33,
        kPauseColor = 34,
        kKind = 35,
        kChainSound = 36,   // a ball click, and an arrival in chain mode
        kColourSound = 37,  // an arrival in colour mode
        kTableShare = 38,
    };

    // Script methods in slot order (32 to 56). Init is the script's set-up, not the framework's.
    virtual bool Init(_UNIPARAM* p);
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool Localise(_UNIPARAM* p);
    virtual bool initBoule(_UNIPARAM* p);
    virtual bool clicBoule(_UNIPARAM* p);
    virtual bool EteintPartic10(_UNIPARAM* p);
    virtual bool OnChildChanged(_UNIPARAM* p);
    virtual bool OnValueChanged(_UNIPARAM* p);
    virtual bool CheckNextCells(_UNIPARAM* p);
    virtual bool NextCell(_UNIPARAM* p);
    virtual bool TurnOnNextCells(_UNIPARAM* p);
    virtual bool AllumePartic1(_UNIPARAM* p);
    virtual bool EteintPartic1(_UNIPARAM* p);
    virtual bool AllumePartic2(_UNIPARAM* p);
    virtual bool EteintPartic2(_UNIPARAM* p);
    virtual bool AllumePartic3(_UNIPARAM* p);
    virtual bool EteintPartic3(_UNIPARAM* p);
    virtual bool AllumePartic4(_UNIPARAM* p);
    virtual bool EteintPartic4(_UNIPARAM* p);
    virtual bool AllumePartic5(_UNIPARAM* p);
    virtual bool EteintPartic5(_UNIPARAM* p);
    virtual bool AllumePartic6(_UNIPARAM* p);
    virtual bool EteintPartic6(_UNIPARAM* p);
    virtual bool ChangeColor(_UNIPARAM* p);
    virtual bool PauseColor(_UNIPARAM* p);

    void InitialValues();

    // The 53 script variables, in their numbered order; attribute members name their attribute.
    QelData floorObjects;    // 0, AID_OBJECT_PILE: entry 1 stands at the centre of cell 1
    QelData floorElement;    // 1, AID_1_507: holds the cell kinds (AID_4_92) and cell objects (AID_4_714)
    QelData floorMode;       // 2, AID_1_116: 0 colour mode, 1 chain mode
    QelData particleRate1;   // 3, AID_1_192
    QelData particleRate2;   // 4, AID_1_185
    QelData particleRate3;   // 5, AID_1_184
    QelData particleRate4;   // 6, AID_1_188
    QelData particleRate5;   // 7, AID_1_189
    QelData particleRate6;   // 8, AID_1_190
    QelData chainKinds;      // 9, AID_4_185: the kinds the chain passes to
    QelData rowCount;        // 10
    QelData columnCount;     // 11
    QelData netEvent;        // 12, AID_NET_EVENT: -99 once handled
    QelData cellCount;       // 13
    QelData cellSize;        // 14
    QelData originX;         // 15: the grid's corner
    QelData originY;         // 16
    QelData originZ;         // 17
    QelData ownCell;         // 18
    QelData neighbourCell;   // 19
    QelData cellRow;         // 20
    QelData cellColumn;      // 21
    QelData nextCellCount;   // 22
    QelData setUpDone;       // 23
    QelData nextCells;       // 24, AID_4_192: the last chain's targets
    QelData chainKindCount;  // 25
    QelData particleSet1;    // 26: the parents of trackers 11 to 16
    QelData particleSet2;    // 27
    QelData particleSet3;    // 28
    QelData particleSet4;    // 29
    QelData particleSet5;    // 30
    QelData particleSet6;    // 31
    QelData ball;            // 32: the parent of tracker 30
    QelData ballParticles;   // 33
    QelData localDelayMin;   // 34: lit time of sets 1 to 3, ms
    QelData localDelayMax;   // 35
    QelData netDelayMin;     // 36: lit time of sets 4 to 6, ms
    QelData netDelayMax;     // 37
    QelData occupantCount;   // 38
    QelData textureChoice;   // 39
    QelData spare40;         // 40
    QelData chainCell;       // 41
    QelData work1;           // 42
    QelData work2;           // 43
    QelData work3;           // 44
    QelData work4;           // 45
    QelData work5;           // 46
    QelData loopIndex;       // 47
    QelData spare48;         // 48
    QelData workObject;      // 49
    QelData chainTarget;     // 50
    QelData texturePile;     // 51, AID_4_645
    QelData localUser;       // 52

private:
    QelData& busy() { return baseValue[BASE_ATTR_623]; }
    bool Light(const party_floor::ParticleSet& set);
    bool PutOut(const party_floor::ParticleSet& set);
    // FLOOR of a value: what comes back in its result slot.
    QelData RoundDown(const QelData& value);
};
