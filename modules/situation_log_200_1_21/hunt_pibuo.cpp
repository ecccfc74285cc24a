// The local player's Pibuo state: the request, the change and the mount, the countdown, the end
// and the dismount; the ghosts' flight from the Pibuo, and the stars made intangible for riders.
#include "hunt_script.h"

// ---------------------------------------------------------------- Pibuo state

bool C::JoueurDevientPibuo(_UNIPARAM*) {
    if (!surface) return false;
    monturePibuo = pibuoScene;
    Count(AID_4_436, resultatPileAttrapes, nbJoueursAttrapes);
    // An index of 0 means the player is not in the pile of caught players; any other value drops
    // the request.
    lpi(CHECKPILE, AID_4_436, nbJoueursAttrapes, joueurCourant, InOut(indexAttrape));
    if (!Is(indexAttrape, 0)) return true;  // being put back after a catch
    // The player stays in this pile until ControlerMonterAchever sees the mount succeed and
    // empties it.
    AID_4_474.AddPile(joueurCourant);
    if (Is(AID_1_511, 0)) ForcerJoueurVisible(nullptr);
    TellTracker(16);
    Start(kJoueurTransformePibuo, 1300);
    return true;
}

bool C::JoueurTransformePibuo(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kJoueurTransformePibuo);
    // Both members are set again because this runs from a timer, and other handlers may have
    // changed the shared joueurCourant since the request.
    joueurCourant = joueurLocal;
    monturePibuo = pibuoScene;
    // The mount request, by the action protocol: the arguments first, the action last.
    Put(joueurCourant, aid::AID_ACTION_ARG2, AID_1_26);
    Put(joueurCourant, aid::AID_ACTION_ARG1, monturePibuo);
    Put(joueurCourant, aid::AID_ACTION, QelData(32.0));
    Stop(kDeclencherFoudre2);
    Start(kDeclencherFoudrePibuo, 1000);
    Put(monturePibuo, aid::AID_1_306, kOne);
    // JoueurDescendPibuo reads the rider back from this attribute to know whom to dismount.
    Put(monturePibuo, aid::AID_PLAYER, joueurCourant);
    Put(monturePibuo, aid::AID_1_62, kZero);
    Put(monturePibuo, aid::AID_1_266, kOne);
    Put(monturePibuo, aid::AID_1_43, etatPibuoMonte);
    Put(monturePibuo, aid::AID_1_501, kOne);
    Put(monturePibuo, aid::AID_1_538, kZero);
    Put(monturePibuo, aid::AID_CHRONO, chronoPibuo);
    TellTracker(2);
    // The mount has to be known by now, since the ghosts are given monturePibuo as the thing to
    // flee.
    DeclencherModeFuite(nullptr);
    tempsPibuo = dureePibuo;
    Start(kGererTempsPibuo, 1000);
    Sound(kPibuoChangeSound, QelData(85.0));
    Start(kGererEtreVirtuel, 8008);
    Start(kGererPresenceEtoile, 5000);
    DetruireBonusActif(nullptr);  // no bonus falls while the state lasts
    // Both drop timers stay off until JoueurDescendPibuo starts them again.
    Stop(kDeclencherChuteBonus);
    Stop(kDeclencherChuteBonusPibuo);
    Start(kControlerMonterAchever, 400);
    return true;
}

bool C::ControlerMonterAchever(_UNIPARAM*) {
    if (!surface) return false;
    // The mount request takes effect later, so this check repeats every 400 until the avatar
    // reports a mount; only then is the tracker told.
    if (Get(joueurLocal, aid::AID_PLAYER_MOUNT) == NoObject()) return true;
    Stop(kControlerMonterAchever);
    TellTracker(17);
    lpi(CLEANPILE, InOut(AID_4_474));
    return true;
}

bool C::GererTempsPibuo(_UNIPARAM*) {
    if (!surface) return false;
    // As with invisibility, zero is shown for one interval: from 2 the ticks show 1, then 0, and
    // the third starts the dismount.
    if (tempsPibuo > kZero) {
        tempsPibuo = tempsPibuo - kOne;
        Put(AID_1_494, aid::AID_CHRONO, tempsPibuo);
    } else {
        JoueurDescendPibuo(nullptr);
        Stop(kGererTempsPibuo);
    }
    return true;
}

bool C::JoueurDescendPibuo(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kJoueurDescendPibuo);
    monturePibuo = pibuoScene;
    // The rider is taken from the mount rather than from joueurCourant, which may name another
    // player by now.
    cavalierPibuo = Get(monturePibuo, aid::AID_PLAYER);
    Put(monturePibuo, aid::AID_1_626, kOne);  // busy while its rider dismounts
    Put(cavalierPibuo, aid::AID_ACTION, QelData(33.0));
    TellTracker(8);
    Sound(kVisibleSound, QelData(85.0));
    // The first kind resumes with the delay DropBonus computed last, a member both kinds share;
    // the second resumes with its base delay.
    Start(kDeclencherChuteBonus, delaiProchaineChute);
    Start(kDeclencherChuteBonusPibuo, delaiChuteBonusPibuo);
    Start(kControlerDescentePibuo, 400);
    return true;
}

bool C::ControlerDescentePibuo(_UNIPARAM*) {
    if (!surface) return false;
    // The mount is released only once the avatar no longer rides it. Until then its rider and busy
    // mark stay in place and the ghosts keep fleeing.
    if (!(Get(joueurLocal, aid::AID_PLAYER_MOUNT) == NoObject())) return true;
    Stop(kControlerDescentePibuo);
    TellTracker(21);
    Put(monturePibuo, aid::AID_1_306, kZero);
    Put(monturePibuo, aid::AID_1_613, kZero);
    Put(monturePibuo, aid::AID_PLAYER, NoObject());
    Put(monturePibuo, aid::AID_1_62, kZero);
    Put(monturePibuo, aid::AID_1_266, kOne);
    Put(monturePibuo, aid::AID_1_43, kZero);
    Put(monturePibuo, aid::AID_1_501, kOne);
    // The busy mark set by JoueurDescendPibuo is lifted after the other attributes are back at
    // rest.
    Put(monturePibuo, aid::AID_1_626, kZero);
    ArreterModeFuite(nullptr);
    return true;
}

// ---------------------------------------------------------------- flight mode and riders' stars

bool C::DeclencherModeFuite(_UNIPARAM*) {
    if (!surface) return false;
    AID_1_362 = kOne;
    // Only ghosts with AID_1_433 at 1 are told. The mount is written before the signal, so that it
    // is already there when the ghost reacts to signal 4.
    Walk(AID_4_540, indiceFantome, nbFantomes, fantomeCourant, [this] {
        if (Is(Get(fantomeCourant, aid::AID_1_433), 1)) {
            Put(fantomeCourant, aid::AID_PLAYER_MOUNT, monturePibuo);  // what to flee from
            Put(fantomeCourant, aid::AID_BASIC_SIGNAL, QelData(4.0));
        }
        return true;
    });
    return true;
}

bool C::ArreterModeFuite(_UNIPARAM*) {
    if (!surface) return false;
    AID_1_362 = kZero;
    // Signal 5 goes to the ghosts that have AID_1_433 at 1 now, which need not be the ones that
    // received signal 4.
    Walk(AID_4_540, indiceFantome, nbFantomes, fantomeCourant, [this] {
        if (Is(Get(fantomeCourant, aid::AID_1_433), 1)) Put(fantomeCourant, aid::AID_BASIC_SIGNAL, QelData(5.0));
        return true;
    });
    return true;
}

// After a placing: each rider not left out has the room tracker make the new stars intangible.
bool C::RendreEtoileFantomeJoueurPibuo(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kRendreEtoileFantomeJoueurPibuo);
    Count(AID_PLAYER_SLOTS, resultatPileJoueurs, nbJoueurs);
    Walk(AID_PLAYER_SLOTS, indexJoueur, nbJoueurs, joueurExamine, [this] {
        // An index of 0 from the check means the player is not in the pile of those left out. The
        // value is sent only to players who pass that test and have a mount.
        Count(AID_4_741, pileSizeResult1, workValue1);
        lpi(CHECKPILE, AID_4_741, workValue1, joueurExamine, InOut(indexJoueurExclu));
        if (!(Get(joueurExamine, aid::AID_PLAYER_MOUNT) == NoObject()) && Is(indexJoueurExclu, 0))
            lpi(NETSETVALUE2, AID_1_494, qel::Aid(aid::AID_GAME_EVENT), 5, QelData(), joueurExamine);
        return true;
    });
    return true;
}

bool C::verifierFilsPibuo(_UNIPARAM* p) {
    if (!surface) return false;
    if (!p || p->count < 1) return true;  // no element to test
    lpi(TYPEOBJET, qel::Arg(p, 0), InOut(objectType), InOut(objectTypeExtra));
    // A match sets filsPibuo, but a mismatch leaves its former value, so it has to be cleared
    // before a new test.
    if (objectType == key(kPibuoChildType1) || objectType == key(kPibuoChildType2)) filsPibuo = kOne;
    return true;
}
