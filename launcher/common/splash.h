#pragma once
// The installation's splash image: an uncompressed true-colour TGA read once, painted centred
// on black while the engine does not run, or "No image available".
#include <cstdint>
#include <string>
#include <vector>

#include "qelwin32/winapi.h"

namespace qellaunch {

class Splash {
public:
    Splash() = default;
    Splash(const Splash&) = delete;
    Splash& operator=(const Splash&) = delete;
    ~Splash();

    // `systemFolder` is the folder of the configuration file; the image lies at
    // <its parent>/GUI/textures/splash2.tga. Does nothing once an image is held.
    void Load(HWND window, const std::string& systemFolder);
    bool HasImage() const { return bitmap_ != nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Black over `client` (its top moved to `top`), then the image centred in it or the text.
    void Paint(HDC dc, RECT client, int top) const;

    // Largest image accepted, in pixels.
    static constexpr uint64_t kMaxPixels = 16u * 1024 * 1024;

private:
    std::vector<uint8_t> pixels_;  // blue, green, red, fourth byte; top row first
    uint8_t header_[18] = {};
    int width_ = 0, height_ = 0;
    HBITMAP bitmap_ = nullptr;
};

}  // namespace qellaunch
