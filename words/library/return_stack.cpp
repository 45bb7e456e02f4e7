// Return-stack words. `>r` and `r>` work beneath the caller's record, which stays on
// top: the inner interpreter pops it when the calling element is over.
#include "words/library/return_stack.h"

#include "core/interpreter.h"

namespace forth::words {

namespace {

// The value a return-stack record gives the data stack: a data record (only a `nop`
// record is one) its value; any other record the address of a new kind-8 block saving it,
// which `>r` restores.
Cell RecordValue(Interpreter& in, const ReturnRecord& record) {
  if (record.word == in.nop_word) return record.index;
  Cell block = in.AllocateBlock(kBlockReturnRecord, 0, 0);
  *in.blocks.Saved(block) = record;
  return block;
}

}  // namespace

// ( x -- ) R:( caller -- r caller ): r restores a saved return address, or holds x.
void ToR(Interpreter& in) {
  // Two records go back for the one taken; checked first, so a full stack cannot lose the
  // caller's record halfway.
  if (static_cast<std::size_t>(in.RDepth()) >= kReturnStackCap) {
    throw Fault("The return stack is full (" + std::to_string(kReturnStackCap) + " entries)");
  }
  ReturnRecord caller = in.PopReturn();
  Cell x = in.PopData();
  const BlockRecord* block = in.FindBlock(x);
  if (block != nullptr && block->kind == kBlockReturnRecord) {
    ReturnRecord saved = *in.blocks.Saved(x);
    in.ReleaseBlock(x, kBlockReturnRecord);
    in.PushReturn(saved);
  } else {
    in.PushReturn({in.nop_word, x});
  }
  in.PushReturn(caller);
}

// ( -- x ) R:( r caller -- caller )
void RFrom(Interpreter& in) {
  ReturnRecord caller = in.PopReturn();
  ReturnRecord record = in.PopReturn();
  // The caller's record goes back before anything can fault.
  in.PushReturn(caller);
  in.PushData(RecordValue(in, record));
}

// ( -- x ) R:( r caller -- r caller )
void RFetch(Interpreter& in) { in.PushData(RecordValue(in, in.PeekReturn(1))); }

}  // namespace forth::words
