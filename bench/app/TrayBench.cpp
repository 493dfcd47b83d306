// The menu-bar application against the baseline tray program (selenar_minimal_tray), each in its
// own private session (bus, X server, HOME) with a test tray host, side by side in one run:
//   exec -> item registered with the tray host, and the CPU the program used by then (median of
//     several starts, the two programs in turn);
//   private dirty memory and resident memory (smaps_rollup) at 5, 35, 60 and 90 s after the item
//     registered, while the host reads IconPixmap on every NewIcon and every few seconds, as panels
//     do; Selenar's first scheduled update check runs at 30 s, so the last two are after a check;
//   wakeups (context switches of every thread, also of threads that ended) over an idle period in
//     which unrelated files in the zone file's folder are made, written, renamed and removed;
//   CPU of one refresh as the panel sees it: the desktop's colour scheme changes, Selenar redraws,
//     the host reads IconPixmap on NewIcon; for the baseline, which has no refresh, the host's read.
// Medians; ratios are the first program / the second.
// Usage: selenar_tray_bench SELENAR BASELINE [seconds idle, default 60] [runs side by side, default 3;
//        0 leaves out memory and wakeups] [refreshes, default 25] [starts, default 7]
// With SELENAR_BENCH_SMAPS set to a folder, each memory sample also copies /proc/PID/smaps of every
// program there (PROGRAM-RUN-SECONDS.smaps), to see which mappings the private dirty pages are in.
#include <time.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/e2e/AppProcess.h"
#include "tests/support/e2e/TestPortal.h"
#include "tests/support/e2e/TestSession.h"
#include "tests/support/e2e/TestTrayHost.h"
#include "tests/support/e2e/Wait.h"

using namespace selenar::e2e;
namespace fs = std::filesystem;

namespace {

// Nothing listens there: the scheduled check makes its request and fails at once.
constexpr const char* closedHttpsManifestURL = "https://127.0.0.1:9/selenar/appcast.json";
constexpr auto hostReadInterval = std::chrono::seconds(2);
// The portal's color-scheme values.
constexpr uint prefersDark = 1;
constexpr uint prefersLight = 2;
constexpr uint initialColorScheme = prefersLight;

double median(std::vector<double> values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  const auto middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A kB field of a /proc file such as smaps_rollup or status.
long kibField(const QString& file, const char* field) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return -1;
  for (const auto& line : in.readAll().split('\n')) {
    if (line.startsWith(field))
      return line.mid(static_cast<qsizetype>(std::strlen(field))).trimmed().split(' ').first().toLong();
  }
  return -1;
}

struct Memory {
  double residentMiB;
  double privateDirtyMiB;
};

void keepSmaps(qint64 pid, const QString& name) {
  const QString folder = qEnvironmentVariable("SELENAR_BENCH_SMAPS");
  if (folder.isEmpty()) return;
  QFile in(QString("/proc/%1/smaps").arg(pid));
  QFile out(QDir(folder).filePath(name + ".smaps"));
  if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly)) out.write(in.readAll());
}

Memory memoryOf(qint64 pid) {
  const QString rollup = QString("/proc/%1/smaps_rollup").arg(pid);
  return {kibField(rollup, "Rss:") / 1024.0, kibField(rollup, "Private_Dirty:") / 1024.0};
}

// CPU time of the whole process, its ended threads included.
double cpuMs(qint64 pid) {
  clockid_t clock{};
  timespec now{};
  if (clock_getcpuclockid(static_cast<pid_t>(pid), &clock) != 0 || clock_gettime(clock, &now) != 0) return -1;
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Context switches of every thread of a process, threads that end included: the threads are
// looked at often enough that one living 100 ms is seen, and its last count is kept.
class WakeupCounter final : public QObject {
 public:
  explicit WakeupCounter(qint64 pid) : pid_(pid) {
    connect(&poll_, &QTimer::timeout, this, &WakeupCounter::look);
    poll_.start(50);
    look();
  }
  void look() {
    const QDir tasks(QString("/proc/%1/task").arg(pid_));
    for (const auto& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      const QString file = tasks.filePath(task + "/status");
      const long voluntary = kibField(file, "voluntary_ctxt_switches:");
      const long involuntary = kibField(file, "nonvoluntary_ctxt_switches:");
      if (voluntary >= 0 && involuntary >= 0) switches_[task] = voluntary + involuntary;
    }
  }
  long total() {
    look();
    long sum = 0;
    for (const long count : switches_) sum += count;
    return sum;
  }
  long threadsSeen() const { return switches_.size(); }

 private:
  qint64 pid_;
  QTimer poll_;
  QMap<QString, long> switches_;
};

// The panel's side of the item: reads IconPixmap when the item announces a new icon and, when
// given an interval, every interval as well, as a panel redrawing itself does.
class IconReader final : public QObject {
  Q_OBJECT
 public:
  IconReader(QDBusConnection connection, TestTrayHost::Item item, std::chrono::milliseconds interval)
      : connection_(std::move(connection)), item_(std::move(item)) {
    connection_.connect(item_.service, item_.path, "org.kde.StatusNotifierItem", "NewIcon", this, SLOT(onNewIcon()));
    connect(&timer_, &QTimer::timeout, this, &IconReader::read);
    if (interval.count() > 0) timer_.start(interval);
  }
  void read() {
    auto call = QDBusMessage::createMethodCall(item_.service, item_.path, "org.freedesktop.DBus.Properties", "Get");
    call << QString("org.kde.StatusNotifierItem") << QString("IconPixmap");
    auto* pending = new QDBusPendingCallWatcher(connection_.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
      if (!done->isError()) ++readsAnswered;
      done->deleteLater();
    });
  }
  int readsAnswered = 0;
  int newIcons = 0;
  bool readOnNewIcon = true;

 private slots:
  void onNewIcon() {
    ++newIcons;
    if (readOnNewIcon) read();
  }

 private:
  QDBusConnection connection_;
  TestTrayHost::Item item_;
  QTimer timer_;
};

// One program in a session of its own, its item registered with the session's tray host.
struct Run {
  std::unique_ptr<TestSession> session;
  std::unique_ptr<TestPortal> portal;
  std::unique_ptr<TestTrayHost> host;
  std::unique_ptr<AppProcess> app;
  std::unique_ptr<IconReader> reader;
  fs::path zoneFolder;
  double registeredMs = -1;
  double registeredCpuMs = -1;  // the program's CPU time (all its threads) by then
};

std::unique_ptr<Run> start(const QString& program, std::chrono::milliseconds readInterval) {
  auto run = std::make_unique<Run>();
  run->session = std::make_unique<TestSession>();
  {
    QFile settings(run->session->configHome() + "/Selenar/Selenar.conf");
    if (!settings.open(QIODevice::WriteOnly) ||
        // A bundle outside an Applications folder would first offer to move there: as after the
        // user's "Not Now" once.
        settings.write("[General]\nskipUserApplicationsInstall=true\nUpdateManifestURL=" +
                       QByteArray(closedHttpsManifestURL) + "\n") < 0) {
      throw std::runtime_error("could not write the settings file");
    }
  }
  run->zoneFolder = fs::path(run->session->home().toStdString()) / "etc";
  fs::create_directories(run->zoneFolder);
  fs::create_symlink("/usr/share/zoneinfo/Etc/UTC", run->zoneFolder / "localtime");
  run->portal = std::make_unique<TestPortal>(*run->session, initialColorScheme);
  run->host = std::make_unique<TestTrayHost>(*run->session);
  run->host->start();

  AppOptions options;
  options.extraEnvironment.insert("SELENAR_LOCALTIME_FILE",
                                  QString::fromStdString((run->zoneFolder / "localtime").string()));
  QElapsedTimer clock;
  // Taken as the host handles the registration: waiting for the item looks in slices of the
  // event loop, which would round the figure up to the end of a slice.
  QObject::connect(run->host.get(), &TestTrayHost::StatusNotifierItemRegistered, run->host.get(), [&run, &clock] {
    if (run->registeredMs >= 0) return;
    run->registeredMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    run->registeredCpuMs = cpuMs(run->app->pid());
  });
  clock.start();
  run->app = std::make_unique<AppProcess>(*run->session, program, options);
  const auto item = run->host->waitForItem(10s);
  if (!item || run->registeredMs < 0) throw std::runtime_error("no item registered for " + program.toStdString());
  run->reader = std::make_unique<IconReader>(run->session->connect("panel"), *item, readInterval);
  // A panel reads an item as it registers; changes are announced to it from then on.
  run->reader->read();
  return run;
}

// Unrelated entries of the zone file's folder come and go: one file operation each time.
void touchUnrelatedFile(const fs::path& folder, int step) {
  const auto file = folder / ("unrelated-" + std::to_string(step / 4));
  switch (step % 4) {
    case 0: std::ofstream(file) << "made"; break;
    case 1: std::ofstream(file, std::ios::app) << " and written"; break;
    case 2: fs::rename(file, folder / "unrelated-renamed"); break;
    default: fs::remove(folder / "unrelated-renamed"); break;
  }
}

struct Figures {
  std::vector<double> registeredMs, registeredCpuMs;
  std::vector<double> residentMiB[4];
  std::vector<double> privateDirtyMiB[4];
  std::vector<double> wakeups, wakeupsAfterFileChanges, threadsSeen, threadsSeenReading;
  std::vector<double> refreshCpuMs, readCpuMs, unreadRefreshCpuMs;
};

constexpr int memorySeconds[4] = {5, 35, 60, 90};

void printRow(const char* figure, const std::vector<double>& selenar, const std::vector<double>& baseline,
              const char* format = "%.2f") {
  const double s = median(selenar);
  const double b = median(baseline);
  char sText[32], bText[32];
  std::snprintf(sText, sizeof sText, format, s);
  std::snprintf(bText, sizeof bText, format, b);
  if (b > 0) {
    std::printf("| %s | %s | %s | %.2f |\n", figure, sText, bText, s / b);
  } else {
    std::printf("| %s | %s | %s | – |\n", figure, sText, bText);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SELENAR BASELINE [seconds idle] [runs side by side] [refreshes] [starts]\n",
                 argv[0]);
    return 2;
  }
  const QString programs[2] = {QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])};
  const int idleSeconds = argc > 3 ? std::atoi(argv[3]) : 60;
  const int runs = argc > 4 ? std::atoi(argv[4]) : 3;
  const int starts = argc > 6 ? std::atoi(argv[6]) : 7;
  constexpr int fileOperations = 20;
  const int refreshes = argc > 5 ? std::atoi(argv[5]) : 25;
  Figures figures[2];

  std::fprintf(stderr, "exec -> registered, %d starts each\n", starts);
  for (int i = 0; i < starts; ++i) {
    for (int p = 0; p < 2; ++p) {
      const auto run = start(programs[p], 0ms);
      figures[p].registeredMs.push_back(run->registeredMs);
      figures[p].registeredCpuMs.push_back(run->registeredCpuMs);
    }
  }

  std::fprintf(stderr, "CPU of %d refreshes and icon reads\n", refreshes);
  for (int p = 0; p < 2; ++p) {
    auto run = start(programs[p], 0ms);
    letTimePass(2s);  // start-up work done
    const qint64 pid = run->app->pid();
    // Each refresh below turns the scheme over, so each has a new icon to announce and send.
    uint scheme = initialColorScheme;
    const auto turnScheme = [&] {
      scheme = scheme == prefersDark ? prefersLight : prefersDark;
      run->portal->setColorScheme(scheme);
    };
    for (int i = 0; i < refreshes; ++i) {
      const int answered = run->reader->readsAnswered;
      double before = cpuMs(pid);
      if (p == 0) {
        turnScheme();  // the reader reads on NewIcon
      } else {
        run->reader->read();
      }
      if (!waitUntil([&] { return run->reader->readsAnswered > answered; }, 5s))
        throw std::runtime_error("no icon read");
      letTimePass(300ms);  // whatever the change set off afterwards
      figures[p].refreshCpuMs.push_back(cpuMs(pid) - before);
      before = cpuMs(pid);
      run->reader->read();
      if (!waitUntil([&] { return run->reader->readsAnswered > answered + 1; }, 5s))
        throw std::runtime_error("no icon read");
      letTimePass(300ms);
      figures[p].readCpuMs.push_back(cpuMs(pid) - before);
      if (p == 0) {  // the same refresh with nobody reading the icon
        run->reader->readOnNewIcon = false;
        const int icons = run->reader->newIcons;
        before = cpuMs(pid);
        turnScheme();
        if (!waitUntil([&] { return run->reader->newIcons > icons; }, 5s)) throw std::runtime_error("no new icon");
        letTimePass(300ms);
        figures[p].unreadRefreshCpuMs.push_back(cpuMs(pid) - before);
        run->reader->readOnNewIcon = true;
      }
    }
  }

  std::fprintf(stderr, "memory and wakeups, %d runs of each side by side, %d s\n", runs, std::max(idleSeconds, 90));
  std::vector<std::unique_ptr<Run>> reading[2], idle[2];
  for (int r = 0; r < runs; ++r) {
    for (int p = 0; p < 2; ++p) {
      reading[p].push_back(start(programs[p], hostReadInterval));
      idle[p].push_back(start(programs[p], 0ms));
    }
  }
  letTimePass(2s);  // start-up work done before counting
  std::vector<std::unique_ptr<WakeupCounter>> counters[2], readingThreads[2];
  for (int p = 0; p < 2; ++p) {
    for (auto& run : reading[p]) readingThreads[p].push_back(std::make_unique<WakeupCounter>(run->app->pid()));
  }
  std::vector<long> startCount[2], fileChangeWakeups[2];
  for (int p = 0; p < 2; ++p) {
    for (auto& run : idle[p]) {
      counters[p].push_back(std::make_unique<WakeupCounter>(run->app->pid()));
      startCount[p].push_back(counters[p].back()->total());
      fileChangeWakeups[p].push_back(0);
    }
  }
  QElapsedTimer elapsed;  // since the reading runs registered, about 2 s ago
  elapsed.start();
  const auto sinceRegistered = [&] { return std::chrono::milliseconds(elapsed.elapsed() + 2000); };
  int nextSample = 0;
  int operation = 0;
  const auto idleEnd = std::chrono::milliseconds(2000 + idleSeconds * 1000);
  const auto operationEvery = std::chrono::milliseconds(idleSeconds * 1000 / fileOperations);
  while (runs > 0 && (nextSample < 4 || sinceRegistered() < idleEnd)) {
    if (operation < fileOperations && sinceRegistered() >= 2000ms + operation * operationEvery + operationEvery / 2) {
      // Each folder changes; what each program does in the next 250 ms is its answer to that.
      std::vector<long> before[2];
      for (int p = 0; p < 2; ++p) {
        for (std::size_t r = 0; r < idle[p].size(); ++r) {
          before[p].push_back(counters[p][r]->total());
          touchUnrelatedFile(idle[p][r]->zoneFolder, operation);
        }
      }
      letTimePass(250ms);
      for (int p = 0; p < 2; ++p) {
        for (std::size_t r = 0; r < idle[p].size(); ++r)
          fileChangeWakeups[p][r] += counters[p][r]->total() - before[p][r];
      }
      ++operation;
    }
    if (nextSample < 4 && sinceRegistered() >= std::chrono::seconds(memorySeconds[nextSample])) {
      for (int p = 0; p < 2; ++p) {
        for (std::size_t r = 0; r < reading[p].size(); ++r) {
          auto& run = reading[p][r];
          const Memory memory = memoryOf(run->app->pid());
          keepSmaps(run->app->pid(),
                    QString("%1-%2-%3").arg(QFileInfo(programs[p]).fileName()).arg(r).arg(memorySeconds[nextSample]));
          figures[p].residentMiB[nextSample].push_back(memory.residentMiB);
          figures[p].privateDirtyMiB[nextSample].push_back(memory.privateDirtyMiB);
        }
      }
      ++nextSample;
    }
    if (sinceRegistered() >= idleEnd && !counters[0].empty() && figures[0].wakeups.empty()) {
      for (int p = 0; p < 2; ++p) {
        for (std::size_t r = 0; r < idle[p].size(); ++r) {
          figures[p].wakeups.push_back(static_cast<double>(counters[p][r]->total() - startCount[p][r]));
          figures[p].wakeupsAfterFileChanges.push_back(static_cast<double>(fileChangeWakeups[p][r]));
          figures[p].threadsSeen.push_back(static_cast<double>(counters[p][r]->threadsSeen()));
        }
      }
      counters[0].clear();
      counters[1].clear();
    }
    letTimePass(20ms);
  }
  int reads[2] = {0, 0};
  for (int p = 0; p < 2; ++p) {
    for (auto& run : reading[p]) reads[p] += run->reader->readsAnswered;
    for (auto& threads : readingThreads[p]) {
      threads->look();
      figures[p].threadsSeenReading.push_back(static_cast<double>(threads->threadsSeen()));
    }
  }

  std::printf("| figure | %s | %s | ratio |\n|---|---|---|---|\n", qPrintable(QFileInfo(programs[0]).fileName()),
              qPrintable(QFileInfo(programs[1]).fileName()));
  printRow("exec → item registered (ms)", figures[0].registeredMs, figures[1].registeredMs, "%.1f");
  printRow("… CPU of the program by then (ms)", figures[0].registeredCpuMs, figures[1].registeredCpuMs, "%.1f");
  for (int s = 0; s < 4; ++s) {
    const std::string label = "resident at " + std::to_string(memorySeconds[s]) + " s (MiB)";
    printRow(label.c_str(), figures[0].residentMiB[s], figures[1].residentMiB[s]);
  }
  for (int s = 0; s < 4; ++s) {
    const std::string label = "private dirty at " + std::to_string(memorySeconds[s]) + " s (MiB)";
    printRow(label.c_str(), figures[0].privateDirtyMiB[s], figures[1].privateDirtyMiB[s]);
  }
  const std::string idleLabel = "wakeups in " + std::to_string(idleSeconds) + " s idle, " +
                                std::to_string(fileOperations) + " unrelated file operations in the zone folder";
  printRow(idleLabel.c_str(), figures[0].wakeups, figures[1].wakeups, "%.0f");
  printRow("… of them within 250 ms after a file operation", figures[0].wakeupsAfterFileChanges,
           figures[1].wakeupsAfterFileChanges, "%.0f");
  printRow("threads seen in that time", figures[0].threadsSeen, figures[1].threadsSeen, "%.0f");
  printRow("threads seen in the memory runs (host reading)", figures[0].threadsSeenReading,
           figures[1].threadsSeenReading, "%.0f");
  printRow("one refresh as the panel sees it, CPU (ms; baseline: its icon read)", figures[0].refreshCpuMs,
           figures[1].readCpuMs, "%.3f");
  printRow("one icon read, CPU (ms)", figures[0].readCpuMs, figures[1].readCpuMs, "%.3f");
  printRow("one refresh that no host reads, CPU (ms)", figures[0].unreadRefreshCpuMs, {}, "%.3f");
  std::printf("\n(median of %d runs side by side; icon reads answered in the memory runs: %d and %d)\n", runs, reads[0],
              reads[1]);
  return 0;
}

#include "TrayBench.moc"
