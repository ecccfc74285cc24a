#pragma once
// What the fuzz targets share: a private scratch folder, files written into it, a reader of
// the input's bytes, and the check that stops a run at the first broken rule.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace qelfuzz {

// A folder of this process's own under the system's temporary folder, made at first use and
// removed at exit.
inline const std::string& Scratch() {
    // Never destroyed: the removal at exit still needs it.
    static const std::string* folder = [] {
        auto* f = new std::string((std::filesystem::temp_directory_path() / "qel-fuzz-XXXXXX").string());
        if (!::mkdtemp(f->data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Scratch(), ec);
        });
        return f;
    }();
    return *folder;
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The input read front to back; past its end every read gives 0 and an empty text.
class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Done() const { return at_ >= size_; }
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    uint16_t Word() { return static_cast<uint16_t>(Byte() | (Byte() << 8)); }
    // Up to `limit` bytes, as many as the next byte says.
    std::string Text(size_t limit) {
        const size_t n = std::min<size_t>(Byte() % (limit + 1), size_ - std::min(at_, size_));
        std::string s(reinterpret_cast<const char*>(data_ + at_), n);
        at_ += n;
        return s;
    }
    std::string Rest() {
        std::string s(reinterpret_cast<const char*>(data_ + std::min(at_, size_)), size_ - std::min(at_, size_));
        at_ = size_;
        return s;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// A broken rule: says which and aborts, so that libFuzzer and the corpus runs both stop there.
[[noreturn]] inline void Broken(const char* file, int line, const char* rule) {
    std::fprintf(stderr, "%s:%d: broken: %s\n", file, line, rule);
    std::abort();
}

}  // namespace qelfuzz

#define QEL_FUZZ_CHECK(rule) ((rule) ? (void)0 : ::qelfuzz::Broken(__FILE__, __LINE__, #rule))
