/*
 * Makes sure the parent folder exists, then writes through a QSaveFile, whose commit renames the
 * finished temporary file over the target.
 */
#include "platform/files/AtomicFile.h"

#include <QSaveFile>
#include <QString>

#include <system_error>

#include "platform/ports/SystemError.h"

namespace selenar {

void writeFileAtomically(const std::filesystem::path& file, std::string_view contents) {
  const auto folder = file.parent_path();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throwSystemError(error, folder);
  if (!std::filesystem::is_directory(folder, error))
    throwSystemError(std::make_error_code(std::errc::not_a_directory), folder);

  QSaveFile out(QString::fromStdString(file.string()));
  const auto size = static_cast<qint64>(contents.size());
  // The chain stops at the first failure, and a QSaveFile destroyed without a commit discards its
  // temporary file.
  if (!out.open(QIODevice::WriteOnly) || out.write(contents.data(), size) != size || !out.commit()) {
    throw SystemError(out.errorString().toStdString() + ": " + file.string());
  }
}

}  // namespace selenar
