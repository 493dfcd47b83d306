// Start-up time, resident memory and idle wakeups of Selenar against the minimal Qt tray
// program, each in its own private session with a test tray host:
//   exec -> item registered with the tray host (median of several starts),
//   resident memory (VmRSS) two seconds after registration,
//   context switches of all the process's threads during an idle period (a wakeup each).
// Usage: selenar_app_startup_bench SELENAR MINIMAL_TRAY [idle seconds, default 60] [starts, default 7]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "tests/e2e/harness/AppProcess.h"
#include "tests/e2e/harness/TestSession.h"
#include "tests/e2e/harness/TestTrayHost.h"
#include "tests/e2e/harness/Wait.h"

using namespace selenar::e2e;

namespace {

long statusField(const QString& file, const char* field) {
  QFile status(file);
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const auto& line : status.readAll().split('\n')) {
    if (line.startsWith(field)) return line.mid(static_cast<qsizetype>(std::strlen(field))).trimmed().split(' ').first().toLong();
  }
  return -1;
}

long residentKiB(qint64 pid) { return statusField(QString("/proc/%1/status").arg(pid), "VmRSS:"); }

// Voluntary and involuntary switches of every thread: each is the thread waking up.
long contextSwitches(qint64 pid) {
  long total = 0;
  const QDir tasks(QString("/proc/%1/task").arg(pid));
  for (const auto& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString file = tasks.filePath(task + "/status");
    total += statusField(file, "voluntary_ctxt_switches:") + statusField(file, "nonvoluntary_ctxt_switches:");
  }
  return total;
}

struct Started {
  std::unique_ptr<TestSession> session;
  std::unique_ptr<TestTrayHost> host;
  std::unique_ptr<AppProcess> app;
  double registeredMs = -1;
};

Started start(const QString& program) {
  Started run;
  run.session = std::make_unique<TestSession>();
  run.host = std::make_unique<TestTrayHost>(*run.session);
  run.host->start();
  QElapsedTimer clock;
  double registeredMs = -1;
  QObject::connect(run.host.get(), &TestTrayHost::StatusNotifierItemRegistered, run.host.get(),
                   [&] { registeredMs = static_cast<double>(clock.nsecsElapsed()) / 1e6; });
  clock.start();
  run.app = std::make_unique<AppProcess>(*run.session, program);
  waitUntil([&] { return registeredMs >= 0; }, 10s);
  run.registeredMs = registeredMs;
  return run;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? -1 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SELENAR MINIMAL_TRAY [idle seconds] [starts]\n", argv[0]);
    return 2;
  }
  const QString programs[] = {QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])};
  const char* names[] = {"Selenar", "minimal tray"};
  const int idleSeconds = argc > 3 ? std::atoi(argv[3]) : 60;
  const int starts = argc > 4 ? std::atoi(argv[4]) : 7;

  std::vector<double> startup[2];
  for (int i = 0; i < starts; ++i) {
    for (int p = 0; p < 2; ++p) startup[p].push_back(start(programs[p]).registeredMs);
  }

  // Both idle side by side, each on its own bus and display.
  Started running[2] = {start(programs[0]), start(programs[1])};
  letTimePass(2s);
  long rss[2], switchesBefore[2], switchesAfter[2];
  for (int p = 0; p < 2; ++p) {
    rss[p] = residentKiB(running[p].app->pid());
    switchesBefore[p] = contextSwitches(running[p].app->pid());
  }
  letTimePass(std::chrono::seconds(idleSeconds));
  for (int p = 0; p < 2; ++p) switchesAfter[p] = contextSwitches(running[p].app->pid());

  std::printf("%-14s %22s %16s %24s\n", "program", "exec->registered (ms)", "resident (KiB)",
              ("wakeups in " + std::to_string(idleSeconds) + " s idle").c_str());
  for (int p = 0; p < 2; ++p) {
    std::printf("%-14s %22.1f %16ld %24ld\n", names[p], median(startup[p]), rss[p], switchesAfter[p] - switchesBefore[p]);
  }
  std::printf("resident ratio Selenar / minimal: %.3f\n", static_cast<double>(rss[0]) / static_cast<double>(rss[1]));
  return 0;
}
