// The About dialog of selenar-ui on the offscreen platform: what it shows for a bundle, shown
// once and brought up again, and its icon.
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs/AboutDialog.h"
#include "tests/support/doubles/RecordingApplication.h"

namespace selenar::testing {
namespace {

// The path names no real folder, so a test that needs files on disk sets its own, as the icon test
// does. Either version can be left out with std::nullopt.
BundleInfo bundle(std::optional<std::string> shortVersion, std::optional<std::string> version) {
  BundleInfo info;
  info.path = "/nowhere/Selenar.app";
  info.name = "Selenar";
  info.shortVersion = std::move(shortVersion);
  info.version = std::move(version);
  return info;
}

TEST(AboutDialogTest, VersionTextFollowsTheBundle) {
  struct Case {
    std::optional<BundleInfo> bundle;
    QString text;
  };
  // The build number goes in parentheses only when it differs from the short version: "1.2" and
  // "42" give both, "1.2" twice gives one. With no bundle or no versions the text falls back to 0.
  const std::vector<Case> cases = {
      {std::nullopt, "Version 0"},
      {bundle("1.2", "42"), "Version 1.2 (42)"},
      {bundle("1.2", "1.2"), "Version 1.2"},
      {bundle("1.2", std::nullopt), "Version 1.2"},
      {bundle(std::nullopt, std::nullopt), "Version 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(AboutDialog::versionText(c.bundle), c.text);
  EXPECT_EQ(AboutDialog::displayName(std::nullopt), "Selenar");
}

TEST(AboutDialogTest, ShowsNameVersionIconAndTheCreditInElevenPointSystemFont) {
  RecordingApplication application;
  AboutDialog about(application, bundle("1.4", "7"));
  // The constructor makes no dialog; it first exists after show().
  EXPECT_EQ(about.dialog(), nullptr);
  // The desktop's font as its look gives it to the application.
  const QFont previousFont = QGuiApplication::font();
  // The font is global to the application, so it is put back straight after show(). Its size of 10
  // differs from the 11 expected below, which proves that the credit takes the family from the
  // application but sets its own size.
  QGuiApplication::setFont(QFont("Cantarell", 10));
  about.show("The moon in your menu bar.");
  QGuiApplication::setFont(previousFont);
  EXPECT_EQ(application.activations, 1) << "activated before it shows";
  QDialog* dialog = about.dialog();
  // An assertion, because the lines below dereference the pointer.
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->findChild<QLabel*>("name")->text(), "Selenar");
  EXPECT_EQ(dialog->findChild<QLabel*>("version")->text(), "Version 1.4 (7)");
  EXPECT_FALSE(dialog->findChild<QLabel*>("icon")->pixmap().isNull());
  const auto* credits = dialog->findChild<QLabel*>("credits");
  EXPECT_EQ(credits->text(), "The moon in your menu bar.");
  EXPECT_EQ(credits->font().pointSizeF(), 11.0);
  EXPECT_EQ(credits->font().family(), "Cantarell");

  // Shown again: the same dialog comes to the front, not a second one.
  dialog->hide();
  about.show("The moon in your menu bar.");
  EXPECT_EQ(about.dialog(), dialog);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(application.activations, 2);
  // Name, version, icon and credits make four; a second show() that filled the dialog again would
  // leave more.
  EXPECT_EQ(dialog->findChildren<QLabel*>().size(), 4);
}

TEST(AboutDialogTest, IconComesFromTheBundlesResourcesElseTheDrawnMoon) {
  QTemporaryDir folder;
  auto info = bundle("1.0", "1");
  info.path = folder.filePath("Selenar.app").toStdString();
  // Nothing has been created below the temporary folder yet, so the lookup in the bundle finds no
  // file.
  const auto drawn = AboutDialog::icon(info).pixmap(QSize(32, 32)).toImage();
  EXPECT_FALSE(drawn.isNull()) << "no icon in the bundle: the drawn Moon";

  // QFile creates the file but not its parent folders.
  QDir().mkpath(folder.filePath("Selenar.app/Contents/Resources"));
  QFile svg(folder.filePath("Selenar.app/Contents/Resources/Selenar.svg"));
  ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
  svg.write(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"><rect width="32" height="32" fill="#ff0000"/></svg>)");
  // Closing flushes the buffered bytes, without which the icon could be read from an incomplete
  // file.
  svg.close();
  const auto fromBundle = AboutDialog::icon(info).pixmap(QSize(32, 32)).toImage();
  ASSERT_FALSE(fromBundle.isNull());
  // The centre pixel lies well inside the red square, away from edges that scaling could blend.
  EXPECT_EQ(fromBundle.pixelColor(16, 16), QColor(Qt::red)) << "the bundle's own icon";
}

}  // namespace
}  // namespace selenar::testing
