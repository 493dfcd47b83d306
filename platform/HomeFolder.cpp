/*
 * Asks Qt for the home folder and encodes it as a file name.
 */
#include "platform/HomeFolder.h"

#include <QDir>
#include <QFile>

namespace selenar {

std::filesystem::path homeFolder() { return QFile::encodeName(QDir::homePath()).toStdString(); }

}  // namespace selenar
