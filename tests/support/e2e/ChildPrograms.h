#pragma once

#include <QList>
#include <QString>

namespace selenar::e2e {

// The processes that `parent` started from the program file named `name` and that still run
// (an ended one its parent has not yet collected does not count), from the kernel's table.
QList<qint64> runningChildrenNamed(qint64 parent, const QString& name);

// Whether the process runs: it exists and has not ended.
bool processRuns(qint64 pid);

}  // namespace selenar::e2e
