#pragma once
// Dialog boxes made from templates, modal and modeless, on the headless window manager. A
// modal dialog runs until EndDialog; with no screen it is answered by a handler (tests), as
// message boxes are.
#include <cstdint>
#include <functional>

#include "qelwin32/resource.h"

using INT_PTR = intptr_t;
using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

namespace qelwin32 {

// A control of a dialog template, placed in dialog units.
struct DialogItem {
    const char* windowClass;  // "BUTTON", "STATIC", "EDIT"... or a registered class
    const char* text;
    int id;  // IDC_STATIC for an item the code never names
    short x, y, cx, cy;
    DWORD style;
};
// The data of a "DIALOG" resource.
struct DialogTemplate {
    const char* caption;
    DWORD style;
    short x, y, cx, cy;
    const char* font;
    WORD pointSize;
    const DialogItem* items;
    int itemCount;
};

// Called with each modal dialog once it is initialised, on its thread, before it runs: it may
// read the dialog's items and press its buttons (post WM_COMMAND with the button's id).
// Without a handler a modal dialog is cancelled, as by its Escape key. Every modal dialog is
// recorded on the "dialog" channel by its caption.
using DialogHandler = std::function<void(HWND dialog)>;
QEL_EXPORT void SetDialogHandler(DialogHandler handler);

}  // namespace qelwin32

constexpr DWORD WS_CAPTION = 0x00C00000, WS_SYSMENU = 0x00080000, WS_BORDER = 0x00800000, WS_DISABLED = 0x08000000,
                WS_GROUP = 0x00020000, WS_TABSTOP = 0x00010000;
constexpr DWORD DS_SETFONT = 0x40, DS_MODALFRAME = 0x80, DS_CONTROL = 0x400;
constexpr DWORD SS_LEFT = 0x0, SS_ICON = 0x3, BS_PUSHBUTTON = 0x0, BS_DEFPUSHBUTTON = 0x1;
constexpr int IDC_STATIC = -1;
constexpr UINT BN_CLICKED = 0;

extern "C" {
// Modal: runs the dialog's messages until EndDialog and returns its result; -1 when the
// template cannot be found. A quit message ends the dialog with 0 and stays queued.
QEL_EXPORT INT_PTR DialogBoxParamA(HMODULE module, const char* templateName, HWND owner, DLGPROC proc,
                                   LPARAM param);
// Modeless (a property page in its frame, say): the dialog window, or null.
QEL_EXPORT HWND CreateDialogParamA(HMODULE module, const char* templateName, HWND parent, DLGPROC proc,
                                   LPARAM param);
QEL_EXPORT BOOL EndDialog(HWND dialog, INT_PTR result);
// Dialog units to pixels, for the dialogs' 8-point font.
QEL_EXPORT BOOL MapDialogRect(HWND dialog, RECT* rect);
}
