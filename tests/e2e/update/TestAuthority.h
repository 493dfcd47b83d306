#pragma once

#include <filesystem>

namespace selenar::e2e {

// A certificate authority made with openssl for one test, the certificate for 127.0.0.1 it
// signed for the web server, and a folder that holds only the authority in OpenSSL's hashed
// layout (<subject hash>.0), the layout of the system's trusted-certificate folder.
struct TestAuthority {
  std::filesystem::path authorityCertificate;
  std::filesystem::path serverCertificate;
  std::filesystem::path serverKey;
  std::filesystem::path trustFolder;
};

// Makes all of it in `folder`. Throws std::runtime_error when openssl fails.
TestAuthority makeTestAuthority(const std::filesystem::path& folder);

}  // namespace selenar::e2e
