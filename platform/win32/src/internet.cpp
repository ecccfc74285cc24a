// HTTP over libcurl. The transfer runs on a thread of its own and fills a bounded buffer
// that InternetReadFile drains, so the caller pulls the body block by block.
#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "qelwin32/internet.h"

namespace {

// In bytes. OnBody checks it before adding a block, so the buffer can pass it by the size of one
// block.
constexpr size_t kBufferLimit = 256 * 1024;
// Atomic because it may be set while another thread opens a request. Each request reads it once,
// when opened.
std::atomic<long> g_stallSeconds{30};

// Holds what later requests take from the session. They use it only while being opened, so closing
// a session leaves its running requests alone.
struct Session {
    std::string agent;
};

// One transfer, shared by its worker thread and the callers. It must pass through Finish before
// the last reference goes once the worker has started, because destroying a thread that is still
// joinable ends the process.
struct Request {
    CURL* curl = nullptr;
    curl_slist* headers = nullptr;
    std::thread worker;
    // Guards the fields below the condition variable. curl, headers and worker are set up before
    // the request gets a handle and are released in Finish.
    std::mutex m;
    // Shared by all waits: for the headers, for data and for room in the buffer. That is why
    // notify_all is used.
    std::condition_variable cv;
    std::deque<char> body;
    std::vector<std::pair<std::string, std::string>> responseHeaders;
    long status = 0;
    // headersReady also becomes true when the transfer ends without a body, so the opener can't
    // wait forever. closing tells OnBody to stop.
    bool headersReady = false, finished = false, closing = false;
    CURLcode result = CURLE_OK;
};

std::mutex g_mutex;
std::map<uintptr_t, std::shared_ptr<Session>> g_sessions;
std::map<uintptr_t, std::shared_ptr<Request>> g_requests;
// Sessions and requests draw from one counter, so a number is never in both maps and
// InternetCloseHandle can tell them apart. Starting above zero keeps handles from looking like a
// null pointer.
uintptr_t g_next = 0x20;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// libcurl calls this on the worker thread, once for each header line. "HTTP/1.1 206 Partial
// Content" sets the status to 206, and "Content-Length: 1024" is stored as "content-length" and
// "1024".
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* r = static_cast<Request*>(user);
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    std::lock_guard lock(r->m);
    if (line.rfind("HTTP/", 0) == 0) {  // a new response (after a redirect): start over
        r->responseHeaders.clear();
        const size_t sp = line.find(' ');
        r->status = sp == std::string::npos ? 0 : std::strtol(line.c_str() + sp + 1, nullptr, 10);
    } else if (const size_t colon = line.find(':'); colon != std::string::npos) {
        std::string value = line.substr(colon + 1);
        // If the value is blank the search finds nothing, and erase then clears it all.
        value.erase(0, value.find_first_not_of(" \t"));
        r->responseHeaders.emplace_back(Lower(line.substr(0, colon)), value);
    }
    // Any other count would make libcurl abort the transfer.
    return size * count;
}

// Runs on the worker thread. It first releases a waiting InternetOpenUrlA, then blocks while the
// buffer is full, which holds the download to the caller's reading speed.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* r = static_cast<Request*>(user);
    std::unique_lock lock(r->m);
    r->headersReady = true;
    r->cv.notify_all();
    r->cv.wait(lock, [r] { return r->closing || r->body.size() < kBufferLimit; });
    // Taking none of the block makes libcurl end the transfer with a write error, so that Finish
    // can join the worker.
    if (r->closing) return 0;
    r->body.insert(r->body.end(), data, data + size * count);
    r->cv.notify_all();
    return size * count;
}

// Returns a shared reference, so the Request outlives a call that is still using it when another
// thread closes the handle.
std::shared_ptr<Request> FindRequest(HINTERNET h) {
    std::lock_guard lock(g_mutex);
    auto it = g_requests.find(reinterpret_cast<uintptr_t>(h));
    return it == g_requests.end() ? nullptr : it->second;
}

// The order is fixed: wake and stop the worker, join it, then free what libcurl was using. Call it
// without holding r.m or g_mutex, since the join can take time and the worker needs r.m to end.
void Finish(Request& r) {
    {
        std::lock_guard lock(r.m);
        r.closing = true;
        r.cv.notify_all();
    }
    if (r.worker.joinable()) r.worker.join();
    curl_slist_free_all(r.headers);
    curl_easy_cleanup(r.curl);
}

}  // namespace

extern "C" {

HINTERNET InternetOpenA(const char* agent, DWORD, const char*, const char*, DWORD) {
    // Runs once, at the first call, even with several threads. A failure is remembered, and later
    // calls fail too.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ready) return nullptr;
    auto s = std::make_shared<Session>();
    s->agent = agent ? agent : "";
    std::lock_guard lock(g_mutex);
    const uintptr_t h = g_next++;
    g_sessions[h] = s;
    return reinterpret_cast<HINTERNET>(h);
}

// Starts the transfer and waits until the first body block arrives or the transfer ends. The
// status and headers are therefore in place before the caller gets the handle.
HINTERNET InternetOpenUrlA(HINTERNET session, const char* url, const char* headers, DWORD length, DWORD flags,
                           uintptr_t) {
    std::shared_ptr<Session> s;
    {
        std::lock_guard lock(g_mutex);
        auto it = g_sessions.find(reinterpret_cast<uintptr_t>(session));
        if (it == g_sessions.end() || !url) return nullptr;
        s = it->second;
    }
    const std::string lowerUrl = Lower(url);
    if (lowerUrl.rfind("http://", 0) != 0 && lowerUrl.rfind("https://", 0) != 0) return nullptr;
    auto r = std::make_shared<Request>();
    r->curl = curl_easy_init();
    if (!r->curl) return nullptr;
    CURL* c = r->curl;
    curl_easy_setopt(c, CURLOPT_URL, url);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // The check above covers only the first address; this keeps redirects to the same two
    // protocols.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, (flags & INTERNET_FLAG_NO_AUTO_REDIRECT) ? 0L : 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
    // Together with the next option this ends a transfer that stays below one byte per second for
    // the stall time. There is no limit on the total time, so a slow but moving download can go
    // on.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, g_stallSeconds.load());
    // Keeps libcurl from using signals for timeouts, which don't suit a process with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_USERAGENT, s->agent.c_str());
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, r.get());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, r.get());
    if (flags & (INTERNET_FLAG_RELOAD | INTERNET_FLAG_PRAGMA_NOCACHE)) {
        r->headers = curl_slist_append(r->headers, "Pragma: no-cache");
        r->headers = curl_slist_append(r->headers, "Cache-Control: no-cache");
    }
    if (headers) {
        // -1: to the terminator; otherwise that many characters, none for 0.
        std::string all = length == static_cast<DWORD>(-1) ? std::string(headers) : std::string(headers, length);
        size_t start = 0;
        while (start < all.size()) {
            size_t end = all.find("\r\n", start);
            if (end == std::string::npos) end = all.size();
            const std::string line = all.substr(start, end - start);
            if (!line.empty()) r->headers = curl_slist_append(r->headers, line.c_str());
            // Skips the two characters of the line end. After the last line this goes past the end
            // of the text, which stops the loop.
            start = end + 2;
        }
    }
    // libcurl keeps the pointer and doesn't copy the list, so the list must live until the
    // transfer is over.
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, r->headers);
    Request* raw = r.get();
    // The plain pointer is enough because Finish joins this thread before the Request can go away.
    r->worker = std::thread([raw] {
        const CURLcode rc = curl_easy_perform(raw->curl);
        std::lock_guard lock(raw->m);
        raw->result = rc;
        raw->finished = raw->headersReady = true;
        raw->cv.notify_all();
    });
    {
        std::unique_lock lock(r->m);
        r->cv.wait(lock, [&] { return r->headersReady; });
        // Fails only if no response came at all. A transfer that broke off after a status line
        // still gets a handle, and InternetReadFile reports the error once the buffer is empty.
        if (r->finished && r->result != CURLE_OK && r->status == 0) {
            // The lock must go first, as Finish takes the same mutex and would block on it.
            lock.unlock();
            Finish(*r);
            return nullptr;
        }
    }
    std::lock_guard lock(g_mutex);
    const uintptr_t h = g_next++;
    g_requests[h] = r;
    return reinterpret_cast<HINTERNET>(h);
}

BOOL HttpQueryInfoA(HINTERNET request, DWORD info, void* buffer, DWORD* length, DWORD*) {
    auto r = FindRequest(request);
    if (!r || !buffer || !length || *length == 0) return FALSE;
    std::string value;
    {
        std::lock_guard lock(r->m);
        if (info == HTTP_QUERY_STATUS_CODE) {
            // The status is always given as text, for example "206".
            value = std::to_string(r->status);
        } else {
            const char* name = info == HTTP_QUERY_CONTENT_LENGTH ? "content-length"
                               : info == HTTP_QUERY_LAST_MODIFIED ? "last-modified"
                               : info == HTTP_QUERY_CONTENT_RANGE ? "content-range"
                               : info == HTTP_QUERY_LOCATION      ? "location"
                                                                  : nullptr;
            if (!name) return FALSE;
            // A header sent twice is the first line's, as the system answers without an index.
            const auto it = std::find_if(r->responseHeaders.begin(), r->responseHeaders.end(),
                                         [name](const auto& header) { return header.first == name; });
            if (it == r->responseHeaders.end()) return FALSE;
            value = it->second;
        }
    }
    // The terminator must fit too. For "1024", a length of 4 fails and is set to 5; a length of 5
    // succeeds and is set to 4.
    if (value.size() >= *length) {
        *length = static_cast<DWORD>(value.size() + 1);
        return FALSE;
    }
    std::memcpy(buffer, value.c_str(), value.size() + 1);
    *length = static_cast<DWORD>(value.size());
    return TRUE;
}

// Returns what is there, up to toRead, without waiting to fill the buffer: a request for 4096
// bytes with 1000 waiting gets 1000. Success with zero bytes read into a nonempty request marks
// the end of the body.
BOOL InternetReadFile(HINTERNET request, void* buffer, DWORD toRead, DWORD* read) {
    auto r = FindRequest(request);
    if (!r || !buffer || !read) return FALSE;
    *read = 0;
    std::unique_lock lock(r->m);
    r->cv.wait(lock, [&] { return !r->body.empty() || r->finished; });
    // Reached only when the transfer is over and drained, so bytes that came before an error are
    // delivered first.
    if (r->body.empty()) return r->result == CURLE_OK ? TRUE : FALSE;
    const size_t n = std::min<size_t>(toRead, r->body.size());
    std::copy_n(r->body.begin(), n, static_cast<char*>(buffer));
    r->body.erase(r->body.begin(), r->body.begin() + static_cast<std::ptrdiff_t>(n));
    // Wakes OnBody, which may be waiting for room.
    r->cv.notify_all();
    *read = static_cast<DWORD>(n);
    return TRUE;
}

// Setting a second address on the same handle makes libcurl resolve it against the first: the path
// "/a/b.zip" with "c.zip" gives "/a/c.zip". The base must be a full address.
BOOL InternetCombineUrlA(const char* base, const char* relative, char* buffer, DWORD* length, DWORD) {
    if (!base || !relative || !length) return FALSE;
    CURLU* u = curl_url();
    if (!u) return FALSE;
    char* combined = nullptr;
    const bool ok = curl_url_set(u, CURLUPART_URL, base, 0) == CURLUE_OK &&
                    curl_url_set(u, CURLUPART_URL, relative, 0) == CURLUE_OK &&
                    curl_url_get(u, CURLUPART_URL, &combined, 0) == CURLUE_OK;
    curl_url_cleanup(u);
    if (!ok) return FALSE;
    const size_t n = std::strlen(combined);
    const bool fits = buffer && n < *length;
    if (fits) std::memcpy(buffer, combined, n + 1);
    *length = static_cast<DWORD>(fits ? n : n + 1);
    curl_free(combined);
    return fits ? TRUE : FALSE;
}

BOOL InternetCloseHandle(HINTERNET handle) {
    std::shared_ptr<Request> r;
    {
        std::lock_guard lock(g_mutex);
        const uintptr_t h = reinterpret_cast<uintptr_t>(handle);
        if (g_sessions.erase(h)) return TRUE;
        auto it = g_requests.find(h);
        if (it == g_requests.end()) return FALSE;
        r = it->second;
        g_requests.erase(it);
    }
    // Runs after g_mutex is released, so waiting for this worker doesn't hold up the other
    // handles.
    Finish(*r);
    return TRUE;
}
}

namespace qelwin32 {
// Zero or less restores 30 seconds. Requests already open keep the time they started with.
void SetHttpStallTimeout(long seconds) { g_stallSeconds = seconds > 0 ? seconds : 30; }
}  // namespace qelwin32
