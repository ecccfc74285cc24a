#pragma once
// Small pieces the control and the plug-in both use.
#include <cstdint>
#include <string>

#include "qelwin32/winapi.h"

namespace qellaunch {

// Formats into a local buffer and writes it to the debugger output.
void DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A string value read with its terminator; false when the key or value is missing, is not a
// string, or does not fit in `capacity` bytes with its terminator.
bool ReadRegistryString(HKEY root, const char* subkey, const char* name, uint32_t capacity, std::string* out);
bool ReadRegistryString(HKEY key, const char* name, uint32_t capacity, std::string* out);
// A REG_SZ stored with the length of its text, without a terminating zero.
bool WriteRegistryString(HKEY key, const char* name, const std::string& text);

// The number a "version" text stands for: "1.0.3.4" gives 1034, "err5" gives -105.
int32_t VersionNumber(const std::string& text);
// The decimal integer at the start of `text` (sign and digits), 0 when there is none.
int32_t LeadingInteger(const std::string& text);

// The folder part of a path cut at its last '/' or '\'; "" when it has none.
std::string FolderOf(const std::string& path);
std::string Trim(const std::string& text);
std::string Lower(std::string text);

// The progress dialog's transfer text: amounts in units of 1000 bytes, the rate and the time.
std::string TransferText(uint64_t received, uint64_t length, uint32_t rate, DWORD elapsedMs);

// SHA-256 of a file as lower-case hex; "" when it cannot be read.
std::string Sha256File(const std::string& path);
std::string Sha256(const std::string& bytes);

}  // namespace qellaunch
