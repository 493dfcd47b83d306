// Runs without any QGuiApplication, as the command line does: writing the PNG needs no display.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/icon/MoonIconImage.h"
#include "platform/ports/SystemError.h"
#include "tests/platform/icon/IconPixels.h"

namespace selenar {
namespace {

using testing::pixelAt;
using testing::straightAlpha;

// The SystemError writePng throws, as the command line prints it; none when it wrote the file.
std::optional<std::string> writePngFailure(const std::filesystem::path& file, int sizePx) {
  // Only SystemError is caught, so an exception of another type leaves the helper and fails the
  // test that called it.
  try {
    MoonIconImage::writePng(file, sizePx, 0.5, true, true, false);
  } catch (const SystemError& error) {
    // The text is copied into the returned string here, because the exception object is gone once
    // the handler ends.
    return error.what();
  }
  return std::nullopt;
}

class MoonIconPng : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    // Checked before every test: with an application object already present, a passing test would
    // not show that writePng works without one.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
  }
  std::filesystem::path path(const char* name) const {
    return std::filesystem::path(folder_.path().toStdString()) / name;
  }
  static QImage read(const std::filesystem::path& file) {
    // A file that is missing or is not a picture loads as a null QImage of size 0 x 0, so the size
    // checks after a read also catch a failed load.
    return straightAlpha(QImage(QString::fromStdString(file.string())));
  }

 private:
  QTemporaryDir folder_;
};

TEST_F(MoonIconPng, IsSquareOfTheSizeAskedWithInkAndTransparency) {
  struct Case {
    int size;
    double f;
    bool dark;
    QRgb centre;
  };
  for (const auto& c : {Case{36, 1.0, true, qRgba(255, 255, 255, 255)}, Case{36, 0.0, false, qRgba(0, 0, 0, 255)},
                        Case{1, 0.0, false, qRgba(0, 0, 0, 255)}, Case{512, 1.0, true, qRgba(255, 255, 255, 255)}}) {
    // The cases share one file name, so from the second case on the write also replaces the
    // picture before it, as 512 pixels replace one pixel in the last step.
    const auto file = path("moon.png");
    ASSERT_NO_THROW(MoonIconImage::writePng(file, c.size, c.f, true, c.dark, false));
    const QImage image = read(file);
    ASSERT_EQ(image.size(), QSize(c.size, c.size));
    EXPECT_TRUE(image.hasAlphaChannel());
    // For 36 pixels this is pixel (18, 18). For one pixel it is (0, 0), which is the centre and
    // the corner at once, so that size gets its own alpha check below.
    const QRgb centre = image.pixel(c.size / 2, c.size / 2);
    // Colour is compared without alpha first, since that part holds for every size, even where the
    // single pixel is not opaque.
    EXPECT_EQ(qRgb(qRed(centre), qGreen(centre), qBlue(centre)),
              qRgb(qRed(c.centre), qGreen(c.centre), qBlue(c.centre)));
    if (c.size > 1) {
      EXPECT_EQ(centre, c.centre) << c.size;
      EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << c.size;
    } else {
      EXPECT_GT(qAlpha(centre), 0);  // one pixel partly covered by the disk
    }
  }
  EXPECT_EQ(QGuiApplication::instance(), nullptr) << "writing a PNG must not start a GUI";
}

TEST_F(MoonIconPng, DrawsTheHaloRing) {
  const auto file = path("halo.png");
  ASSERT_NO_THROW(MoonIconImage::writePng(file, 180, 1.0, true, true, true));
  const QImage image = read(file);
  // The last two arguments are the distance from the centre in pixels and the angle in degrees.
  // Along the 30 degree ray the test meets the ring at 75 with alpha near 230, a clear gap at 63
  // and the solid disk at 50.
  EXPECT_NEAR(qAlpha(pixelAt(image, 75, 30)), 230, 1);
  EXPECT_EQ(qAlpha(pixelAt(image, 63, 30)), 0);
  EXPECT_EQ(qAlpha(pixelAt(image, 50, 30)), 255);
}

TEST_F(MoonIconPng, ReplacesAnExistingFile) {
  const auto file = path("old.png");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before writePng opens the same path.
  std::ofstream(file) << "not a picture";
  ASSERT_NO_THROW(MoonIconImage::writePng(file, 22, 0.5, true, true, false));
  EXPECT_EQ(read(file).size(), QSize(22, 22));
}

TEST_F(MoonIconPng, AnUnwritableFileGivesTheSystemsReasonAndThePath) {
  const auto plainFile = path("plain");
  std::ofstream(plainFile) << "x";
  struct Case {
    std::filesystem::path file;
    std::string reason;
  };
  // Both parents are unusable, for different reasons: the first is a regular file used as a
  // folder, the second does not exist. The message must tell them apart.
  for (const auto& c : {Case{plainFile / "moon.png", "Not a directory"},
                        Case{path("missing") / "moon.png", "No such file or directory"}}) {
    const auto error = writePngFailure(c.file, 36);
    ASSERT_TRUE(error.has_value()) << c.file;
    EXPECT_NE(error->find(c.reason), std::string::npos) << *error;
    EXPECT_NE(error->find(c.file.string()), std::string::npos) << *error;
    EXPECT_FALSE(std::filesystem::exists(c.file));
  }
}

TEST_F(MoonIconPng, AFolderIsNotOverwritten) {
  const auto folder = path("folder.png");
  std::filesystem::create_directory(folder);
  const auto error = writePngFailure(folder, 36);
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find(folder.string()), std::string::npos) << *error;
  // Refusing must also leave the folder in place; an implementation that removed the old entry
  // before writing would fail here.
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(MoonIconPng, ASizeBelowOnePixelIsRefused) {
  for (const int size : {0, -5}) {
    const auto file = path("small.png");
    const auto error = writePngFailure(file, size);
    ASSERT_TRUE(error.has_value());
    // The message has to name the refused number, for example "-5", and the check below shows that
    // no file was created on the way to the error.
    EXPECT_NE(error->find(std::to_string(size)), std::string::npos) << *error;
    EXPECT_FALSE(std::filesystem::exists(file));
  }
}

}  // namespace
}  // namespace selenar
