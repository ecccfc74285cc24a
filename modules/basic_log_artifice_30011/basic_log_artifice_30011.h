#pragma once
// The firework element of the fireworks show of place 30011, on the element base. Started by a
// 1 in its AID_TRACKER_SIGNAL, it lights its slots at random (each slot three particle effects
// of one of two piles), lets a lit slot burn for a random number of cycles, puts it out, plays
// random bangs at random intervals, and after 40016 ms puts everything out.
#include "basic_log.h"
#include "qel/script_list.h"

// This level's new script methods in slot order, after the base's two it overrides.
#define FIREWORK_SCRIPTS(X) \
    X(OnSave)               \
    X(OnLoad) X(Allume) X(Eteint) X(AllumeParticle) X(EteintParticle) X(BruitArtifice) X(ArretArtifice) X(EteintTout)

class QEL_EXPORT Cbasic_log_artifice_30011 : public Cbasic_log {
    QEL_COPYABLE_LEVEL(Cbasic_log_artifice_30011, Cbasic_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes: the base's part (0 to 7, its OnValueChanged key reused), this
    // level's keys, its kind and the four bangs.
    enum Index : int32_t {
        kBaseOnValueChanged = Cbasic_log::kOnValueChanged,  // 4
        kOnSave = 8,
        kOnLoad,          // 9
        kLogicActivate,   // 10
        kAllume,          // 11
        kEteint,          // 12
        kAllumeParticle,  // 13
        kEteintParticle,  // 14
        kBruitArtifice,   // 15
        kArretArtifice,   // 16
        kEteintTout,      // 17
        kKind,            // 18
        kFirstBang,       // 19 to 22: the bang chosen by BruitArtifice is 19 + 0 to 3
        kTableShare = kFirstBang + 4,
    };
    static_assert(kEteintTout == 17 && kKind == 18 && kTableShare == 23);

    // The show's rhythm (ms from the start signal) and the effects' emission rates when lit.
    static constexpr double kFirstLightMs = 3116, kFirstBangMs = 1016, kShowMs = 40016, kOutMs = 1816;
    static constexpr double kRates[3] = {100000, 50000, 10000};
    // Slot states: 0 out, +-10 lit from the up or down pile, each further burn 10 more.
    static constexpr double kBurnStep = 10;
    static constexpr int32_t kEffectEntries = 9;  // entries of each effect pile put out at the end

    bool OnValueChanged(_UNIPARAM* p) override;
    bool LogicActivate(_UNIPARAM* p) override;
    FIREWORK_SCRIPTS(QEL_SCRIPT_DECLARE)
    void InitialValues();

    // The 18 members in declaration order; 0 to 6 hold the attributes.
    QelData startSignal;                // AID_TRACKER_SIGNAL: a 1 starts a show
    QelData showRunning;                // AID_1_192: 1 while a show runs
    QelData spareList1;                 // AID_4_192: served and kept
    QelData spareList2;                 // AID_4_185: served and kept
    QelData slotStates;                 // AID_RANKING: one state per slot
    QelData effectsUp;                  // AID_4_188: three effects per slot, lit with +10
    QelData effectsDown;                // AID_4_189: the same, lit with -10
    QelData slotCount;                  // slots, and the step between two slots' blocks in the effect piles
    QelData lightThreshold;             // a free slot lights on a draw below it, a lit one goes out above it
    QelData effect1, effect2, effect3;  // the effects of the slot being handled
    QelData slotState;                  // its state; in BruitArtifice the volume, then the next delay
    QelData stateMagnitude;             // |slotState|; in BruitArtifice the sound's second argument
    QelData draw;                       // the last draw, 0 to 100
    QelData slotIndex;                  // the slot (or pile entry) handled; in BruitArtifice the bang chosen
    QelData effectBase;                 // first pile entry of the slot's block
    QelData effectWork;                 // the effect put out by EteintTout

private:
    void Start(int32_t keyIndex, const QelData& ms);
    void Stop(int32_t keyIndex);
    double Draw();
    // The three effects of the current slot's block of `pile` into effect1 to effect3.
    void TakeEffects(const QelData& pile);
    void SetEffects(double rate1, double rate2, double rate3);
};
