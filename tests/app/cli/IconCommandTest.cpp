// `Selenar --icon` run as a real child process with no display, its PNG read back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "moon/Instant.h"
#include "moon/SelenarCalculator.h"
#include "platform/icon/MoonIconImage.h"
#include "tests/platform/icon/IconPixels.h"
#include "tests/support/WaitUntil.h"

namespace selenar {
namespace {

using testing::pixelAt;
using testing::straightAlpha;

struct Outcome {
  int exitCode = -1;
  QString standardError;
};

class IconCommand : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(home_.isValid()); }

  QString file(const char* name) const { return home_.filePath(name); }

  // A throwaway HOME and settings tree, no display of any kind, and a bus address that leads
  // nowhere, so nothing can reach a desktop.
  Outcome run(const QStringList& arguments) const {
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("HOME", home_.path());
    environment.insert("XDG_CONFIG_HOME", home_.filePath("config"));
    environment.insert("XDG_CACHE_HOME", home_.filePath("cache"));
    environment.insert("XDG_RUNTIME_DIR", home_.path());
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home_.filePath("no-bus"));
    environment.insert("TZ", "UTC");
    environment.insert("LANG", "C.UTF-8");

    QProcess selenar;
    selenar.setProcessEnvironment(environment);
    selenar.start(QStringLiteral(SELENAR_EXECUTABLE), arguments);
    if (!selenar.waitForFinished(testing::scaledMilliseconds(std::chrono::seconds(60)))) {
      selenar.kill();
      selenar.waitForFinished();
      ADD_FAILURE() << "Selenar did not finish";
      return {};
    }
    return {selenar.exitStatus() == QProcess::NormalExit ? selenar.exitCode() : -1,
            QString::fromUtf8(selenar.readAllStandardError())};
  }

  static QImage read(const QString& path) { return straightAlpha(QImage(path)); }

 private:
  QTemporaryDir home_;
};

// The command's PNG is exactly the image writePng makes from the snapshot of that instant.
TEST_F(IconCommand, WritesTheIconOfTheInstantGiven) {
  struct Case {
    const char* at;
    double unixTime;
    int size;
    bool dark;
    bool halo;
  };
  for (const auto& c :
       {Case{"2023-11-14T22:13:20Z", 1700000000, 44, true, false}, Case{"1700600000", 1700600000, 22, false, false},
        Case{"1701200000", 1701200000, 64, true, true}}) {
    SCOPED_TRACE(c.at);
    const QString out = file("moon.png");
    QStringList arguments{"--icon", out, "--size", QString::number(c.size), c.dark ? "--dark" : "--light",
                          "--at",   c.at};
    if (c.halo) arguments << "--halo";
    const Outcome outcome = run(arguments);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.standardError.toStdString();

    const QImage image = read(out);
    ASSERT_EQ(image.size(), QSize(c.size, c.size));
    const SelenarInfo info = SelenarCalculator::snapshot(fromUnixTime(c.unixTime));
    const QString expectedFile = file("expected.png");
    ASSERT_NO_THROW(MoonIconImage::writePng(expectedFile.toStdString(), c.size, info.illuminatedFraction, info.isWaxing,
                                            c.dark, c.halo));
    EXPECT_EQ(image, read(expectedFile));

    // Colours as drawn: every painted pixel is the ink, white on dark and black on light.
    const int ink = c.dark ? 255 : 0;
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, y);
        if (qAlpha(pixel) == 0) continue;
        ++painted;
        ASSERT_EQ(qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)), qRgb(ink, ink, ink)) << x << "," << y;
      }
    }
    EXPECT_GT(painted, 0);
  }
}

TEST_F(IconCommand, DefaultsToThirtySixPixelsOnALightBar) {
  const QString out = file("default.png");
  // A full moon: on a light bar only the faint black outline at radius 7.5 is drawn.
  ASSERT_EQ(run({"--icon", out, "--at", "2023-11-27T09:16:00Z"}).exitCode, 0);
  const QImage image = read(out);
  ASSERT_EQ(image.size(), QSize(36, 36));
  EXPECT_EQ(qAlpha(pixelAt(image, 0, 0)), 0);
  const QRgb outline = pixelAt(image, 7.5 * 2, 45);
  EXPECT_NEAR(qAlpha(outline), 89, 1);
  EXPECT_EQ(qRgb(qRed(outline), qGreen(outline), qBlue(outline)), qRgb(0, 0, 0));
}

TEST_F(IconCommand, DrawsTheHaloWhenAsked) {
  const QString out = file("halo.png");
  ASSERT_EQ(run({"--icon", out, "--size", "180", "--dark", "--halo", "--at", "2023-11-27T09:16:00Z"}).exitCode, 0);
  const QImage image = read(out);
  EXPECT_NEAR(qAlpha(pixelAt(image, 75, 60)), 230, 1);
  EXPECT_EQ(qAlpha(pixelAt(image, 63, 60)), 0);
  EXPECT_EQ(pixelAt(image, 40, 60), qRgba(255, 255, 255, 255));
}

// --south mirrors the lit side: a waxing crescent is lit on the left.
TEST_F(IconCommand, SouthDrawsTheMirroredView) {
  const QString north = file("north.png");
  const QString south = file("south.png");
  // Three days after the new moon of 2023-11-13: a waxing crescent.
  const QStringList common = {"--size", "72", "--dark", "--at", "2023-11-16T12:00:00Z"};
  ASSERT_EQ(run(QStringList{"--icon", north} + common).exitCode, 0);
  ASSERT_EQ(run(QStringList{"--icon", south, "--south"} + common).exitCode, 0);
  const QImage northImage = read(north);
  const QImage southImage = read(south);
  ASSERT_EQ(southImage.size(), northImage.size());
  // Near the rim (radius 26 of the 30 px disk), right and left of the centre: ink on the lit
  // side, none on the other.
  for (const double degrees : {-20.0, 0.0, 20.0}) {
    SCOPED_TRACE(degrees);
    EXPECT_GT(qAlpha(pixelAt(northImage, 26, degrees)), 200);
    EXPECT_EQ(qAlpha(pixelAt(northImage, 26, 180 - degrees)), 0);
    EXPECT_GT(qAlpha(pixelAt(southImage, 26, 180 - degrees)), 200);
    EXPECT_EQ(qAlpha(pixelAt(southImage, 26, degrees)), 0);
  }
}

TEST_F(IconCommand, AnUnwritableFileGivesTheSystemsReasonAndExitStatusOne) {
  const QString plain = file("plain");
  std::ofstream(plain.toStdString()) << "x";
  const QString out = plain + "/moon.png";
  const Outcome outcome = run({"--icon", out, "--dark"});
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_TRUE(outcome.standardError.contains("Not a directory")) << outcome.standardError.toStdString();
  EXPECT_TRUE(outcome.standardError.contains(out)) << outcome.standardError.toStdString();
  EXPECT_FALSE(QFile::exists(out));
}

// One line naming the offending argument, then the usage; exit status 2 and no file.
TEST_F(IconCommand, BadArgumentsAreNamedWithTheUsage) {
  const QString out = file("bad.png");
  for (const auto& [arguments, offending] :
       {std::pair{QStringList{"--icon", out, "--size", "0"}, QString("--size")},
        std::pair{QStringList{"--icon", out, "--size", "big"}, QString("big")},
        std::pair{QStringList{"--icon", out, "--at", "yesterday"}, QString("yesterday")},
        std::pair{QStringList{"--icon"}, QString("--icon")}}) {
    const Outcome outcome = run(arguments);
    SCOPED_TRACE(arguments.join(' ').toStdString());
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_TRUE(outcome.standardError.section('\n', 0, 0).contains(offending)) << outcome.standardError.toStdString();
    EXPECT_TRUE(outcome.standardError.contains("--icon FILE.png")) << outcome.standardError.toStdString();
    EXPECT_FALSE(QFile::exists(out));
  }
}

}  // namespace
}  // namespace selenar

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
