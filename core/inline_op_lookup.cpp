// The installed lookup of inline operations: one pointer for the process, atomic because
// interpreters are built on several threads at once (the differential fuzzer).
#include "core/inline_op_lookup.h"

#include <atomic>

namespace forth {

namespace {

std::atomic<InlineOpLookup> installed_lookup{nullptr};

}  // namespace

void InstallInlineOpLookup(InlineOpLookup lookup) { installed_lookup.store(lookup, std::memory_order_release); }

InlineOp InlineOpOf(Handler handler) {
  InlineOpLookup lookup = installed_lookup.load(std::memory_order_acquire);
  return lookup != nullptr ? lookup(handler) : InlineOp::kNone;
}

}  // namespace forth
