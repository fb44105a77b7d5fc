// What the INI layer meets only on POSIX systems.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "private_profile.h"
#include "test_files.h"

namespace sorbane {
namespace {

TEST(ReadProfileString, APipeGivesTheDefaultWithoutWaitingForAWriter) {
  testing::TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
  EXPECT_EQ(ReadProfileString("S", "k", "def", dir.File("pipe")), "def");
}

}  // namespace
}  // namespace sorbane
