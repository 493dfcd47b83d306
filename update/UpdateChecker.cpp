/*
 * Looks for a newer version, offers it, downloads it and hands the archive to the installer. A
 * timer or an interactive request enters at check; the manifest's reply goes through
 * manifestArrived to offer, and an accepted offer through download to downloadFinished. Two flags
 * guard this path: checking_ covers a manifest request in flight, updating_ an update from its
 * acceptance until it fails. Other events can run while an alert is open, so updating_ is tested
 * again when a reply or an answer comes in. Background checks stay silent unless they find a newer
 * version.
 */
#include "update/UpdateChecker.h"

#include <QCoreApplication>

#include <QPointer>

#include <exception>
#include <filesystem>
#include <string_view>

#include "platform/ports/Alerts.h"
#include "platform/ports/Http.h"
#include "platform/ports/Settings.h"
#include "platform/ports/SystemError.h"
#include "platform/ports/Timers.h"
#include "update/Installer.h"
#include "update/UpdateError.h"
#include "update/Version.h"

namespace selenar {

namespace {

constexpr const char* manifestHost = SELENAR_MANIFEST_HOST;
constexpr const char* archiveName = "Selenar-update.zip";

QUrl parsedURL(const QString& text) { return QUrl(text, QUrl::StrictMode); }

}  // namespace

UpdateChecker::UpdateChecker(Alerts& alerts, const Settings& settings, VersionSource shortVersion, Http& http,
                             Timers& timers, Installer& installer, FolderSource temporaryFolder, UpdateSource source,
                             UpdateLimits limits, QObject* parent)
    : QObject(parent),
      alerts_(alerts),
      settings_(settings),
      shortVersion_(std::move(shortVersion)),
      http_(http),
      timers_(timers),
      installer_(installer),
      temporaryFolder_(std::move(temporaryFolder)),
      source_(std::move(source)),
      limits_(limits) {}

UpdateChecker::~UpdateChecker() = default;

// Wraps a bundle's version as a source that currentVersion can call later. The lambda owns its
// copy of the bundle, so the caller's may go away; with no bundle it yields nullopt, which
// currentVersion turns into "0".
UpdateChecker::VersionSource UpdateChecker::versionOf(std::optional<BundleInfo> bundle) {
  return [bundle = std::move(bundle)]() -> std::optional<std::string> {
    if (!bundle) return std::nullopt;
    return bundle->shortVersion;
  };
}

std::optional<QUrl> UpdateSource::builtInManifestOfThisBuild() {
  if (std::string_view(manifestHost).empty()) return std::nullopt;
  return parsedURL(QStringLiteral("https://%1/selenar/appcast.json").arg(QString::fromLatin1(manifestHost)));
}

std::optional<QUrl> UpdateChecker::manifestURL() const {
  // The setting wins over the built-in address, but one that strict parsing rejects is passed over
  // as if it were unset. It is read at each call, so a changed setting counts from the next check.
  if (const auto setting = settings_.stringValue("UpdateManifestURL")) {
    const QUrl url = parsedURL(QString::fromStdString(*setting));
    if (url.isValid()) return url;
  }
  if (source_.builtInManifest && source_.builtInManifest->isValid()) return source_.builtInManifest;
  return std::nullopt;
}

std::string UpdateChecker::currentVersion() const {
  if (shortVersion_) {
    if (auto version = shortVersion_()) return *version;
  }
  // Gives the comparison and the alerts a text to work with when no source was given or it knows
  // no version.
  return "0";
}

void UpdateChecker::start() {
  if (source_.packaged) return;
  // Armed even without an update source: the setting may name one before the timers fire, and
  // a check without a source makes no request.
  const QPointer<UpdateChecker> self(this);
  // The guard makes a check that fires after this object is gone do nothing. Passing false keeps a
  // check that finds nothing from raising an alert.
  const auto scheduledCheck = [self] {
    if (self) self->check(false);
  };
  timers_.once(firstCheckDelay, scheduledCheck);
  timer_ = timers_.repeating(checkInterval, checkTolerance, scheduledCheck);
}

void UpdateChecker::check(bool interactive) {
  if (checking_) return;  // one request at a time; this one is dropped
  if (updating_) {
    // One update at a time: nothing is offered until this one has relaunched or failed.
    if (interactive) showAlreadyUpdating();
    return;
  }
  if (source_.packaged) {
    if (interactive) {
      showAlert(QCoreApplication::translate("Update", "Your package manager keeps Selenar up to date").toStdString(),
                QCoreApplication::translate("Update",
                                            "This copy was installed from a package, so it does not update itself: new "
                                            "versions come with your system's software updates.")
                    .toStdString(),
                AlertStyle::informational);
    }
    return;
  }
  const auto url = manifestURL();
  if (!url) {
    if (interactive) {
      showAlert(QCoreApplication::translate("Update", "This copy of Selenar was built without an update source.")
                    .toStdString(),
                QCoreApplication::translate("Update",
                                            "It does not look for newer versions; get them where you got this copy.")
                    .toStdString(),
                AlertStyle::informational);
    }
    return;
  }
  if (!http_.mayRequest(*url)) {
    if (interactive)
      showAlert(QCoreApplication::translate("Update", "Could not check for updates").toStdString(),
                QCoreApplication::translate("Update", "The update address is not a secure web address (https).")
                    .toStdString(),
                AlertStyle::warning);
    return;
  }
  // Set only after every early return, because nothing but the reply clears it, and before the
  // request, so that a reply cannot find it unset.
  checking_ = true;
  const QPointer<UpdateChecker> self(this);
  http_.get(*url, HttpLimits{maxManifestBytes, limits_.manifestDeadline}, [self, interactive](HttpBody response) {
    if (!self) return;
    // Cleared before the reply is handled, since handling may wait on an alert; a check started
    // meanwhile can then bring a second offer, which updating_ sorts out.
    self->checking_ = false;
    self->manifestArrived(response, interactive);
  });
}

void UpdateChecker::manifestArrived(const HttpBody& response, bool interactive) {
  // Asked before the user accepted an offer of another check, answered after.
  if (updating_) {
    if (interactive) showAlreadyUpdating();
    return;
  }
  if (response.body) {
    // A readable manifest ends in this block, newer or not. What falls through is a failed request
    // or a body that decodeManifest refused.
    if (const auto manifest = decodeManifest(*response.body)) {
      if (isNewer(manifest->version, currentVersion())) {
        offer(*manifest);
      } else if (interactive) {
        showAlert(QCoreApplication::translate("Update", "Selenar is up to date").toStdString(),
                  QCoreApplication::translate("Update", "Version %1 is the latest.")
                      .arg(QString::fromStdString(currentVersion()))
                      .toStdString(),
                  AlertStyle::informational);
      }
      return;
    }
  }
  if (!interactive) return;
  showAlert(QCoreApplication::translate("Update", "Could not check for updates").toStdString(),
            response.error
                ? response.error->toStdString()
                : QCoreApplication::translate("Update", "The update information was unreadable.").toStdString(),
            AlertStyle::warning);
}

void UpdateChecker::offer(const Manifest& manifest) {
  Alert alert;
  alert.message = QCoreApplication::translate("Update", "Selenar %1 is available")
                      .arg(QString::fromStdString(manifest.version))
                      .toStdString();
  alert.informative =
      QCoreApplication::translate("Update", "You have %1.").arg(QString::fromStdString(currentVersion())).toStdString();
  if (manifest.notes && !manifest.notes->empty()) alert.informative += "\n\n" + *manifest.notes;
  // The order matters: firstButtonIndex below must mean the installing button. Another answer
  // changes no flag, so a later check can offer the same version again.
  alert.buttons = {QCoreApplication::translate("Update", "Install and Relaunch").toStdString(),
                   QCoreApplication::translate("Update", "Later").toStdString()};
  alert.style = AlertStyle::informational;  // news: Selenar's own icon
  if (alerts_.ask(alert) == firstButtonIndex) download(manifest);
}

void UpdateChecker::showAlreadyUpdating() {
  showAlert(
      QCoreApplication::translate("Update", "An update is already being installed").toStdString(),
      QCoreApplication::translate("Update", "Selenar relaunches as the new version once it is done.").toStdString(),
      AlertStyle::informational);
}

void UpdateChecker::download(const Manifest& manifest) {
  // Another offer, accepted while this one was on screen, may have started its update already.
  if (updating_) {
    showAlreadyUpdating();
    return;
  }
  // The archive's address comes from the manifest, so it is tested on its own; passing the test
  // for the manifest's address says nothing about it.
  if (!http_.mayRequest(manifest.url)) {
    showAlert(
        QCoreApplication::translate("Update", "Update failed").toStdString(),
        QCoreApplication::translate("Update", "The update's download address is not a secure web address (https).")
            .toStdString(),
        AlertStyle::warning);
    return;
  }
  // Set before the folder is asked for, so a failure there and the end of a download both reach
  // downloadFinished with the flag set; that method releases it when the update fails.
  updating_ = true;
  const QPointer<UpdateChecker> self(this);
  auto finished = [self](HttpDownload result) {
    if (self) self->downloadFinished(result);
  };
  std::filesystem::path destination;
  try {
    destination = temporaryFolder_() / archiveName;
  } catch (const SystemError& error) {
    // Nowhere private to put the archive: the download fails with the system's reason.
    const HttpDownload failed{std::nullopt, QCoreApplication::translate("Update", "Could not download the update.") +
                                                QStringLiteral("\n\n(") + QString::fromUtf8(error.what()) +
                                                QStringLiteral(")")};
    // Queued, so the failure is reported from the event loop after download has returned. With
    // this as context, the call is dropped if the checker is destroyed first.
    QMetaObject::invokeMethod(
        this, [finished, failed] { finished(failed); }, Qt::QueuedConnection);
    return;
  }
  http_.download(manifest.url, destination, HttpLimits{limits_.maxArchiveBytes, limits_.archiveDeadline}, finished);
}

// Ends every accepted download, failed or not. On failure the flag is released before the alert
// opens, so a check made while it is on screen is not turned away as already updating.
void UpdateChecker::downloadFinished(const HttpDownload& result) {
  if (!result.file) {
    updating_ = false;
    showAlert(QCoreApplication::translate("Update", "Update failed").toStdString(),
              result.error ? result.error->toStdString()
                           : QCoreApplication::translate("Update", "Could not download the update.").toStdString(),
              AlertStyle::warning);
    return;
  }
  try {
    // An install may keep the event loop running, so checks can arrive during it; updating_ is
    // still set and turns them away. After a normal return it stays set.
    installer_.install(*result.file);
    // Relaunching: this process is on its way out, and offers nothing more.
  } catch (const InstallInterrupted&) {
    // Quitting: the user asked for that, and no alert may hold it up.
  } catch (const std::exception& error) {
    updating_ = false;
    showAlert(QCoreApplication::translate("Update", "Update failed").toStdString(), error.what(), AlertStyle::warning);
  }
}

// Names no buttons and ignores the answer: for messages that leave the user nothing to decide.
void UpdateChecker::showAlert(const std::string& message, const std::string& informative, AlertStyle style) {
  Alert alert;
  alert.message = message;
  alert.informative = informative;
  alert.style = style;
  alerts_.ask(alert);
}

}  // namespace selenar
