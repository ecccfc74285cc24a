// The splash reader: the input is the image file the installation holds. Whatever it holds, the
// reader either takes an uncompressed true-colour image whose every pixel the file gives, shown
// upright and centred, or paints the text instead.
#include "fuzz_support.h"
#include "qelwin32/environment.h"
#include "splash.h"

namespace {

constexpr int kWidth = 96, kHeight = 64;

LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcA(hwnd, msg, wp, lp); }

HWND Window() {
    static HWND hwnd = [] {
        qelwin32::SetScreenDepth(32);
        RegisterWindowProc("QelFuzzSplash", Proc);
        return CreateWindowExA(0, "QelFuzzSplash", "", WS_CHILD | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr, 0,
                               nullptr);
    }();
    return hwnd;
}

// What a file of these bytes should give, read from the format's own description: the size and
// the colour of each pixel counted from the image's top, or nothing.
struct Expected {
    bool image = false;
    int width = 0, height = 0;
    std::string bytes;
    size_t first = 0, step = 0;
    uint32_t Colour(int x, int y) const {  // 0x00RRGGBB of the pixel (x, y) from the top
        const size_t at = first + (static_cast<size_t>(height - 1 - y) * width + x) * step;
        const auto b = [&](size_t k) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + k])); };
        return (b(2) << 16) | (b(1) << 8) | b(0);
    }
};

Expected Model(const std::string& file) {
    Expected e;
    e.bytes = file;
    if (file.size() < 18) return e;
    const auto u8 = [&](size_t i) { return static_cast<size_t>(static_cast<uint8_t>(file[i])); };
    const size_t width = u8(12) | u8(13) << 8, height = u8(14) | u8(15) << 8, depth = u8(16);
    const size_t mapBytes = u8(1) ? (u8(5) | u8(6) << 8) * ((u8(7) + 7) / 8) : 0;
    if ((u8(1) != 0 && u8(1) != 2) || u8(2) != 2 || (depth != 24 && depth != 32)) return e;
    if (width == 0 || height == 0 || width * height > qellaunch::Splash::kMaxPixels) return e;
    e.first = 18 + u8(0) + mapBytes;
    e.step = depth / 8;
    if (file.size() < e.first + width * height * e.step) return e;
    e.image = true;
    e.width = static_cast<int>(width);
    e.height = static_cast<int>(height);
    return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file(reinterpret_cast<const char*>(data), size);
    const std::string install = qelfuzz::Scratch() + "/install";
    qelfuzz::WriteFile(install + "/GUI/textures/splash2.tga", file);
    const Expected want = Model(file);

    qellaunch::Splash splash;
    splash.Load(Window(), install + "/System");
    QEL_FUZZ_CHECK(splash.HasImage() == want.image);
    if (want.image) QEL_FUZZ_CHECK(splash.Width() == want.width && splash.Height() == want.height);

    // Painted as the control paints it: black, then the image centred, or the text.
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(Window(), &ps);
    splash.Paint(dc, RECT{0, 0, kWidth, kHeight}, 0);
    EndPaint(Window(), &ps);
    qelwin32::FrameSnapshot shown;
    QEL_FUZZ_CHECK(qelwin32::Snapshot(Window(), &shown));
    QEL_FUZZ_CHECK(shown.width == kWidth && shown.height == kHeight);
    if (!want.image) {
        QEL_FUZZ_CHECK(shown.texts.size() == 1 && shown.texts[0].text == "No image available");
        return 0;
    }
    QEL_FUZZ_CHECK(shown.texts.empty());
    const int left = (kWidth - want.width) / 2, top = (kHeight - want.height) / 2;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const int ix = x - left, iy = y - top;
            const bool inside = ix >= 0 && iy >= 0 && ix < want.width && iy < want.height;
            QEL_FUZZ_CHECK(shown.At(x, y) == (inside ? want.Colour(ix, iy) : 0u));
        }
    return 0;
}
