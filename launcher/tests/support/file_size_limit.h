#pragma once
#include <sys/resource.h>

#include <csignal>

namespace launchertest {

// While it lives, files may grow to `limit` bytes and a write past that fails (SIGXFSZ is
// ignored); Lift gives the room back early.
class FileSizeLimit {
public:
    // False where files are already held to less than four times the limit.
    static bool Possible(rlim_t limit) {
        rlimit now{};
        return ::getrlimit(RLIMIT_FSIZE, &now) == 0 && (now.rlim_cur == RLIM_INFINITY || now.rlim_cur >= 4 * limit);
    }
    explicit FileSizeLimit(rlim_t limit) : signalWas_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limited = before_;
        limited.rlim_cur = limit;
        set_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        Lift();
        std::signal(SIGXFSZ, signalWas_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool Set() const { return set_; }
    void Lift() { ::setrlimit(RLIMIT_FSIZE, &before_); }

private:
    void (*signalWas_)(int);
    rlimit before_{};
    bool set_ = false;
};

}  // namespace launchertest
