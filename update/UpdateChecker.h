#pragma once

#include <QObject>
#include <QUrl>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ports/Alerts.h"
#include "platform/ports/BundleInfo.h"
#include "update/Manifest.h"
#include "update/Updater.h"

namespace selenar {

class Alerts;
class Http;
class Installer;
class RepeatingTimer;
class Settings;
class Timers;
struct HttpBody;
struct HttpDownload;

// How much an update request may take. The archive's time grows with its cap: a minute plus the
// cap at 128 KiB/s, so that a slow but honest line still gets the largest archive through.
struct UpdateLimits {
  static constexpr std::chrono::milliseconds deadlineFor(std::uint64_t maxBytes) {
    return std::chrono::seconds(60) + std::chrono::seconds(maxBytes / (128 * 1024));
  }

  std::uint64_t maxArchiveBytes = SELENAR_MAX_UPDATE_BYTES;
  std::chrono::milliseconds manifestDeadline = std::chrono::minutes(2);
  std::chrono::milliseconds archiveDeadline = deadlineFor(SELENAR_MAX_UPDATE_BYTES);
};

// What this copy may do about updates, decided before any request is made.
struct UpdateSource {
  // The manifest address built in; none for a build without an update source. The
  // "UpdateManifestURL" setting, when valid, stands in for it either way.
  std::optional<QUrl> builtInManifest;
  // A package-owned copy: the package manager brings its new versions, so it never checks.
  bool packaged = false;

  // https://SELENAR_MANIFEST_HOST/selenar/appcast.json, none when the build left the host empty.
  static std::optional<QUrl> builtInManifestOfThisBuild();
};

// Looks for a newer version shortly after launch, daily, and when the user asks; offers it,
// downloads its archive and hands that to the installer. Everything runs on the main thread;
// callbacks hold the checker weakly and do nothing once it is gone.
class UpdateChecker final : public QObject, public Updater {
  Q_OBJECT

 public:
  // The running bundle's short version text, if it has one.
  using VersionSource = std::function<std::optional<std::string>()>;
  // The user's private temporary folder, asked at each download; throws SystemError when
  // there is none.
  using FolderSource = std::function<std::filesystem::path()>;

  static constexpr std::chrono::seconds firstCheckDelay{30};
  static constexpr std::chrono::seconds checkInterval{86'400};
  static constexpr std::chrono::seconds checkTolerance{3'600};

  UpdateChecker(Alerts& alerts, const Settings& settings, VersionSource shortVersion, Http& http, Timers& timers,
                Installer& installer, FolderSource temporaryFolder, UpdateSource source, UpdateLimits limits = {},
                QObject* parent = nullptr);
  ~UpdateChecker() override;

  // The short version of `bundle` (none without a bundle).
  static VersionSource versionOf(std::optional<BundleInfo> bundle);

  void start() override;
  void check(bool interactive) override;

  // Asks whether to install `manifest`'s version; on yes, downloads it.
  void offer(const Manifest& manifest);
  // Saves the archive as "Selenar-update.zip" in the private temporary folder and installs it.
  void download(const Manifest& manifest);

  // The "UpdateManifestURL" setting when it parses as a URL, else the built-in address; none
  // when neither exists, and then no request is ever made.
  std::optional<QUrl> manifestURL() const;
  // The running short version, "0" without one.
  std::string currentVersion() const;
  // True while a manifest request is in flight.
  bool checking() const { return checking_; }
  // True from the acceptance of an offer until the update failed or the relaunch began; no
  // other check offers anything meanwhile.
  bool updating() const { return updating_; }

 private:
  void manifestArrived(const HttpBody& response, bool interactive);
  void downloadFinished(const HttpDownload& result);
  // News (informational) shows Selenar's icon; a failure (warning) the theme's warning icon.
  void showAlert(const std::string& message, const std::string& informative, AlertStyle style);
  void showAlreadyUpdating();

  Alerts& alerts_;
  const Settings& settings_;
  VersionSource shortVersion_;
  Http& http_;
  Timers& timers_;
  Installer& installer_;
  FolderSource temporaryFolder_;
  UpdateSource source_;
  UpdateLimits limits_;
  std::unique_ptr<RepeatingTimer> timer_;
  bool checking_ = false;
  bool updating_ = false;
};

}  // namespace selenar
