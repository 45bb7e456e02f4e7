// The one exception type of the interpreter: a fault inside an element (a bad address, a
// division fault, a failed allocation). The inner interpreter's element guard catches it
// and reports error 31 with the fault's text as the system message.
#pragma once

#include <stdexcept>
#include <string>

namespace forth {

class Fault : public std::runtime_error {
 public:
  explicit Fault(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace forth
