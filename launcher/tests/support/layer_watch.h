#pragma once
// What the layer's task memory, bitmaps, threads, strings, registry, internet, folders, processes,
// waits and timers are asked, in this process.
// The test program defines CoTaskMemAlloc, CoTaskMemFree, CreateBitmap32, DeleteObject,
// CreateThread, CloseHandle, SysAllocString, SysAllocStringLen, SysFreeString, RegOpenKeyExA,
// RegCreateKeyExA, InternetOpenA, InternetOpenUrlA, InternetReadFile, InternetCloseHandle,
// WaitForSingleObject, BeginPaint, EndPaint, InvalidateRect, CreateDirectoryA, DeleteFileA,
// GetExitCodeProcess, MsgWaitForMultipleObjects, SetTimer, SetForegroundWindow, DefWindowProcA,
// CoInitialize and the critical-section calls itself: an executable's symbols come before a library's, so the
// layer, the control and the plug-in all call these, which take note and hand each call on to
// the layer's own.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace launchertest {

// Blocks of task memory given out and not yet freed.
long LiveTaskBlocks();

// Bitmaps made and not yet deleted.
long LiveBitmaps();

// The blue, green, red and fourth bytes of each pixel of the last bitmap made, as handed in.
std::string LastBitmapBytes();

// Thread handles CreateThread gave out and CloseHandle has not closed.
long LiveThreadHandles();

// Sessions and requests InternetOpenA and InternetOpenUrlA gave out and InternetCloseHandle has
// not closed.
long LiveInternetHandles();

// Strings SysAllocString or SysAllocStringLen made and SysFreeString has not freed.
long LiveStrings();

// The next `count` SysAllocString calls answer null, as when memory runs out (0 calls it off).
void FailStringAllocations(int count);

// The next `count` CreateBitmap32 calls answer null, as when the system has none left.
void FailBitmaps(int count);

// The next CreateDirectoryA call for `path` finds it made by another program an instant before:
// the layer makes it, then the call itself fails as on a folder that is there.
void RivalMakesFolder(const std::string& path);
// The path a rival is still to make the folder of ("" once it has).
std::string RivalFolderPending();

// The folders `call` asked CreateDirectoryA to make (on any thread).
std::vector<std::string> FoldersAsked(const std::function<void()>& call);

// DeleteFileA of `path` fails, as on a file another program holds open, until KeepFile("").
void KeepFile(const std::string& path);

// The next `count` GetExitCodeProcess calls after the next `after` fail, as on a handle the
// system no longer knows.
void FailExitCodes(int count, int after = 0);

// The next `count` MsgWaitForMultipleObjects calls fail, as on a handle the system no longer knows.
void FailMsgWaits(int count);

// The next CoInitialize call, on any thread, answers `hr` instead of the layer's S_OK (S_OK calls
// it off).
void AnswerCoInitialize(long hr);

// The next SetTimer call for timer `id`, on any thread, waits there until ReleaseTimer() (for at
// most 10 s) before it starts the timer.
void HoldTimer(uintptr_t id);
void ReleaseTimer();

// IsWow64Process, which the layer lacks, as the test program's GetProcAddress hands it out: it
// reports a 32-bit process on a 64-bit system while `wow` (false at first).
void RunAsWow64(bool wow);
int32_t Wow64Process(void* process, int32_t* wow);

// Critical sections the calling thread has entered and not yet left (each entry counted).
int SectionsHeld();

// BeginPaint calls not yet matched by an EndPaint.
long OpenPaints();

// InvalidateRect calls so far that asked for the background to be erased (or not).
long Invalidations(bool erase);

// The InvalidateRect calls `call` made (on any thread), each as "<window> <rect> erase|keep", the
// rect "left,top,right,bottom" or "whole" for none.
std::vector<std::string> InvalidationsAsked(const std::function<void()>& call);

// A window or other handle as the two recorders above write it.
std::string HandleText(const void* handle);

// The DefWindowProcA calls `call` made (on any thread), each as "<window> 0x<message> <wp> <lp>",
// the parameters in decimal; paints, which a window may take at any moment, left out.
std::vector<std::string> DefaultsAsked(const std::function<void()>& call);

// The windows `call` asked SetForegroundWindow to bring forward (on any thread).
std::vector<std::string> ForegroundAsked(const std::function<void()>& call);

// The SetTimer calls `call` made (on any thread), each as "<window> id <id> every <ms> to the
// queue|with a procedure".
std::vector<std::string> TimersSet(const std::function<void()>& call);

// The keys `call` opened (on any thread), each as "<root>\<subkey> <access in hex>", followed by
// " options <hex>" where the options are not zero.
std::vector<std::string> KeysOpened(const std::function<void()>& call);

// The keys `call` created or opened with RegCreateKeyExA (on any thread), each as
// "<root>\<subkey> <access in hex>", followed by the reserved word, options, class and security
// where they are not zero or null.
std::vector<std::string> KeysCreated(const std::function<void()>& call);

// The internet sessions `call` opened (on any thread), each as "<agent> access <hex> proxy <proxy>
// bypass <bypass> flags <hex>", a null text shown as <null>.
std::vector<std::string> SessionsOpened(const std::function<void()>& call);

// The addresses `call` opened with InternetOpenUrlA (on any thread), each as "<url> flags <hex>".
std::vector<std::string> UrlsOpened(const std::function<void()>& call);

// The byte counts `call` asked of InternetReadFile (on any thread), one a read, in decimal.
std::vector<std::string> ReadsAsked(const std::function<void()>& call);

// The timeouts `call` gave WaitForSingleObject (on any thread), in decimal or as INFINITE.
std::vector<std::string> WaitsAsked(const std::function<void()>& call);

// The threads `call` asked CreateThread for (on any thread), each as "[no ]attributes stack <n>
// flags <n> [no ]id".
std::vector<std::string> ThreadsMade(const std::function<void()>& call);

}  // namespace launchertest
