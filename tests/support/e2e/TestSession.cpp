/*
 * Builds a private desktop for one test from a temporary folder, a dbus-daemon and an Xvfb, and
 * takes it down again. The constructor works in order of need: folders and settings first, then
 * the bus, whose socket lies in one of those folders, then the X server. Both servers report on
 * their standard output where they can be reached; these answers feed the environment of the
 * program under test, and the bus address also serves the test's own connections. The names of
 * those connections are kept in a list, so that they can be dropped before the daemon goes.
 */
#include "tests/support/e2e/TestSession.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <QDBusError>
#include <QDir>
#include <QFile>
#include <QUuid>

#include <csignal>
#include <stdexcept>

#include "tests/support/e2e/Wait.h"

namespace selenar::e2e {

namespace {

// A session bus like the desktop's, minus service activation: nothing starts behind the test's back.
// Any user may connect, so that a test can run the program as an unprivileged one.
QString busConfig(const QString& socketDir) {
  // With dir= the daemon picks the socket's file name itself, so the address is known only from
  // what it prints. Activation is off because no servicedir is listed.
  return QStringLiteral(
             "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
             " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
             "<busconfig>\n"
             "  <type>session</type>\n"
             "  <listen>unix:dir=%1</listen>\n"
             "  <auth>EXTERNAL</auth>\n"
             "  <policy context=\"default\">\n"
             "    <allow user=\"*\"/>\n"
             "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
             "    <allow eavesdrop=\"true\"/>\n"
             "    <allow own=\"*\"/>\n"
             "  </policy>\n"
             "</busconfig>\n")
      .arg(socketDir);
}

// The first line a child writes on its standard output (dbus-daemon's address, Xvfb's display).
QString firstLine(QProcess& child, const char* what) {
  // Output may come in pieces, so it is gathered until a newline appears; a child that exits ends
  // the wait early. Xvfb's "99\n" gives "99", while output without a newline throws. The child
  // must not forward its output, or there is nothing to read here.
  QByteArray line;
  waitUntil(
      [&] {
        line += child.readAllStandardOutput();
        return line.contains('\n') || child.state() == QProcess::NotRunning;
      },
      10s);
  if (!line.contains('\n')) throw std::runtime_error(std::string("could not start ") + what);
  return QString::fromUtf8(line.left(line.indexOf('\n'))).trimmed();
}

// Missing parents are made too, but only the last folder gets the permissions: for .local/share,
// .local keeps the default ones.
void makeFolder(const QString& path, QFile::Permissions permissions) {
  if (!QDir().mkpath(path) || !QFile::setPermissions(path, permissions)) {
    throw std::runtime_error("could not make " + path.toStdString());
  }
}

}  // namespace

std::unique_ptr<QProcess> startChild(const QString& program, const QStringList& arguments,
                                     const QProcessEnvironment& environment, QProcess::ProcessChannelMode channels) {
  auto child = std::make_unique<QProcess>();
  child->setProgram(program);
  child->setArguments(arguments);
  child->setProcessEnvironment(environment);
  child->setProcessChannelMode(channels);
  // Runs in the child between fork and exec, and the setting outlasts the exec. Linux ties it to
  // the thread that forked, so the child is also killed when that thread ends.
  child->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
  child->start();
  // This shows only that the program was executed, not that it is ready to serve; for the two
  // servers, firstLine waits for that.
  if (!child->waitForStarted(scaledMilliseconds(std::chrono::seconds(10)))) {
    throw std::runtime_error("could not start " + program.toStdString() + ": " + child->errorString().toStdString());
  }
  return child;
}

void stopChild(QProcess& child) {
  if (child.state() == QProcess::NotRunning) return;
  child.terminate();
  if (!waitUntil([&] { return child.state() == QProcess::NotRunning; }, 2s)) {
    child.kill();
    child.waitForFinished(scaledMilliseconds(std::chrono::seconds(2)));
  }
}

// Qt keeps bus connections by name for the whole process. The random prefix keeps two sessions in
// one test program from getting each other's connection for a name such as "portal".
TestSession::TestSession() : connectionPrefix_(QUuid::createUuid().toString(QUuid::Id128)) {
  if (!root_.isValid()) throw std::runtime_error("could not make a temporary folder");
  const auto owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
  makeFolder(home(), owner);
  makeFolder(configHome(), owner);
  makeFolder(home() + "/.cache", owner);
  makeFolder(home() + "/.local/share", owner);
  makeFolder(runtimeDir(), owner);
  // The program's update checks go to a closed port on this machine, never to the real
  // update server; a test of updates sets its own address.
  makeFolder(configHome() + "/Selenar", owner);
  QFile settings(configHome() + "/Selenar/Selenar.conf");
  if (!settings.open(QIODevice::WriteOnly) ||
      settings.write("[General]\nUpdateManifestURL=" + QByteArray(closedManifestURL) + "\n") < 0) {
    throw std::runtime_error("could not write the settings file");
  }
  settings.close();

  const QString configFile = root_.filePath("bus.conf");
  QFile config(configFile);
  if (!config.open(QIODevice::WriteOnly) || config.write(busConfig(runtimeDir()).toUtf8()) < 0) {
    throw std::runtime_error("could not write the bus configuration");
  }
  // Closing writes out what QFile still buffers; the daemon reads this file as soon as it starts.
  config.close();

  QProcessEnvironment minimal;
  minimal.insert("PATH", qEnvironmentVariable("PATH", "/usr/bin:/bin"));
  bus_ = startChild("dbus-daemon", {"--config-file=" + configFile, "--print-address=1", "--nofork", "--nopidfile"},
                    minimal, QProcess::SeparateChannels);
  busAddress_ = firstLine(*bus_, "dbus-daemon");

  // -displayfd 1 makes Xvfb choose a free display and print its number, so sessions can run side
  // by side. If this start throws, the destructor does not run, but the QProcess in bus_ kills the
  // daemon as it is destroyed.
  xserver_ = startChild("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1024x768x24", "-noreset"},
                        minimal, QProcess::SeparateChannels);
  display_ = ":" + firstLine(*xserver_, "Xvfb");
}

TestSession::~TestSession() {
  // Closed here, while the bus still runs, rather than by Qt at the exit of the test program.
  for (const auto& name : std::as_const(connectionNames_)) QDBusConnection::disconnectFromBus(name);
  // The temporary folder outlives both servers: root_ is a member, destroyed only after this body
  // has run.
  if (xserver_) stopChild(*xserver_);
  if (bus_) stopChild(*bus_);
}

void TestSession::stopBus() {
  for (const auto& name : std::as_const(connectionNames_)) QDBusConnection::disconnectFromBus(name);
  // Emptied so that the destructor does not drop the same names again. The X server keeps running,
  // and bus_ stays set, which is harmless because stopChild returns at once for a child that has
  // ended.
  connectionNames_.clear();
  if (bus_) stopChild(*bus_);
}

QString TestSession::home() const { return root_.filePath("home"); }
QString TestSession::configHome() const { return home() + "/.config"; }
QString TestSession::runtimeDir() const { return root_.filePath("runtime"); }

// Starts from an empty environment, so the desktop the tests are run from cannot leak in. A fixed
// locale and time zone keep texts and times the same on each machine.
QProcessEnvironment TestSession::environment() const {
  QProcessEnvironment env;
  env.insert("PATH", qEnvironmentVariable("PATH", "/usr/bin:/bin"));
  env.insert("HOME", home());
  env.insert("XDG_CONFIG_HOME", configHome());
  env.insert("XDG_CACHE_HOME", home() + "/.cache");
  env.insert("XDG_DATA_HOME", home() + "/.local/share");
  env.insert("XDG_RUNTIME_DIR", runtimeDir());
  env.insert("DBUS_SESSION_BUS_ADDRESS", busAddress_);
  env.insert("DISPLAY", display_);
  env.insert("LANG", "C.UTF-8");
  env.insert("TZ", "UTC");
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.insert("NO_AT_BRIDGE", "1");
  return env;
}

QDBusConnection TestSession::connect(const QString& connectionName) const {
  const QString name = connectionPrefix_ + connectionName;
  auto connection = QDBusConnection::connectToBus(busAddress_, name);
  // Recorded before the check, so that a failed connection's name is dropped at the end as well.
  // The list is mutable, which lets const sessions connect.
  if (!connectionNames_.contains(name)) connectionNames_ << name;
  if (!connection.isConnected()) {
    throw std::runtime_error("could not connect to the test bus: " + connection.lastError().message().toStdString());
  }
  return connection;
}

// Takes the name from Qt's table; the connection itself closes only once the last QDBusConnection
// copy is gone, so callers release theirs too.
void TestSession::disconnect(const QString& connectionName) const {
  const QString name = connectionPrefix_ + connectionName;
  QDBusConnection::disconnectFromBus(name);
  connectionNames_.removeAll(name);
}

}  // namespace selenar::e2e
