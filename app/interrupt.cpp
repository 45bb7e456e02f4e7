// The SIGINT handler and its routing to the interpreter.
#include "app/interrupt.h"

#include <pthread.h>
#include <signal.h>

#include <atomic>

namespace forth {

namespace {

std::atomic<Interpreter*> target{nullptr};
std::atomic<unsigned> interrupts{0};
static_assert(std::atomic<Interpreter*>::is_always_lock_free && std::atomic<unsigned>::is_always_lock_free,
              "the handler may only touch lock-free atomics");

void OnInterrupt(int) {
  interrupts.fetch_add(1);
  if (Interpreter* interpreter = target.load()) interpreter->RequestInterrupt();
}

void SetInterruptMask(int how) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  pthread_sigmask(how, &set, nullptr);
}

}  // namespace

void BlockInterrupts() { SetInterruptMask(SIG_BLOCK); }

InterruptRoute::InterruptRoute(Interpreter& interpreter) {
  target.store(&interpreter);
  struct sigaction action = {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(SIGINT, &action, nullptr);
  SetInterruptMask(SIG_UNBLOCK);
}

InterruptRoute::~InterruptRoute() {
  SetInterruptMask(SIG_BLOCK);
  target.store(nullptr);
}

unsigned InterruptCount() { return interrupts.load(); }

}  // namespace forth
