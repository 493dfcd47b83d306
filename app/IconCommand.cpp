#include "app/IconCommand.h"

#include <iostream>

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
    std::cerr << "Selenar: " << failure.what() << "\n";
    return exitFailure;
  }
  // "-" is standard output, as for other command-line tools.
  std::cout.write(image.data(), static_cast<std::streamsize>(image.size()));
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "Selenar: "
              << commandLineMessage(QT_TRANSLATE_NOOP("CommandLine", "could not write to standard output")) << "\n";
    return exitFailure;
  }
  return exitOk;
}

}  // namespace selenar
