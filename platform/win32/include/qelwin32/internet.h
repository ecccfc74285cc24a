#pragma once
// HTTP downloads with pull reads, in the shape of the Internet functions the launcher uses.
// Only http and https are spoken, redirects are bounded and a transfer that stalls ends.
#include "qelwin32/winapi.h"

using HINTERNET = void*;

constexpr DWORD INTERNET_OPEN_TYPE_PRECONFIG = 0;
constexpr DWORD INTERNET_FLAG_RELOAD = 0x80000000u, INTERNET_FLAG_PRAGMA_NOCACHE = 0x00000100;
// The caller follows redirects itself: the 3xx answer and its Location come back as they are.
constexpr DWORD INTERNET_FLAG_NO_AUTO_REDIRECT = 0x00200000;
constexpr DWORD HTTP_QUERY_CONTENT_LENGTH = 5, HTTP_QUERY_LAST_MODIFIED = 11, HTTP_QUERY_STATUS_CODE = 19,
                HTTP_QUERY_LOCATION = 33, HTTP_QUERY_CONTENT_RANGE = 68;

extern "C" {
QEL_EXPORT HINTERNET InternetOpenA(const char* agent, DWORD access, const char* proxy, const char* bypass,
                                   DWORD flags);
// Sends the request and returns once the final response's headers are in (null on failure).
// `headers` holds extra request header lines separated by "\r\n".
QEL_EXPORT HINTERNET InternetOpenUrlA(HINTERNET session, const char* url, const char* headers, DWORD length,
                                      DWORD flags, uintptr_t context);
// A response header as text; false when the response has none or it does not fit.
QEL_EXPORT BOOL HttpQueryInfoA(HINTERNET request, DWORD info, void* buffer, DWORD* length, DWORD* index);
// Reads what has arrived (waiting for some); TRUE with 0 bytes at the clean end of the body,
// FALSE when the transfer failed or ended before its announced length.
QEL_EXPORT BOOL InternetReadFile(HINTERNET request, void* buffer, DWORD toRead, DWORD* read);
QEL_EXPORT BOOL InternetCloseHandle(HINTERNET handle);
// `relative` (a Location, say) resolved against `base`; false when either cannot be read or
// the result does not fit `*length` characters with its terminator (then `*length` is needed).
QEL_EXPORT BOOL InternetCombineUrlA(const char* base, const char* relative, char* buffer, DWORD* length,
                                    DWORD flags);
}

namespace qelwin32 {
// Seconds without a byte after which a transfer ends (default 30).
QEL_EXPORT void SetHttpStallTimeout(long seconds);
}  // namespace qelwin32
