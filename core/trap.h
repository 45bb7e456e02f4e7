// The trap: one word that the element loop tests before every element, raised while
// tracing is on or an interrupt request may stand, so that the common path tests a single
// value. Requests come from a signal handler or another thread, so the word is atomic
// and lock-free.
//
// The interrupt bit is a hint: the request's own state is the interpreter's (requested,
// reported). A request sets that state, then raises the bit; the element loop, finding the
// bit raised and no request standing (it was cleared), lowers the bit and looks at the
// state once more, raising the bit again when a request came in meanwhile. So no request
// is ever left without its bit.
#pragma once

#include <atomic>
#include <cstdint>

namespace forth {

class Trap {
 public:
  static constexpr std::uint32_t kInterrupt = 1;
  static constexpr std::uint32_t kTrace = 2;

  // 0 when the trap is not raised.
  std::uint32_t Bits() const { return bits_.load(std::memory_order_relaxed); }
  void Raise(std::uint32_t bit) { bits_.fetch_or(bit); }
  void Lower(std::uint32_t bit) { bits_.fetch_and(~bit); }

 private:
  static_assert(std::atomic<std::uint32_t>::is_always_lock_free, "the trap is raised from a signal handler");
  std::atomic<std::uint32_t> bits_{0};
};

// Whether tracing is on, read as a bool. Switching it raises or lowers the trap's trace
// bit with it.
class TraceSwitch {
 public:
  explicit TraceSwitch(Trap& trap) : trap_(trap) {}
  TraceSwitch(const TraceSwitch&) = delete;
  TraceSwitch& operator=(const TraceSwitch&) = delete;

  operator bool() const { return on_; }
  TraceSwitch& operator=(bool on) {
    on_ = on;
    if (on) {
      trap_.Raise(Trap::kTrace);
    } else {
      trap_.Lower(Trap::kTrace);
    }
    return *this;
  }

 private:
  bool on_ = false;
  Trap& trap_;
};

}  // namespace forth
