/*
 * Builds the private surroundings of one update scenario, starts the installed program in them and
 * observes it from outside, through /proc, the tray host and the session bus. The constructor
 * installs the bundle and points the settings at the test server; publish then puts an archive and
 * its manifest there, and start launches a copy that can fetch them. The waiting methods poll
 * until a condition holds or the deadline passes, and report a timeout as an empty or false result
 * rather than an exception.
 */
#include "tests/e2e/update/UpdateSession.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "platform/files/Bundle.h"
#include "tests/e2e/update/AdoptedProcesses.h"

#include "tests/support/e2e/Wait.h"

namespace selenar::e2e {

namespace fs = std::filesystem;

namespace {

QString q(const fs::path& path) { return QString::fromStdString(path.string()); }

QByteArray readAll(const fs::path& file) {
  QFile input(q(file));
  if (!input.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + file.string());
  return input.readAll();
}

void writeAll(const fs::path& file, const QByteArray& bytes) {
  QFile output(q(file));
  if (!output.open(QIODevice::WriteOnly) || output.write(bytes) != bytes.size()) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

// A recursive copy that keeps every mode and link, like `cp -a`.
void copyBundle(const fs::path& from, const fs::path& to) {
  fs::create_directories(to.parent_path());
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  // Folder modes are set in a second pass, once everything is copied: a folder made read-only
  // earlier could refuse its own contents.
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    // is_directory follows links, so without the second test a link to a folder would get here and
    // permissions would change the link's target.
    if (entry.is_directory() && !entry.is_symlink()) {
      fs::permissions(to / fs::relative(entry.path(), from), entry.status().permissions());
    }
  }
  // The iterator does not yield the top folder itself, so its mode is set separately.
  fs::permissions(to, fs::status(from).permissions());
}

}  // namespace

fs::path archivesFolder() { return SELENAR_UPDATE_ARCHIVES; }

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// How much of the download process `pid` has written so far: the size of the file it has open
// in `folder`. The client streams into a file that has no name until it is complete, so this
// looks at the open files of the process and of its children (the fetch helper downloads).
qint64 bytesBeingWritten(qint64 pid, const fs::path& folder) {
  qint64 largest = 0;
  std::error_code error;
  // With the error code, a process that has already ended gives an empty loop and a result of 0
  // instead of an exception.
  for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
    std::error_code ignored;
    // Linux shows an unnamed file as a path in its folder, so the prefix still matches. The added
    // "/" keeps /run/a from matching /run/ab/file, and a link that cannot be read gives an empty
    // path, which is skipped.
    if (fs::read_symlink(fd.path(), ignored).string().rfind(folder.string() + "/", 0) != 0) continue;
    // The size is taken through the /proc link, which reaches the open file even though no name in
    // the folder leads to it.
    if (const auto size = fs::file_size(fd.path(), ignored); !ignored)
      largest = std::max(largest, static_cast<qint64>(size));
  }
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    // The kernel lists children per thread, so each thread of the process is asked; the recursion
    // then covers grandchildren as well. The result is the largest single file, not a sum: 3 MB in
    // a child and 1 MB here give 3 MB.
    std::ifstream children(task.path() / "children");
    for (qint64 child = 0; children >> child;) largest = std::max(largest, bytesBeingWritten(child, folder));
  }
  return largest;
}

SelenarCopy::~SelenarCopy() {
  // A moved-from copy holds no process, so only the last owner stops it.
  if (process_) stopChild(*process_);
}

std::optional<int> SelenarCopy::waitForExit(std::chrono::milliseconds deadline) {
  if (!waitUntil([&] { return !running(); }, deadline)) return std::nullopt;
  if (process_->exitStatus() != QProcess::NormalExit) return std::nullopt;
  return process_->exitCode();
}

// Members are initialised in the order the header declares them: scratch comes before the folders
// made inside it, and the authority before the server that is given its certificate. Reordering
// the declarations would break this.
UpdateSession::UpdateSession(qint64 throttledAfterBytes)
    : authority(makeTestAuthority(scratch.filePath("authority").toStdString())),
      server(std::make_unique<NginxServer>(scratch.filePath("nginx").toStdString(), authority, throttledAfterBytes)),
      alerts(scratch.filePath("alerts").toStdString(), {"Install and Relaunch"}) {
  adoptOrphans();
  host.start();
  copyBundle(SELENAR_TEST_BUNDLE, installedBundle());
  installedListing = listTree(installedBundle());
  QSettings settings(session.configHome() + "/Selenar/Selenar.conf", QSettings::IniFormat);
  settings.setValue("UpdateManifestURL", server->url("/selenar/appcast.json").toString());
  // QSettings writes lazily, and the program reads this file from another process. sync forces the
  // write now, and status then tells whether it worked.
  settings.sync();
  if (settings.status() != QSettings::NoError) throw std::runtime_error("cannot write the settings file");
}

UpdateSession::~UpdateSession() {
  // A relaunched copy is nobody's child but ours; end it while its bus and display still run.
  for (const pid_t pid : adoptedProcessesWithin(home())) endAdopted(pid, 5s);
}

fs::path UpdateSession::workingFolderOf(qint64 pid) const {
  return session.runtimeDir().toStdString() + "/Selenar-update-" + std::to_string(pid);
}

fs::path UpdateSession::downloadedArchive() const { return session.runtimeDir().toStdString() + "/Selenar-update.zip"; }

std::string UpdateSession::installedVersion() const {
  // The bundle is read from disk at each call, so after a successful update this gives the new
  // version.
  const auto info = readBundle(installedBundle());
  if (!info || !info->shortVersion) throw std::runtime_error("the installed bundle has no version");
  return *info->shortVersion;
}

void UpdateSession::publish(const std::string& archive, const QString& prefix) {
  const fs::path folder = server->webRoot() / "selenar";
  fs::create_directories(folder);
  fs::copy_file(archivesFolder() / archive, folder / archive, fs::copy_options::overwrite_existing);
  QJsonObject manifest = QJsonDocument::fromJson(readAll(archivesFolder() / "appcast.json")).object();
  // The prefix changes only the address. With "/throttled/selenar/" the archive still lies in
  // selenar under the web root, so the server has to map that prefix to the same folder.
  manifest["url"] = server->url(prefix + QString::fromStdString(archive)).toString();
  writeAll(folder / "appcast.json", QJsonDocument(manifest).toJson());
}

SelenarCopy UpdateSession::start(const StartOptions& options) const {
  auto process = std::make_unique<QProcess>();
  process->setProgram(q(installedProgram()));
  QProcessEnvironment environment = session.environment();
  environment.insert("SELENAR_ALERT_SCRIPT", q(alerts.folder()));
  // insert replaces the value from the session's environment, so this copy alone sees the other
  // runtime folder.
  if (options.runtimeDir) environment.insert("XDG_RUNTIME_DIR", q(*options.runtimeDir));
  process->setProcessEnvironment(environment);
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  const fs::path trust = options.trustAuthority ? authority.trustFolder : fs::path(systemTrustFolder);
  // Has to be set before start, because QProcess runs it in the forked child; the mounts therefore
  // never touch the test process.
  process->setChildProcessModifier(
      privateMountsSetup({trust, options.readOnlyFolder, options.smallDisk, options.smallOverlay}));
  process->start();
  if (!process->waitForStarted(scaledMilliseconds(std::chrono::seconds(10))))
    throw std::runtime_error("cannot start " + installedProgram().string());
  return SelenarCopy(std::move(process));
}

std::optional<StatusItemReader> UpdateSession::waitForItemOf(qint64 pid, std::chrono::milliseconds deadline) {
  std::optional<TestTrayHost::Item> found;
  waitUntil(
      [&] {
        for (const auto& item : host.items()) {
          // An item carries a bus name, not a process id, so the bus is asked who owns the name.
          // An invalid reply, as when the owner has just left the bus, is passed over and the next
          // poll tries again.
          const QDBusReply<uint> owner = bus.interface()->servicePid(item.service);
          if (owner.isValid() && owner.value() == static_cast<uint>(pid)) found = item;
        }
        return found.has_value();
      },
      deadline);
  if (!found) return std::nullopt;
  return StatusItemReader(bus, found->service, found->path);
}

std::optional<qint64> UpdateSession::waitForOtherCopy(qint64 other, std::chrono::milliseconds deadline) {
  std::optional<qint64> found;
  waitUntil(
      [&] {
        for (const auto& item : host.items()) {
          const QDBusReply<uint> owner = bus.interface()->servicePid(item.service);
          if (!owner.isValid() || owner.value() == static_cast<uint>(other)) continue;
          // A different process id is not enough: an item registered by some other program must
          // not pass for the relaunched copy.
          if (programOf(static_cast<pid_t>(owner.value())) == installedProgram()) found = owner.value();
        }
        return found.has_value();
      },
      deadline);
  return found;
}

bool UpdateSession::choose(const StatusItemReader& item, const QString& label) {
  std::optional<int> id;
  waitUntil([&] {
    // The menu is fetched anew at each poll, so an entry that appears or becomes enabled later is
    // still found. Only top-level entries are looked at, and nothing is clicked when none matched
    // in time.
    const auto menu = item.menu();
    if (!menu) return false;
    for (const auto& entry : menu->children) {
      if (entry.label() == label && entry.isEnabled()) id = entry.id;
    }
    return id.has_value();
  });
  return id && item.click(*id);
}

// Printing from the destructor also covers a test that an ASSERT ends early; outcome_ then still
// holds its initial text. The tests declare the line before the session, so it is printed after
// the session has been torn down.
ScenarioLine::~ScenarioLine() {
  const bool failed = ::testing::Test::HasFailure();
  std::cout << "[scenario] " << name_ << ": " << outcome_ << (failed ? " -- FAILED" : " -- passed") << std::endl;
}

}  // namespace selenar::e2e
