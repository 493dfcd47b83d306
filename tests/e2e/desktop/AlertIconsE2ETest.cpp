// Every kind of alert the program shows, end to end: which icon each one gets. News and offers
// carry Selenar's own icon; failures the theme's warning icon.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>

#include "tests/e2e/desktop/DesktopSession.h"
#include "tests/support/TestServer.h"

namespace selenar::e2e {
namespace {

namespace fs = std::filesystem;

// entryId compares whole labels, so these strings must match the menu's text to the character. The
// ellipsis is the single character U+2026, and three dots would never be found.
const QString checkForUpdates = QString::fromUtf8("Check for Updates\u2026");
const QString highlightFullMoon = "Highlight Upcoming Full Moon";

// AlertKind::prepare takes the fixture by reference, while the fixture derives from
// TestWithParam<AlertKind>, so one of the two has to be declared ahead of the other.
class AlertIconsE2E;

struct AlertKind {
  const char* name;
  // Prepares the session and answers the test gives (one button title per alert, in order);
  // returns the bundle to start.
  std::function<fs::path(AlertIconsE2E&)> prepare;
  // What the user chooses in the menu, if anything: a top-level entry or one of Settings.
  QString entry;
  // Counts from 0, so the test waits for alertIndex + 1 alerts. UpdateFailed uses 1 because alert
  // 0 is the offer that its scripted answer accepts.
  std::size_t alertIndex;  // the alert this kind is about, among those shown
  QString message;
  const char* icon;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the struct's bytes.
void PrintTo(const AlertKind& kind, std::ostream* out) { *out << kind.name; }

// The helpers are public because the prepare functions in alertKinds are plain lambdas, not
// members. GoogleTest builds a new fixture for each case, so settings, answers and served files do
// not carry over from one kind to the next.
class AlertIconsE2E : public ::testing::TestWithParam<AlertKind> {
 public:
  fs::path alertFolder() const { return desktop.home() / "alerts"; }
  fs::path settingsFile() const { return desktop.configHome() / "Selenar" / "Selenar.conf"; }

  // The folder must exist already, since an ofstream does not create it and its failure would go
  // unnoticed here. The temporary stream closes at the end of the statement, so the file is
  // complete before the program starts.
  void answer(const std::string& answers) const { std::ofstream(alertFolder() / "answers") << answers; }

  // No URL removes the key instead of storing an empty one. QSettings writes its changes when it
  // is destroyed at the end of the function, so call this before starting the program.
  void setManifestURL(const std::optional<QUrl>& url) const {
    QSettings settings(QString::fromStdString(settingsFile().string()), QSettings::IniFormat);
    if (url) {
      settings.setValue("UpdateManifestURL", url->toString());
    } else {
      settings.remove("UpdateManifestURL");
    }
  }

  // A manifest of `version` on the test's web server, whose archive is a 404 page.
  void serveManifest(const char* version) {
    const QByteArray manifest = QJsonDocument(QJsonObject{{"version", version},
                                                          {"url", server.url("/selenar/missing.zip").toString()}})
                                    .toJson(QJsonDocument::Compact);
    server.serve("/selenar/appcast.json", test::CannedResponse(200, manifest));
    setManifestURL(server.url("/selenar/appcast.json"));
  }

  // A bundle in ~/Applications with the fetch helper beside the program, so that checks reach the server.
  fs::path bundleThatFetches() const {
    const auto bundle = desktop.makeBundle();
    // makeBundle has already created Contents/Linux, which copy_file needs as its target folder.
    fs::copy_file(SELENAR_FETCH_EXECUTABLE, bundle / "Contents" / "Linux" / "selenar-fetch",
                  fs::copy_options::overwrite_existing);
    return bundle;
  }

  // Polls until at least `count` alerts are logged. After 30 seconds it returns what it has,
  // perhaps fewer, so callers must check the size before indexing.
  std::vector<QJsonObject> alertsWhen(std::size_t count) const {
    std::vector<QJsonObject> alerts;
    waitUntil(
        [&] {
          // Each poll reads the log from its start, so the alerts of the previous poll have to go
          // or they would be counted twice.
          alerts.clear();
          QFile log(QString::fromStdString((alertFolder() / "alerts.jsonl").string()));
          // Until the log can be opened, the answer is "not yet" rather than a failure.
          if (!log.open(QIODevice::ReadOnly)) return false;
          for (const QByteArray& line : log.readAll().split('\n')) {
            if (!line.isEmpty()) alerts.push_back(QJsonDocument::fromJson(line).object());
          }
          return alerts.size() >= count;
        },
        30s);
    return alerts;
  }

  // Searches depth first and returns the id of the first entry with this label. A toggle inside
  // Settings is therefore found without naming its parent.
  static std::optional<int> entryId(const MenuNode& menu, const QString& label) {
    for (const auto& entry : menu.children) {
      if (entry.label() == label) return entry.id;
      if (const auto inner = entryId(entry, label)) return inner;
    }
    return std::nullopt;
  }

  DesktopSession desktop;
  test::TestServer server;
};

TEST_P(AlertIconsE2E, ShowsTheIconOfItsKind) {
  const auto& kind = GetParam();
  // Removing the setting leaves the program without a source only if no manifest host was built
  // in, so the case cannot be produced in other builds.
  if (std::string_view(kind.name) == "NoUpdateSource" && !std::string_view(SELENAR_MANIFEST_HOST).empty()) {
    GTEST_SKIP() << "this build has an update source";
  }
  // Comes before prepare, which may write the answers file into this folder.
  fs::create_directories(alertFolder());
  const fs::path bundle = kind.prepare(*this);
  QProcessEnvironment environment;
  environment.insert("SELENAR_ALERT_SCRIPT", QString::fromStdString(alertFolder().string()));
  // A local, so its destructor stops the program before the fixture takes down the session and the
  // web server.
  auto selenar = desktop.start(bundle, environment);
  // MoveOffer has no entry: its alert comes from the launch itself, with no click.
  if (!kind.entry.isEmpty()) {
    const auto item = desktop.waitForItemOf(selenar);
    ASSERT_TRUE(item) << "the status item did not register";
    const auto menu = DesktopSession::menuWhen(*item,
                                               [&](const MenuNode& m) { return entryId(m, kind.entry).has_value(); });
    ASSERT_TRUE(menu);
    // The id comes from the same menu snapshot in which the label was found, so the lookup cannot
    // come back empty.
    ASSERT_TRUE(item->click(*entryId(*menu, kind.entry)));
  }
  const auto alerts = alertsWhen(kind.alertIndex + 1);
  // Has to be an ASSERT, because the next line indexes the vector with alertIndex.
  ASSERT_GT(alerts.size(), kind.alertIndex) << "the alert was not shown";
  const auto& alert = alerts[kind.alertIndex];
  EXPECT_EQ(alert.value("message").toString(), kind.message);
  EXPECT_EQ(alert.value("icon").toString(), kind.icon) << alert.value("informative").toString().toStdString();
}

const AlertKind alertKinds[] = {
    {"UpToDate",
     [](AlertIconsE2E& t) {
       // The same version as the CFBundleShortVersionString that makeBundle writes, so the
       // manifest offers nothing newer.
       t.serveManifest("1.0.0");
       return t.bundleThatFetches();
     },
     checkForUpdates, 0, "Selenar is up to date", "application"},
    {"UpdateAvailable",
     [](AlertIconsE2E& t) {
       t.serveManifest("9.0");
       // One line answers one alert. This declines the offer, and 9.0 is above the bundle's 1.0.0,
       // so there is an offer to decline.
       t.answer("Later\n");
       return t.bundleThatFetches();
     },
     checkForUpdates, 0, "Selenar 9.0 is available", "application"},
    {"NoUpdateSource",
     [](AlertIconsE2E& t) {
       t.setManifestURL(std::nullopt);
       return t.desktop.makeBundle();
     },
     checkForUpdates, 0, "This copy of Selenar was built without an update source.", "application"},
    {"MoveOffer",
     [](AlertIconsE2E& t) {
       // Clears any stored refusal of the move. The temporary QSettings writes the file at the end
       // of the statement.
       QSettings(QString::fromStdString(t.settingsFile().string()), QSettings::IniFormat)
           .remove("skipUserApplicationsInstall");
       t.answer("Not Now\n");
       // Downloads instead of the default Applications folder, where no move would be offered.
       return t.desktop.makeBundle(t.desktop.home() / "Downloads");
     },
     {},
     0,
     "Move Selenar to your Applications folder?",
     "application"},
    {"UpdateFailed",
     [](AlertIconsE2E& t) {
       t.serveManifest("9.0");
       // Accepting the offer makes the program fetch the archive, which the server does not have;
       // the failure is then the second alert, index 1.
       t.answer("Install and Relaunch\n");
       return t.bundleThatFetches();
     },
     checkForUpdates, 1, "Update failed", "warning"},
    {"CouldNotCheck", [](AlertIconsE2E& t) { return t.desktop.makeBundle(); }, checkForUpdates, 0,
     "Could not check for updates", "warning"},
    {"SettingNotChanged",
     [](AlertIconsE2E& t) {
       fs::remove(t.settingsFile());
       // A folder in the place of the settings file cannot be written as a file, not even by root,
       // whom a read-only mode would not stop. The file has to be removed first to free the name.
       fs::create_directory(t.settingsFile());
       return t.desktop.makeBundle();
     },
     highlightFullMoon, 0, QString::fromUtf8("\u201CHighlight Upcoming Full Moon\u201D could not be changed"),
     "warning"},
};

// The names become part of the test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, AlertIconsE2E, ::testing::ValuesIn(alertKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace selenar::e2e
