// Output words: numbers, characters, spaces, string objects, `type`, and pictured
// numeric output. Everything printed is assembled in the interpreter's message text and
// written with EmitMessage; the picture words keep their digits in the picture area of
// the address space, where `#>` hands out the result.
#include "words/compiler/output.h"

#include <cstring>
#include <string>

#include "core/interpreter.h"

namespace forth::words {

namespace {

// Digits of value in base, most significant first, lower-case letters above 9. A base
// outside 2 to 36 prints in base 10.
std::string FormatUnsigned(UDCell value, Cell base) {
  UDCell radix = (base >= 2 && base <= 36) ? static_cast<UDCell>(base) : 10;
  char digits[72];
  int n = 0;
  do {
    UDCell d = value % radix;
    digits[n++] = static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
    value /= radix;
  } while (value != 0);
  std::string text;
  while (n > 0) text += digits[--n];
  return text;
}

void EmitNumber(Interpreter& in, UDCell magnitude_bits, bool negative) {
  if (negative) in.message += '-';
  in.message += FormatUnsigned(magnitude_bits, in.Base());
  in.message += ' ';
  in.EmitMessage();
}

// The picture area: digits[120], result[120], count cell, active byte.
constexpr std::uint32_t kTextSize = 120;  // of the digits and of the result
constexpr std::uint32_t kDigits = 0;
constexpr std::uint32_t kResult = kDigits + kTextSize;
constexpr std::uint32_t kCount = kResult + kTextSize;
constexpr std::uint32_t kActive = kCount + sizeof(Cell);
constexpr std::uint32_t kPictureSize = kActive + 1;
// Characters the digit area takes; more are dropped so the result keeps its NUL.
constexpr Cell kPictureRoom = static_cast<Cell>(kTextSize) - 1;
// `#s` adds digits while the digit area holds fewer than this.
constexpr Cell kNumberSignSRoom = kPictureRoom - 1;

char* Picture(Interpreter& in) { return in.memory.Bytes(in.PictureAddress(), kPictureSize); }
bool PictureActive(Interpreter& in) { return Picture(in)[kActive] != 0; }
Cell PictureCount(Interpreter& in) {
  Cell count;
  std::memcpy(&count, Picture(in) + kCount, sizeof count);
  return count;
}
void SetPictureCount(Interpreter& in, Cell count) { std::memcpy(Picture(in) + kCount, &count, sizeof count); }

void AddPictureChar(Interpreter& in, char c) {
  Cell count = PictureCount(in);
  if (count < 0 || count >= kPictureRoom) return;
  Picture(in)[kDigits + static_cast<std::uint32_t>(count)] = c;
  SetPictureCount(in, count + 1);
}

std::string DigitAreaText(Interpreter& in) {
  const char* digits = Picture(in) + kDigits;
  return std::string(digits, strnlen(digits, kTextSize));
}

// Adds the digit of u mod Base and returns the quotient.
UCell AddDigit(Interpreter& in, UCell u) {
  UCell radix = static_cast<UCell>(in.Base());
  if (radix == 0) throw Fault("Integer division by zero");
  UCell d = u % radix;
  AddPictureChar(in, static_cast<char>(d < 10 ? '0' + d : 'A' + d - 10));
  if (in.trace_on) in.DebugMessage(DigitAreaText(in));
  return u / radix;
}

// `type` writes at most this many characters.
constexpr Cell kTypeLimit = 8000;

}  // namespace

// ( n -- )
void Dot(Interpreter& in) {
  Cell n = in.PopData();
  bool negative = n < 0 && in.Base() == 10;
  UCell bits = static_cast<UCell>(n);
  EmitNumber(in, negative ? 0u - bits : bits, negative);
}

// ( u -- )
void UDot(Interpreter& in) { EmitNumber(in, static_cast<UCell>(in.PopData()), false); }

// ( d -- )
void DDot(Interpreter& in) {
  DCell d = in.PopDouble();
  bool negative = d < 0 && in.Base() == 10;
  UDCell bits = static_cast<UDCell>(d);
  EmitNumber(in, negative ? 0 - bits : bits, negative);
}

// ( ud -- )
void DuDot(Interpreter& in) { EmitNumber(in, static_cast<UDCell>(in.PopDouble()), false); }

// ( c -- )
void Emit(Interpreter& in) {
  char c = static_cast<char>(in.PopData() & 0xFF);
  if (c != '\0') in.message += c;
  in.EmitMessage();
}

// ( -- )
void Cr(Interpreter& in) { in.EmitNewline(); }

void Space(Interpreter& in) {
  in.message += ' ';
  in.EmitMessage();
}

// ( n -- ) written in pieces, so a huge count costs no huge buffer.
void Spaces(Interpreter& in) {
  constexpr Cell kPiece = 65536;
  Cell n = in.PopData();
  while (n > 0) {
    Cell piece = n < kPiece ? n : kPiece;
    in.message.append(static_cast<std::size_t>(piece), ' ');
    in.EmitMessage();
    n -= piece;
  }
  in.EmitMessage();
}

// ( s -- ) writes every byte of the string object.
void PrintString(Interpreter& in) {
  Cell s;
  if (!in.PopOperand(s)) return;
  in.message += in.StringAt(s);
  in.EmitMessage();
}

// ( addr u -- ) at most u characters, never past a NUL; a negative u writes nothing.
void Type(Interpreter& in) {
  Cell u = in.PopData();
  Cell address;
  if (!in.PopOperand(address) || u <= 0) return;
  if (u > kTypeLimit) u = kTypeLimit;
  UCell n = in.memory.CStringLength(address, static_cast<UCell>(u));
  in.message.append(in.memory.Bytes(address, n), n);
  in.EmitMessage();
}

// ( -- ) starts a picture unless one is active.
void LessNumberSign(Interpreter& in) {
  if (PictureActive(in)) return;
  char* picture = Picture(in);
  picture[kActive] = 1;
  std::memset(picture + kDigits, 0, kTextSize);
  SetPictureCount(in, 0);
}

// ( u -- u' )
void NumberSign(Interpreter& in) {
  UCell u = static_cast<UCell>(in.PopData());
  if (!PictureActive(in)) return;
  UCell radix = static_cast<UCell>(in.Base());
  bool last = radix != 0 && u % radix == 0 && u / radix == 0;
  UCell quotient = AddDigit(in, u);
  if (!last) in.PushData(static_cast<Cell>(quotient));
}

// ( u -- 0 ) a zero on top is taken as the high cell of a double and passed over.
void NumberSignS(Interpreter& in) {
  UCell u = static_cast<UCell>(in.PopData());
  if (u == 0) u = static_cast<UCell>(in.PopData());
  if (!PictureActive(in)) {
    in.PushData(0);
    return;
  }
  while (u != 0 && PictureCount(in) < kNumberSignSRoom) u = AddDigit(in, u);
  in.PushData(static_cast<Cell>(u));
}

// ( c -- )
void Hold(Interpreter& in) {
  if (!PictureActive(in)) return;
  AddPictureChar(in, static_cast<char>(in.PopData() & 0xFF));
}

// ( n -- )
void Sign(Interpreter& in) {
  if (!PictureActive(in)) return;
  if (in.PopData() < 0) AddPictureChar(in, '-');
}

// ( x -- addr len )
void NumberSignGreater(Interpreter& in) {
  in.PopData();
  char* picture = Picture(in);
  if (picture[kActive]) {
    picture[kActive] = 0;
    Cell count = PictureCount(in);
    if (count < 0) count = 0;
    if (count > kPictureRoom) count = kPictureRoom;
    for (Cell i = 0; i < count; ++i)
      picture[kResult + static_cast<std::uint32_t>(i)] = picture[kDigits + static_cast<std::uint32_t>(count - 1 - i)];
    picture[kResult + static_cast<std::uint32_t>(count)] = '\0';
    if (in.trace_on) {
      in.DebugMessage(DigitAreaText(in));
      in.DebugMessage(std::string(picture + kResult, strnlen(picture + kResult, kTextSize)));
    }
  }
  in.PushData(in.PictureAddress() + static_cast<Cell>(kResult));
  in.PushData(static_cast<Cell>(strnlen(picture + kResult, kTextSize)));
}

}  // namespace forth::words
