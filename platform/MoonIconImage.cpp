#include "platform/MoonIconImage.h"

#include <QFile>
#include <QIcon>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>

#include "platform/MoonIconEngine.h"

namespace selenar::MoonIconRenderer {

QIcon image(double illuminatedFraction, bool isWaxing, bool isDarkBackground, bool showHalo) {
  // QIcon takes ownership of the engine.
  return QIcon(new MoonIconEngine(illuminatedFraction, isWaxing, isDarkBackground, showHalo));
}

// Renders through the same engine the status area uses; a QImage needs no display and no
// QGuiApplication, so this works in a plain command-line process.
std::optional<std::string> writePng(const std::filesystem::path& file, int sizePx, double illuminatedFraction,
                                    bool isWaxing, bool isDarkBackground, bool showHalo) {
  if (sizePx <= 0) {
    return QStringLiteral("The icon size must be a positive number of pixels, not %1.").arg(sizePx).toStdString();
  }

  const MoonIconEngine engine(illuminatedFraction, isWaxing, isDarkBackground, showHalo);
  const QImage picture = engine.render(QSize(sizePx, sizePx));
  if (picture.isNull()) {
    return QStringLiteral("Not enough memory for a %1 x %1 pixel icon.").arg(sizePx).toStdString();
  }

  // "<reason>: <path>", as every file error of this program reads.
  const auto failure = [&file](const QString& reason) {
    return QStringLiteral("%1: %2").arg(reason, QFile::decodeName(file.c_str())).toStdString();
  };

  // Written to a temporary sibling and renamed into place, so a failure never leaves a
  // truncated file where a good one was.
  QSaveFile out(QFile::decodeName(file.c_str()));
  out.setDirectWriteFallback(true);
  if (!out.open(QIODevice::WriteOnly)) return failure(out.errorString());
  QImageWriter writer(&out, "png");
  if (!writer.write(picture)) {
    out.cancelWriting();
    return failure(writer.errorString());
  }
  if (!out.commit()) return failure(out.errorString());
  return std::nullopt;
}

}  // namespace selenar::MoonIconRenderer
