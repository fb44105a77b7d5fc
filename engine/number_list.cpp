#include "number_list.h"

#include "gain_table.h"

namespace sorbane {

int PlayableSize(std::int32_t size) {
  if (size < kMinSize)
    return kMinSize;
  if (size > kMaxSize)
    return kMaxSize;
  return size;
}

}  // namespace sorbane
