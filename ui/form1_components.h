#pragma once

#include <memory>
#include <vector>

#include "stored_component.h"

namespace sorbane {

class TForm1;

// The controls of Form1 whose values the settings storage can keep, found by
// their object names: the text fields and the size selector with their
// "Text", the check box with its "Checked". Values are read and set through
// the window as the game's own writes are, so setting the size selector's
// text does not run its change handler.
class Form1Components : public ComponentOwner {
 public:
  explicit Form1Components(TForm1& form);
  ~Form1Components() override;

  std::vector<StoredComponent*> Components() const override;

 private:
  std::vector<std::unique_ptr<StoredComponent>> components_;
};

}  // namespace sorbane
