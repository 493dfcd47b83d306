#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace selenar::e2e {

class TestSession;
struct AppOptions;

// A headless Wayland compositor for one session: weston with its headless backend, listening on
// a socket of its own in the session's runtime folder, and writing every protocol request and
// event of its clients to a log the test reads. Stopped with the object.
class TestWaylandCompositor {
 public:
  // Throws std::runtime_error when weston cannot be started.
  explicit TestWaylandCompositor(const TestSession& session);
  TestWaylandCompositor(const TestWaylandCompositor&) = delete;
  TestWaylandCompositor& operator=(const TestWaylandCompositor&) = delete;
  ~TestWaylandCompositor();

  QString socketName() const { return socketName_; }

  // Makes the program a Wayland client of this compositor, with no X11 display to fall back on.
  void addTo(AppOptions& options) const;

  // The protocol requests clients have made so far, one per entry, as weston logs them
  // ("xdg_toplevel@31.set_min_size(260, 120)"); the compositor's own shell helpers included.
  QStringList requests() const;

 private:
  QString socketName_;
  QString logFile_;
  std::unique_ptr<QProcess> weston_;
};

// Whether weston is installed where the session can start it.
bool westonAvailable();

}  // namespace selenar::e2e
