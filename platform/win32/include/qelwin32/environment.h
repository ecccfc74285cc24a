#pragma once
// What hosts and tests set and observe of the Windows layer: where the registry and the
// program-files folder live, the screen and system the launcher believes it runs on, the
// answers to message boxes, what was written to the debugger and the pixels of each window.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "qelwin32/winapi.h"

namespace qelwin32 {

// Registry file folder (default $QEL_REGISTRY_DIR, else ~/.qel/registry). It is made 0700 and
// the store 0600; a folder or store that others can write is refused.
QEL_EXPORT void SetRegistryFolder(const std::string& folder);
QEL_EXPORT std::string RegistryFolder();
// A key ("HKEY_CLASSES_ROOT\CLSID", say) that nobody may create, change or delete anything at or
// below, as a key whose access list allows reading only; false gives it back.
QEL_EXPORT void SetRegistryKeyReadOnly(const std::string& key, bool readOnly);

// A shell folder (CSIDL_PROGRAM_FILES...); default $QEL_PROGRAM_FILES, else ~/.qel/programs.
QEL_EXPORT void SetSpecialFolder(int csidl, const std::string& path);

// The system folder, where the system's own libraries live (default $QEL_SYSTEM_DIR, else
// ~/.qel/system).
QEL_EXPORT void SetSystemFolder(const std::string& folder);

// The system the layer reports.
QEL_EXPORT void SetWindowsVersion(int major, int minor);
QEL_EXPORT void SetScreenDepth(int bitsPerPixel);
QEL_EXPORT void SetScreenSize(int width, int height);
QEL_EXPORT void GetScreenSize(int* width, int* height);

// Clock: timeGetTime and the processor's cycle counter can be driven by a test. A driven tick
// count stands still but for Sleep, which advances it instead of sleeping; 0 returns to the clock.
QEL_EXPORT void DriveTickCount(DWORD start);
QEL_EXPORT void SetTimeSource(DWORD (*source)());
QEL_EXPORT void SetCycleCounter(uint64_t (*counter)());
QEL_EXPORT uint64_t ReadCycleCounter();

// Memory running out: the next `count` CoTaskMemAlloc calls fail (return null); 0 or less ends it.
QEL_EXPORT void FailAllocations(int count);

// Message boxes are answered by a handler (tests); without one, MB_OK gives IDOK and a yes/no
// question IDNO. Every box is recorded on the "messagebox" channel as "caption|text".
using MessageBoxHandler = std::function<int(HWND owner, const std::string& text, const std::string& caption, UINT type)>;
QEL_EXPORT void SetMessageBoxHandler(MessageBoxHandler handler);

// Recorded lines by channel: "debug" holds OutputDebugStringA's text (also printed to stderr
// when QEL_DEBUG_OUTPUT is set); stand-ins record what they were asked on channels of their own.
QEL_EXPORT void Record(const std::string& channel, const std::string& line);
QEL_EXPORT std::vector<std::string> Recorded(const std::string& channel);
QEL_EXPORT void ClearRecorded(const std::string& channel);

// A window's framebuffer: 0x00RRGGBB pixels of its client area, top row first, and the texts
// written since its last BeginPaint.
struct TextRun {
    int x, y;
    std::string text;
    COLORREF color;
};
struct FrameSnapshot {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    std::vector<TextRun> texts;
    int paints = 0;
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
QEL_EXPORT bool Snapshot(HWND hwnd, FrameSnapshot* out);
// Records every DefWindowProcA call on the "defwindowproc" channel as "<hwnd> 0x<message>".
QEL_EXPORT void TraceDefWindowProc(bool on);
QEL_EXPORT bool SavePng(HWND hwnd, const std::string& path);

// Process start: an absolute program path and its argument vector, no shell, stdin from the
// null device, no inherited descriptors but the optional stdout file, the child's own working
// directory. The handle is signalled when the process ends (WaitForSingleObject, MsgWait...).
QEL_EXPORT HANDLE StartProcess(const std::string& program, const std::vector<std::string>& args,
                               const std::string& workingDirectory, const std::string& stdoutFile = {});

// The version record that GetFileVersionInfoA finds in a library: place
// QEL_FILE_VERSION(a, b, c, d) once in the library's sources.
#define QEL_FILE_VERSION(a, b, c, d)                                                                   \
    extern "C" __attribute__((used, visibility("hidden"))) const unsigned char qel_file_version[] = { \
        'Q', 'E', 'L', '-', 'V', 'E', 'R', 'S', 'I', 'O', 'N', 'I', 'N', 'F', 'O', ':',                 \
        (a) & 0xFF, (a) >> 8, (b) & 0xFF, (b) >> 8, (c) & 0xFF, (c) >> 8, (d) & 0xFF, (d) >> 8}

// The whole version resource of a library, its fixed numbers and its strings, written once in
// its sources as lines: "FILEVERSION a.b.c.d", "PRODUCTVERSION a.b.c.d", then for a
// translation "TRANSLATION <language> <code page>" (hexadecimal) followed by its
// "<Name>=<Value>" strings. VerQueryValueA reads them back.
#define QEL_VERSION_RESOURCE(lines)                                                                 \
    extern "C" __attribute__((used, visibility("hidden"))) const char qel_version_resource[] = \
        "QEL-VERSION" "RESOURCE\n" lines

}  // namespace qelwin32
