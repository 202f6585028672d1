#pragma once
// What an object offers so that For Each walks it: its elements as they are when the loop starts.
#include <vector>

#include "runtime/Variant.h"

namespace vbs {

class Enumerable {
  public:
    virtual std::vector<vb::Variant> Items() const = 0;

  protected:
    ~Enumerable() = default;
};

}  // namespace vbs
