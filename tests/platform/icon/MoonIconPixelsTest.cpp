#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "moon/MoonIconRenderer.h"
#include "platform/icon/MoonIconEngine.h"
#include "platform/icon/MoonIconImage.h"
#include "platform/icon/MoonIconPainter.h"
#include "tests/platform/icon/IconPixels.h"

namespace selenar {
namespace {

using testing::pixelAt;
using testing::straightAlpha;

// Ten times the 18-point canvas: one canvas point is 10 pixels.
constexpr int kLarge = 180;
constexpr double kScale = kLarge / 18.0;
constexpr int kOpaque = 255;
constexpr int kOutline = 89;  // 0.35 of 255
constexpr int kHalo = 230;    // 0.9 of 255

QImage draw(double f, bool waxing, bool dark, bool halo, int size = kLarge, qreal dpr = 1.0) {
  return straightAlpha(MoonIconImage::image(f, waxing, dark, halo).pixmap(QSize(size, size), dpr).toImage());
}

bool isInk(QRgb pixel) { return qAlpha(pixel) >= 128; }

struct InkedRun {
  int begin = -1;
  int end = -1;  // one past the last
  int count = 0;
};

// The inked pixels of one row, as one run from its first to its last.
InkedRun inkedRun(const QImage& image, int row) {
  InkedRun run;
  for (int x = 0; x < image.width(); ++x) {
    if (!isInk(image.pixel(x, row))) continue;
    if (run.begin < 0) run.begin = x;
    run.end = x + 1;
    ++run.count;
  }
  return run;
}

// At 180 px the inked area matches the inked fraction and lies where the terminator puts it.
TEST(MoonIconPixels, InkedAreaAndSideFollowTheFractionAtTenTimesTheCanvas) {
  const double center = kLarge / 2.0;
  const double radius = 8.0 * kScale;
  const double diskArea = std::numbers::pi * radius * radius;
  const int midRow = kLarge / 2 - 1;  // its centre lies half a pixel above the diameter

  for (const bool dark : {true, false}) {
    for (const bool waxing : {true, false}) {
      for (int percent = 1; percent <= 99; ++percent) {
        const double f = percent / 100.0;
        const double p = dark ? f : 1 - f;
        const bool rightHalf = dark == waxing;
        SCOPED_TRACE(::testing::Message() << "f=" << f << " dark=" << dark << " waxing=" << waxing);
        const QImage image = draw(f, waxing, dark, false);

        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
          for (int x = 0; x < image.width(); ++x) inked += isInk(image.pixel(x, y)) ? 1 : 0;
        }
        EXPECT_NEAR(inked / diskArea, p, 0.01);

        // Along the diameter: from the terminator at cx - k (right half) or cx + k (left half)
        // to the rim on the inked side, and nothing inked on the other.
        const double k = radius * (2 * p - 1);
        const double from = rightHalf ? center - k : center - radius;
        const double to = rightHalf ? center + radius : center + k;
        const InkedRun run = inkedRun(image, midRow);
        ASSERT_GT(run.count, 0);
        EXPECT_EQ(run.count, run.end - run.begin) << "the inked part of the row has a gap";
        EXPECT_NEAR(run.begin, from, 1.5);
        EXPECT_NEAR(run.end, to, 1.5);
      }
    }
  }
}

struct RadiusSample {
  double radius;  // canvas points from the centre
  int alpha;
};

struct RingCase {
  std::string name;
  double f;
  bool dark;
  bool halo;
  std::vector<RadiusSample> samples;
  friend void PrintTo(const RingCase& c, std::ostream* out) { *out << c.name; }
};

class MoonIconRings : public ::testing::TestWithParam<RingCase> {};

// The same alpha all the way round at each radius, in the ink colour wherever anything is drawn.
TEST_P(MoonIconRings, HaveTheirAlphaAtKnownRadii) {
  const auto& c = GetParam();
  const QImage image = draw(c.f, true, c.dark, c.halo);
  const int ink = c.dark ? 255 : 0;
  for (const auto& sample : c.samples) {
    for (double degrees = 0; degrees < 360; degrees += 15) {
      const QRgb pixel = pixelAt(image, sample.radius * kScale, degrees);
      SCOPED_TRACE(::testing::Message() << "radius " << sample.radius << " at " << degrees << " degrees");
      EXPECT_NEAR(qAlpha(pixel), sample.alpha, 1);
      if (qAlpha(pixel) > 0) {
        EXPECT_EQ(qRed(pixel), ink);
        EXPECT_EQ(qGreen(pixel), ink);
        EXPECT_EQ(qBlue(pixel), ink);
      }
    }
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    WithAndWithoutHalo, MoonIconRings,
    ::testing::Values(
        // Dark bar, new: only the faint outline of the disk at 7.5.
        RingCase{"NewDark", 0.0, true, false, {{3.0, 0}, {6.8, 0}, {7.25, kOutline}, {7.5, kOutline}, {7.75, kOutline}, {8.3, 0}}},
        // Light bar, new: a solid black disk to 8.0 covering the outline.
        RingCase{"NewLight", 0.0, false, false, {{0.0, kOpaque}, {5.0, kOpaque}, {7.5, kOpaque}, {7.8, kOpaque}, {8.3, 0}}},
        RingCase{"FullDark", 1.0, true, false, {{0.0, kOpaque}, {7.5, kOpaque}, {7.8, kOpaque}, {8.3, 0}}},
        RingCase{"FullLight", 1.0, false, false, {{3.0, 0}, {6.8, 0}, {7.5, kOutline}, {8.3, 0}}},
        // With the halo: the disk shrinks to 5.6, a gap to 7.0, the ring at 7.5 at 0.9.
        RingCase{"FullDarkHalo", 1.0, true, true,
                 {{0.0, kOpaque}, {5.1, kOpaque}, {5.4, kOpaque}, {5.8, 0}, {6.3, 0}, {6.8, 0}, {7.25, kHalo},
                  {7.5, kHalo}, {7.75, kHalo}, {8.3, 0}}},
        // New on a dark bar with the halo: the small outline at 5.1, nothing inside it.
        RingCase{"NewDarkHalo", 0.0, true, true,
                 {{3.0, 0}, {4.4, 0}, {4.85, kOutline}, {5.1, kOutline}, {5.35, kOutline}, {5.8, 0}, {6.8, 0},
                  {7.5, kHalo}, {8.3, 0}}},
        RingCase{"FullLightHalo", 1.0, false, true, {{3.0, 0}, {5.1, kOutline}, {6.3, 0}, {7.5, kHalo}, {8.3, 0}}}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(MoonIconPixels, HalfLitWaxingOnADarkBarIsTheRightHalfInWhite) {
  const QImage image = draw(0.5, true, true, false);
  for (double degrees : {-80.0, -45.0, 0.0, 45.0, 80.0}) {
    EXPECT_EQ(pixelAt(image, 5.0 * kScale, degrees), qRgba(255, 255, 255, 255)) << degrees;
    EXPECT_EQ(qAlpha(pixelAt(image, 5.0 * kScale, 180.0 - degrees)), 0) << degrees;
  }
}

// Status areas ask for 16 to 64 px, and for twice that on a scaled screen: each is drawn at its
// own pixel size, with an antialiased edge of at most two pixels.
TEST(MoonIconPixels, EverySizeAndPixelRatioIsDrawnAtItsOwnResolution) {
  const QIcon icon = MoonIconImage::image(1.0, true, true, false);
  for (const int size : {16, 22, 24, 32, 44, 64}) {
    for (const qreal dpr : {1.0, 2.0}) {
      SCOPED_TRACE(::testing::Message() << "size " << size << " at ratio " << dpr);
      const QPixmap pixmap = icon.pixmap(QSize(size, size), dpr);
      const int pixels = static_cast<int>(size * dpr);
      ASSERT_EQ(pixmap.size(), QSize(pixels, pixels));
      EXPECT_EQ(pixmap.devicePixelRatio(), dpr);
      EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(size, size));

      const QImage image = straightAlpha(pixmap.toImage());
      const int row = pixels / 2;
      int partial = 0;
      for (int x = pixels / 2; x < pixels; ++x) {
        const int a = qAlpha(image.pixel(x, row));
        if (a > 0 && a < 255) ++partial;
      }
      EXPECT_LE(partial, 2);
      EXPECT_EQ(qAlpha(image.pixel(pixels / 2, row)), 255);
      EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
  }
  QImage doubled = icon.pixmap(QSize(22, 22), 2.0).toImage();
  doubled.setDevicePixelRatio(1.0);
  EXPECT_EQ(doubled, icon.pixmap(QSize(44, 44), 1.0).toImage());
}

// A status area that names no ratio gets the application's: on a screen scaled by two the
// 22 px icon comes as 44 device pixels drawn at that resolution. Run once more with
// QT_SCALE_FACTOR=2 (see CMakeLists.txt).
TEST(MoonIconPixels, FollowsTheApplicationsPixelRatioWhenNoneIsGiven) {
  const qreal dpr = qApp->devicePixelRatio();
  if (qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2")) {
    ASSERT_EQ(dpr, 2.0);
  }
  const QIcon icon = MoonIconImage::image(0.62, false, true, false);
  for (const int size : {16, 22}) {
    const QPixmap pixmap = icon.pixmap(QSize(size, size));
    const int pixels = static_cast<int>(std::lround(size * dpr));
    EXPECT_EQ(pixmap.size(), QSize(pixels, pixels));
    EXPECT_EQ(pixmap.devicePixelRatio(), dpr);
    QImage image = pixmap.toImage();
    image.setDevicePixelRatio(1.0);
    EXPECT_EQ(image, icon.pixmap(QSize(pixels, pixels), 1.0).toImage());
  }
}

TEST(MoonIconPixels, PaintingOnAScaledDeviceMatchesThePixmapOfThatManyPixels) {
  const QIcon icon = MoonIconImage::image(0.3, false, false, true);
  QImage canvas(44, 44, QImage::Format_ARGB32_Premultiplied);
  canvas.setDevicePixelRatio(2.0);
  canvas.fill(Qt::transparent);
  {
    QPainter painter(&canvas);
    icon.paint(&painter, QRect(0, 0, 22, 22));
  }
  const QImage painted = straightAlpha(canvas);
  const QImage expected = straightAlpha(icon.pixmap(QSize(44, 44), 1.0).toImage());
  for (int y = 0; y < 44; ++y) {
    for (int x = 0; x < 44; ++x) {
      ASSERT_NEAR(qAlpha(painted.pixel(x, y)), qAlpha(expected.pixel(x, y)), 1) << x << "," << y;
    }
  }
}

TEST(MoonIconPixels, ARectangleGetsTheIconCentredInItsLargestSquare) {
  const QImage image = straightAlpha(MoonIconImage::image(1.0, true, true, false).pixmap(QSize(80, 40), 1.0).toImage());
  ASSERT_EQ(image.size(), QSize(80, 40));
  for (int y = 0; y < 40; ++y) {
    EXPECT_EQ(qAlpha(image.pixel(19, y)), 0);
    EXPECT_EQ(qAlpha(image.pixel(60, y)), 0);
  }
  EXPECT_EQ(qAlpha(image.pixel(40, 20)), 255);
  EXPECT_GT(qAlpha(image.pixel(22, 20)), 0);
  EXPECT_GT(qAlpha(image.pixel(57, 20)), 0);
}

// Not a template: every mode and state shows the colours as drawn.
TEST(MoonIconPixels, IsNeitherAMaskNorRecolouredInAnyMode) {
  const QIcon icon = MoonIconImage::image(0.4, true, true, true);
  EXPECT_FALSE(icon.isNull());
  EXPECT_FALSE(icon.isMask());
  const QImage normal = icon.pixmap(QSize(22, 22), 1.0).toImage();
  for (const auto mode : {QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
    for (const auto state : {QIcon::Off, QIcon::On}) {
      EXPECT_EQ(icon.pixmap(QSize(22, 22), 1.0, mode, state).toImage(), normal) << mode << state;
    }
  }
}

// A copy that detaches clones the engine: it still draws the same four values.
TEST(MoonIconPixels, ADetachedCopyDrawsTheSame) {
  const QIcon icon = MoonIconImage::image(0.8, false, false, false);
  QIcon copy = icon;
  copy.detach();
  EXPECT_TRUE(copy.isDetached());
  EXPECT_EQ(copy.pixmap(QSize(32, 32), 1.0).toImage(), icon.pixmap(QSize(32, 32), 1.0).toImage());
  EXPECT_NE(copy.pixmap(QSize(32, 32), 1.0).toImage(),
            MoonIconImage::image(0.8, true, false, false).pixmap(QSize(32, 32), 1.0).toImage());
}

// Paints one fill on a 180 px image and tells whether the canvas point (x, y), y up, is inked.
class CanvasProbe {
 public:
  explicit CanvasProbe(const MoonIconRenderer::Path& path) : image_(kLarge, kLarge, QImage::Format_ARGB32) {
    image_.fill(Qt::transparent);
    QPainter painter(&image_);
    paintMoonIcon(painter, QRectF(0, 0, kLarge, kLarge),
                  MoonIconDrawing({MoonIconRenderer::FillPath{path, MoonIconRenderer::inkColor(true)}}));
  }
  bool inked(double x, double y) const {
    return isInk(image_.pixel(static_cast<int>(x * kScale), static_cast<int>((18.0 - y) * kScale)));
  }

 private:
  QImage image_;
};

// The canvas's y axis points up and arcs turn counter-clockwise: a quarter from 0 to 90 degrees
// is the upper right one.
TEST(MoonIconPainter, DrawsTheCanvasWithYUpAndArcsCounterClockwise) {
  using namespace MoonIconRenderer;
  const CanvasProbe quarter(Path{{MoveTo{{9, 9}}, ArcTo{{9, 9}, 8, 0, 90}, ClosePath{}}});
  EXPECT_TRUE(quarter.inked(12, 12));
  EXPECT_FALSE(quarter.inked(6, 12));
  EXPECT_FALSE(quarter.inked(12, 6));
  EXPECT_FALSE(quarter.inked(6, 6));

  const CanvasProbe lowerHalf(Path{{MoveTo{{1, 9}}, ArcTo{{9, 9}, 8, 180, 360}, ClosePath{}}});
  EXPECT_TRUE(lowerHalf.inked(9, 4));
  EXPECT_FALSE(lowerHalf.inked(9, 14));
}

// With no current point an arc starts its own figure; nothing joins it to the origin.
TEST(MoonIconPainter, AnArcThatOpensAPathStartsAtItsOwnStart) {
  using namespace MoonIconRenderer;
  const CanvasProbe top(Path{{ArcTo{{12, 12}, 3, 0, 180}, ClosePath{}}});
  EXPECT_TRUE(top.inked(12, 13.5));
  EXPECT_FALSE(top.inked(12, 10.5));
  EXPECT_FALSE(top.inked(6, 5));
}

// The PNG of the command line is the very drawing of the status area.
TEST(MoonIconPixels, PngFileIsTheSameDrawingAsTheStatusIcon) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const auto& [f, waxing, dark, halo] : {std::tuple{0.27, true, true, false}, std::tuple{0.64, false, false, true},
                                              std::tuple{0.0, true, false, false}}) {
    const std::filesystem::path file = folder.filePath("icon.png").toStdString();
    ASSERT_NO_THROW(MoonIconImage::writePng(file, 36, f, waxing, dark, halo));
    const QImage written(QString::fromStdString(file.string()));
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(straightAlpha(written), draw(f, waxing, dark, halo, 36)) << f;
  }
}

// The sizes Qt's status-item exporter asks for at every read of the icon, and twice them.
const int hostSizes[] = {16, 22, 24, 32, 48, 64, 128};

qsizetype threadsOfThisProcess() { return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); }

// Translucent rings of 22 px and more used to go through Qt's thread pool, whose threads then
// lingered; ctest runs each case in a process of its own, so none are left from another case.
TEST(MoonIconDrawing, StartsNoThreadAtAnySize) {
  const qsizetype before = threadsOfThisProcess();
  for (const bool halo : {false, true}) {
    for (const bool dark : {false, true}) {
      MoonIconEngine engine(0.4, true, dark, halo);
      for (const int size : hostSizes) ASSERT_FALSE(engine.render(QSize(size, size)).isNull());
    }
  }
  EXPECT_EQ(threadsOfThisProcess(), before);
}

// The ring drawn on a layer and blitted gives the very pixels of drawing it over the image.
TEST(MoonIconDrawing, GivesThePixelsOfPaintingStraightOntoTheImage) {
  for (const bool halo : {false, true}) {
    for (const bool dark : {false, true}) {
      for (const int size : {22, 64, 180}) {
        SCOPED_TRACE(::testing::Message() << "halo " << halo << " dark " << dark << " size " << size);
        MoonIconEngine engine(0.3, false, dark, halo);
        QImage painted(size, size, QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::transparent);
        {
          QPainter painter(&painted);
          engine.paint(&painter, painted.rect(), QIcon::Normal, QIcon::Off);
        }
        EXPECT_EQ(engine.render(QSize(size, size)), painted);
      }
    }
  }
}

// Rings kept from an earlier icon of the same size and colour give the very pixels of drawing
// them again; an icon of the other colour or without the halo does not take them.
TEST(MoonIconDrawing, KeptRingsGiveThePixelsOfDrawingThemAgain) {
  DrawnRings rings(12);
  for (const double f : {0.3, 0.31, 0.9}) {
    for (const bool halo : {false, true}) {
      for (const bool dark : {false, true}) {
        for (const int size : {16, 22, 64}) {
          SCOPED_TRACE(::testing::Message() << "f " << f << " halo " << halo << " dark " << dark << " size " << size);
          const MoonIconDrawing operations(MoonIconRenderer::drawingOperations(f, false, dark, halo));
          QImage fresh(size, size, QImage::Format_ARGB32_Premultiplied);
          fresh.fill(Qt::transparent);
          QImage withRings = fresh.copy();
          drawMoonIcon(fresh, operations);
          drawMoonIcon(withRings, operations, &rings);
          EXPECT_EQ(withRings, fresh);
        }
      }
    }
  }
}

// A host reads the icon many times between two refreshes: each size is drawn once and handed
// out again, and a new icon (the next refresh) draws its own.
TEST(MoonIconDrawing, EachSizeIsDrawnOncePerIcon) {
  MoonIconEngine engine(0.55, true, true, false);
  std::vector<qint64> keys;
  for (const int size : hostSizes) {
    const QPixmap first = engine.pixmap(QSize(size, size), QIcon::Normal, QIcon::Off);
    EXPECT_EQ(engine.pixmap(QSize(size, size), QIcon::Normal, QIcon::Off).cacheKey(), first.cacheKey()) << size;
    EXPECT_EQ(first.size(), QSize(size, size));
    keys.push_back(first.cacheKey());
  }
  for (const int size : hostSizes) {
    EXPECT_EQ(engine.pixmap(QSize(size, size), QIcon::Normal, QIcon::Off).cacheKey(), keys.front()) << size;
    keys.erase(keys.begin());
  }
  const QPixmap doubled = engine.scaledPixmap(QSize(44, 44), QIcon::Normal, QIcon::Off, 2.0);
  EXPECT_EQ(doubled.devicePixelRatio(), 2.0);
  EXPECT_NE(engine.pixmap(QSize(44, 44), QIcon::Normal, QIcon::Off).devicePixelRatio(), 2.0);

  MoonIconEngine next(0.56, true, true, false);
  EXPECT_NE(next.pixmap(QSize(22, 22), QIcon::Normal, QIcon::Off).toImage(),
            engine.pixmap(QSize(22, 22), QIcon::Normal, QIcon::Off).toImage());
}

}  // namespace
}  // namespace selenar
