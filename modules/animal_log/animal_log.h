/*
 * Declares the single class that holds a creature's needs, initiatives, activities, dialogue,
 * animation, terrain and collision state. Its script methods hand values to each other mainly
 * through shared QelData members: a caller fills targetObject or globalAnimNumber, calls with a
 * null parameter, and reads goResult or foundObject afterwards. Timers, element walks and actions
 * reach a method by a key from Index, whose method part runs parallel to the virtual declarations.
 * An initiative that lasts several passes therefore keeps its own copy of the verb state and lends
 * it for each call.
 */
#pragma once
// The creature base class. Creature modules derive from it and reach its members and script
// methods by their place in the class: the order of both is part of its interface.
#include <cmath>

#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"

// Most state is public QelData so that scripts and derived modules can share it. A method that
// calls another must expect the scratch and verb members to be changed on return.
class QEL_EXPORT Canimal_log : public CElementLogique {
    QEL_COPYABLE_LEVEL(Canimal_log, CElementLogique)
public:
    // Identifier-table indexes: the two starting sounds, the method keys (entry i at i + 2),
    // the class kind, the species blocks and the identifiers of single scripts.
    enum Index : int32_t {
        // These two sounds serve terrain kinds 0 and 5 in SwitchTerrain.
        kSound1 = 0,
        kSound2 = 1,
        // The method keys follow the order of the virtual methods: GromActivate is method 0 at
        // entry 2, StopVibrCam is method 150 at entry 152. A method inserted in the middle would
        // shift all later keys.
        kGromActivate = 2,
        kZedaActivate = 3,
        kRurudizeActivate = 4,
        kDavudevoActivate = 5,
        kDuraravaruActivate = 6,
        kDudivoziActivate = 7,
        kGriffonActivate = 8,
        kZidadaActivate = 9,
        kCherchePrend = 10,
        kPoser = 11,
        kChercheAgir = 12,
        kEmpoche = 13,
        kSortPoche = 14,
        kActualiserPrendre = 15,
        kAgirSur = 16,
        kFuite = 17,
        kAller = 18,
        kAnimGlobales = 19,
        kSeTourner = 20,
        kBougeTete = 21,
        kVisageExpr = 22,
        kHocheTete = 23,
        kStopAnimGlobales = 24,
        kPrends = 25,
        kPrendEnMain = 26,
        kPoseEnMain = 27,
        kChercheAller = 28,
        kManger = 29,
        kBoire = 30,
        krandomize = 31,
        // MatFaim puts this key into callbackKey for ITER, after setting findAttribute and
        // resetting foundObject and bestValue.
        kIterMaxAID = 32,
        kIterSommeAID = 33,
        // LogicActivate uses this walk with findKind to look for the partner element.
        kIterFind = 34,
        kIterFindBetween = 35,
        kIterOwn = 36,
        kIterAidEqualsValue = 37,
        kIterKidAidEqualsValue = 38,
        kIterMedik = 39,
        kIterSidEqualsValue = 40,
        kSortieDexAller = 41,
        kPiloteIni = 42,
        kPiloteDex = 43,
        kPiloteIntrus = 44,
        kSortieDex = 45,
        kSortiePoser = 46,
        kSortieAnim = 47,
        kSortieAnimMains = 48,
        kSortieAnimTete = 49,
        kSortieExprVisage = 50,
        kSortieAnimGlobale = 51,
        kSortieScript = 52,
        kCheckActivitePile = 53,
        kStoppeTout = 54,
        kCallbackStopEtDit = 55,
        kStopEtDit = 56,
        kGetDistanceTo = 57,
        kCheckPocheMain = 58,
        kCheckPocheMain2 = 59,
        kEvoMedik = 60,
        kCleanIni = 61,
        // The key LogicActivate appends to AID_PILE_ACTION_KID, which makes the method reachable
        // by an action number.
        kBonjour = 62,
        kdiafiniparler = 63,
        krepos = 64,
        kSortieDebout = 65,
        kSasseoir = 66,
        kSecoucher = 67,
        kSelever = 68,
        kSerelever = 69,
        kVibrer = 70,
        kIterVoler = 71,
        kvoler = 72,
        kObjetVoler = 73,
        // Timer key for the element in AID_1_494, started by OnLoad and by event 12.
        kTestCollision = 74,
        // Timer key of the initiative pass; OnLoad starts it with MindDelay(1100).
        kInitiativeMgr = 75,
        kStartIniLogic = 76,
        kTraiteInilogic = 77,
        kInitiativeFaim = 78,
        kInitiativeSoif = 79,
        kInitiativeConnaissance = 80,
        kInitiativeEmpoche = 81,
        kInitiativeConfort = 82,
        kInitiativeArt = 83,
        kInitiativeSante = 84,
        kInitiativePorte = 85,
        kInitiativeRepos = 86,
        kInitiativeFuite = 87,
        kInitiativeAttaque = 88,
        kInitiativeLaver = 89,
        kInitiativeAction = 90,
        kMatChangeInitiative = 91,
        kMatFaim = 92,
        kMatSoif = 93,
        kMatEmpoche = 94,
        kMatPassDoor = 95,
        kMatFuite = 96,
        kMatAttaque = 97,
        kMatRepos = 98,
        kdialoguemngr = 99,
        kdiaquelquun = 100,
        kCleanDialog = 101,
        kDiaAnim = 102,
        kdialogue1choixmode = 103,
        knonOui = 104,
        kdialogue2entree = 105,
        kdialogue3sortie = 106,
        kdialogue4generalite = 107,
        kdialogue6besoin = 108,
        kdialogueperso = 109,
        kmatricechoix = 110,
        ktestetrevirtuel = 111,
        ktestetrejoueur = 112,
        kdialogue11special = 113,
        kattitudebase = 114,
        kAttitudeTourner = 115,
        kAttitudeForte = 116,
        kattitudeanim = 117,
        kMatAttitudeForte = 118,
        kMatAttitudeOnomat = 119,
        kEvolutionInterne = 120,
        kColorSpecularTete = 121,
        kColorDiffuseYeux = 122,
        kColorEmissiveYeux = 123,
        kColorBienPortant = 124,
        kActiviteMngr = 125,
        kActiviteControlMode = 126,
        kActuActivite = 127,
        kStrategieActivite = 128,
        kChercheActivite = 129,
        kTravailActivite = 130,
        kMatChangeActivite = 131,
        kMatTravailErrance = 132,
        kMatTravailTraqueur = 133,
        kMatTravailDefense = 134,
        kMatTravailDefenseInterompt = 135,
        kMatTravailTraque = 136,
        kMatTravailAllerDormir = 137,
        kOnValueChanged = 138,
        kEvenement = 139,
        kLogicActivate = 140,
        kOnLoad = 141,
        kLogicQuit = 142,
        kInitialisation = 143,
        kOnEvent = 144,
        kCoupePoussiere1 = 145,
        kCoupePoussiere2 = 146,
        kOnParentChanged = 147,
        kSwitchTerrain = 148,
        kIsUnderWater = 149,
        kOnCollidingWith = 150,
        kChoc = 151,
        kStopVibrCam = 152,
        kKind = 153,
        // The species blocks start 32 entries apart, from 154 up to 378. The last one has 31
        // places before kPartnerKind at 409.
        kGromBlock = 154,
        kZedaBlock = 186,
        kRurudizeBlock = 218,
        kDavudevoBlock = 250,
        kDuraravaruBlock = 282,
        kDudivoziBlock = 314,
        kVarurovBlock = 346,
        kZidadaBlock = 378,
        // The kind LogicActivate searches for when AID_2_451 is still empty.
        kPartnerKind = 409,
        kDoorKind = 410,
        kDrinkKind1 = 411,
        kDrinkKind2 = 412,
        kDrinkKind3 = 413,
        kDrinkKind4 = 414,
        // Six places lie between this index and kMedicKind.
        kTextTable1 = 415,
        kMedicKind = 421,
        // As with the text tables, six places are reserved from here up to kWaterSound.
        kActivityKind1 = 422,
        // OnEvent uses this one sound for both terrain sounds while the creature is under water.
        kWaterSound = 428,
        // The digit in these three names is the terrain kind that selects them in SwitchTerrain.
        kTerrainSound2 = 429,
        kTerrainSound3 = 430,
        kTerrainSound4 = 431,
        kShockSound = 432,
        // One past the last index, 432. It has to grow with the table and is no entry itself.
        kTableSize = 433,
    };

    virtual bool GromActivate(_UNIPARAM* p);
    virtual bool ZedaActivate(_UNIPARAM* p);
    virtual bool RurudizeActivate(_UNIPARAM* p);
    virtual bool DavudevoActivate(_UNIPARAM* p);
    virtual bool DuraravaruActivate(_UNIPARAM* p);
    virtual bool DudivoziActivate(_UNIPARAM* p);
    virtual bool GriffonActivate(_UNIPARAM* p);
    virtual bool ZidadaActivate(_UNIPARAM* p);
    // A verb called once per pass. InitiativeAction lends it target, range, count, step and result
    // beforehand and takes a positive goResult as the end.
    virtual bool CherchePrend(_UNIPARAM* p);
    virtual bool Poser(_UNIPARAM* p);
    // Like CherchePrend, but it is also given actionArgument, actionNumber and actGesture.
    virtual bool ChercheAgir(_UNIPARAM* p);
    virtual bool Empoche(_UNIPARAM* p);
    virtual bool SortPoche(_UNIPARAM* p);
    virtual bool ActualiserPrendre(_UNIPARAM* p);
    virtual bool AgirSur(_UNIPARAM* p);
    virtual bool Fuite(_UNIPARAM* p);
    // Expects goDestination, goResult and searchRange to be filled. InitiativeAction copies
    // handMoveHandle after the call to wait for the walk.
    virtual bool Aller(_UNIPARAM* p);
    // Takes the animation from globalAnimNumber, which the caller sets immediately before the
    // call.
    virtual bool AnimGlobales(_UNIPARAM* p);
    // GestureAt sets targetObject and globalAnimNumber 1 before calling this.
    virtual bool SeTourner(_UNIPARAM* p);
    virtual bool BougeTete(_UNIPARAM* p);
    virtual bool VisageExpr(_UNIPARAM* p);
    virtual bool HocheTete(_UNIPARAM* p);
    virtual bool StopAnimGlobales(_UNIPARAM* p);
    virtual bool Prends(_UNIPARAM* p);
    virtual bool PrendEnMain(_UNIPARAM* p);
    virtual bool PoseEnMain(_UNIPARAM* p);
    virtual bool ChercheAller(_UNIPARAM* p);
    virtual bool Manger(_UNIPARAM* p);
    virtual bool Boire(_UNIPARAM* p);
    // Leaves its draw in randomValue. Callers compare it with percentages, such as 65 for the
    // animation of event 8, so a caller that needs two draws must use the first before making the
    // second.
    virtual bool randomize(_UNIPARAM* p);
    virtual bool IterMaxAID(_UNIPARAM* p);
    virtual bool IterSommeAID(_UNIPARAM* p);
    virtual bool IterFind(_UNIPARAM* p);
    virtual bool IterFindBetween(_UNIPARAM* p);
    virtual bool IterOwn(_UNIPARAM* p);
    virtual bool IterAidEqualsValue(_UNIPARAM* p);
    virtual bool IterKidAidEqualsValue(_UNIPARAM* p);
    virtual bool IterMedik(_UNIPARAM* p);
    virtual bool IterSidEqualsValue(_UNIPARAM* p);
    virtual bool SortieDexAller(_UNIPARAM* p);
    virtual bool PiloteIni(_UNIPARAM* p);
    virtual bool PiloteDex(_UNIPARAM* p);
    virtual bool PiloteIntrus(_UNIPARAM* p);
    virtual bool SortieDex(_UNIPARAM* p);
    virtual bool SortiePoser(_UNIPARAM* p);
    virtual bool SortieAnim(_UNIPARAM* p);
    virtual bool SortieAnimMains(_UNIPARAM* p);
    virtual bool SortieAnimTete(_UNIPARAM* p);
    virtual bool SortieExprVisage(_UNIPARAM* p);
    virtual bool SortieAnimGlobale(_UNIPARAM* p);
    virtual bool SortieScript(_UNIPARAM* p);
    virtual bool CheckActivitePile(_UNIPARAM* p);
    // Events 8 and 9 call this before they start an animation and set forcedInitiative, so that
    // the new reaction is not stopped with the old ones.
    virtual bool StoppeTout(_UNIPARAM* p);
    virtual bool CallbackStopEtDit(_UNIPARAM* p);
    virtual bool StopEtDit(_UNIPARAM* p);
    virtual bool GetDistanceTo(_UNIPARAM* p);
    virtual bool CheckPocheMain(_UNIPARAM* p);
    virtual bool CheckPocheMain2(_UNIPARAM* p);
    virtual bool EvoMedik(_UNIPARAM* p);
    // Called when a running initiative gives way to a request or a forced step, and by initiative
    // 9999.
    virtual bool CleanIni(_UNIPARAM* p);
    virtual bool Bonjour(_UNIPARAM* p);
    virtual bool diafiniparler(_UNIPARAM* p);
    // Called once per pass with count, step, tempValue3 and goResult lent, but no target; a
    // positive goResult ends the rest.
    virtual bool repos(_UNIPARAM* p);
    virtual bool SortieDebout(_UNIPARAM* p);
    virtual bool Sasseoir(_UNIPARAM* p);
    virtual bool Secoucher(_UNIPARAM* p);
    virtual bool Selever(_UNIPARAM* p);
    virtual bool Serelever(_UNIPARAM* p);
    virtual bool Vibrer(_UNIPARAM* p);
    virtual bool IterVoler(_UNIPARAM* p);
    virtual bool voler(_UNIPARAM* p);
    virtual bool ObjetVoler(_UNIPARAM* p);
    virtual bool TestCollision(_UNIPARAM* p);
    virtual bool InitiativeMgr(_UNIPARAM* p);
    virtual bool StartIniLogic(_UNIPARAM* p);
    // Runs one scorer and moves iniLogicStep on. The caller tells success by currentInitiative no
    // longer being zero.
    virtual bool TraiteInilogic(_UNIPARAM* p);
    // A scorer checks its condition and leaves the choice to its matrix method. Its return value
    // reports the surface, not whether a need was found.
    virtual bool InitiativeFaim(_UNIPARAM* p);
    virtual bool InitiativeSoif(_UNIPARAM* p);
    virtual bool InitiativeConnaissance(_UNIPARAM* p);
    virtual bool InitiativeEmpoche(_UNIPARAM* p);
    virtual bool InitiativeConfort(_UNIPARAM* p);
    virtual bool InitiativeArt(_UNIPARAM* p);
    virtual bool InitiativeSante(_UNIPARAM* p);
    virtual bool InitiativePorte(_UNIPARAM* p);
    virtual bool InitiativeRepos(_UNIPARAM* p);
    virtual bool InitiativeFuite(_UNIPARAM* p);
    virtual bool InitiativeAttaque(_UNIPARAM* p);
    virtual bool InitiativeLaver(_UNIPARAM* p);
    virtual bool InitiativeAction(_UNIPARAM* p);
    // Expects a running initiative; InitiativeMgr takes requests itself when there is none.
    virtual bool MatChangeInitiative(_UNIPARAM* p);
    // May leave currentInitiative at zero, which makes StartIniLogic try another step.
    virtual bool MatFaim(_UNIPARAM* p);
    virtual bool MatSoif(_UNIPARAM* p);
    virtual bool MatEmpoche(_UNIPARAM* p);
    virtual bool MatPassDoor(_UNIPARAM* p);
    virtual bool MatFuite(_UNIPARAM* p);
    virtual bool MatAttaque(_UNIPARAM* p);
    virtual bool MatRepos(_UNIPARAM* p);
    virtual bool dialoguemngr(_UNIPARAM* p);
    virtual bool diaquelquun(_UNIPARAM* p);
    virtual bool CleanDialog(_UNIPARAM* p);
    virtual bool DiaAnim(_UNIPARAM* p);
    virtual bool dialogue1choixmode(_UNIPARAM* p);
    virtual bool nonOui(_UNIPARAM* p);
    virtual bool dialogue2entree(_UNIPARAM* p);
    virtual bool dialogue3sortie(_UNIPARAM* p);
    virtual bool dialogue4generalite(_UNIPARAM* p);
    virtual bool dialogue6besoin(_UNIPARAM* p);
    virtual bool dialogueperso(_UNIPARAM* p);
    virtual bool matricechoix(_UNIPARAM* p);
    virtual bool testetrevirtuel(_UNIPARAM* p);
    virtual bool testetrejoueur(_UNIPARAM* p);
    virtual bool dialogue11special(_UNIPARAM* p);
    virtual bool attitudebase(_UNIPARAM* p);
    virtual bool AttitudeTourner(_UNIPARAM* p);
    virtual bool AttitudeForte(_UNIPARAM* p);
    virtual bool attitudeanim(_UNIPARAM* p);
    virtual bool MatAttitudeForte(_UNIPARAM* p);
    virtual bool MatAttitudeOnomat(_UNIPARAM* p);
    virtual bool EvolutionInterne(_UNIPARAM* p);
    virtual bool ColorSpecularTete(_UNIPARAM* p);
    virtual bool ColorDiffuseYeux(_UNIPARAM* p);
    virtual bool ColorEmissiveYeux(_UNIPARAM* p);
    virtual bool ColorBienPortant(_UNIPARAM* p);
    virtual bool ActiviteMngr(_UNIPARAM* p);
    virtual bool ActiviteControlMode(_UNIPARAM* p);
    virtual bool ActuActivite(_UNIPARAM* p);
    virtual bool StrategieActivite(_UNIPARAM* p);
    virtual bool ChercheActivite(_UNIPARAM* p);
    virtual bool TravailActivite(_UNIPARAM* p);
    virtual bool MatChangeActivite(_UNIPARAM* p);
    virtual bool MatTravailErrance(_UNIPARAM* p);
    virtual bool MatTravailTraqueur(_UNIPARAM* p);
    virtual bool MatTravailDefense(_UNIPARAM* p);
    virtual bool MatTravailDefenseInterompt(_UNIPARAM* p);
    virtual bool MatTravailTraque(_UNIPARAM* p);
    virtual bool MatTravailAllerDormir(_UNIPARAM* p);
    virtual bool OnValueChanged(_UNIPARAM* p);
    // Called by OnValueChanged for actions above 5, with the action still in AID_ACTION and its
    // arguments in the slots beside it.
    virtual bool Evenement(_UNIPARAM* p);
    // Fills the emitter members and piles that OnLoad, OnParentChanged and OnEvent work with.
    virtual bool LogicActivate(_UNIPARAM* p);
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool LogicQuit(_UNIPARAM* p);
    // OnLoad runs this after stopping the timers and before setting its own start values.
    virtual bool Initialisation(_UNIPARAM* p);
    virtual bool OnEvent(_UNIPARAM* p);
    virtual bool CoupePoussiere1(_UNIPARAM* p);
    virtual bool CoupePoussiere2(_UNIPARAM* p);
    virtual bool OnParentChanged(_UNIPARAM* p);
    // Works from terrainKind, so the caller has to store the new kind first.
    virtual bool SwitchTerrain(_UNIPARAM* p);
    virtual bool IsUnderWater(_UNIPARAM* p);
    virtual bool OnCollidingWith(_UNIPARAM* p);
    // Reads collisionValue and takes no notice of its parameter.
    virtual bool Choc(_UNIPARAM* p);
    virtual bool StopVibrCam(_UNIPARAM* p);

    void InitialValues();

    // Script helpers: the element's own object, the empty values, another element's attributes.
    QelData Self();
    static QelData NoObject() { return qel::NoObject(); }
    static QelData NoId() { return QelData(-1, IDT_KID); }
    // Compares with the empty object, so a member meant to hold nothing must be set to NoObject()
    // and not to 0.
    static bool IsNone(const QelData& element) { return element == NoObject(); }
    QelData Get(const QelData& element, int32_t aid);
    void Put(const QelData& element, int32_t aid, const QelData& value);
    static QelData Entry(const QelData& pile, int32_t n);
    // Used for switch statements over script numbers, where a value without a case falls to
    // default.
    static int32_t Whole(const QelData& v) { return qel::Case(v); }  // out of range: no case
    // An entry number: the value rounded down, without asking the engine.
    static int32_t Down(const QelData& v) { return static_cast<int32_t>(std::floor(v.GetDoubleValue())); }
    // The species method of a species code (92 to 99); false for any other code.
    bool RunSpecies(int32_t code);
    // Kind values of an element into tempValue and tempValue2; whether one is findKind.
    void KindsOf(const QelData& element);
    // The wanted kind is passed in findKind, so it has to be set before the call.
    bool IsKind(const QelData& element);
    // The three mind timers' delay for a base factor: (AID_2_344 / 2 + 0.9) x factor.
    QelData MindDelay(double factor);
    // Events 8 and 9: the flight level rises by the source's AID_1_347, halved up to 50.
    void RaiseFlight();
    // The terrain look of both dust emitters and the ground sounds.
    void ApplyLook();
    // Writes 10000 to the emitter to start a puff and 0 to end it; a CoupePoussiere timer makes
    // the second call.
    void DustPuff(const QelData& emitter, bool on);
    // FLOOR of a value; a draw of an entry of the pick pile; the pick pile's share per entry.
    QelData Floor(const QelData& v);
    QelData DrawPick();
    void PickPileShares();
    // Walking: the animation by tiredness and chance, setting off under supervision.
    QelData WalkAnimation();
    void SetOff(const QelData& destination, const QelData& animation);
    void RefreshPosition();
    QelData CoveredSince(const QelData& x, const QelData& y, const QelData& z);
    // The object verbs: the walk's parameters, and whether the pocket has room (1 or 0).
    void PrepareWalk(const QelData& target, const QelData& kind, bool filtered);
    QelData PocketRoom();
    // One walk over the pocket with an iterator: foundObject starts empty and holds the result.
    void PocketWalk(int32_t iterator);
    // GETPILESIZE with empty result slots, into pileSizeAux and pileSize.
    void PileSizeOf(const QelData& pile);
    // The holding pose (animation entry 51) and the rest animation (entry 1).
    void HoldPose();
    void RestPose();
    // The dialogue manager restarted at a delay and run up to four times until a speech starts.
    void RestartDialogue(const QelData& delay);
    // Sitting or lying down: the posture and its sequence of going down and holding the pose.
    void LieOrSit(double posture, int32_t entry, double poseSpeed);
    // Initiatives: a need felt by its level and sensitivity; a fetch of one object; lending
    // the pending initiative's state to an object verb for one call and taking it back.
    bool NeedFelt(const QelData& level, const QelData& sensitivity);
    // Starts initiative 3 from its first step with a range of 3000, overwriting the ini state of
    // an earlier one.
    void StartFetch(const QelData& target);
    // Must be paired with TakeVerbBack after the verb, or the progress made in that pass is lost.
    void LendVerb(bool withTarget);
    void TakeVerbBack();
    // Turns to iniTargetObject before playing the animation, for initiatives 11 and 12.
    void GestureAt(double animation);
    // A filler for an empty drink source: one nearby, or the one a provider designates.
    void FindFiller(QelData& filler);
    // Internal evolution: one value moved toward a target for the elapsed time.
    void Drift(QelData& value, const QelData& target, const QelData& rate);
    // Colouring: the target colour, and one colour animation of a body part.
    void SetColour(double r, double g, double b);
    // Dialogue: a text entry, a speech with its gesture, a remark said and recorded, whether a
    // remark is still unsaid, the stop of a supervised walk, the record of an ended dialogue.
    void ReadEntry(int32_t table, const QelData& entry);
    void Speak(double manner, QelData& handle, double gesture);
    void SayRemark(int32_t remark, QelData& handle);
    bool NotYetSaid(int32_t remark, QelData& found);
    void TravelStop();
    void RememberEnd();
    void ClearRequest();
    void AskPartner(double topic);
    void RestartDialogueTimer(const QelData& delay);
    void PartnerVerdict(int32_t result, bool user);
    // Attitudes: a gesture with its end callback, a speech with its whole-body gesture, the
    // player's distance into tempValue9, the element near by that a turn faces.
    void Gesture(int32_t entry, const QelData& speed);
    void SpeakWithGesture(double animation);
    void PlayerNearness();
    void FindNear(double code, const QelData& value);
    void AnimColour(const QelData& part, int32_t channel, const QelData& r, const QelData& g, const QelData& b,
                    double fifth);

    QelData AID_2_305;
    QelData AID_1_293;
    QelData AID_1_392;
    QelData AID_CONTROLLER;
    QelData AID_4_523;
    QelData AID_1_694;
    QelData AID_1_693;
    QelData AID_1_697;
    QelData AID_2_200;
    // Falls by 20 when the local user is the source of event 9.
    QelData AID_1_445;
    QelData AID_1_360;
    QelData AID_1_355;
    QelData AID_1_331;
    QelData AID_1_265;
    QelData AID_4_152;
    // Scales the three mind timers: 0 gives 0.9 of the base delay and 1 gives 1.4.
    QelData AID_2_344;
    QelData AID_1_344;
    QelData AID_1_302;
    QelData AID_1_398;
    QelData AID_1_449;
    QelData AID_1_450;
    QelData AID_1_393;
    QelData AID_1_351;
    QelData AID_1_448;
    // Sensitivity to hunger. At 100 MatFaim also wants foods whose level is 50 or more.
    QelData AID_2_345;
    QelData AID_2_383;
    QelData AID_2_375;
    QelData AID_2_372;
    QelData AID_2_330;
    QelData AID_2_332;
    QelData AID_2_381;
    QelData AID_1_366;
    // Thirst level, judged by NeedFelt together with AID_2_383; a low level means a strong need.
    QelData AID_1_383;
    QelData AID_1_375;
    QelData AID_1_372;
    QelData AID_1_330;
    QelData AID_1_332;
    QelData AID_1_381;
    // This and the next two are the levels of the three foods in MatFaim. The lower the level, the
    // heavier the rows of that food; from 50 up it is normally not wanted.
    QelData AID_1_418;
    QelData AID_1_419;
    QelData AID_1_420;
    QelData AID_2_347;
    QelData AID_2_371;
    QelData AID_2_411;
    // Read from the source of events 8 and 9, where it raises the receiver's AID_1_362 and, in
    // event 9, AID_1_346.
    QelData AID_1_347;
    QelData AID_1_371;
    // Above 0 it lets InitiativeRepos run. Event 9 adds the source's AID_1_347, event 10 the
    // source's AID_2_538.
    QelData AID_1_346;
    // At 1 InitiativeMgr does nothing. At 2 LogicQuit stops the posture script and OnLoad resumes
    // the rest.
    QelData AID_1_56;
    QelData AID_1_59;
    QelData AID_1_353;
    QelData AID_1_539;
    QelData AID_2_333;
    QelData AID_1_333;
    QelData AID_1_60;
    QelData AID_1_535;
    QelData AID_2_349;
    // Shortens the wait between door initiatives: the threshold is 130 minus this value.
    QelData AID_2_321;
    QelData AID_2_348;
    QelData AID_2_362;
    QelData AID_2_327;
    QelData AID_2_365;
    QelData AID_2_334;
    QelData AID_2_385;
    QelData AID_2_339;
    QelData AID_2_283;
    QelData AID_2_382;
    QelData AID_1_348;
    // Flight level. InitiativeFuite acts above 50, and RaiseFlight adds to it.
    QelData AID_1_362;
    // Attack level, which has to exceed 80 before the attack matrix is asked.
    QelData AID_1_327;
    QelData AID_1_365;
    QelData AID_1_334;
    QelData AID_1_385;
    QelData AID_1_339;
    QelData AID_1_283;
    QelData AID_1_382;
    QelData AID_2_359;
    QelData AID_2_399;
    QelData AID_2_384;
    QelData AID_2_324;
    QelData AID_2_318;
    QelData AID_2_320;
    QelData AID_2_319;
    QelData AID_2_328;
    QelData AID_2_322;
    QelData AID_2_376;
    QelData AID_1_359;
    QelData AID_1_399;
    QelData AID_1_384;
    QelData AID_1_324;
    QelData AID_1_318;
    QelData AID_1_320;
    QelData AID_1_319;
    QelData AID_1_328;
    QelData AID_1_322;
    QelData AID_1_376;
    // Species code. The speed table covers 92 to 99, and other codes keep their speeds.
    QelData AID_2_306;
    QelData AID_2_307;
    QelData AID_1_307;
    QelData AID_2_293;
    QelData AID_2_323;
    QelData AID_1_523;
    // Must be 1 for the door initiative to be considered.
    QelData AID_1_77;
    QelData AID_4_470;
    QelData AID_4_468;
    QelData AID_4_307;
    QelData AID_4_265;
    // The element whose contents MatFaim walks for food. LogicActivate looks it up when it is
    // empty.
    QelData AID_2_451;
    QelData AID_POS_X;
    QelData AID_POS_Y;
    QelData AID_POS_Z;
    QelData AID_1_358;
    // The held object. When present at load it is made weightless and step 4 is forced.
    QelData AID_1_101;
    // Incoming action number. A sender writes the arguments first, since the change of this one
    // sets off OnValueChanged.
    QelData AID_ACTION;
    // InitiativeAction puts the sender here for actions 8 and 9, and Evenement reads the source's
    // attributes through it.
    QelData AID_ACTION_ARG2;
    QelData AID_ACTION_ARG1;
    QelData AID_2_398;
    QelData AID_2_449;
    QelData AID_2_450;
    QelData AID_2_393;
    QelData AID_2_351;
    QelData AID_2_392;
    QelData AID_2_448;
    QelData AID_2_394;
    QelData AID_1_394;
    QelData AID_1_111;
    QelData AID_2_379;
    QelData AID_2_315;
    QelData AID_2_329;
    QelData AID_2_388;
    QelData AID_2_312;
    // Hunger level. Below 10 the need is felt even with initiatives switched off.
    QelData AID_1_345;
    QelData AID_1_379;
    QelData AID_1_315;
    QelData AID_1_329;
    QelData AID_1_388;
    QelData AID_1_312;
    // 136 to 148: the general scratch values 0 to 12 of the scripts, in place order (turnAngle is
    // scratch value 0, tempValue7 4, medicAmount 5, tempValue4 9); several bear the name of one use.
    QelData turnAngle;
    QelData tempValue;
    QelData tempValue2;
    // Lent to the verbs from iniTempValue3 but not copied back.
    QelData tempValue3;
    QelData tempValue7;
    QelData medicAmount;
    QelData medicMode;
    QelData tempValue9;
    QelData compareValue;
    QelData tempValue4;
    QelData tempValue5;
    QelData tempValue6;
    QelData pileIndex;
    QelData tempValue8;
    QelData spareNumber1;
    QelData ownStealableCount;
    QelData spareNumber2;
    // Shared by InitiativeMgr and InitiativePorte, so a reading is good only until the next
    // DTEMPS.
    QelData elapsedTime;
    QelData animHandle;
    QelData targetDistance;
    // Progress inside the current verb; the initiative keeps its own in iniVerbStep.
    QelData verbStep;
    QelData spareNumber3;
    // Result of a verb: above 0 it has ended, otherwise it is called again in a later pass.
    QelData goResult;
    QelData searchWalkAnimation;
    QelData AID_4_448;
    QelData AID_4_344;
    QelData headAnim1;
    QelData headAnim2;
    QelData headAnim3;
    QelData headAnim4;
    QelData headAnim5;
    QelData headAnim6;
    QelData pileSize;
    QelData pileSizeAux;
    // Names the animation for AnimGlobales, and also counts the emitter loop in LogicActivate.
    QelData globalAnimNumber;
    QelData spareNumber4;
    QelData actGesture;
    QelData spareNumber5;
    QelData spareNumber6;
    QelData goAnimation;
    // Object of the next verb or gesture, written again before each use because the callers share
    // it.
    QelData targetObject;
    QelData targetKind;
    QelData foundObjectType;
    QelData foundObjectType2;
    QelData goDestination;
    QelData goDestinationKind;
    QelData searchRange;
    QelData spareNumber7;
    QelData actionNumber;
    QelData verbCount;
    QelData spareNumber8;
    QelData callbackKey;
    QelData spareNumber9;
    QelData spareNumber10;
    QelData spareNumber11;
    QelData spareNumber12;
    QelData spareNumber13;
    QelData savedTarget;
    // Result of an element walk. It must be emptied beforehand, or a walk without a match shows
    // the previous find.
    QelData foundObject;
    QelData findKind;
    QelData findAttribute;
    QelData putObject;
    QelData stopSayAnimNumber;
    QelData spareObject1;
    QelData lastGreetingTime;
    QelData greetingCount;
    QelData walkAnimationIndex;
    QelData searchTarget;
    QelData searchKind;
    QelData passageObject;
    QelData searchRadius;
    QelData searchStep;
    QelData searchFiltered;
    // Reset to 0 together with foundObject before each food walk of MatFaim.
    QelData bestValue;
    QelData searchResult;
    QelData searchSecondTry;
    QelData spareObject2;
    QelData spareObject3;
    QelData spareObject4;
    QelData spareObject5;
    // Candidates for the three foods. They live in members so that MatFaim can still read them
    // after Evaluate has chosen a row.
    QelData needObject1;
    QelData needObject2;
    QelData needObject3;
    QelData needObject4;
    QelData needObject5;
    QelData needObject6;
    QelData rangeAttribute;
    QelData actionArgument;
    QelData actionTarget;
    QelData holdAnimHandle;
    // A running move; zero means none. InitiativeMgr waits for zero, and LogicQuit stops the move
    // before clearing it.
    QelData moveHandle;
    QelData headAnimHandle;
    QelData faceAnimHandle;
    QelData handsAnimHandle;
    QelData globalAnimHandle;
    // Handle left by the verbs, copied into initiativeMoveHandle after the call so that
    // InitiativeMgr can wait for it.
    QelData handMoveHandle;
    QelData speechHandle;
    // The local user's element, set by OnLoad and compared with the sources and targets of
    // actions.
    QelData playerObject;
    QelData evolutionTime;
    QelData loadTime;
    QelData attitudeValue;
    QelData previousAttitude;
    QelData attitudeExpression;
    QelData medicCounter;
    QelData AID_4_400;
    // Pile of animations by entry number: ApplyLook changes the sounds in 47, 19 and 16, and Choc
    // plays 36 or 37.
    QelData AID_4_542;
    QelData AID_4_343;
    QelData AID_4_578;
    QelData AID_4_353;
    QelData strongAttitudeAnimation;
    QelData turnAttitudeAnimation;
    QelData attitudeAnimHandle;
    QelData quitAnimHandle;
    QelData attitudeAnimSpeed;
    QelData attitudeIntensity;
    QelData nodScriptHandle;
    QelData loadAnimation;
    QelData moveAnimation;
    QelData eventAction;
    QelData eventArgument2;
    QelData eventArgument1;
    QelData eventDistance;
    // Request for an initiative, zeroed when taken. 9999 asks for the running one to be cleaned up
    // and ended.
    QelData AID_3_434;
    QelData AID_3_435;
    QelData AID_1_442;
    // At 14 the flight matrix is always asked; at 15 the interval is ignored and the next step is
    // drawn at random.
    QelData AID_1_436;
    QelData AID_1_499;
    QelData AID_4_356;
    QelData AID_4_443;
    QelData AID_4_444;
    QelData AID_4_447;
    QelData AID_4_431;
    QelData nextActivity;
    QelData lastActivity;
    QelData activityPeriod;
    QelData activityMode;
    QelData controlModeValue1;
    QelData controlModeValue2;
    QelData controlModeValue3;
    QelData controlModeCounter;
    QelData activityStep;
    QelData workObject;
    QelData spareObject6;
    QelData handTracker;
    // Element checked by the collision timer. An empty value at load means the timer is not
    // started.
    QelData AID_1_494;
    QelData claimObject;
    QelData spareNumber14;
    QelData restStartTime;
    QelData spareNumber15;
    // Needs to be 1 for pocket, door and rest, and for hunger and thirst at levels of 10 or more.
    QelData initiativesEnabled;
    // Set to 1 when an initiative is carried out and back to 0 if its number has no case.
    QelData actionPending;
    QelData takeSeriesMark;
    QelData spareNumber16;
    QelData spareNumber17;
    QelData activityGoAnimation;
    QelData activityTarget;
    QelData activityTargetKind;
    QelData activityDestination;
    QelData activityDestinationKind;
    QelData activityMoveHandle;
    QelData activityCallbackKey;
    QelData activitySearchRange;
    QelData activityVerbStep;
    QelData activityTempValue;
    QelData activityVerbCount;
    QelData activityGoResult;
    QelData workObjectSave;
    QelData spareNumber18;
    QelData spareNumber19;
    QelData spareNumber20;
    QelData spareNumber21;
    QelData spareNumber22;
    QelData activityActGesture;
    QelData activityActionNumber;
    QelData wanderIndex;
    QelData trackingFlag;
    QelData activityStartTime;
    QelData activityCheckTime;
    QelData activityMinInterval;
    // A step number for TraiteInilogic, used once and then zeroed. It interrupts a running
    // initiative with a different number.
    QelData forcedInitiative;
    // Number of the running initiative as used in InitiativeAction; 0 means none, and a scorer may
    // set it.
    QelData currentInitiative;
    // Place in the round of needs, kept between passes so that hunger is not tried first every
    // time.
    QelData iniLogicStep;
    QelData initiativePeriod;
    // Range of the stored fetch. Initiative 5 replaces 0 with 3000.
    QelData iniSearchRange;
    QelData iniVerbCount;
    QelData iniTempValue3;
    // Stored result of the verb. It has to be 0 when an initiative starts, since a positive value
    // ends it.
    QelData iniGoResult;
    QelData iniActionArgument;
    QelData iniActionNumber;
    QelData iniActGesture;
    QelData iniVerbStep;
    QelData iniSpare;
    // Target kept across passes; initiative 5 empties it to ask for another object from the pile.
    QelData iniTargetObject;
    // Holds InitiativeMgr back while it is not zero, even after the initiative that set it has
    // ended.
    QelData initiativeMoveHandle;
    QelData spareNumber23;
    QelData vibrationHandle;
    QelData AID_1_481;
    QelData sitStarted;
    QelData attackSearchRange;
    QelData attackDistance;
    QelData doorTime;
    // Stamped at the end of a completed pass, so refused passes do not restart the interval.
    QelData initiativeTime;
    QelData initiativeMinInterval;
    QelData AID_4_446;
    // Pile of objects to fetch in initiative 5, read at entry 1.
    QelData AID_4_529;
    QelData AID_4_439;
    QelData AID_4_528;
    // Blocks initiatives while not zero; cleared on load and on quit.
    QelData AID_1_437;
    QelData AID_1_439;
    QelData AID_1_440;
    QelData AID_1_441;
    QelData AID_1_524;
    QelData AID_1_525;
    QelData AID_1_526;
    QelData AID_1_52;
    QelData AID_3_437;
    // Names the other speaker. One that is neither empty nor the local user brings the dialogue
    // delay down to 1500.
    QelData AID_3_438;
    QelData AID_3_524;
    QelData AID_3_525;
    QelData AID_3_526;
    QelData dialogueTimer;
    QelData spareNumber24;
    QelData spareNumber25;
    QelData dialogueTurn;
    QelData spareNumber26;
    QelData dialogueAnimFlag;
    QelData headAnimMark;
    QelData globalAnimMark;
    QelData handsAnimMark;
    QelData faceAnimMark;
    QelData dialogueAnimation;
    QelData speechText;
    QelData speechTextAux;
    QelData spareNumber27;
    QelData spareNumber28;
    QelData spareNumber29;
    QelData dialogueTime;
    QelData dialogueDelay;
    QelData randomValue;
    QelData AID_4_370;
    QelData spareNumber30;
    QelData spareNumber31;
    QelData spareNumber32;
    QelData pilotLastX;
    QelData pilotLastY;
    QelData pilotLastZ;
    QelData pilotCheckX;
    QelData pilotCheckY;
    QelData pilotCheckZ;
    QelData pilotTick;
    QelData pilotTickTime;
    QelData pilotCheckTime;
    QelData pilotHeading;
    QelData pilotBlock;
    QelData pilotMoveHandle;
    QelData pilotTimer;
    // Set by OnLoad from the species table together with tiredSpeed and runSpeed.
    QelData walkSpeed;
    QelData tiredSpeed;
    QelData runSpeed;
    QelData pilotMinStep;
    QelData pilotExpectedSpeed;
    QelData AID_4_493;
    QelData AID_4_484;
    QelData AID_4_485;
    QelData AID_4_486;
    QelData AID_4_487;
    // Filled in step with AID_PILE_ACTION_KID, which holds the method keys.
    QelData AID_PILE_ACTION_VALUE;
    QelData AID_PILE_ACTION_KID;
    // Copies of the action arguments for the method being run, made because the slots are emptied
    // before the call.
    QelData receivedActionArg2;
    QelData receivedActionArg1;
    QelData actionMethodKey;
    QelData globalAnimEndKey;
    QelData defenceInterrupted;
    QelData spareObject7;
    QelData postureHandle;
    // Emitter numbered 1, switched by the distance watch; the next two are the dust emitters
    // numbered 2 and 3.
    QelData AID_1_192;
    QelData AID_1_185;
    QelData AID_1_184;
    // The zone whose watch events set off dust puffs and the change between the water and terrain
    // looks.
    QelData AID_2_481;
    QelData AID_4_557;
    QelData activationObject;
    // Any value but 0 turns off the water look and the dust puffs in OnEvent.
    QelData AID_1_700;
    QelData eventTimer1;
    QelData eventTimer2;
    // Last accepted ground kind, 0 if unknown. It may change under water without being applied
    // yet.
    QelData terrainKind;
    // The sound at present in the walking animations, which SOUNDCHANGE needs as the one to
    // replace.
    QelData baseSound1;
    QelData terrainSound1;
    QelData baseSound2;
    QelData terrainSound2;
    QelData dustColour1Red;
    QelData dustColour1Green;
    QelData dustColour1Blue;
    QelData dustColour2Red;
    QelData dustColour2Green;
    QelData dustColour2Blue;
    // 1 while the water look is applied. Without it ApplyLook would run again at every event under
    // water.
    QelData eventFlag;
    // 0 is dry and 1 under water. OnEvent compares it with eventFlag to notice the change.
    QelData AID_1_153;
    QelData activationPileIndex;
    // Distance limit given to WATCH; at or beyond it OnEvent switches the emitter AID_1_192 on.
    QelData watchParameter;
    QelData collisionValue;
    QelData shockTimer;
    // Last watch mode sent by OnParentChanged, 1 for watching and 0 for not.
    QelData parentChangeFlag;
    QelData newTerrainKind;
    // Three rows: ordinary request, request 9999, and no change.
    QelData changeInitiativeMatrix;
    // Seven rows: two for each of the three foods and one for doing nothing.
    QelData hungerMatrix;
    QelData thirstMatrix;
    QelData pocketMatrix;
    QelData passDoorMatrix;
    QelData fleeMatrix;
    QelData attackMatrix;
    QelData restMatrix;
    QelData dialogueEntryMatrix;
    QelData dialogueExitMatrix;
    QelData dialogueGeneralMatrix;
    QelData dialogueNeedMatrix;
    QelData dialoguePersonMatrix;
    QelData choiceMatrix;
    QelData virtualBeingMatrix;
    QelData playerMatrix;
    QelData specialDialogueMatrix;
    QelData strongAttitudeMatrix;
    QelData onomatopoeiaMatrix;
    QelData changeActivityMatrix;
    QelData wanderMatrix;
    QelData trackerMatrix;
    QelData defenceMatrix;
    QelData defenceInterruptMatrix;
    QelData huntMatrix;
    QelData goSleepMatrix;
    QelData matrixChoice;
};
