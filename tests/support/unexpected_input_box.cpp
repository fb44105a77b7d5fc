// In the test suites, an input box that no test answers fails the test.
#include <gtest/gtest.h>

#include "fake_view.h"

namespace sorbane::testing {

void UnexpectedInputBox(const std::string& caption) {
  ADD_FAILURE() << "unexpected input box: " << caption;
}

}  // namespace sorbane::testing
