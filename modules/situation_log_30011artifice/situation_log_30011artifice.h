#pragma once
// The fireworks show of place 30011, on the situation base: seven salvos fired by outside event
// numbers on the particle emitters and lights of its object pile (one salvo, or a cascade of the
// first six), each salvo burning brighter when fired again before it has gone out; six pieces of
// music in turn and a ten-step noise sequence; a fixed camera on the show. It holds the timed
// course's arrival, place change, sound cues and shake end, and the hunt's return, with its own
// members and keys.
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/script_list.h"
#include "situation_log.h"

// This level's new script methods in slot order (after the base's, some of which it overrides).
#define SHOW_SCRIPTS(X)                                                                                               \
    X(OnLoadPerso)                                                                                                    \
    X(LogicActivatePerso) X(GestionMusic) X(GestionBruit) X(Son1) X(Son1Stop) X(Son2) X(Son2Stop) X(Son3) X(Son3Stop) \
        X(Son4) X(Son4Stop) X(Son5) X(Son5Stop) X(Feu1) X(Feu1Stop) X(Light1Stop) X(Feu2) X(Feu2Stop) X(Light2Stop)   \
            X(Feu3) X(Feu4) X(Feu4Stop) X(Light4Stop) X(Feu5) X(Feu6) X(Feu7) X(SoundFeu7) X(StopCamVibr)

class QEL_EXPORT Csituation_log_30011artifice : public Csituation_log {
    QEL_COPYABLE_LEVEL(Csituation_log_30011artifice, Csituation_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records after the base's 0 to 83.
    enum Index : int32_t {
        kCloseTarget = 84,
        kOnLoadPerso,         // 85
        kLogicActivatePerso,  // 86
        kOwnNewLieuMAJ,       // 87
        kOwnActuEvFromExt,    // 88
        kGestionMusic,        // 89
        kGestionBruit,        // 90
        kSon1,                // 91; each cue's stop follows it
        kSon1Stop,
        kSon2,
        kSon2Stop,
        kSon3,
        kSon3Stop,
        kSon4,
        kSon4Stop,
        kSon5,
        kSon5Stop,  // 100
        kFeu1,      // 101
        kFeu1Stop,
        kLight1Stop,
        kFeu2,
        kFeu2Stop,
        kLight2Stop,
        kFeu3,
        kFeu4,
        kFeu4Stop,
        kLight4Stop,
        kFeu5,
        kFeu6,
        kFeu7,              // 113
        kSoundFeu7,         // 114
        kStopCamVibr,       // 115
        kOwnLogicActivate,  // 116
        kOwnRetour,         // 117
        kOwnNouveauLieu,    // 118
        kShowKind,          // 119
        kFirstMusic,        // 120 to 125: the six pieces
        kFirstNoise = 126,  // 126 to 131 the noises of steps 0 to 5, 132 to 134 those of steps 7 to 9
        kFirstBang = 135,   // 135 to 139: the cues' sounds
        kShowTable = 140,
    };
    static_assert(kFeu7 == 113 && kOwnNouveauLieu == 118 && kShowKind == 119);

    static constexpr double kMusicMs = 47000;

    bool LogicActivate(_UNIPARAM* p) override;
    bool OnLoad(_UNIPARAM* p) override;
    bool ActuEvFromExt(_UNIPARAM* p) override;
    bool NewLieuMAJ(_UNIPARAM* p) override;
    bool nouveauLieu(_UNIPARAM* p) override;
    bool Retour(_UNIPARAM* p) override;
    SHOW_SCRIPTS(QEL_SCRIPT_DECLARE)
    void InitialValues();

    // The members in declaration order; the comment names the attribute a member serves.
    QelData AID_4_577;        // ambience value of each place
    QelData AID_4_557;        // saved ambience value of each place
    QelData AID_OBJECT_PILE;  // 1 the camera's object, 2 to 22 the salvos' emitters, 36 to 38 their lights
    QelData AID_1_362;        // served only
    QelData soundHandle;      // the noises' and cues' sound handle
    QelData workObject;       // the object a salvo drives
    QelData musicTimer, musicHandle, noiseStep, musicStep, loadTime;
    QelData salvo1Flag, salvo1Max, salvo1Intensity, salvo2Flag, salvo2Max, salvo2Intensity;
    QelData salvo3Flag, salvo3Max, salvo3Intensity, salvo4Flag, salvo4Max, salvo4Intensity;
    QelData salvo5Flag, salvo5Max, salvo5Intensity, salvo6Flag, salvo6Max, salvo6Intensity;
    QelData salvo7Flag, salvo7Max, salvo7Intensity;
    QelData son1Lock, son2Lock, son3Lock, son4Lock, son5Lock;

private:
    struct Salvo;
    static const Salvo kSalvos[7];
    bool Fire(const Salvo& s);
    bool PutOut(const Salvo& s);  // the flash salvos' stop
    bool LightOff(const Salvo& s);
    void Start(int32_t keyIndex, double ms);
    void SetRate(int32_t entry, const QelData& rate);
    void LightGroup(const Salvo& s);
    void GroupOut(const Salvo& s);
    void Sound(int32_t soundIndex, double volume, double argument6, QelData& handle);
};
