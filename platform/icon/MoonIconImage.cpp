/*
 * Offers one drawing engine in two forms: a QIcon that draws on demand, and PNG bytes encoded in
 * memory. writePng() builds on png(), so the whole picture is encoded before the output file is
 * touched, and a bad size, a failed drawing or a failed encoding throws without reaching it.
 */
#include "platform/icon/MoonIconImage.h"

#include <QCoreApplication>

#include <QBuffer>
#include <QByteArray>
#include <QIcon>
#include <QImageWriter>
#include <QString>

#include "platform/files/OutputFile.h"
#include "platform/icon/MoonIconEngine.h"
#include "platform/ports/SystemError.h"

namespace selenar::MoonIconImage {

QIcon image(double illuminatedFraction, bool isWaxing, bool isDarkBackground, bool showHalo,
            MoonIconRenderer::View view) {
  // QIcon takes ownership of the engine.
  return QIcon(new MoonIconEngine(illuminatedFraction, isWaxing, isDarkBackground, showHalo, view));
}

// Renders through the same engine the status area uses; a QImage needs no display and no
// QGuiApplication, so this works in a plain command-line process.
std::string png(int sizePx, double illuminatedFraction, bool isWaxing, bool isDarkBackground, bool showHalo,
                MoonIconRenderer::View view) {
  // Rejected before rendering, so that a null picture below can be reported as a lack of memory.
  if (sizePx <= 0) {
    throw SystemError(QCoreApplication::translate("Icon", "The icon size must be a positive number of pixels, not %1.")
                          .arg(sizePx)
                          .toStdString());
  }
  const MoonIconEngine engine(illuminatedFraction, isWaxing, isDarkBackground, showHalo, view);
  const QImage picture = engine.render(QSize(sizePx, sizePx));
  if (picture.isNull()) {
    // One arg() call fills both places: 64 gives "64 x 64".
    throw SystemError(
        QCoreApplication::translate("Icon", "Not enough memory for a %1 x %1 pixel icon.").arg(sizePx).toStdString());
  }
  QByteArray bytes;
  // The buffer writes into bytes without owning it, so bytes is declared first and outlives it.
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(picture)) throw SystemError(writer.errorString().toStdString());
  // Copies by length, so the zero bytes inside a PNG survive.
  return bytes.toStdString();
}

void writePng(const std::filesystem::path& file, int sizePx, double illuminatedFraction, bool isWaxing,
              bool isDarkBackground, bool showHalo, MoonIconRenderer::View view) {
  writeOutputFile(file, png(sizePx, illuminatedFraction, isWaxing, isDarkBackground, showHalo, view));
}

}  // namespace selenar::MoonIconImage
