// The lamp: frame, usable-object verbs, switching and energy, activation and its light.
#include "lampe_log.h"

#include "effect_values.h"
#include "energiser.h"
#include "error_sound.h"
#include "usable_object.h"

using namespace qel::lpi;
using namespace qel::aid;
using C = Clampe_log;
using qel::InOut;
using qel::shared::Is;
using qel::shared::IsFree;
using qel::shared::NoObject;

// ---------------------------------------------------------------- frame

namespace {
// Turns numbered requests into lamp actions: OnValueChanged takes a request, and the piles filled
// at activation decide which verb runs. Marche toggles on lit; the way on goes through
// GestionEnergie, which lights directly at rate 0 and otherwise lets active check the energiser
// and start the Conso timer. Conso then charges the energiser or ends the lighting through Stop.
// OnLoad must have set lampLight and localUser before switching, since LightUp, Stop and
// RefusalNotice read them.
constexpr qel::Entry kEntries[] = {
    QEL_ENTRY(C, InitPileActionKid2, C::kInitPileActionKid2),
    QEL_ENTRY(C, Prendre, C::kPrendre),
    QEL_ENTRY(C, Analyser, C::kAnalyser),
    QEL_ENTRY(C, InvalidAction, C::kInvalidAction),
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate),
    QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged),
    QEL_ENTRY(C, Energiseur, C::kEnergiseur),
    QEL_ENTRY(C, Marche, C::kMarche),
    QEL_ENTRY(C, SoundError, C::kSoundError),
    QEL_ENTRY(C, GestionEnergie, C::kGestionEnergie),
    QEL_ENTRY(C, active, C::kActive),
    QEL_ENTRY(C, Conso, C::kConso),
    QEL_ENTRY(C, Stop, C::kStop),
    QEL_ENTRY(C, Recherche, C::kRecherche),
    QEL_ENTRY(C, connectEnergiseur, C::kConnectEnergiseur),
    QEL_ENTRY(C, deconnectEnergiseur, C::kDeconnectEnergiseur),
    QEL_ENTRY(C, Contact, C::kContact),
};

constexpr qel::Attribute<C> kAttributes[] = {
    {AID_ACTION, &C::action},
    {AID_ACTION_ARG2, &C::actionArg2},
    {AID_ACTION_ARG1, &C::actionArg1},
    {AID_2_293, &C::attr2_293},
    {AID_2_412, &C::attr2_412},
    {AID_2_411, &C::attr2_411},
    {AID_2_240, &C::attr2_240},
    {AID_2_159, &C::attr2_159},
    {AID_2_323, &C::attr2_323},
    {AID_2_465, &C::consumptionRate},
    {AID_4_484, &C::rowPart1},
    {AID_4_485, &C::rowPart2},
    {AID_4_486, &C::rowPart3},
    {AID_4_487, &C::rowAction},
    {AID_4_493, &C::rowObjectKind},
    {AID_PILE_ACTION_KID, &C::pileActionKid},
    {AID_PILE_ACTION_VALUE, &C::pileActionValue},
    {AID_POS_X, &C::posX},
    {AID_POS_Y, &C::posY},
    {AID_POS_Z, &C::posZ},
    {AID_1_412, &C::attr1_412},
    {AID_1_358, &C::parentObject},
    {AID_1_426, &C::ownerMark1},
    {AID_1_492, &C::ownerMark2},
    {AID_1_240, &C::takeFlag},
    {AID_1_433, &C::lit},
    {AID_1_162, &C::energiser},
    {AID_1_696, &C::attr1_696},
};
}  // namespace

// Init starts only an idle entry; the scripts read indexes 0 to 22.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.startLogic = qel::StartLogicRule::StartIdle,
                                              .tableShare = C::kTableSize}};
QEL_DEFINE_LEVEL(Clampe_log)
QEL_DEFINE_COPY(Clampe_log)
QEL_MODULE(lampe_log, Clampe_log, ADDPILE, GETUSERSID, ITER, LIGHTOFF, HIDE, PILEENTRY, SOUNDSTART, SHOW, LIGHTON,
           UPDATEPOSITION, GETDISTANCE2D, STARTLOGIC, SHOWOUTPUTENCENTRY, TIME, DTEMPS, STOPLOGIC, TYPEOBJET)

// The text and the error sound, both for the local player who made the request alone.
void C::RefusalNotice(double text) {
    // actionArg2Value holds the last requester, so a refusal raised later by a Conso tick still
    // goes to the player who last asked. During a first load no request has filled it, and a
    // failed relighting stays silent.
    if (!(localUser == actionArg2Value)) return;
    lpi(SHOWOUTPUTENCENTRY, key(kTexts), text);
    SoundError(nullptr);
}

void C::LightUp() {
    lpi(SHOW, InOut(lampLight));
    lpi(LIGHTON, lampLight);
    // Marche and Stop decide by this flag, so it has to change together with the light itself.
    lit = QelData(1.0);
}

// ---------------------------------------------------------------- usable-object verbs

bool C::OnValueChanged(_UNIPARAM* p) {
    return qel::shared::RunUsableObjectRequest(
        *this, p, {action, actionArg2, actionArg1, pileActionKid, actionKey, actionArg2Value, actionArg1Value});
}

// The place in the piles is the request number: 1 is Prendre, 2 Analyser, 3 Contact, 4 Energiseur
// and 5 Marche. The value beside each key is the one given here, so entry 5 pairs Marche with 400.
bool C::InitPileActionKid2(_UNIPARAM*) {
    return qel::shared::InitPileActionKid2(*this, {pileActionKid, pileActionValue},
                                           {.prendre = 400, .analyser = 1000, .contact = 400, .energiseur = 1000,
                                            .marche = 400});
}

bool C::Prendre(_UNIPARAM*) { return qel::shared::Prendre(*this, takeFlag, actionArg2Value); }

bool C::Analyser(_UNIPARAM*) { return qel::shared::Analyser(*this, actionArg1Value, actionArg2Value); }

bool C::InvalidAction(_UNIPARAM*) { return qel::shared::InvalidAction(*this); }

bool C::SoundError(_UNIPARAM*) { return qel::shared::SoundError(*this, kErrorSound, soundHandle); }

// Request 3 is mapped to this method, yet it ends as an invalid action and changes nothing on the
// lamp.
bool C::Contact(_UNIPARAM*) { return qel::shared::InvalidAction(*this); }

// ---------------------------------------------------------------- activation, loading, the light

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    const qel::shared::InteractionTable table{rowPart1, rowPart2, rowPart3, rowObjectKind, rowAction};
    // The third argument is a request number. Rows end up in reverse order of these calls: the
    // piles read 2, 4, 1, with the no-object row last.
    table.Row(NoObject(), 1);
    table.Row(key(kEnergiserKind), 4);
    table.Row(key(kAnalyserKind), 2);
    InitPileActionKid2(nullptr);
    return true;
}

// The light is found and put out; a lamp saved lit is switched on again by the usual rules.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    // Needed before the Marche call below, because a refusal compares the requester with this
    // value.
    localUser = qel::shared::LocalUser(*this);
    consoStart = QelData(0.0);
    // Cleared before the search so that a lamp whose light has been removed does not keep the one
    // found by an earlier load.
    lampLight = NoObject();
    // ITER runs Recherche within this call, so lampLight is settled when the next line uses it.
    lpi(ITER, qel::OwnObject(*this), key(kRecherche));
    lpi(LIGHTOFF, lampLight);
    lpi(HIDE, InOut(lampLight));
    if (Is(lit, 1)) {
        // With lit still 1, Marche would take the lamp for a burning one and call Stop, so the
        // flag is dropped first.
        lit = QelData(0.0);
        Marche(nullptr);
    }
    return true;
}

// Per element that ITER hands over: the last light element is the lamp's.
bool C::Recherche(_UNIPARAM* p) {
    if (!surface) return false;
    if (!p || p->count < 1) return true;  // run only by ITER, with the element
    const QelData& e = qel::Arg(p, 0);
    lpi(TYPEOBJET, e, InOut(objectType), InOut(objectCode));
    // The test is on objectCode, the second result; an element that merely has the light kind as
    // its type is passed over.
    if (objectCode == QelData(qel::KID_SYS_LIGHT, IDT_KID)) lampLight = e;
    return true;
}

// ---------------------------------------------------------------- switching and energy

bool C::Marche(_UNIPARAM*) {
    if (!surface) return false;
    if (Is(lit, 1))
        Stop(nullptr);
    else
        GestionEnergie(nullptr);
    return true;
}

bool C::GestionEnergie(_UNIPARAM*) {
    if (!surface) return false;
    if (Is(consumptionRate, 0))
        LightUp();
    else
        active(nullptr);
    return true;
}

bool C::active(_UNIPARAM*) {
    if (!surface) return false;
    if (IsFree(energiser)) {
        RefusalNotice(1);
        return true;
    }
    // The distance must be fresh, as EnergiserSupplies judges range from energiserDistance.
    qel::shared::MeasureEnergiser(*this, energiser, energiserDistance);
    if (qel::shared::EnergiserSupplies(*this, energiser, energiserDistance)) {
        // consoTimer receives the timer that Stop later hands to STOPLOGIC; losing it would leave
        // Stop with nothing to end.
        lpi(STARTLOGIC, key(kConso), kTickMs, -1, InOut(consoTimer));
        LightUp();
    } else {
        RefusalNotice(1);  // the energiser stays connected
    }
    return true;
}

bool C::Conso(_UNIPARAM*) {
    if (!surface) return false;
    qel::shared::MeasureEnergiser(*this, energiser, energiserDistance);
    if (qel::shared::EnergiserSupplies(*this, energiser, energiserDistance)) {
        // The first tick only starts the count. At rate 2, the second tick, 5 seconds later,
        // charges 2 * 5 = 10.
        qel::shared::ChargeEnergiser(*this, energiser, {consoStart, consoElapsed}, consumptionRate);
    } else {
        // Unlike a refusal in active, a failure while lit also disconnects the energiser, so the
        // player must plug one in again.
        energiser = NoObject();
        Stop(nullptr);
        RefusalNotice(7);
    }
    return true;
}

bool C::Stop(_UNIPARAM*) {
    if (!surface) return false;
    // At rate 0 there is no timer, and the light is put out whatever lit says. Otherwise a lamp
    // that is out returns early, before a timer that is not running is touched.
    if (!Is(consumptionRate, 0)) {
        if (!Is(lit, 1)) return true;
        lpi(STOPLOGIC, consoTimer);  // the timer itself, not Conso's key
        // Zeroing the start keeps the dark time from being charged when the lamp is lit again.
        consoStart = QelData(0.0);
    }
    lpi(LIGHTOFF, lampLight);
    lpi(HIDE, InOut(lampLight));
    lit = QelData(0.0);
    return true;
}

// The energiser plugged in, offered again, is unplugged; any other takes its place.
bool C::Energiseur(_UNIPARAM*) {
    if (!surface) return false;
    if (!IsFree(energiser) && energiser == actionArg1Value)
        deconnectEnergiseur(nullptr);
    else
        connectEnergiseur(nullptr);
    return true;
}

bool C::connectEnergiseur(_UNIPARAM*) {
    if (!surface) return false;
    // The lamp is neither lit nor put out here. If it is burning, the next Conso tick measures and
    // charges the new energiser.
    energiser = actionArg1Value;
    return true;
}

bool C::deconnectEnergiseur(_UNIPARAM*) {
    if (!surface) return false;
    energiser = NoObject();
    Stop(nullptr);
    return true;
}
