// The module's resources: its strings, the About box and the property page's dialog, its type
// library and its version block.
#include "control.h"
#include "qelwin32/dialog.h"
#include "qelwin32/environment.h"
#include "qelwin32/typelib.h"
#include "server.h"

QEL_VERSION_RESOURCE(
    "FILEVERSION 1.0.3.4\n"
    "PRODUCTVERSION 1.0.3.4\n"
    "TRANSLATION 0409 04b0\n"
    "CompanyName=Hestrand\n"
    "FileDescription=qelLaunch ActiveX Control Module\n"
    "InternalName=qelLaunch\n"
    "LegalCopyright=Copyright (C) Hestrand\n"
    "OriginalFilename=qelLaunch.OCX\n"
    "ProductName=qelLaunch ActiveX Control Module\n");

namespace qellaunch {
namespace {

using qelwin32::DialogItem;
using qelwin32::DialogTemplate;
using qelwin32::TypeLibFunc;
using qelwin32::TypeLibImpl;
using qelwin32::TypeLibParam;
using qelwin32::TypeLibType;
using qelwin32::TypeLibVar;

template <class T, size_t N>
constexpr int Count(const T (&)[N]) {
    return static_cast<int>(N);
}

constexpr char kControlName[] = "QelLaunch Control";
constexpr char kPropPageName[] = "QelLaunch Property Page";
constexpr char kPropPageCaption[] = "General";

// Dialog 1: the About box. Its icon item names icon 1.
constexpr DialogItem kAboutItems[] = {
    {"STATIC", "#1", IDC_STATIC, 11, 17, 20, 20, SS_ICON | WS_VISIBLE},
    {"STATIC", "QelLaunch Control, Version 1.0", IDC_STATIC, 40, 10, 170, 8, SS_LEFT | WS_VISIBLE | WS_GROUP},
    {"STATIC", "Lanceur du moteur Tirnel", IDC_STATIC, 40, 25, 170, 8, SS_LEFT | WS_VISIBLE | WS_GROUP},
    {"BUTTON", "OK", IDOK, 221, 7, 32, 14, BS_DEFPUSHBUTTON | WS_VISIBLE | WS_GROUP | WS_TABSTOP},
};
constexpr DialogTemplate kAbout = {"About QelLaunch Control",
                                   DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                   0, 0, 260, 62, "MS Sans Serif", 8, kAboutItems, Count(kAboutItems)};

// Dialog 200: the property page, a child dialog with one label.
constexpr DialogItem kPropPageItems[] = {
    {"STATIC", "TODO: Place controls to manipulate properties of QelLaunch Control on this dialog.", IDC_STATIC, 7,
     25, 229, 16, SS_LEFT | WS_VISIBLE},
};
constexpr DialogTemplate kPropPage = {"", DS_SETFONT | WS_CHILD, 0, 0, 250, 62, "MS Sans Serif", 8, kPropPageItems,
                                      Count(kPropPageItems)};

// The type library: the page interface, its events and the control's class.
constexpr VARTYPE kLongRef = VT_I4 | VT_BYREF, kBstrRef = VT_BSTR | VT_BYREF, kVariantRef = VT_VARIANT | VT_BYREF;
constexpr TypeLibParam kCmd[] = {{"cmd", VT_BSTR}};
constexpr TypeLibParam kUrl[] = {{"sUrl", VT_BSTR}};
constexpr TypeLibParam kAsp[] = {{"nomPile", VT_BSTR}, {"tableau", VT_BSTR}};
constexpr TypeLibParam kCaps[] = {{"ram", kLongRef},   {"cpuspeed", kLongRef}, {"dxver", kLongRef},
                                  {"iever", kLongRef}, {"graphcard", kBstrRef}};
constexpr TypeLibParam kInfo[] = {{"ram", kVariantRef},   {"cpu", kVariantRef},  {"dxver", kVariantRef},
                                  {"iever", kVariantRef}, {"graph", kVariantRef}};
constexpr TypeLibParam kMove[] = {{"left", VT_I4}, {"top", VT_I4}};
constexpr TypeLibParam kName[] = {{"nomcle", VT_BSTR}};
constexpr TypeLibParam kQellog[] = {{"situ", VT_I4}, {"type", VT_I4}, {"value", VT_I4}};

constexpr TypeLibVar kProperties[] = {{kDispTotalSize, "totalSize", VT_I4},
                                      {kDispDebit, "debit", VT_I4},
                                      {kDispTransferedSize, "transferedSize", VT_I4},
                                      {kDispEraseBeforeInstall, "EraseBeforeInstall", VT_I4}};
constexpr TypeLibFunc kMethods[] = {
    {kDispLaunchQEL, "LaunchQEL", INVOKE_FUNC, VT_VOID, kCmd, 1},
    {kDispGetTirnelVersion, "GetTirnelVersion", INVOKE_FUNC, VT_I4, nullptr, 0},
    {kDispInstallQEL, "InstallQEL", INVOKE_FUNC, VT_I4, kUrl, 1},
    {kDispQuietInstall, "QuietInstall", INVOKE_FUNC, VT_I4, kUrl, 1},
    {kDispGetInstallProgress, "GetInstallProgress", INVOKE_FUNC, VT_I4, nullptr, 0},
    {kDispCloseTirnel, "CloseTirnel", INVOKE_FUNC, VT_VOID, nullptr, 0},
    {kDispLoadFramework, "LoadFramework", INVOKE_FUNC, VT_I4, nullptr, 0},
    {kDispAspToQellog, "AspToQellog", INVOKE_FUNC, VT_I4, kAsp, 2},
    {kDispGetWindowsVersion, "GetWindowsVersion", INVOKE_FUNC, VT_I4, nullptr, 0},
    {kDispSetTirnelFocus, "SetTirnelFocus", INVOKE_FUNC, VT_I4, nullptr, 0},
    {kDispGetMachineCaps, "GetMachineCaps", INVOKE_FUNC, VT_VOID, kCaps, 5},
    {kDispGetMachineInfo, "GetMachineInfo", INVOKE_FUNC, VT_VOID, kInfo, 5},
    {kDispMoveParent, "MoveParent", INVOKE_FUNC, VT_VOID, kMove, 2},
    {kDispSetFrameworkName, "SetFrameworkName", INVOKE_FUNC, VT_I4, kName, 1},
    {DISPID_ABOUTBOX, "AboutBox", INVOKE_FUNC, VT_VOID, nullptr, 0},
};
constexpr TypeLibFunc kEvents[] = {
    {kEventQellogToAsp, "QellogToAsp", INVOKE_FUNC, VT_VOID, kQellog, 3},
    {kEventTerminated, "Terminated", INVOKE_FUNC, VT_VOID, nullptr, 0},
};
constexpr TypeLibImpl kImplemented[] = {{&kIidDQelLaunch, IMPLTYPEFLAG_FDEFAULT},
                                        {&kIidDQelLaunchEvents, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
constexpr TypeLibType kTypes[] = {
    {TKIND_DISPATCH, "_DQelLaunch", kIidDQelLaunch, "Dispatch interface for QelLaunch Control",
     TYPEFLAG_FHIDDEN | TYPEFLAG_FDISPATCHABLE, kMethods, Count(kMethods), kProperties, Count(kProperties), nullptr, 0},
    {TKIND_DISPATCH, "_DQelLaunchEvents", kIidDQelLaunchEvents, "Event interface for QelLaunch Control",
     TYPEFLAG_FDISPATCHABLE, kEvents, Count(kEvents), nullptr, 0, nullptr, 0},
    {TKIND_COCLASS, "QelLaunch", kClsidControl, "QelLaunch Control", TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL, nullptr,
     0, nullptr, 0, kImplemented, Count(kImplemented)},
};
constexpr const char* kImports[] = {"stdole2.tlb"};
constexpr qelwin32::TypeLibrary kTypeLibrary = {
    "QELLAUNCHLib", kLibid, kTypeLibMajor, kTypeLibMinor, kTypeLibLcid, "qelLaunch ActiveX Control module",
    "qelLaunch.hlp", kImports, Count(kImports), kTypes, Count(kTypes)};

}  // namespace
}  // namespace qellaunch

using namespace qellaunch;

QEL_RESOURCES({"STRING", kStrControlName, kControlName, sizeof kControlName},
              {"STRING", kStrPropPageName, kPropPageName, sizeof kPropPageName},
              {"STRING", kStrPropPageCaption, kPropPageCaption, sizeof kPropPageCaption},
              {"DIALOG", kDlgAbout, &kAbout, sizeof kAbout},
              {"DIALOG", kDlgPropPage, &kPropPage, sizeof kPropPage},
              {"TYPELIB", kTypeLibResource, &kTypeLibrary, sizeof kTypeLibrary});
