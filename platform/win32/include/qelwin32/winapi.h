/*
 * Gives modules the Win32 vocabulary of handle types, messages, flags and C entry points, so that
 * code written against Windows compiles here. Control runs as it does there: RegisterWindowProc
 * ties a class name to a WNDPROC, CreateWindowExA makes a window of that class, and a GetMessageA
 * and DispatchMessageA loop hands queued messages to the procedure, which passes what it does not
 * treat to DefWindowProcA. Constants keep the Win32 numbers, but several structures have fewer or
 * wider fields and some calls take other parameters, so neither layouts nor signatures can be
 * assumed to match the platform's own headers.
 */
#pragma once
// The Windows services the browser launcher uses, on this system's own terms: handles are
// small integers, 32-bit sizes are fixed-width, narrow strings are UTF-8 and files are named
// with native '/' paths. Everything lives in the one qelwin32 library so that the control,
// the plug-in, the engine, the hosts and the tests share one window table, one set of
// message queues and one registry.
#include <cstddef>
#include <cstdint>

#include "qel/export.h"
#include "qelwin32/win32.h"

#define WINAPI
#define CALLBACK

using LONG = int32_t;
using ULONG = uint32_t;
using UINT = uint32_t;
using WORD = uint16_t;
using BYTE = uint8_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using HRESULT = int32_t;
using COLORREF = uint32_t;
using HANDLE = void*;
// Declared but not defined here, like the other handle tags, so each handle is its own pointer
// type: the compiler refuses an HDC where an HWND is wanted. HANDLE is void* and gives no such
// check.
struct HWND__;
using HWND = HWND__*;
struct HKEY__;
using HKEY = HKEY__*;
struct HDC__;
using HDC = HDC__*;
struct HBITMAP__;
using HBITMAP = HBITMAP__*;
using LPTHREAD_START_ROUTINE = DWORD (*)(void*);
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using WNDENUMPROC = BOOL (*)(HWND, LPARAM);

// The right and bottom edges lie just outside the area, so a width is right - left: left 6 and
// right 106 make 100 pixels.
struct RECT {
    LONG left, top, right, bottom;
};
struct POINT {
    LONG x, y;
};
// For WM_QUIT wParam carries the exit code, which a nested loop has to post again for the loop
// around it. The cursor position of the Win32 structure is left out.
struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
};
// The sizes and positions run cy, cx, y, x, as on the platform. A positional initialiser written
// in the usual x, y, width, height order would compile and put each value in the wrong field.
struct CREATESTRUCTA {
    void* lpCreateParams;
    HWND hwndParent;
    int cy, cx, y, x;
    DWORD style;
    const char* lpszName;
    const char* lpszClass;
};
// Negative indexes name the window's built-in slots. The property frame in dialog.cpp keeps its
// state pointer under GWLP_USERDATA.
constexpr int GWLP_USERDATA = -21, GWL_STYLE = -16;
// BeginPaint fills it and EndPaint takes the same structure back, so keep it unchanged between the
// two calls.
struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
};

// Bits 0 to 15: 0x00021234 gives 0x1234. WM_COMMAND carries the control's id in this half of
// wParam.
inline WORD LOWORD(uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
// Bits 16 to 31, so 0x00021234 gives 2, and the mask drops what a 64-bit value holds above them.
// The result is unsigned: a negative half such as 0xFF88 reads as 65416 and needs a cast to
// int16_t to become -120.
inline WORD HIWORD(uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
// The inverse of LOWORD and HIWORD: MAKELONG(0, 100) is 0x00640000. Both halves are widened to
// DWORD before the shift, because a WORD would be promoted to signed int and a high half of 0x8000
// or more would run into its sign bit.
inline DWORD MAKELONG(WORD lo, WORD hi) { return static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16); }
// Red sits in the lowest byte, so RGB(255, 128, 0) is 0x000080FF. Each component is cut to eight
// bits and does not spill into its neighbour: 256 becomes 0, not a bit of the next colour.
inline COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// BOOL is a plain 32-bit integer, so test a result against zero and not against TRUE: another
// nonzero value also means yes.
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;
// A timeout argument meaning no limit. It has the same bits as WAIT_FAILED, which is a result, so
// the two are told apart by where they stand.
constexpr DWORD INFINITE = 0xFFFFFFFFu;
// The base of a range in the Win32 convention: MsgWaitForMultipleObjects answers WAIT_OBJECT_0
// plus the index of the signalled handle, and plus `count` when a message woke it. With two
// handles, 2 means input.
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFFu;
constexpr DWORD QS_ALLINPUT = 0x04FF;
// Shares its number space with real exit codes, so a thread should not return 259 itself: a caller
// polling GetExitCodeThread could not tell that it had ended.
constexpr DWORD STILL_ACTIVE = 259;
constexpr HRESULT S_OK = 0;
// Still a success, since failures are negative HRESULTs. Where it answers a question it means no,
// so such callers compare with S_OK instead of testing the sign.
constexpr HRESULT S_FALSE = 1;

// Window messages.
constexpr UINT WM_CREATE = 0x0001, WM_DESTROY = 0x0002, WM_SIZE = 0x0005, WM_SETFOCUS = 0x0007,
               WM_PAINT = 0x000F, WM_CLOSE = 0x0010, WM_QUIT = 0x0012, WM_ERASEBKGND = 0x0014,
               WM_CTLCOLOR = 0x0019, WM_SETCURSOR = 0x0020, WM_DRAWITEM = 0x002B,
               WM_GETDLGCODE = 0x0087, WM_KEYDOWN = 0x0100, WM_KEYUP = 0x0101, WM_CHAR = 0x0102,
               WM_SYSKEYDOWN = 0x0104, WM_SYSKEYUP = 0x0105, WM_INITDIALOG = 0x0110,
               WM_COMMAND = 0x0111, WM_TIMER = 0x0113, WM_CTLCOLORBTN = 0x0135,
               WM_MOUSEMOVE = 0x0200, WM_LBUTTONDOWN = 0x0201, WM_LBUTTONUP = 0x0202,
               WM_LBUTTONDBLCLK = 0x0203, WM_RBUTTONDOWN = 0x0204, WM_RBUTTONUP = 0x0205,
               WM_MOUSEWHEEL = 0x020A, WM_APP = 0x8000;
constexpr UINT WM_SETTEXT = 0x000C, WM_GETTEXT = 0x000D;
// Progress bar messages.
constexpr UINT PBM_SETRANGE = 0x0401, PBM_SETPOS = 0x0402, PBM_GETPOS = 0x0408, PBM_SETBARCOLOR = 0x0409,
               PBM_GETRANGE = 0x0407;
constexpr int IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7;
constexpr UINT MB_OK = 0x0, MB_YESNO = 0x4;
// Each flag tells SetWindowPos to leave something alone: with SWP_NOSIZE, for instance, cx and cy
// are ignored.
constexpr UINT SWP_NOSIZE = 0x1, SWP_NOMOVE = 0x2, SWP_NOZORDER = 0x4, SWP_NOACTIVATE = 0x10;
constexpr DWORD WS_CHILD = 0x40000000, WS_VISIBLE = 0x10000000, WS_POPUP = 0x80000000u;
constexpr DWORD WS_EX_TRANSPARENT = 0x20;
constexpr int SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_MINIMIZE = 6;
constexpr DWORD PM_NOREMOVE = 0, PM_REMOVE = 1;

// Registry.
#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000000u)))
// The roots are macros because reinterpret_cast is not allowed in a constant expression. The
// literal is unsigned, so it widens to a 64-bit pointer with zeros above it. These are numbers,
// not addresses, and must not be dereferenced.
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000001u)))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000002u)))
// Registry calls return one of these codes directly, and success is 0, so their result must not be
// tested like a BOOL.
constexpr LONG ERROR_SUCCESS = 0, ERROR_FILE_NOT_FOUND = 2, ERROR_ACCESS_DENIED = 5,
               ERROR_INVALID_HANDLE = 6, ERROR_INVALID_PARAMETER = 87, ERROR_MORE_DATA = 234,
               ERROR_NO_MORE_ITEMS = 259;
constexpr DWORD REG_NONE = 0, REG_SZ = 1, REG_BINARY = 3, REG_DWORD = 4;
constexpr DWORD KEY_QUERY_VALUE = 0x1, KEY_SET_VALUE = 0x2, KEY_READ = 0x20019, KEY_WRITE = 0x20006,
                KEY_ALL_ACCESS = 0xF003F;

// Files.
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFFu;
// Rule out INVALID_FILE_ATTRIBUTES before testing these bits: it has all of them set, so a failed
// query would look like a directory.
constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x1, FILE_ATTRIBUTE_DIRECTORY = 0x10,
                FILE_ATTRIBUTE_ARCHIVE = 0x20, FILE_ATTRIBUTE_NORMAL = 0x80,
                FILE_ATTRIBUTE_REPARSE_POINT = 0x400;
constexpr int CSIDL_PROGRAM_FILES = 0x26, CSIDL_PROGRAM_FILESX86 = 0x2A;
constexpr DWORD LOAD_LIBRARY_SEARCH_SYSTEM32 = 0x800;
// Counts the terminator by Win32 convention, which leaves 259 bytes for the path itself.
constexpr uint32_t MAX_PATH = 260;

// Holds just a pointer to the real lock. InitializeCriticalSection comes before the first use and
// DeleteCriticalSection after the last, and the structure is passed by address, not copied.
struct CRITICAL_SECTION {
    void* impl;
};

struct MEMORYSTATUS {
    DWORD dwLength;
    DWORD dwMemoryLoad;
    uint64_t dwTotalPhys;  // wide enough for a machine with more than 4 GB
    uint64_t dwAvailPhys;
};

extern "C" {
// Threads, waits and synchronisation.
QEL_EXPORT HANDLE CreateThread(void* attributes, size_t stack, LPTHREAD_START_ROUTINE start, void* arg,
                               DWORD flags, DWORD* threadId);
QEL_EXPORT DWORD GetCurrentThreadId();
QEL_EXPORT DWORD WaitForSingleObject(HANDLE h, DWORD ms);
QEL_EXPORT DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD ms,
                                           DWORD wakeMask);
QEL_EXPORT BOOL GetExitCodeThread(HANDLE h, DWORD* code);
QEL_EXPORT BOOL GetExitCodeProcess(HANDLE h, DWORD* code);
QEL_EXPORT BOOL CloseHandle(HANDLE h);
QEL_EXPORT void Sleep(DWORD ms);
QEL_EXPORT DWORD timeGetTime();
QEL_EXPORT void InitializeCriticalSection(CRITICAL_SECTION* cs);
QEL_EXPORT void EnterCriticalSection(CRITICAL_SECTION* cs);
QEL_EXPORT BOOL TryEnterCriticalSection(CRITICAL_SECTION* cs);
QEL_EXPORT void LeaveCriticalSection(CRITICAL_SECTION* cs);
QEL_EXPORT void DeleteCriticalSection(CRITICAL_SECTION* cs);

// Windows and their message queues.
QEL_EXPORT BOOL RegisterWindowProc(const char* className, WNDPROC proc);
// Unlike the Win32 call there is no instance handle, and the child's id stands where the menu
// handle would be. Callers with a signed id should narrow it first, as AddItem does in dialog.cpp.
QEL_EXPORT HWND CreateWindowExA(DWORD exStyle, const char* className, const char* name, DWORD style, int x,
                                int y, int w, int h, HWND parent, uintptr_t id, void* param);
QEL_EXPORT HWND GetDlgItem(HWND dialog, int id);
QEL_EXPORT HWND FindWindowA(const char* className, const char* name);
// The direct children of `parent`, in the order they were created, until `proc` answers FALSE.
QEL_EXPORT BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param);
QEL_EXPORT int GetClassNameA(HWND hwnd, char* buffer, int size);
QEL_EXPORT int GetDlgCtrlID(HWND hwnd);
QEL_EXPORT int GetWindowTextA(HWND hwnd, char* buffer, int size);
QEL_EXPORT intptr_t SetWindowLongPtrA(HWND hwnd, int index, intptr_t value);
QEL_EXPORT intptr_t GetWindowLongPtrA(HWND hwnd, int index);
QEL_EXPORT DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* pid);
QEL_EXPORT BOOL DestroyWindow(HWND hwnd);
QEL_EXPORT BOOL IsWindow(HWND hwnd);
QEL_EXPORT HWND GetParent(HWND hwnd);
QEL_EXPORT BOOL GetWindowRect(HWND hwnd, RECT* rc);
QEL_EXPORT BOOL GetClientRect(HWND hwnd, RECT* rc);
QEL_EXPORT BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags);
QEL_EXPORT BOOL ShowWindow(HWND hwnd, int cmd);
QEL_EXPORT BOOL CloseWindow(HWND hwnd);
QEL_EXPORT BOOL SetWindowTextA(HWND hwnd, const char* text);
QEL_EXPORT BOOL InvalidateRect(HWND hwnd, const RECT* rc, BOOL erase);
QEL_EXPORT BOOL SetForegroundWindow(HWND hwnd);
QEL_EXPORT HWND SetFocus(HWND hwnd);
QEL_EXPORT HWND GetFocus();
QEL_EXPORT uintptr_t SetTimer(HWND hwnd, uintptr_t id, UINT ms, void* proc);
QEL_EXPORT BOOL KillTimer(HWND hwnd, uintptr_t id);
// Posting queues the message and returns before it is treated, so anything `lp` points to must
// outlive the call. SendMessageA returns the procedure's answer instead.
QEL_EXPORT BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
QEL_EXPORT BOOL PostThreadMessageA(DWORD threadId, UINT msg, WPARAM wp, LPARAM lp);
QEL_EXPORT void PostQuitMessage(int code);
QEL_EXPORT LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
// Answers 0 once it takes WM_QUIT, which ends a message loop. A null `hwnd` takes messages for
// whichever window of the thread they are meant.
QEL_EXPORT BOOL GetMessageA(MSG* msg, HWND hwnd, UINT first, UINT last);
QEL_EXPORT BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove);
QEL_EXPORT BOOL TranslateMessage(const MSG* msg);
QEL_EXPORT LRESULT DispatchMessageA(const MSG* msg);
QEL_EXPORT LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
QEL_EXPORT int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);

// Painting on each window's software framebuffer.
QEL_EXPORT HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
QEL_EXPORT BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
QEL_EXPORT HDC GetDC(HWND hwnd);
QEL_EXPORT int ReleaseDC(HWND hwnd, HDC dc);
QEL_EXPORT int GetDeviceBitsPerPixel(HDC dc);
QEL_EXPORT BOOL FillRectColor(HDC dc, const RECT* rc, COLORREF color);
// `bgra` puts blue in the first byte of each 4-byte pixel, while a COLORREF has red in its lowest
// byte, so colours cannot be copied across as they are. A 10 by 5 image takes 200 bytes.
QEL_EXPORT HBITMAP CreateBitmap32(int width, int height, const void* bgra);
QEL_EXPORT BOOL DeleteObject(HBITMAP bitmap);
QEL_EXPORT BOOL DrawBitmap(HDC dc, int x, int y, HBITMAP bitmap);
QEL_EXPORT BOOL TextOutA(HDC dc, int x, int y, const char* text, COLORREF color);

// Registry (one file-backed store per process tree).
QEL_EXPORT LONG RegOpenKeyExA(HKEY root, const char* subkey, DWORD options, DWORD access, HKEY* out);
QEL_EXPORT LONG RegCreateKeyExA(HKEY root, const char* subkey, DWORD reserved, char* cls, DWORD options,
                                DWORD access, void* security, HKEY* out, DWORD* disposition);
// `size` goes in as the capacity of `data` and comes back as the bytes stored. Leave room for a
// terminator when reading text.
QEL_EXPORT LONG RegQueryValueExA(HKEY key, const char* name, DWORD* reserved, DWORD* type, BYTE* data,
                                 DWORD* size);
QEL_EXPORT LONG RegSetValueExA(HKEY key, const char* name, DWORD reserved, DWORD type, const BYTE* data,
                               DWORD size);
QEL_EXPORT LONG RegDeleteValueA(HKEY key, const char* name);
QEL_EXPORT LONG RegDeleteKeyA(HKEY root, const char* subkey);
// The name of the subkey at `index` (counting from 0, by name); ERROR_NO_MORE_ITEMS past the last.
QEL_EXPORT LONG RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* size, DWORD* reserved, char* cls,
                              DWORD* clsSize, void* lastWrite);
QEL_EXPORT LONG RegCloseKey(HKEY key);

// Files, folders and profiles.
QEL_EXPORT DWORD GetFileAttributesA(const char* path);
QEL_EXPORT BOOL SetFileAttributesA(const char* path, DWORD attributes);
QEL_EXPORT BOOL CreateDirectoryA(const char* path, void* security);
QEL_EXPORT BOOL RemoveDirectoryA(const char* path);
QEL_EXPORT BOOL DeleteFileA(const char* path);
QEL_EXPORT BOOL MoveFileA(const char* from, const char* to);
QEL_EXPORT BOOL SetCurrentDirectoryA(const char* path);
QEL_EXPORT DWORD GetCurrentDirectoryA(DWORD size, char* buffer);
QEL_EXPORT BOOL SHGetSpecialFolderPathA(HWND owner, char* path, int csidl, BOOL create);
QEL_EXPORT DWORD GetModuleFileNameA(HMODULE module, char* buffer, DWORD size);
// The system folder (see qelwin32::SetSystemFolder); its length, or the size needed when the
// buffer is too small.
QEL_EXPORT UINT GetSystemDirectoryA(char* buffer, UINT size);
// With LOAD_LIBRARY_SEARCH_SYSTEM32 a bare library name is looked for in the system folder only.
QEL_EXPORT HMODULE LoadLibraryExA(const char* name, HANDLE file, DWORD flags);
QEL_EXPORT HMODULE GetModuleHandleA(const char* name);
QEL_EXPORT DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* def, char* out,
                                          DWORD size, const char* file);
QEL_EXPORT BOOL WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                           const char* file);

// File versions as a library carries them (see qelwin32/environment.h).
struct VS_FIXEDFILEINFO {
    DWORD dwSignature;
    DWORD dwFileVersionMS;
    DWORD dwFileVersionLS;
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
};
QEL_EXPORT DWORD GetFileVersionInfoSizeA(const char* path, DWORD* handle);
QEL_EXPORT BOOL GetFileVersionInfoA(const char* path, DWORD handle, DWORD size, void* data);
// The last of three steps: ask GetFileVersionInfoSizeA for the size, fill a block of that size,
// then query it. `out` receives a pointer into `block`, so the block must outlive its use.
QEL_EXPORT BOOL VerQueryValueA(const void* block, const char* sub, void** out, UINT* len);

// System information.
QEL_EXPORT DWORD GetVersion();
QEL_EXPORT void GlobalMemoryStatus(MEMORYSTATUS* status);
QEL_EXPORT void OutputDebugStringA(const char* text);
}
