#pragma once
// Fontconfig reads and parses every file of the system's font configuration the first time a
// program asks it for a font, some ten milliseconds that the first window's text would wait
// for. Begun before Qt starts, that reading runs beside Qt's own start-up (the connection to
// the display, the platform plugin) instead of after it.

#include <thread>

namespace vellumar {

class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Waits until the configuration is read; the first widget that measures text comes after.
    void finish();

private:
    std::thread reader_;
};

}  // namespace vellumar
