// Return-stack, aux-stack and extra data-stack words. Every word pops all its operands
// first, top first (a missing one reports the underflow and reads as 0), then pushes its
// results. `>r` and `r>` work beneath the caller's record, which stays on top: the inner
// interpreter pops it when the calling element is over.
#include "words/library/stack_words.h"

#include <string>

#include "core/interpreter.h"

namespace forth {

namespace {

// Whether n is a position (0 is the top) of a stack of depth cells; error 17 otherwise.
bool ValidPosition(Interpreter& in, Cell n, std::size_t depth) {
  if (n >= 0 && static_cast<std::size_t>(n) < depth) return true;
  in.ReportError(kBadStackPosition, "bad stack pos get");
  return false;
}

// The word that marks data records.
Word* Nop(Interpreter& in) { return in.nop_word; }

// The value a return-stack record gives the data stack: a data record (only a `nop`
// record is one) its value; any other record the address of a new kind-8 block saving it,
// which `>r` restores.
Cell RecordValue(Interpreter& in, const ReturnRecord& record) {
  if (record.word == Nop(in)) return record.index;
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
    in.PushReturn({Nop(in), x});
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

// ( x y -- y )
void Nip(Interpreter& in) {
  Cell y = in.PopData();
  in.PopData();
  in.PushData(y);
}

// ( ... n -- ... xn )
void Pick(Interpreter& in) {
  Cell n = in.PopData();
  in.PushData(ValidPosition(in, n, in.data.Size()) ? in.data.At(static_cast<std::size_t>(n)) : 0);
}

// ( x y -- y x y )
void Tuck(Interpreter& in) {
  Cell y = in.PopData();
  Cell x = in.PopData();
  in.PushData(y);
  in.PushData(x);
  in.PushData(y);
}

// ( ... n -- ... ) the cell at position n moves to the top.
void Roll(Interpreter& in) {
  Cell n = in.PopData();
  if (!ValidPosition(in, n, in.data.Size())) return;
  Cell x = in.data.At(static_cast<std::size_t>(n));
  in.data.Erase(static_cast<std::size_t>(n));
  in.PushData(x);
}

// ( x y -- x y x y )
void TwoDup(Interpreter& in) {
  Cell y = in.PopData();
  Cell x = in.PopData();
  in.PushData(x);
  in.PushData(y);
  in.PushData(x);
  in.PushData(y);
}

// ( x y -- )
void TwoDrop(Interpreter& in) {
  in.PopData();
  in.PopData();
}

// ( a b c d -- c d a b )
void TwoSwap(Interpreter& in) {
  Cell d = in.PopData();
  Cell c = in.PopData();
  Cell b = in.PopData();
  Cell a = in.PopData();
  in.PushData(c);
  in.PushData(d);
  in.PushData(a);
  in.PushData(b);
}

// ( a b c d -- a b c d a b )
void TwoOver(Interpreter& in) {
  Cell d = in.PopData();
  Cell c = in.PopData();
  Cell b = in.PopData();
  Cell a = in.PopData();
  in.PushData(a);
  in.PushData(b);
  in.PushData(c);
  in.PushData(d);
  in.PushData(a);
  in.PushData(b);
}

// ( -- x ) A:( x -- )
void AuxFrom(Interpreter& in) { in.PushData(in.PopAux()); }

// ( x -- ) A:( -- x )
void ToAux(Interpreter& in) { in.PushAux(in.PopData()); }

// A:( x y -- y x )
void AuxSwap(Interpreter& in) {
  Cell y = in.PopAux();
  Cell x = in.PopAux();
  in.PushAux(y);
  in.PushAux(x);
}

// A:( x y -- x y x )
void AuxOver(Interpreter& in) {
  Cell y = in.PopAux();
  Cell x = in.PopAux();
  in.PushAux(x);
  in.PushAux(y);
  in.PushAux(x);
}

// A:( x -- ) also `structure;`, which closes the open structure.
void AuxDrop(Interpreter& in) { in.PopAux(); }

// A:( x y z -- y z x )
void AuxRot(Interpreter& in) {
  Cell z = in.PopAux();
  Cell y = in.PopAux();
  Cell x = in.PopAux();
  in.PushAux(y);
  in.PushAux(z);
  in.PushAux(x);
}

// A:( x y z -- z x y )
void MinusAuxRot(Interpreter& in) {
  Cell z = in.PopAux();
  Cell y = in.PopAux();
  Cell x = in.PopAux();
  in.PushAux(z);
  in.PushAux(x);
  in.PushAux(y);
}

// ( -- x ) A:( x -- x )
void AuxFetch(Interpreter& in) {
  Cell x = in.PopAux();
  in.PushAux(x);
  in.PushData(x);
}

// A:( x y -- y )
void AuxNip(Interpreter& in) {
  Cell y = in.PopAux();
  in.PopAux();
  in.PushAux(y);
}

// ( n -- ) A:( ... -- ... xn )
void AuxPick(Interpreter& in) {
  Cell n = in.PopData();
  in.PushAux(ValidPosition(in, n, in.aux.Size()) ? in.aux.At(static_cast<std::size_t>(n)) : 0);
}

// A:( x y -- y x y )
void AuxTuck(Interpreter& in) {
  Cell y = in.PopAux();
  Cell x = in.PopAux();
  in.PushAux(y);
  in.PushAux(x);
  in.PushAux(y);
}

// ( n -- ) the aux cell at position n moves to the top.
void AuxRoll(Interpreter& in) {
  Cell n = in.PopData();
  if (!ValidPosition(in, n, in.aux.Size())) return;
  Cell x = in.aux.At(static_cast<std::size_t>(n));
  in.aux.Erase(static_cast<std::size_t>(n));
  in.PushAux(x);
}

// A:( x y -- x y x y )
void AuxTwoDup(Interpreter& in) {
  Cell y = in.PopAux();
  Cell x = in.PopAux();
  in.PushAux(x);
  in.PushAux(y);
  in.PushAux(x);
  in.PushAux(y);
}

// A:( x y -- )
void AuxTwoDrop(Interpreter& in) {
  in.PopAux();
  in.PopAux();
}

}  // namespace forth
