#include <gtest/gtest.h>

#include <QCoreApplication>

// The watchers and the wait for other copies run on a Qt event loop.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
