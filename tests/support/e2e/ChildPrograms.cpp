/*
 * Answers questions about processes from /proc, where each numeric folder is a process whose stat
 * file gives its state and parent and whose exe link gives its program. A process may vanish
 * between two reads, and then counts as not running.
 */
#include "tests/support/e2e/ChildPrograms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace selenar::e2e {

namespace {

struct ProcessStat {
  char state = 0;
  qint64 parent = 0;
};

// /proc/PID/stat: "PID (COMMAND) STATE PPID ...", the command possibly with spaces or brackets.
std::optional<ProcessStat> statOf(qint64 pid) {
  QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray line = file.readAll();
  // The last bracket ends the command: in "7 (a) b) S 1" the first one lies inside the name. Two
  // characters further on, the rest is "S 1".
  const qsizetype end = line.lastIndexOf(')');
  if (end < 0) return std::nullopt;
  const QList<QByteArray> fields = line.mid(end + 2).split(' ');
  if (fields.size() < 2 || fields.at(0).isEmpty()) return std::nullopt;
  return ProcessStat{fields.at(0).at(0), fields.at(1).toLongLong()};
}

bool ended(char state) { return state == 'Z' || state == 'X'; }

}  // namespace

QList<qint64> runningChildrenNamed(qint64 parent, const QString& name) {
  QList<qint64> children;
  const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& entry : entries) {
    bool number = false;
    const qint64 pid = entry.toLongLong(&number);
    if (!number) continue;
    const auto stat = statOf(pid);
    if (!stat || stat->parent != parent || ended(stat->state)) continue;
    // The exe link gives the full file name, while the kernel cuts the command in stat to 15
    // characters.
    if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget().section(QLatin1Char('/'), -1) == name) {
      children << pid;
    }
  }
  return children;
}

bool processRuns(qint64 pid) {
  const auto stat = statOf(pid);
  return stat && !ended(stat->state);
}

}  // namespace selenar::e2e
