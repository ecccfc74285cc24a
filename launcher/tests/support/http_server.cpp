/*
 * Runs the HTTP peers that tests download from. TestHttpServer takes a loopback port in its
 * constructor and then works on a thread of its own: Run accepts a connection, Handle reads the
 * request, logs it and answers by the script that Serve stored for the path. Scripts, cut counters
 * and the log are shared with the test's thread under one mutex, which is released before anything
 * is sent, so a slow answer doesn't block the test. PythonHttpServer runs a separate process
 * instead, and its constructor waits for that to accept connections.
 */
#include "http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace launchertest {
namespace {

// The cast matters: tolower on a negative char is undefined. Header names are stored in this form,
// so lookups must use lower case.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool SendAll(int fd, const char* data, size_t size) {
    while (size) {
        // send may take just part of the data, hence the loop. MSG_NOSIGNAL turns a client that
        // hung up into an error return; without it SIGPIPE could end the test process.
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

TestHttpServer::TestHttpServer() {
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int one = 1;
    ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free one, which getsockname then reports. If bind or listen
    // fails, port_ stays 0, and callers can test for that.
    addr.sin_port = 0;
    if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(listen_, 8) == 0) {
        socklen_t len = sizeof addr;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    // Started last, since Run uses listen_ at once.
    thread_ = std::thread([this] { Run(); });
}

// An idle server notices stop_ within 50 ms, but one waiting for a request may first sit out its
// 2-second poll. The socket is closed after the join because the thread polls it until then.
TestHttpServer::~TestHttpServer() {
    stop_ = true;
    thread_.join();
    ::close(listen_);
}

// Serving a path again replaces its script and starts its cut count afresh. An answer already
// under way keeps the copy it took.
void TestHttpServer::Serve(const std::string& path, const Script& script) {
    std::lock_guard lock(mutex_);
    scripts_[path] = script;
    cutsDone_[path] = 0;
}

// Returns a copy, so a test can walk through it while the server logs more.
std::vector<Request> TestHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<Request> TestHttpServer::RequestsFor(const std::string& path) const {
    std::vector<Request> out;
    for (const Request& r : Requests())
        if (r.path == path) out.push_back(r);
    return out;
}

void TestHttpServer::Run() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!stop_ && std::chrono::steady_clock::now() < deadline) {
        pollfd p{listen_, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        Handle(fd);
        ::close(fd);
    }
}

void TestHttpServer::Handle(int fd) {
    std::string head;
    char buffer[4096];
    // Reads up to the blank line that ends the headers, or to about 64 KiB. A client that stays
    // silent for 2 seconds is dropped without an answer or a log entry.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0) return;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        head.append(buffer, static_cast<size_t>(n));
    }
    Request req;
    {
        const size_t lineEnd = head.find("\r\n");
        const std::string first = head.substr(0, lineEnd);
        // For "GET /a/b HTTP/1.1" a is 3 and b is 8, so the path is the 4 characters from position
        // 4: "/a/b".
        const size_t a = first.find(' '), b = first.find(' ', a + 1);
        req.method = first.substr(0, a);
        req.path = first.substr(a + 1, b - a - 1);
        size_t pos = lineEnd + 2;
        while (pos < head.size()) {
            const size_t end = head.find("\r\n", pos);
            if (end == pos || end == std::string::npos) break;
            const std::string line = head.substr(pos, end - pos);
            const size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string value = line.substr(colon + 1);
                value.erase(0, value.find_first_not_of(' '));
                std::string& kept = req.headers[Lower(line.substr(0, colon))];
                kept = kept.empty() ? value : kept + ", " + value;  // a header sent twice reads as one list
            }
            pos = end + 2;
        }
    }
    Script script;
    bool known, cut = false;
    {
        std::lock_guard lock(mutex_);
        // Logged before the path is looked up and before the answer goes out: requests that get a
        // 404 are in the log too, and a client that has its answer finds its request there.
        requests_.push_back(req);
        auto it = scripts_.find(req.path);
        known = it != scripts_.end();
        if (known) {
            script = it->second;
            // With `cuts` at 1 the first answer is cut and the second is whole; a negative `cuts`
            // cuts them all. The count goes up here, before anything is sent.
            if (script.cutAfter >= 0 && (script.cuts < 0 || cutsDone_[req.path] < script.cuts)) {
                cut = true;
                ++cutsDone_[req.path];
            }
        }
    }
    std::string out;
    if (!known) {
        out = "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found";
        SendAll(fd, out.data(), out.size());
        return;
    }
    if (!script.redirectTo.empty()) {
        out = "HTTP/1.1 " + std::to_string(script.redirectStatus) + " Moved\r\nLocation: " + script.redirectTo + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        SendAll(fd, out.data(), out.size());
        return;
    }
    size_t start = 0;
    int status = script.status;
    auto range = req.headers.find("range");
    const auto ifRange = req.headers.find("if-range");
    if (status == 200 && script.honourRange && range != req.headers.end() &&
        (!script.honourIfRange || ifRange == req.headers.end() || ifRange->second == script.lastModified)) {
        unsigned long long from = 0;
        // "bytes=500-" on a body of 2000 gives status 206 and "bytes 500-1999/2000". An end given
        // in the range is ignored, and a start at or past the body's size gets the whole body with
        // 200.
        if (std::sscanf(range->second.c_str(), "bytes=%llu-", &from) == 1 && from < script.body.size()) {
            start = static_cast<size_t>(from);
            status = 206;
        }
    }
    const std::string body = script.body.substr(start);
    out = "HTTP/1.1 " + std::to_string(status) + (status == 206 ? " Partial Content" : status == 200 ? " OK" : " Error") +
          "\r\nConnection: close\r\n";
    if (!script.lastModified.empty()) out += "Last-Modified: " + script.lastModified + "\r\n";
    if (script.sendLength) {
        std::string length = std::to_string(body.size());
        // A body of 500 bytes with a width of 6 is announced as "000500".
        if (length.size() < script.lengthWidth) length.insert(0, script.lengthWidth - length.size(), '0');
        out += "Content-Length: " + length + "\r\n";
    }
    if (script.chunked) out += "Transfer-Encoding: chunked\r\n";
    if (status == 206)
        out += "Content-Range: bytes " + std::to_string(static_cast<int64_t>(start) + script.skewRange) + "-" + std::to_string(script.body.size() - 1) + "/" +
               (script.rangeTotal.empty() ? std::to_string(script.body.size()) : script.rangeTotal) + "\r\n";
    out += script.extraHeaders;
    out += "\r\n";
    if (!SendAll(fd, out.data(), out.size())) return;
    size_t limit = body.size();
    // The headers are already out with the full length, so a cut leaves the client short of it.
    // `cutAfter` counts from this answer's start: for a range from 500, a cut after 100 sends
    // bytes 500 to 599.
    if (cut) limit = std::min(limit, static_cast<size_t>(script.cutAfter));
    const size_t chunk = script.chunk ? script.chunk : limit;
    for (size_t sent = 0; sent < limit && !stop_;) {
        const size_t n = std::min(chunk, limit - sent);
        if (script.chunked) {
            char size[32];
            // The chunk size line is hexadecimal: 16384 bytes are announced as "4000".
            std::snprintf(size, sizeof size, "%zx\r\n", n);
            if (!SendAll(fd, size, std::strlen(size))) return;
        }
        if (!SendAll(fd, body.data() + sent, n)) return;
        if (script.chunked && !SendAll(fd, "\r\n", 2)) return;
        sent += n;
        // Counts the body alone, without headers or chunk framing.
        bodySent_ += n;
        // Sleeps in 10 ms slices so that stop_ can end a long pause, and skips the pause after the
        // last piece.
        for (int waited = 0; waited < script.pauseMs && sent < limit && !stop_; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (script.chunked && !stop_) SendAll(fd, "0\r\n\r\n", 5);
}

PythonHttpServer::PythonHttpServer(const std::string& folder) {
    // Find a free port, then let the server take it.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    // addr now holds the port too, and the connect attempts below use it.
    port_ = ntohs(addr.sin_port);
    ::close(s);
    // Made before the fork: the child of a threaded process may only exec.
    const std::string port = std::to_string(port_);
    pid_ = ::fork();
    // If exec fails, _exit ends the child without running the parent's exit handlers or flushing
    // its buffers a second time.
    if (pid_ == 0) {
        ::execl(QEL_PYTHON, QEL_PYTHON, "-m", "http.server", port.c_str(), "--bind", "127.0.0.1", "--directory",
                folder.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Ready once it accepts (bounded, with room for a slow start under load).
    for (int i = 0; i < 1200; ++i) {
        // A new socket for each try, as one whose connect failed can't portably be used again.
        const int c = ::socket(AF_INET, SOCK_STREAM, 0);
        const bool ok = ::connect(c, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        ::close(c);
        if (ok) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
}

PythonHttpServer::~PythonHttpServer() {
    // Without this check a failed fork would leave -1 here, and kill would signal every process it
    // may reach. Waiting afterwards reaps the child.
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
}

}  // namespace launchertest
