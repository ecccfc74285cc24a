#pragma once
// The music player of a party scene, on the room base: seven clickable selectors (the first stops
// the music, the others start musics 1 to 6), faded to their colours at load; a ball whose
// particles burst for a second on a click. The element tells its signal target through
// AID_TRACKER_SIGNAL whether music plays (1) or not (0), and its controller 4 when Ambiance runs.
// It writes the room base's busy marker (AID_1_623) directly: 0 while the music changes, 1 after.
#include "Tracker_log.h"
#include "qel/aids.h"

class QEL_EXPORT CTracker_log_partymusic : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_partymusic, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records: the keys of the ten entries, the kind, the sounds.
    enum Index : int32_t {
        kOnLoad = 2,
        kInit1 = 3,
        kInit = 4,
        kinitBoule = 5,
        kclicBoule = 6,
        kEteintPartic10 = 7,
        kclic = 8,
        klaunchMusic = 9,
        kChangeColor = 10,
        kAmbiance = 11,
        kKind = 12,
        kBallSound = 13,
        kMusicBefore = 13,  // music n (1 to 6) is the sound at 13 + n
        kTableShare = 20,
    };
    static constexpr int32_t kSelectors = 7;

    // Script methods in slot order (32 to 41). Init is the script's, not the framework's.
    virtual bool Init(_UNIPARAM* p);
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool Init1(_UNIPARAM* p);
    virtual bool initBoule(_UNIPARAM* p);
    virtual bool clicBoule(_UNIPARAM* p);
    virtual bool EteintPartic10(_UNIPARAM* p);
    virtual bool clic(_UNIPARAM* p);
    virtual bool launchMusic(_UNIPARAM* p);
    virtual bool ChangeColor(_UNIPARAM* p);
    virtual bool Ambiance(_UNIPARAM* p);

    void InitialValues();

    // The 30 script variables, in their numbered order; attribute members name their attribute.
    QelData signalTarget;    // 0, AID_1_507: told 1 or 0 by launchMusic
    QelData controller;      // 1, AID_CONTROLLER: told 4 by Ambiance
    QelData loadedOnce;      // 2
    QelData musicSelector0;  // 3: the parents of trackers 10 to 16; selector 0 stops the music
    QelData musicSelector1;  // 4
    QelData musicSelector2;  // 5
    QelData musicSelector3;  // 6
    QelData musicSelector4;  // 7
    QelData musicSelector5;  // 8
    QelData musicSelector6;  // 9
    QelData ball;            // 10: the parent of tracker 30
    QelData ballParticles;   // 11
    QelData playingMusic;    // 12: 0 none, 1 to 6
    QelData chosenMusic;     // 13: the selector clicked last
    QelData musicSound;      // 14: the playing music's handle
    QelData spare15;         // 15
    QelData spare16;         // 16
    QelData spare17;         // 17
    QelData work1;           // 18: red, then GETNETINFO's first value
    QelData work2;           // 19: green, then GETNETINFO's second value
    QelData work3;           // 20: blue, then the local user's player flag
    QelData spare21;         // 21
    QelData spare22;         // 22
    QelData spare23;         // 23
    QelData spare24;         // 24
    QelData trackerFound;    // 25
    QelData spare26;         // 26
    QelData clickedObject;   // 27, AID_CLICK
    QelData clickExtra;      // 28, AID_CLICK_2
    QelData localUser;       // 29

private:
    QelData& busy() { return baseValue[BASE_ATTR_623]; }
};
