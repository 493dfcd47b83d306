/*
 * Runs the openssl command line tool four times to build a throwaway authority and a server
 * certificate signed by it, then a folder that trusts that authority. Each step reads files an
 * earlier one wrote, so the order is fixed, and the first failing step ends the sequence with an
 * exception.
 */
#include "tests/e2e/update/TestAuthority.h"

#include <QProcess>
#include <QStringList>

#include <fstream>
#include <stdexcept>

#include "tests/support/e2e/Wait.h"

namespace selenar::e2e {

namespace fs = std::filesystem;

namespace {

void openssl(const fs::path& folder, const QStringList& arguments) {
  QProcess tool;
  tool.setWorkingDirectory(QString::fromStdString(folder.string()));
  tool.setProcessChannelMode(QProcess::MergedChannels);
  tool.start("openssl", arguments);
  // waitForFinished is also false when the tool could not be started, so a missing openssl throws
  // here too.
  if (!tool.waitForFinished(scaledMilliseconds(std::chrono::seconds(60))) ||
      tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
    throw std::runtime_error("openssl " + arguments.join(' ').toStdString() + ": " + tool.readAll().toStdString());
  }
}

}  // namespace

TestAuthority makeTestAuthority(const fs::path& folder) {
  fs::create_directories(folder);
  // -nodes leaves the private keys unencrypted, so openssl never stops to ask for a passphrase.
  const QStringList newKey{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
  openssl(folder, QStringList{"req", "-x509"} + newKey +
                      QStringList{"-keyout", "authority.key", "-out", "authority.pem", "-days", "2", "-subj",
                                  "/CN=Selenar Update Test Authority", "-addext", "basicConstraints=critical,CA:TRUE",
                                  "-addext", "keyUsage=critical,keyCertSign"});
  openssl(folder, QStringList{"req"} + newKey +
                      QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"});
  // Clients that connect to an IP address match it against subjectAltName, not the CN. The
  // temporary stream closes at the end of this statement, so the text is on disk before openssl
  // reads it.
  std::ofstream(folder / "server.ext") << "subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n";
  openssl(folder, {"x509", "-req", "-in", "server.csr", "-CA", "authority.pem", "-CAkey", "authority.key",
                   "-CAcreateserial", "-days", "2", "-extfile", "server.ext", "-out", "server.pem"});

  TestAuthority made{folder / "authority.pem", folder / "server.pem", folder / "server.key", folder / "trusted"};
  fs::create_directories(made.trustFolder);
  fs::copy_file(made.authorityCertificate, made.trustFolder / "authority.pem");
  // OpenSSL finds an issuer in a folder by its hashed file name, so the copied certificate stays
  // unseen until rehash has made that link.
  openssl(folder, {"rehash", QString::fromStdString(made.trustFolder.string())});
  return made;
}

}  // namespace selenar::e2e
