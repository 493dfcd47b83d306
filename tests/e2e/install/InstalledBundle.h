#pragma once

#include <QString>

namespace selenar::e2e {

class TestSession;

// Copies the build's Selenar.app into the session's ~/Applications, as an installed copy, and
// returns the copy's executable. Throws std::runtime_error when the copy fails.
QString installBuiltBundle(const TestSession& session);

// Replaces the session's settings file with `text`.
void writeSettings(const TestSession& session, const QByteArray& text);

}  // namespace selenar::e2e
