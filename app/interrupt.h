// Ctrl-C at the console. SIGINT asks the interpreter to stop the code it runs. Only the
// thread that reads the console takes the signal, and its handler is installed without
// SA_RESTART, so a read blocked there returns with EINTR and the line being typed can be
// dropped.
#pragma once

#include "system/session.h"

namespace forth {

// Blocks SIGINT in the calling thread and the threads it creates from now on.
void BlockInterrupts();

// While it lives, SIGINT in the creating thread interrupts the session.
class InterruptRoute {
 public:
  explicit InterruptRoute(Session& session);
  ~InterruptRoute();
  InterruptRoute(const InterruptRoute&) = delete;
  InterruptRoute& operator=(const InterruptRoute&) = delete;
};

// How many times SIGINT has arrived.
unsigned InterruptCount();

}  // namespace forth
