// The interpreter object as the language cannot see it: construction, input buffers,
// handles, the listing text, the element copies that own what they hold, and the end of
// the program through the host.
#include <gtest/gtest.h>

#include "core/handles.h"
#include "core/listing.h"
#include "system/forth_interpreter.h"

namespace forth {
namespace {

TEST(Interpreter, StartsWithTheBaseRecordAndEmptyStacks) {
  ForthInterpreter in;
  EXPECT_EQ(in.RDepth(), 1);
  ReturnRecord base = in.PeekReturn(0);
  ASSERT_NE(base.word, nullptr);
  EXPECT_EQ(base.word->name, "nop");
  EXPECT_EQ(base.index, 0);
  EXPECT_TRUE(in.data.Empty());
  EXPECT_TRUE(in.aux.Empty());
  EXPECT_TRUE(in.floats.Empty());
  EXPECT_EQ(in.Base(), 10);
  EXPECT_EQ(in.CompileState(), 0);
  EXPECT_EQ(in.memory.FetchCell(in.BaseAddress()), 10);
  // A position equal to rdepth is out of range.
  in.PeekReturn(1);
  EXPECT_EQ(in.errors.CurrentCode(), kBadStackPosition);
}

TEST(Interpreter, UnknownErrorCodesUseTheLastEntry) {
  ForthInterpreter in;
  in.ReportError(99, "x");
  EXPECT_EQ(in.errors.LastMessage(), "\nERROR:>Unknown Errorx");
  in.ReportError(-1, "y");
  EXPECT_EQ(in.errors.CurrentCode(), kUnknownError);
  EXPECT_EQ(in.errors.Text(16), in.errors.Text(17));
}

TEST(Interpreter, InputBufferStepsOverLinesAndOldBuffersResume) {
  ForthInterpreter in;
  in.input.PushBuffer("a b\n\n  c", "first");
  std::string token;
  ASSERT_TRUE(in.ReadToken(token));
  EXPECT_EQ(token, "a");
  in.input.PushBuffer("x", "second");
  ASSERT_TRUE(in.ReadToken(token));
  EXPECT_EQ(token, "x");
  ASSERT_TRUE(in.ReadToken(token));  // back in the first text, where it stopped
  EXPECT_EQ(token, "b");
  ASSERT_TRUE(in.ReadToken(token));  // across an empty line
  EXPECT_EQ(token, "c");
  EXPECT_FALSE(in.ReadToken(token));
  EXPECT_EQ(in.input.current(), nullptr);
}

TEST(Interpreter, LongLinesAndTokensAreReadWhole) {
  ForthInterpreter in;
  std::string name(5000, 'q');
  in.input.PushBuffer(std::string(3000, ' ') + name, "long");
  std::string token;
  ASSERT_TRUE(in.ReadToken(token));
  EXPECT_EQ(token, name);
}

TEST(Interpreter, ListingShowsEveryKindOfElement) {
  ForthInterpreter in;
  in.BeginWord("w");
  in.CompileLiteral(-7);
  in.CompileValueSet(12);
  in.CompileString(in.handles.NewString("hello world"));
  in.CompileWordCall(*in.dictionary.FindWord("dup"));
  Word* w = in.FinishWord();
  std::string text;
  AppendListing(in, *w, text);
  EXPECT_EQ(text,
            "\nName: \"w\""
            "\n-->Element 0 is  a literal == to -7"
            "\n-->Element 1 is  a value set to 12 "
            "\n-->Element 2 is  a pointer to the string literal hello world"
            "\n-->Element 3 is  a call to the word dup"
            "\n --End-of-decompile----");
  in.memory.StoreCell(w->elements[1].value, 13);
  text.clear();
  AppendListing(in, *w, text);
  EXPECT_NE(text.find(" a value set to 13 "), std::string::npos);
}

TEST(Interpreter, CopiedElementsOwnTheirOwnStringAndCell) {
  ForthInterpreter in;
  Element string = Element::String(in.handles.NewString("abc"));
  Element cell = Element::ValueSet(in.NewValueCell(5));
  Element string_copy = in.CopyElement(string);
  Element cell_copy = in.CopyElement(cell);
  EXPECT_NE(string_copy.value, string.value);
  EXPECT_EQ(*in.handles.String(string_copy.value), "abc");
  in.ReleaseElement(string);
  EXPECT_EQ(in.handles.String(string.value), nullptr);
  EXPECT_EQ(*in.handles.String(string_copy.value), "abc");
  EXPECT_NE(cell_copy.value, cell.value);
  EXPECT_EQ(in.memory.FetchCell(cell_copy.value), 5);
}

TEST(Interpreter, HandlesNeverNameTheWrongKind) {
  ForthInterpreter in;
  Word* dup = in.dictionary.FindWord("dup");
  Cell xt = in.XtOf(*dup);
  EXPECT_EQ(in.WordFromXt(xt), dup);
  EXPECT_EQ(in.handles.String(xt), nullptr);
  EXPECT_EQ(in.WordFromXt(0), nullptr);
  EXPECT_EQ(in.WordFromXt(in.BaseAddress()), nullptr);
  EXPECT_THROW(in.StringAt(xt), Fault);
  EXPECT_FALSE(in.memory.Valid(xt, 1));
}

// The table owns string objects: a freed one's entry is taken by the next object, the others
// live on until the table goes (the sanitizer build reports any leak), and freeing a handle
// that names no string leaves it alone.
TEST(Interpreter, HandleTableOwnsStringsAndReusesFreedEntries) {
  Handles handles;
  Cell first = handles.NewString("first");
  Cell copy = handles.CopyString(first);
  handles.FreeString(first);
  EXPECT_EQ(handles.String(first), nullptr);
  Cell second = handles.NewString("second");
  EXPECT_EQ(second, first);
  EXPECT_EQ(*handles.String(second), "second");
  EXPECT_EQ(*handles.String(copy), "first");
  int object = 0;
  Cell other = handles.Add(HandleKind::kWord, &object);
  handles.FreeString(other);
  EXPECT_EQ(handles.Get(other, HandleKind::kWord), &object);
  handles.Remove(other);
  EXPECT_EQ(handles.Get(other, HandleKind::kWord), nullptr);
}

// The files and the end of the program belong to the host. One that lets the program go
// on sees `bye` do nothing more, and the second return-stack underflow reported as the
// first was.
TEST(Interpreter, TheProgramEndsThroughItsHost) {
  MemoryHost host;
  ForthInterpreter in;
  in.AttachHost(host);
  EXPECT_EQ(host.FileText(in.TraceName()), "Started \n");
  in.InterpretText("1 . bye 2 .", "STDIN");
  EXPECT_EQ(host.EndStatus(), 0);
  EXPECT_EQ(host.FileText("InterpOut.txt"), "1 2 ");

  MemoryHost second;
  ForthInterpreter underflows;
  underflows.AttachHost(second);
  underflows.InterpretText("r> drop r> drop", "STDIN");
  EXPECT_EQ(underflows.errors.CurrentCode(), kReturnUnderflow);
  EXPECT_FALSE(second.EndStatus().has_value());
  underflows.InterpretText("r> drop 3 .", "STDIN");
  EXPECT_EQ(second.EndStatus(), 0);
  EXPECT_EQ(underflows.errors.CurrentCode(), kReturnUnderflow);
  EXPECT_EQ(second.FileText("InterpOut.txt").find('3'), std::string::npos);
}

// The compile-time words compile calls to run-time words found once, at registration; a
// word set without one of them stops there instead of compiling nothing later.
TEST(Interpreter, AMissingRunTimeWordStopsRegistration) {
  Dictionary empty;
  EXPECT_THROW(FindRunTimeWords(empty), std::logic_error);
  ForthInterpreter in;
  EXPECT_EQ(in.run_time.runif, in.dictionary.FindWord("runif"));
}

}  // namespace
}  // namespace forth
