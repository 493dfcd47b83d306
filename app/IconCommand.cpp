/*
 * Draws the Moon for one instant as a PNG and delivers it to a file or to standard output,
 * returning 0 on success and 1 on failure. The picture is complete in memory before any output
 * starts, so a drawing that fails writes nothing. Both failure paths print to stderr, which keeps
 * stdout for image bytes alone.
 */
#include "app/IconCommand.h"

#include <cstdio>

#include <QtGlobal>

#include "moon/SelenarCalculator.h"
#include "platform/files/OutputFile.h"
#include "platform/icon/MoonIconImage.h"
#include "platform/ports/SystemError.h"

namespace selenar {

int writeIconCommand(const CommandLineOptions& options, const Clock& clock) {
  constexpr int exitOk = 0;
  constexpr int exitFailure = 1;
  const Instant now = options.at ? *options.at : clock.now();
  const SelenarInfo info = SelenarCalculator::snapshot(now);
  std::string image;
  try {
    image = MoonIconImage::png(options.iconSizePx, info.illuminatedFraction, info.isWaxing, options.darkBackground,
                               options.halo,
                               options.southern ? MoonIconRenderer::View::southern : MoonIconRenderer::View::northern);
    if (options.iconFile != "-") {
      writeOutputFile(options.iconFile, image);
      return exitOk;
    }
  } catch (const SystemError& failure) {
    std::fprintf(stderr, "Selenar: %s\n", failure.what());
    return exitFailure;
  }
  // "-" is standard output, as for other command-line tools.
  // C's streams: <iostream> would set up the C++ locales at every start of the program.
  if (std::fwrite(image.data(), 1, image.size(), stdout) != image.size() || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "Selenar: %s\n",
                 commandLineMessage(QT_TRANSLATE_NOOP("CommandLine", "could not write to standard output")).c_str());
    return exitFailure;
  }
  // The flush above succeeded, so no write error, such as a full disk, is still waiting in C's
  // buffer.
  return exitOk;
}

}  // namespace selenar
