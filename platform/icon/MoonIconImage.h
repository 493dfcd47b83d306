#pragma once

#include <filesystem>
#include <string>

#include "moon/MoonIconRenderer.h"

class QIcon;

namespace selenar::MoonIconImage {

// The status-area image: an icon engine that captures the four values (and the view) and draws the 18 x 18
// canvas at whatever size and device-pixel ratio it is asked for. Colours are as drawn.
QIcon image(double illuminatedFraction, bool isWaxing, bool isDarkBackground, bool showHalo,
            MoonIconRenderer::View view = MoonIconRenderer::View::northern);

// The same image as a sizePx x sizePx PNG file's bytes. Needs no display. Throws SystemError
// with the reason when it cannot be made (a size that is not positive, not enough memory).
std::string png(int sizePx, double illuminatedFraction, bool isWaxing, bool isDarkBackground, bool showHalo,
                MoonIconRenderer::View view = MoonIconRenderer::View::northern);

// png() written to `file` by writeOutputFile: a regular file is replaced atomically, a FIFO or
// character device written in place, anything else refused. Throws SystemError with the
// system's reason ("<reason>: <path>") when the file cannot be written.
void writePng(const std::filesystem::path& file, int sizePx, double illuminatedFraction, bool isWaxing,
              bool isDarkBackground, bool showHalo, MoonIconRenderer::View view = MoonIconRenderer::View::northern);

}  // namespace selenar::MoonIconImage
