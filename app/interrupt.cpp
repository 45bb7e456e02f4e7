// The SIGINT handler and its routing to the session.
#include "app/interrupt.h"

#include <pthread.h>
#include <signal.h>

#include <atomic>

namespace forth {

namespace {

// SIGINT is counted and passed to the session of the living InterruptRoute through two atomics,
// which the handler shares with ordinary code.
std::atomic<Session*> target{nullptr};
std::atomic<unsigned> interrupts{0};
static_assert(std::atomic<Session*>::is_always_lock_free && std::atomic<unsigned>::is_always_lock_free,
              "the handler may only touch lock-free atomics");

void OnInterrupt(int) {
  interrupts.fetch_add(1);
  if (Session* session = target.load()) session->RequestInterrupt();
}

void SetInterruptMask(int how) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  pthread_sigmask(how, &set, nullptr);
}

}  // namespace

void BlockInterrupts() { SetInterruptMask(SIG_BLOCK); }

InterruptRoute::InterruptRoute(Session& session) {
  target.store(&session);
  struct sigaction action = {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(SIGINT, &action, nullptr);
  // Unblocked last: a SIGINT held pending until now finds both the handler and its target in
  // place.
  SetInterruptMask(SIG_UNBLOCK);
}

InterruptRoute::~InterruptRoute() {
  // Blocked before the target is cleared, so this thread takes no SIGINT while the route is being
  // undone.
  SetInterruptMask(SIG_BLOCK);
  target.store(nullptr);
}

unsigned InterruptCount() { return interrupts.load(); }

}  // namespace forth
