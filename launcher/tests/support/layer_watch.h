#pragma once
// What the layer's task memory, bitmaps, threads, strings, registry and internet are asked, in
// this process.
// The test program defines CoTaskMemAlloc, CoTaskMemFree, CreateBitmap32, DeleteObject,
// CreateThread, CloseHandle, SysAllocString, SysAllocStringLen, SysFreeString, RegOpenKeyExA,
// InternetOpenA, InternetReadFile, BeginPaint, EndPaint and InvalidateRect itself: an
// executable's symbols come before a library's, so the layer, the control and the plug-in all
// call these, which take note and hand each call on to the layer's own.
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

// Strings SysAllocString or SysAllocStringLen made and SysFreeString has not freed.
long LiveStrings();

// The next `count` SysAllocString calls answer null, as when memory runs out (0 calls it off).
void FailStringAllocations(int count);

// The next `count` CreateBitmap32 calls answer null, as when the system has none left.
void FailBitmaps(int count);

// BeginPaint calls not yet matched by an EndPaint.
long OpenPaints();

// InvalidateRect calls so far that asked for the background to be erased (or not).
long Invalidations(bool erase);

// The keys `call` opened (on any thread), each as "<root>\<subkey> <access in hex>", followed by
// " options <hex>" where the options are not zero.
std::vector<std::string> KeysOpened(const std::function<void()>& call);

// The internet sessions `call` opened (on any thread), each as "<agent> access <hex> proxy <proxy>
// bypass <bypass> flags <hex>", a null text shown as <null>.
std::vector<std::string> SessionsOpened(const std::function<void()>& call);

// The byte counts `call` asked of InternetReadFile (on any thread), one a read, in decimal.
std::vector<std::string> ReadsAsked(const std::function<void()>& call);

}  // namespace launchertest
