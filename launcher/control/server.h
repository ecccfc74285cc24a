#pragma once
// The module as a COM server: its identities, its resources and what its classes share.
#include <string>

#include "qelwin32/com.h"

namespace qellaunch {

// {5B0C8E50-3C1D-4F7A-9E62-7A4D2B61C0A1} and its neighbours: the module's own identities.
inline constexpr GUID kLibid = {0x5B0C8E50, 0x3C1D, 0x4F7A, {0x9E, 0x62, 0x7A, 0x4D, 0x2B, 0x61, 0xC0, 0xA1}};
inline constexpr CLSID kClsidControl = {0x5B0C8E51, 0x3C1D, 0x4F7A, {0x9E, 0x62, 0x7A, 0x4D, 0x2B, 0x61, 0xC0, 0xA1}};
inline constexpr CLSID kClsidPropPage = {0x5B0C8E52, 0x3C1D, 0x4F7A, {0x9E, 0x62, 0x7A, 0x4D, 0x2B, 0x61, 0xC0, 0xA1}};
inline constexpr IID kIidDQelLaunch = {0x5B0C8E53, 0x3C1D, 0x4F7A, {0x9E, 0x62, 0x7A, 0x4D, 0x2B, 0x61, 0xC0, 0xA1}};
inline constexpr IID kIidDQelLaunchEvents = {0x5B0C8E54, 0x3C1D, 0x4F7A, {0x9E, 0x62, 0x7A, 0x4D, 0x2B, 0x61, 0xC0, 0xA1}};
inline constexpr WORD kTypeLibMajor = 1, kTypeLibMinor = 0;
inline constexpr DWORD kTypeLibLcid = 0x409;

// Resource numbers.
enum : int {
    kStrControlName = 1,      // the control's user type name
    kStrPropPageName = 2,     // the property page's type name
    kStrPropPageCaption = 200,
    kDlgAbout = 1,
    kDlgPropPage = 200,
    kTypeLibResource = 1,
};

// The module's own handle, for its resources.
HMODULE ThisModule();
// A string resource of the module ("" when there is none).
std::string LoadText(int id);
// Shows the About box (dialog 1) modally and returns once it is closed.
void RunAboutBox(HWND owner);

}  // namespace qellaunch
