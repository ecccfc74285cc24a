/*
 * Holds the tables that tie the engine's export names and the window message numbers to slots.
 * EngineBinding::Load resolves kExportNames by position, and AppMessageSlot turns a message number
 * into the slot whose function handles it.
 */
#include "engine_api.h"

namespace qellaunch {

// The order must match the Slot enumeration, since the index is the only link between the two.
// ProcOnSysKeyDown stands twice so that two slots share one function; dropping either would shift
// every later name by one slot.
const char* const kExportNames[kSlotCount] = {
    "TirnelDLLInit", "TirnelDLLFree", "SetWantRestart", "IsTirnelStopped", "StartTirnel", "ProcWindowProc",
    "ProcOnTimer", "ProcOnSetCursor", "ProcOnCtlColor",
    // application messages
    "ProcOnFirstStart", "ProcOnLoadSituation", "ProcOnSaveSituation", "ProcOnChangeState", "ProcOnForceFocus",
    "ProcOnStopQel", "ProcOnNetworkEvent", "ProcOnProcessAction", "ProcOnQellogQuestion", "ProcOnReevaluateKey",
    "ProcOnKillWarning", "ProcOnBlockUser", "ProcOnSurfMngrCb", "ProcOnEndMvmnt", "ProcOnEndJump",
    "ProcOn_AgirObjet_PickReturn", "ProcOn_Shoot_PickReturn", "ProcOn_ChoixAction_PickReturn",
    "ProcOn_MontreObjet_PickReturn", "ProcOn_PlayerEdit_PickReturn", "ProcOn_StartupInterfaceMouseMove_PickReturn",
    "ProcOn_InteractionMouseMove_PickReturn", "ProcOnUpdateFinished", "ProcOnCallUpd", "ProcOnWebBrowserClose",
    "ProcOnRefreshGUI", "ProcOnResumeMovement", "ProcOnTestInterfaceResponseTime", "ProcOnUnloadNetwork",
    "ProcOnRestart", "ProcOnExit", "ProcOnLoadPlayerModels", "ProcOnTeamInfoUserCtrl", "ProcOnRegisterSuccess",
    "ProcOnBookSitu",
    // input
    "ProcOnKeyDown", "ProcOnSysKeyDown", "ProcOnSysKeyDown", "ProcOnLButtonDown", "ProcOnRButtonDown",
    "ProcOnKeyUp", "ProcOnLButtonUp", "ProcOnRButtonUp", "ProcOnGetDlgCode", "ProcOnMouseMove",
    "ProcOnMouseWheel", "ProcOnLButtonDblClk",
    // callbacks and page messages
    "SetQellogToAspCallback", "SetTirnelTerminatedCallback", "SetPushPopUJ3Callback", "SetGetUJ4MemCallback",
    "AspToQellog"};

namespace {
constexpr int App(int i) { return kFirstAppMessage + i; }
}  // namespace

// Message order differs from export order, so each pair is spelled out. For example 0x8004 maps to
// App(5), slot 9 + 5 = 14, which is ProcOnStopQel. The numbers have gaps, such as 0x8005.
const AppMessage kAppMessages[35] = {
    {0x8002, App(0)},  {0x8003, App(1)},  {0x8004, App(5)},  {0x8006, App(6)},  {0x8007, App(2)},
    {0x8008, App(4)},  {0x8009, App(3)},  {0x800E, App(7)},  {0x800F, App(8)},  {0x8010, App(9)},
    {0x8011, App(10)}, {0x8013, App(15)}, {0x8014, App(17)}, {0x8015, App(18)}, {0x8018, App(11)},
    {0x8019, App(13)}, {0x801A, App(16)}, {0x801B, App(14)}, {0x801C, App(19)}, {0x801D, App(20)},
    {0x801E, App(22)}, {0x801F, App(26)}, {0x8020, App(27)}, {0x8021, App(28)}, {0x8022, App(31)},
    {0x8023, App(32)}, {0x8024, App(23)}, {0x8025, App(29)}, {0x8026, App(30)}, {0x8027, App(24)},
    {0x8028, App(25)}, {0x8029, App(33)}, {0x802A, App(34)}, {0x802B, App(12)}, {0x802C, App(21)}};

int AppMessageSlot(UINT message) {
    for (const AppMessage& m : kAppMessages)
        if (m.message == message) return m.slot;
    // Callers must test for -1 before using the result as a slot index.
    return -1;
}

}  // namespace qellaunch
