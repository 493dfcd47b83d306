#include "platform/icon/MoonIconImage.h"

#include <QBuffer>
#include <QByteArray>
#include <QIcon>
#include <QImageWriter>
#include <QString>

#include "platform/icon/MoonIconEngine.h"
#include "platform/files/OutputFile.h"
#include "platform/ports/SystemError.h"

namespace selenar::MoonIconImage {

QIcon image(double illuminatedFraction, bool isWaxing, bool isDarkBackground, bool showHalo) {
  // QIcon takes ownership of the engine.
  return QIcon(new MoonIconEngine(illuminatedFraction, isWaxing, isDarkBackground, showHalo));
}

// Renders through the same engine the status area uses; a QImage needs no display and no
// QGuiApplication, so this works in a plain command-line process.
std::string png(int sizePx, double illuminatedFraction, bool isWaxing, bool isDarkBackground, bool showHalo) {
  if (sizePx <= 0) {
    throw SystemError(QStringLiteral("The icon size must be a positive number of pixels, not %1.").arg(sizePx).toStdString());
  }
  const MoonIconEngine engine(illuminatedFraction, isWaxing, isDarkBackground, showHalo);
  const QImage picture = engine.render(QSize(sizePx, sizePx));
  if (picture.isNull()) {
    throw SystemError(QStringLiteral("Not enough memory for a %1 x %1 pixel icon.").arg(sizePx).toStdString());
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(picture)) throw SystemError(writer.errorString().toStdString());
  return bytes.toStdString();
}

void writePng(const std::filesystem::path& file, int sizePx, double illuminatedFraction, bool isWaxing,
              bool isDarkBackground, bool showHalo) {
  writeOutputFile(file, png(sizePx, illuminatedFraction, isWaxing, isDarkBackground, showHalo));
}

}  // namespace selenar::MoonIconImage
