// The HTTP layer and the resume logic: the input scripts what a server on loopback answers, one
// answer per request (status, validators, whether Range and If-Range are honoured, a body cut
// anywhere, redirects), and what an earlier interrupted transfer left on disk. Whatever the
// answers, a download that reports success holds bytes of one copy of the file only, whole when
// its length was announced, and one that fails leaves no target.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "control.h"
#include "fuzz_support.h"
#include "qelwin32/environment.h"

namespace {

// The server's copies of the file: each has its own bytes and its own date.
struct Copy {
    std::string bytes;
    std::string date;  // "" sends no Last-Modified
};

struct Answer {
    enum Kind { kServe, kMissing, kError, kRedirect, kRedirectAway, kKinds } kind = kServe;
    int copy = 0;
    bool sendLength = true, honourRange = true, honourIfRange = true, unknownTotal = false;
    int64_t cutAfter = -1;  // body bytes sent before the connection closes; -1: all
    int64_t skew = 0;       // added to the start a range answer announces
    // A served answer's header as the input writes it: its length, its range, its status line
    // or one more line (never its date: a server that lies about its validators cannot be caught).
    enum Raw { kNoRaw, kRawLength, kRawRange, kRawStatus, kRawLine } raw = kNoRaw;
    std::string rawText;
};

class Server {
public:
    Server() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int one = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listen_, 8) != 0) std::abort();
        socklen_t len = sizeof a;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        std::thread([this] { Run(); }).detach();
    }
    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Script(std::vector<Copy> copies, std::vector<Answer> answers) {
        std::lock_guard lock(m_);
        copies_ = std::move(copies);
        answers_ = std::move(answers);
        next_ = 0;
        served_.clear();
    }
    // The answers given so far, in order.
    std::vector<Answer> Served() {
        std::lock_guard lock(m_);
        return served_;
    }

private:
    void Run() {
        for (;;) {
            const int fd = ::accept(listen_, nullptr, nullptr);
            if (fd < 0) continue;
            Handle(fd);
            ::close(fd);
        }
    }
    static std::string HeaderOf(const std::string& request, const std::string& name) {
        std::string lower = request;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const size_t at = lower.find("\r\n" + name + ":");
        if (at == std::string::npos) return {};
        size_t from = at + 3 + name.size();
        while (from < request.size() && request[from] == ' ') ++from;
        return request.substr(from, request.find("\r\n", from) - from);
    }
    static void Send(int fd, const std::string& bytes) {
        for (size_t done = 0; done < bytes.size();) {
            const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return;
            done += static_cast<size_t>(n);
        }
    }
    void Handle(int fd) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<size_t>(n));
        }
        std::lock_guard lock(m_);
        Answer a;
        a.kind = Answer::kMissing;
        if (next_ < answers_.size()) a = answers_[next_++];
        served_.push_back(a);
        std::string head, body;
        switch (a.kind) {
        case Answer::kMissing: head = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n"; break;
        case Answer::kError: head = "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n"; break;
        case Answer::kRedirect:
            head = "HTTP/1.1 302 Found\r\nLocation: /files/tirnel.7z\r\nContent-Length: 0\r\n";
            break;
        case Answer::kRedirectAway:
            head = "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.2:" + std::to_string(port_) +
                   "/files/tirnel.7z\r\nContent-Length: 0\r\n";
            break;
        default: {
            const Copy& c = copies_[static_cast<size_t>(a.copy)];
            const std::string range = HeaderOf(request, "range"), ifRange = HeaderOf(request, "if-range");
            uint64_t from = 0;
            const bool ranged = range.rfind("bytes=", 0) == 0 &&
                                std::sscanf(range.c_str() + 6, "%lu-", &from) == 1 && a.honourRange &&
                                (!a.honourIfRange || ifRange == c.date);
            if (ranged && from >= c.bytes.size()) {
                head = "HTTP/1.1 416 Range Not Satisfiable\r\nContent-Length: 0\r\n";
                break;
            }
            const std::string status = ranged ? "206 Partial Content" : "200 OK";
            // A status of its own only for a whole body: a range sent as a whole file would be a lie.
            head = "HTTP/1.1 " + (a.raw == Answer::kRawStatus && !ranged ? a.rawText : status) + "\r\n";
            if (ranged) {
                body = c.bytes.substr(from);
                head += "Content-Range: " +
                        (a.raw == Answer::kRawRange
                             ? a.rawText
                             : "bytes " + std::to_string(static_cast<int64_t>(from) + a.skew) + "-" +
                                   std::to_string(c.bytes.size() - 1) + "/" +
                                   (a.unknownTotal ? std::string("*") : std::to_string(c.bytes.size()))) +
                        "\r\n";
            } else {
                body = c.bytes;
            }
            if (a.raw == Answer::kRawLength) head += "Content-Length: " + a.rawText + "\r\n";
            else if (a.sendLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
            if (a.raw == Answer::kRawLine) head += a.rawText + "\r\n";
            if (!c.date.empty()) head += "Last-Modified: " + c.date + "\r\n";
            if (a.cutAfter >= 0 && static_cast<size_t>(a.cutAfter) < body.size())
                body.resize(static_cast<size_t>(a.cutAfter));
        }
        }
        Send(fd, head + "Connection: close\r\n\r\n" + body);
    }

    int listen_ = -1;
    int port_ = 0;
    std::mutex m_;
    std::vector<Copy> copies_;
    std::vector<Answer> answers_;
    std::vector<Answer> served_;
    size_t next_ = 0;
};

Server& TheServer() {
    static Server* server = new Server;  // lives as long as the process, like its thread
    return *server;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qelwin32::ClearRecorded("debug");  // the launcher's debug lines would pile up run after run
    qelfuzz::Input in(data, size);
    Server& server = TheServer();
    const std::string folder = qelfuzz::Scratch() + "/download";
    const std::string target = folder + "/tirnel.7z", temp = folder + "/tirnel.tmp", dates = folder + "/tirnel.inf";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);

    // Three copies of the file, each with bytes of its own.
    std::vector<Copy> copies(3);
    for (size_t k = 0; k < copies.size(); ++k) {
        const size_t length = in.Word() % 9000;
        for (size_t i = 0; i < length; ++i) copies[k].bytes += static_cast<char>((i * 7 + k * 101 + i / 251) & 0xFF);
        copies[k].date = "Tue, 0" + std::to_string(k + 1) + " Dec 2026 10:00:00 GMT";
    }
    const uint8_t start = in.Byte();
    if (start & 1) copies[0].date.clear();
    // What an earlier, interrupted transfer of the first copy left.
    if ((start & 6) == 2 && !copies[0].date.empty()) {
        qelfuzz::WriteFile(temp, copies[0].bytes.substr(0, in.Word() % (copies[0].bytes.size() + 1)));
        qelfuzz::WriteFile(dates, copies[0].date + "\r\n");
    }
    std::vector<Answer> answers;
    while (!in.Done() && answers.size() < 8) {
        Answer a;
        const uint8_t kind = in.Byte();
        a.kind = static_cast<Answer::Kind>((kind & 7) % (Answer::kKinds + 3));  // serving is the likeliest
        if (a.kind >= Answer::kKinds) a.kind = Answer::kServe;
        if (kind & 128) {
            a.raw = static_cast<Answer::Raw>(1 + (kind >> 5) % 4);
            a.rawText = in.Text(40);
            std::erase_if(a.rawText, [](char c) { return c == '\r' || c == '\n'; });
            std::string lower = a.rawText;
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // Nor an empty line, which would end the header and send the rest as the body.
            if (lower.find("last-modified") != std::string::npos || (a.raw == Answer::kRawLine && lower.empty()))
                a.raw = Answer::kNoRaw;
        }
        const uint8_t flags = in.Byte();
        a.copy = (flags & 3) % 3;
        a.sendLength = !(flags & 4);
        a.honourRange = !(flags & 8);
        a.honourIfRange = !(flags & 16);
        a.unknownTotal = flags & 32;
        if (flags & 64) a.cutAfter = in.Word() % 9001;
        if (flags & 128) a.skew = static_cast<int8_t>(in.Byte());
        answers.push_back(a);
    }
    server.Script(copies, answers);

    qellaunch::QelLaunchCtrl* control = new qellaunch::QelLaunchCtrl();
    const bool ok = control->GetHTTPFile(server.Origin() + "/files/tirnel.7z", target, nullptr,
                                         qellaunch::OriginList(server.Origin()));
    control->Release();

    const std::vector<Answer> served = server.Served();
    namespace fs = std::filesystem;
    if (!ok) {
        QEL_FUZZ_CHECK(!fs::exists(target));
        return 0;
    }
    QEL_FUZZ_CHECK(!served.empty() && served.back().kind == Answer::kServe);
    QEL_FUZZ_CHECK(!fs::exists(temp) && !fs::exists(dates));
    const Answer& last = served.back();
    const std::string& want = copies[static_cast<size_t>(last.copy)].bytes;
    const std::string got = qelfuzz::ReadFile(target);
    // Every byte belongs to the copy the last answer served: no part of another copy is joined.
    QEL_FUZZ_CHECK(got.size() <= want.size() && want.compare(0, got.size(), got) == 0);
    // An announced length is a promise: a shorter body is no success.
    if (last.sendLength && last.raw == Answer::kNoRaw) QEL_FUZZ_CHECK(got == want);
    return 0;
}
