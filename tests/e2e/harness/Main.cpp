// The main of end-to-end test programs: GoogleTest inside a Qt event loop's application, so
// the test's own bus objects (tray host, portal) can answer while a test waits.
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
