// selenar-icon-sheet: lays icon PNGs out on status-bar-coloured strips, one strip per background,
// so that white-on-dark and black-on-light icons can be seen in documentation.
//
//   selenar-icon-sheet OUT.png --dark ICON.png... --light ICON.png...
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Arguments are read from left to right into strips, each icon joining the strip that the last
// flag before it opened. The strips are then measured, painted from top to bottom on one image and
// written as a PNG. The exit status is 2 for wrong usage and 1 for a file that cannot be read or
// written.
constexpr int kPadding = 12;

struct Strip {
  QColor background;
  std::vector<QImage> icons;
};

int usage() {
  std::fputs("usage: selenar-icon-sheet OUT.png --dark ICON.png... --light ICON.png...\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return usage();
  const QString output = QString::fromLocal8Bit(argv[1]);
  std::vector<Strip> strips;
  for (int i = 2; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    // A repeated flag opens another strip, so backgrounds can alternate in any order.
    if (argument == QLatin1String("--dark")) {
      strips.push_back({QColor(0x30, 0x30, 0x30), {}});
    } else if (argument == QLatin1String("--light")) {
      strips.push_back({QColor(0xec, 0xec, 0xec), {}});
    } else if (strips.empty()) {
      return usage();
    } else {
      QImage icon(argument);
      if (icon.isNull()) {
        std::fprintf(stderr, "selenar-icon-sheet: cannot read %s\n", argv[i]);
        return 1;
      }
      strips.back().icons.push_back(icon);
    }
  }

  int width = 0, height = 0;
  for (const auto& strip : strips) {
    // The left padding is counted here and each icon brings its own on the right: two icons 20
    // wide give 12 + 32 + 32 = 76.
    int stripWidth = kPadding, stripHeight = 0;
    for (const auto& icon : strip.icons) {
      stripWidth += icon.width() + kPadding;
      stripHeight = std::max(stripHeight, icon.height());
    }
    width = std::max(width, stripWidth);
    height += stripHeight + 2 * kPadding;
  }
  // Flags without a single icon leave the width at the bare padding of 12.
  if (width <= kPadding || height == 0) return usage();

  QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels.
  sheet.fill(Qt::transparent);
  {
    // The inner scope ends the painter before the image is written.
    QPainter painter(&sheet);
    int y = 0;
    for (const auto& strip : strips) {
      int stripHeight = 0;
      // This must give the same height as the measuring loop, or the strips would not fit the
      // sheet.
      for (const auto& icon : strip.icons) stripHeight = std::max(stripHeight, icon.height());
      painter.fillRect(0, y, width, stripHeight + 2 * kPadding, strip.background);
      int x = kPadding;
      for (const auto& icon : strip.icons) {
        // Shorter icons are centred: 16 high in a strip of 24 starts 4 below the padding.
        painter.drawImage(x, y + kPadding + (stripHeight - icon.height()) / 2, icon);
        x += icon.width() + kPadding;
      }
      y += stripHeight + 2 * kPadding;
    }
  }
  QImageWriter writer(output, "png");
  if (!writer.write(sheet)) {
    std::fprintf(stderr, "selenar-icon-sheet: %s: %s\n", qPrintable(writer.errorString()), argv[1]);
    return 1;
  }
  return 0;
}
