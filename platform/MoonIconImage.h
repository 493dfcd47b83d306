#pragma once

#include <filesystem>
#include <optional>
#include <string>

class QIcon;

namespace selenar::MoonIconRenderer {

// The status-area image: an icon engine that captures the four values and draws the 18 x 18
// canvas at whatever size and device-pixel ratio it is asked for. Colours are as drawn.
QIcon image(double illuminatedFraction, bool isWaxing, bool isDarkBackground, bool showHalo);

// Draws the same image into a sizePx x sizePx PNG file. Needs no display.
// Returns the system's reason when the file cannot be written.
std::optional<std::string> writePng(const std::filesystem::path& file, int sizePx, double illuminatedFraction,
                                    bool isWaxing, bool isDarkBackground, bool showHalo);

}  // namespace selenar::MoonIconRenderer
