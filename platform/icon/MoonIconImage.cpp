#include "platform/icon/MoonIconImage.h"

#include <QBuffer>
#include <QByteArray>
#include <QIcon>
#include <QImageWriter>
#include <QString>

#include "platform/icon/MoonIconEngine.h"
#include "platform/files/OutputFile.h"

namespace selenar::MoonIconImage {

QIcon image(double illuminatedFraction, bool isWaxing, bool isDarkBackground, bool showHalo) {
  // QIcon takes ownership of the engine.
  return QIcon(new MoonIconEngine(illuminatedFraction, isWaxing, isDarkBackground, showHalo));
}

// Renders through the same engine the status area uses; a QImage needs no display and no
// QGuiApplication, so this works in a plain command-line process.
PngImage png(int sizePx, double illuminatedFraction, bool isWaxing, bool isDarkBackground, bool showHalo) {
  if (sizePx <= 0) {
    return {{}, QStringLiteral("The icon size must be a positive number of pixels, not %1.").arg(sizePx).toStdString()};
  }
  const MoonIconEngine engine(illuminatedFraction, isWaxing, isDarkBackground, showHalo);
  const QImage picture = engine.render(QSize(sizePx, sizePx));
  if (picture.isNull()) {
    return {{}, QStringLiteral("Not enough memory for a %1 x %1 pixel icon.").arg(sizePx).toStdString()};
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(picture)) return {{}, writer.errorString().toStdString()};
  return {bytes.toStdString(), std::nullopt};
}

std::optional<std::string> writePng(const std::filesystem::path& file, int sizePx, double illuminatedFraction,
                                    bool isWaxing, bool isDarkBackground, bool showHalo) {
  const auto made = png(sizePx, illuminatedFraction, isWaxing, isDarkBackground, showHalo);
  if (made.failure) return made.failure;
  return writeOutputFile(file, made.bytes);
}

}  // namespace selenar::MoonIconImage
