// The UI tests' main: every test runs in a fresh temporary current directory.
// The main window reads and writes its settings file "./SorbaneV310.ini"
// there, so no test starts from a file that another one left, and none is
// left in the build tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "test_files.h"

namespace sorbane::testing {
namespace {

class TemporaryCurrentDirectory : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    char buffer[4096];
    ASSERT_NE(::getcwd(buffer, sizeof buffer), nullptr);
    saved_ = buffer;
    dir_ = std::make_unique<TempDir>();
    ASSERT_EQ(::chdir(dir_->Path().c_str()), 0);
  }

  void OnTestEnd(const ::testing::TestInfo&) override {
    ASSERT_EQ(::chdir(saved_.c_str()), 0);
    dir_.reset();
  }

 private:
  std::string saved_;
  std::unique_ptr<TempDir> dir_;
};

}  // namespace
}  // namespace sorbane::testing

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(
      new sorbane::testing::TemporaryCurrentDirectory);
  return RUN_ALL_TESTS();
}
