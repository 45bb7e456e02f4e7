// String words. String objects are handles (a cell naming no string object faults);
// NUL-terminated and counted strings live in the checked address space. No copy is
// bounded by the size of its destination, only by the address space: a range outside
// valid memory faults (error 31) before a byte is written.
#include "words/library/strings.h"

#include <cstring>

#include "core/handler_toolkit.h"

namespace forth::words {

namespace {

// Checked host pointers for a copy of count bytes; both ranges are checked before
// either is touched.
struct CopyRanges {
  char* destination;
  const char* source;
};
CopyRanges Ranges(Interpreter& in, Cell destination, Cell source, UCell count) {
  const char* from = in.memory.Bytes(source, count);
  return {in.memory.Bytes(destination, count), from};
}

}  // namespace

// ( s1 s2 -- s1 ) s1 becomes a copy of s2.
void StrAssign(Interpreter& in) {
  Cell s2, s1;
  bool present = in.PopOperands(s1, s2);
  if (present) in.StringAt(s1) = in.StringAt(s2);
  in.PushData(s1);
}

// ( s1 s2 -- s1 ) s2 is appended to s1.
void StrAppend(Interpreter& in) {
  Cell s2, s1;
  bool present = in.PopOperands(s1, s2);
  if (present) {
    const std::string& tail = in.StringAt(s2);
    std::string& text = in.StringAt(s1);
    if (tail.size() > kStringObjectCap - text.size()) {
      throw Fault("A string object cannot grow beyond " + std::to_string(kStringObjectCap) + " bytes");
    }
    text.append(tail);
  }
  in.PushData(s1);
}

// ( s1 s2 -- flag ) 1 when the texts are equal.
void StrEquals(Interpreter& in) {
  Cell s2, s1;
  bool present = in.PopOperands(s1, s2);
  in.PushData(present && in.StringAt(s1) == in.StringAt(s2) ? 1 : 0);
}

// ( s1 s2 pos n -- s1 ) s1 becomes n bytes of s2 from pos, fewer where s2 ends. A start
// beyond the end faults and leaves s1 as it was.
void Substr(Interpreter& in) {
  UCell n = static_cast<UCell>(in.PopData());
  UCell pos = static_cast<UCell>(in.PopData());
  Cell s2, s1;
  bool present = in.PopOperands(s1, s2);
  if (present) {
    const std::string& whole = in.StringAt(s2);
    std::string& part = in.StringAt(s1);
    if (pos > whole.size()) {
      throw Fault("String position " + std::to_string(pos) + " is beyond the end of a string of " +
                  std::to_string(whole.size()) + " bytes");
    }
    part = whole.substr(pos, n);
  }
  in.PushData(s1);
}

// ( s -- ) name: a word pushing its own string object, a copy of s. Without s (error
// 18) the word gets an empty string object.
void String(Interpreter& in) {
  std::string name;
  if (!in.ReadDefiningName(name)) return;
  Cell s;
  bool present = in.PopOperand(s);
  std::string text;
  if (!present || s == 0) {
    in.ReportErrorCtx(kNotValidPointer);
  } else {
    text = in.StringAt(s);
  }
  text.reserve(200);
  in.BeginWord(name);
  in.CompileString(in.handles.NewString(std::move(text)));
  in.FinishWord();
}

// ( s caddr -- ) copies the text and a NUL to caddr.
void StrToCstr(Interpreter& in) {
  Cell caddr, s;
  bool present = in.PopOperands(s, caddr);
  if (!present) return;
  const std::string& text = in.StringAt(s);
  UCell n = static_cast<UCell>(text.size());
  char* destination = in.memory.Bytes(caddr, n + 1);
  std::memmove(destination, text.data(), n);
  destination[n] = '\0';
}

// ( caddr s -- ) s becomes the NUL-terminated text at caddr.
void CstrToStr(Interpreter& in) {
  Cell s, caddr;
  bool present = in.PopOperands(caddr, s);
  if (!present) return;
  std::string& text = in.StringAt(s);
  text = in.memory.CString(caddr);
}

// ( n -- ) name: a word pushing the address of a new zeroed buffer of n+1 bytes. The
// count wraps like any cell: -1 gives an empty buffer, a more negative one asks for
// more than the address space and faults.
void CharArray(Interpreter& in) {
  std::string name;
  if (!in.ReadDefiningName(name)) return;
  UCell size = static_cast<UCell>(in.PopData()) + 1;
  Cell buffer = AllocateZeroedBlock(in, size);
  in.BeginWord(name);
  in.CompileLiteral(buffer);
  in.FinishWord();
}

// ( caddr -- u )
void CharArrayLength(Interpreter& in) {
  Cell caddr;
  in.PushData(in.PopOperand(caddr) ? static_cast<Cell>(in.memory.CStringLength(caddr)) : 0);
}

// ( addr -- flag ) releases a byte buffer; a block of another kind is refused.
void DelCharArray(Interpreter& in) { in.PushData(in.ReleaseBlock(in.PopData(), kBlockBytes)); }

// ( caddr1 caddr2 -- ) copies the text at caddr2 and its NUL to caddr1.
void Strcpy(Interpreter& in) {
  Cell source, destination;
  bool present = in.PopOperands(destination, source);
  if (!present) return;
  UCell n = in.memory.CStringLength(source) + 1;
  CopyRanges ranges = Ranges(in, destination, source, n);
  std::memmove(ranges.destination, ranges.source, n);
}

// ( caddr1 caddr2 u -- ) u bytes at caddr1: the text at caddr2, NUL-padded when shorter;
// a text of u bytes or more gets no NUL. A negative u is a huge count.
void Strncpy(Interpreter& in) {
  UCell count = static_cast<UCell>(in.PopData());
  Cell source, destination;
  bool present = in.PopOperands(destination, source);
  if (!present || count == 0) return;
  char* to = in.memory.Bytes(destination, count);
  UCell n = in.memory.CStringLength(source, count);
  std::memmove(to, in.memory.Bytes(source, n), n);
  std::memset(to + n, 0, count - n);
}

// ( addr1 addr2 u -- ) copies u bytes from addr2 to addr1, lowest address first, so an
// overlap with addr1 above addr2 repeats the leading bytes. A negative u is a huge count.
void Memcpy(Interpreter& in) {
  UCell count = static_cast<UCell>(in.PopData());
  Cell source, destination;
  bool present = in.PopOperands(destination, source);
  if (!present || count == 0) return;
  CopyRanges ranges = Ranges(in, destination, source, count);
  if (ranges.destination > ranges.source && ranges.destination < ranges.source + count) {
    for (UCell i = 0; i < count; ++i) ranges.destination[i] = ranges.source[i];
  } else {
    std::memmove(ranges.destination, ranges.source, count);
  }
}

// ( addr char u -- ) a negative u is a huge count.
void Memset(Interpreter& in) {
  UCell count = static_cast<UCell>(in.PopData());
  Cell c = in.PopData();
  Cell address;
  if (!in.PopOperand(address) || count == 0) return;
  std::memset(in.memory.Bytes(address, count), c & 0xFF, count);
}

// ( caddr -- addr u ) the characters and the length of a counted string.
void Count(Interpreter& in) {
  Cell caddr;
  if (!in.PopOperand(caddr) || caddr == 0) {
    in.PushData(0);
    in.PushData(0);
    return;
  }
  Cell length = in.memory.FetchCell(caddr);
  in.PushData(WrapAdd(caddr, kCountCellSize));
  in.PushData(length >= kCountLimit ? kCountLimit : length);
}

}  // namespace forth::words
