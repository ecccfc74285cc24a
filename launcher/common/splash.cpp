/*
 * Reads the splash image into a 32-bit bitmap and paints it. Load checks the header, skips to the
 * pixels, turns the rows over and creates the bitmap; Paint then needs only bitmap_ and the size.
 * Each check that fails returns before a member is set, so the object stays without an image and
 * Load can be tried again.
 */
#include "splash.h"

#include <cstdio>
#include <memory>

namespace qellaunch {

Splash::~Splash() {
    if (bitmap_) DeleteObject(bitmap_);
}

void Splash::Load(HWND window, const std::string& systemFolder) {
    if (!pixels_.empty()) return;
    HDC dc = GetDC(window);
    if (!dc) return;
    const int screenDepth = GetDeviceBitsPerPixel(dc);
    ReleaseDC(window, dc);
    // The last folder name is replaced: C:/game/System leads to C:/game/GUI/textures/splash2.tga.
    const size_t cut = systemFolder.find_last_of("/\\");
    if (cut == std::string::npos) return;
    const std::string path = systemFolder.substr(0, cut) + "/GUI/textures/splash2.tga";
    if (path.size() >= MAX_PATH) return;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return;
    uint8_t h[18];
    if (std::fread(h, 1, sizeof h, file.get()) != sizeof h) return;
    const uint8_t idLength = h[0], mapType = h[1], imageType = h[2];
    if (mapType != 0 && mapType != 2) return;
    if (imageType != 2) return;  // uncompressed true colour only
    if (screenDepth != 32) return;
    const int depth = h[16];
    if (depth != 24 && depth != 32) return;
    const uint64_t width = h[12] | (h[13] << 8), height = h[14] | (h[15] << 8);
    // The limit is tested in 64 bits before anything is allocated, which keeps each pixel buffer
    // at 64 MiB or less.
    if (width == 0 || height == 0 || width * height > kMaxPixels) return;
    // The identification field and any colour map come before the pixels.
    uint64_t skip = idLength;
    if (mapType != 0) {
        const uint64_t entries = h[5] | (h[6] << 8), entryBits = h[7];
        // Entry sizes round up to whole bytes: 256 entries of 15 bits take 256 * 2 = 512 bytes.
        skip += entries * ((entryBits + 7) / 8);
    }
    if (skip && std::fseek(file.get(), static_cast<long>(18 + skip), SEEK_SET) != 0) return;
    const uint64_t bytesPerPixel = static_cast<uint64_t>(depth) / 8;
    std::vector<uint8_t> data(width * height * bytesPerPixel);
    // A file shorter than its header promises is refused.
    if (std::fread(data.data(), 1, data.size(), file.get()) != data.size()) return;
    std::vector<uint8_t> pixels(width * height * 4);
    // The file's rows run from the bottom of the image up.
    for (uint64_t r = 0; r < height; ++r)
        for (uint64_t c = 0; c < width; ++c) {
            // With height 64, file row 0 lands in row 63 of the buffer.
            const uint8_t* from = &data[(r * width + c) * bytesPerPixel];
            uint8_t* to = &pixels[((height - 1 - r) * width + c) * 4];
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            to[3] = depth == 24 ? 1 : from[3];
        }
    // The members are filled only once the bitmap exists, so pixels_, the size and bitmap_ agree.
    HBITMAP bitmap = CreateBitmap32(static_cast<int>(width), static_cast<int>(height), pixels.data());
    if (!bitmap) return;
    std::copy(h, h + 18, header_);
    pixels_ = std::move(pixels);
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    bitmap_ = bitmap;
}

void Splash::Paint(HDC dc, RECT client, int top) const {
    client.top = top;
    FillRectColor(dc, &client, RGB(0, 0, 0));
    if (bitmap_) {
        // An image of width 40 in a client of 96 starts at 28; one of width 100 starts at -2 and
        // overhangs on both sides.
        const int x = client.left + (client.right - width_ - client.left) / 2;
        const int y = client.top + (client.bottom - height_ - client.top) / 2;
        DrawBitmap(dc, x, y, bitmap_);
    } else {
        TextOutA(dc, 0, 0, "No image available", RGB(255, 255, 255));
    }
}

}  // namespace qellaunch
