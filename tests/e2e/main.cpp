// Test main: a core application, so Qt finds its image plugins (the
// locomotive pictures are GIF files). No X server is started here: CTest
// lists the tests by running this binary without their environment.
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
