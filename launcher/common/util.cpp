/*
 * Small helpers for the launcher: debug output, registry strings, number and path text, the
 * transfer status and SHA-256 digests. They keep no state between calls. VersionNumber builds on
 * LeadingInteger, the ReadRegistryString that takes a subkey opens it and passes the key to the
 * other, and Sha256File feeds a file's whole content to Sha256.
 */
#include "util.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace qellaunch {

void DebugLog(const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    // Longer messages are cut to 1023 characters and the terminator.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    OutputDebugStringA(buffer);
}

bool ReadRegistryString(HKEY key, const char* name, uint32_t capacity, std::string* out) {
    if (!capacity) return false;
    // Read as into a buffer of `capacity` bytes: a stored terminator may take its last byte.
    std::vector<char> buffer(capacity, '\0');
    // On entry size is the room in the buffer; the query sets it to the bytes stored. A value that
    // does not fit makes the query fail.
    DWORD type = 0, size = capacity;
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) != ERROR_SUCCESS)
        return false;
    if (type != REG_SZ) return false;
    // Registry strings may be stored without a terminator, so the search stops at size.
    const size_t length = strnlen(buffer.data(), size);
    // With capacity 4, "abc" passes and four characters without a terminator are refused. A
    // refused read leaves *out unchanged.
    if (length >= capacity) return false;  // no room left for the terminator
    out->assign(buffer.data(), length);
    return true;
}

bool ReadRegistryString(HKEY root, const char* subkey, const char* name, uint32_t capacity, std::string* out) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, subkey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
    const bool ok = ReadRegistryString(key, name, capacity, out);
    RegCloseKey(key);
    return ok;
}

bool WriteRegistryString(HKEY key, const char* name, const std::string& text) {
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.data()),
                          static_cast<DWORD>(text.size())) == ERROR_SUCCESS;
}

// Reads an optional sign and the digits after it, stopping at the first other character: "-12ab"
// gives -12, and text without leading digits gives 0. Blanks in front are not skipped.
int32_t LeadingInteger(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Capping at each digit keeps the next multiplication far inside 64 bits, however long the
        // text is.
        if (value > INT32_MAX) value = INT32_MAX;  // saturate instead of overflowing
    }
    return static_cast<int32_t>(negative ? -value : value);
}

int32_t VersionNumber(const std::string& text) {
    // The number is read from the fourth character on: "err 5" gives -105 and "err" alone gives
    // -100.
    if (text.find("err") != std::string::npos) {
        std::string rest = text.size() > 3 ? text.substr(3) : std::string();
        rest.erase(0, rest.find_first_not_of(' '));
        // Computed in 64 bits, since -100 - 2147483647 lies below the 32-bit range and has to be
        // clamped.
        const int64_t number = -100 - static_cast<int64_t>(LeadingInteger(rest));
        return static_cast<int32_t>(number < INT32_MIN ? INT32_MIN : number);  // never wraps to a version
    }
    std::string digits;
    for (char c : text)
        if (c != ',' && c != '.') digits += c;
    // Separators simply vanish, so "1.2.34" becomes 1234.
    return LeadingInteger(digits);
}

std::string FolderOf(const std::string& path) {
    // The separator itself is dropped: "a/b.txt" gives "a", while "b.txt" and "/b.txt" both give
    // an empty string.
    const size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

std::string Trim(const std::string& text) {
    const size_t a = text.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    // A non-blank character is known to exist here, so the second search cannot fail.
    return text.substr(a, text.find_last_not_of(" \t\r\n") - a + 1);
}

std::string Lower(std::string text) {
    // The cast matters: tolower is undefined for negative values, which a plain char above 127 can
    // have.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string TransferText(uint64_t received, uint64_t length, uint32_t rate, DWORD elapsedMs) {
    char text[512];
    const uint32_t remaining = static_cast<uint32_t>(length) - static_cast<uint32_t>(received);
    // A KOctet counts 1000 bytes: with 3500000 of 10000000 bytes received the text shows 3500 and
    // 6500. The rate is printed as given.
    std::snprintf(text, sizeof text,
                  "Transfert en cours...\r\nTéléchargés : %u KOctets\r\nRestants    : %u KOctets\r\n %d kOctets/s "
                  "\r\nTemps écoulé:%0.1f secondes",
                  static_cast<unsigned>(static_cast<uint32_t>(received) / 1000), remaining / 1000, static_cast<int>(rate),
                  elapsedMs / 1000.0);
    return text;
}

namespace {
// One constant for each round, taken by index, so the order matters as much as the values.
constexpr uint32_t kK[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5, 0xd807aa98,
    0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786,
    0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8,
    0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13,
    0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819,
    0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a,
    0x5b9cca4f, 0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7,
    0xc67178f2};
// n must lie between 1 and 31, because a shift by 32 is undefined.
inline uint32_t Rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }
}  // namespace

std::string Sha256(const std::string& bytes) {
    uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::string m = bytes;
    const uint64_t bits = static_cast<uint64_t>(bytes.size()) * 8;
    // Padding leaves exactly 8 bytes of the last block for the bit length. A 3-byte message gets
    // 0x80 and 52 zeros to reach 56; a 56-byte one is past that point once 0x80 is added and runs
    // on to 120, giving two blocks.
    m += static_cast<char>(0x80);
    while (m.size() % 64 != 56) m += '\0';
    // The length goes in highest byte first and counts the message without its padding.
    for (int i = 7; i >= 0; --i) m += static_cast<char>((bits >> (i * 8)) & 0xFF);
    for (size_t off = 0; off < m.size(); off += 64) {
        uint32_t w[64];
        // Bytes are joined highest first, whatever the machine's own byte order. They go through
        // uint8_t so that a negative char does not spread its sign bits.
        for (int i = 0; i < 16; ++i)
            w[i] = (static_cast<uint32_t>(static_cast<uint8_t>(m[off + i * 4])) << 24) |
                   (static_cast<uint32_t>(static_cast<uint8_t>(m[off + i * 4 + 1])) << 16) |
                   (static_cast<uint32_t>(static_cast<uint8_t>(m[off + i * 4 + 2])) << 8) |
                   static_cast<uint32_t>(static_cast<uint8_t>(m[off + i * 4 + 3]));
        // The other 48 words come from earlier ones, the nearest two places back, so they must be
        // filled in rising order.
        for (int i = 16; i < 64; ++i) {
            const uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        // The eighth working value is called k because h is the running state.
        uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], k = h[7];
        for (int i = 0; i < 64; ++i) {
            const uint32_t t1 = k + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + kK[i] + w[i];
            const uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            k = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        // Adding to the state chains the blocks: the next one starts from this result.
        h[0] += a; h[1] += b; h[2] += c; h[3] += d; h[4] += e; h[5] += f; h[6] += g; h[7] += k;
    }
    char out[65];
    // Each call writes eight digits and a terminator that the next call overwrites; the last
    // terminator takes out[64].
    for (int i = 0; i < 8; ++i) std::snprintf(out + i * 8, 9, "%08x", h[i]);
    return out;
}

std::string Sha256File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string, unlike an empty file, which gives a
    // digest of 64 digits.
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return Sha256(s.str());
}

}  // namespace qellaunch
