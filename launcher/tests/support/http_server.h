#pragma once
// A small HTTP server on 127.0.0.1 for the download tests: each path has a script (status,
// whether Range is honoured, a cut after N bytes, no length, chunked coding, throttling, a
// redirect) and every request is logged. It serves one connection at a time and stops by
// itself after a minute at most.
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace launchertest {

struct Script {
    std::string body;
    std::string lastModified = "Tue, 01 Dec 2026 10:00:00 GMT";  // "" sends none
    int status = 200;
    bool honourRange = true;
    bool honourIfRange = true;  // false: a range is answered even for a changed copy (a faulty server)
    bool sendLength = true;
    // The body in chunked coding, its length still announced when sendLength: a cut then ends
    // the coding cleanly, as a server that takes the part for the whole.
    bool chunked = false;
    // The first `cuts` answers stop after `cutAfter` bytes of their body (-1: never).
    int64_t cutAfter = -1;
    int cuts = 1;
    // Bytes per chunk and pause between chunks, to slow the transfer down.
    size_t chunk = 0;
    int pauseMs = 0;
    std::string redirectTo;  // a path on this server
    int redirectStatus = 302;
    int64_t skewRange = 0;   // added to the start a range answer announces (a faulty server)
    std::string rangeTotal;  // what a range answer names as the total ("": the body's size)
    size_t lengthWidth = 0;  // the length sent with leading zeros up to this many digits
    std::string extraHeaders;  // whole lines, each ending in CRLF, sent after the others
};

struct Request {
    std::string method, path;
    std::map<std::string, std::string> headers;  // lower-case names; one sent twice, as one list
};

class TestHttpServer {
public:
    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int Port() const { return port_; }
    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string Url(const std::string& path) const { return Origin() + path; }
    void Serve(const std::string& path, const Script& script);
    std::vector<Request> Requests() const;
    std::vector<Request> RequestsFor(const std::string& path) const;
    // Body bytes the server has handed to its sockets, over all answers.
    uint64_t BodyBytesSent() const { return bodySent_; }

private:
    void Run();
    void Handle(int fd);

    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<uint64_t> bodySent_{0};
    mutable std::mutex mutex_;
    std::map<std::string, Script> scripts_;
    std::map<std::string, int> cutsDone_;
    std::vector<Request> requests_;
    std::thread thread_;
};

// Python's own HTTP server over a folder: a real peer that ignores Range.
class PythonHttpServer {
public:
    explicit PythonHttpServer(const std::string& folder);
    ~PythonHttpServer();
    int Port() const { return port_; }
    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int pid_ = -1;
    int port_ = 0;
};

}  // namespace launchertest
