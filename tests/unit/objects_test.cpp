// The object system as the language cannot see it: the trace lines of class definitions,
// member access, inheritance and constructors (with handles where addresses are shown),
// class handles that never name anything else, copies of inherited method bodies, and
// instance stacks that stay balanced when nested method calls fault.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "objects/class_registry.h"
#include "system/forth_interpreter.h"

namespace forth {
namespace {

// The interpreter writes its trace file into an in-memory host.
class ObjectsTest : public ::testing::Test {
 protected:
  // Each test gets its own interpreter. The host is attached before any line is interpreted, so
  // everything the tests trace ends up in host_, where TraceLines reads it back.
  void SetUp() override {
    in_ = std::make_unique<ForthInterpreter>();
    in_->AttachHost(host_);
  }

  // Interprets one console line.
  void Line(const std::string& text) { in_->InterpretText(text, "STDIN"); }
  // Interprets one console line with tracing on; returns the trace lines it wrote.
  std::vector<std::string> Traced(const std::string& text) {
    // Lines still buffered from earlier work must reach the file before the count below; otherwise
    // they would appear after it and pass for output of this text.
    in_->FlushFiles();
    std::size_t before = TraceLines().size();
    in_->trace_on = true;
    Line(text);
    // Tracing goes off before the file is read, so what a test looks up or interprets afterwards
    // adds no lines to its next comparison.
    in_->trace_on = false;
    in_->FlushFiles();
    std::vector<std::string> lines = TraceLines();
    // The trace file keeps growing through a test, so only the tail is new: with 3 lines before
    // and 5 now, the last 2 are returned.
    return {lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()};
  }
  // Rereads the whole trace file on each call. Line ends are stripped but trailing blanks stay,
  // and the expected strings have to match them.
  std::vector<std::string> TraceLines() const {
    std::istringstream file(host_.FileText(in_->TraceName()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }
  // Returns the registry's own description, not a copy, so tests can compare addresses and see
  // later changes.
  ClassDescription& Class(const std::string& name) {
    ClassDescription* cd = Registry(*in_).Registered(name);
    EXPECT_NE(cd, nullptr) << name;
    return *cd;
  }
  // Lowercase hex without a prefix. The step through UCell keeps a negative cell at 32 bits: -1
  // gives "ffffffff" even where unsigned long is wider.
  static std::string Hex(Cell value) {
    char text[16];
    std::snprintf(text, sizeof text, "%lx", static_cast<unsigned long>(static_cast<UCell>(value)));
    return text;
  }

  // Members are destroyed in reverse order, so the host declared here outlives the interpreter
  // attached to it.
  MemoryHost host_;
  std::unique_ptr<ForthInterpreter> in_;
};

// Whether expected occurs in lines in this order (other lines may come between).
::testing::AssertionResult InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
  // Index of the first expected line not yet matched. One trace line can satisfy only one entry,
  // so an entry listed twice needs two lines.
  std::size_t next = 0;
  for (const std::string& line : lines) {
    if (next < expected.size() && line == expected[next]) ++next;
  }
  if (next == expected.size()) return ::testing::AssertionSuccess();
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  // Here next is below expected.size(), so the index is valid. The line named as missing may still
  // occur in the dump, but then it comes too early.
  return ::testing::AssertionFailure() << "missing: \"" << expected[next] << "\"\nin:\n" << all;
}

TEST_F(ObjectsTest, DefinitionTraces) {
  std::vector<std::string> lines = Traced("class: Pt public: [dword] x class;");
  // The handle exists only once the class is defined, so the expected text is built after the
  // traced run.
  std::string pt = Hex(Class("Pt").handle);
  EXPECT_TRUE(InOrder(
      lines,
      {
          " << debug: NULL Address in ClassDescription * cd = 0 in ClassDescriptions::Find(Pt) (not found) rdepth = 1, "
          "sdepth = 0",
          " << debug: In AddDescription first find should fail rdepth = 1, sdepth = 0",
          " << debug: Address in pcd = " + pt + " in ClassDescriptions::CompilingWhat(void) rdepth = 1, sdepth = 0",
          " << debug: >>>Non-NULL returned from idat.ClassDSCR()->CompilingWhat() in class: rdepth = 1, sdepth = 0",
          " << debug: set class compile to public: rdepth = 1, sdepth = 0",
          " << debug:  >>>Getting idat.ClassDSCR()->CompilingWhat() in [dword] rdepth = 1, sdepth = 0",
          " << debug: in ClassDescriptions::Compiled() pop done rdepth = 1, sdepth = 0",
      }));
}

TEST_F(ObjectsTest, MemberAccessTracesShowHandlesAndNumbers) {
  Line("class: Pt public: [dword] x 2 [dwords] a class; new Pt constant p p");
  // Takes the instance address off the stack, so the depths in the trace below count only what the
  // traced line itself pushes.
  Cell p = in_->PopData();
  std::vector<std::string> lines = Traced("1 p -> Pt a");
  ClassDescription& pt = Class("Pt");
  std::string a = Hex(Registry(*in_).TraceHandle(&pt.data.at("a")));
  // The address is popped first; the index stays below it until the member resolves.
  std::string tail = " rdepth = 1, sdepth = 1 Stack: 1 ";
  // Member x fills bytes 0 to 3, so a starts at offset 4; index 1 times element size 4 adds 4
  // more, which gives p + 8. The stack dumps list the top cell first: the address, then the index.
  EXPECT_TRUE(InOrder(
      lines, {
                 " << debug: Pt method search for a" + tail,
                 " << debug: Pt data search for a" + tail,
                 " << debug: Pt found object a in ClassDescription::DataDesc() as " + a + tail,
                 " << debug:  class description in '->' = " + Hex(pt.handle) + ", method = 0, data = " + a + tail,
                 " Resolve Class data a rdepth = 1, sdepth = 2 Stack: " + std::to_string(p) + " 1 ",
                 " << debug: Class Data a array[index 1], element size 4, offset 4, class address " +
                     std::to_string(p) + ", total " + std::to_string(p + 8) + " rdepth = 1, sdepth = 0",
                 " ---Exited Resolve class Data a rdepth = 1, sdepth = 1 Stack: " + std::to_string(p + 8) + " ",
             }));
}

TEST_F(ObjectsTest, InheritanceAndConstructorTraces) {
  // Pt is defined untraced to keep its lines out of the result. Its method bears the class name,
  // which makes it the constructor that D inherits as D::Pt.
  Line("class: Pt public: [dword] x m: Pt m; class;");
  std::vector<std::string> lines = Traced("class: D := Pt class; new D");
  Cell d = in_->PopData();
  ClassDescription& pt = Class("Pt");
  ClassDescription& part = Class("D::Pt");
  // The messages show the instance address in hex, the stack dumps show the same cell in decimal.
  std::string at = Hex(d);
  // The inherited part is constructed first, at the address of the whole instance, and D's own
  // constructor is looked for last. D defines none, hence the closing NULL line.
  EXPECT_TRUE(InOrder(
      lines,
      {
          " << debug: Inherited Pt becomes D::Pt with constr name D::Pt and destr name ~D::Pt rdepth = 1, sdepth = 0",
          " << debug: D := ' " + std::to_string(pt.handle) + " Pt' as D::Pt rdepth = 1, sdepth = 0",
          " << debug: AddInheritedDescription OK rdepth = 1, sdepth = 0",
          " << debug: D new object description inherited D::Pt = " + Hex(part.handle) + " rdepth = 1, sdepth = 0",
          " << debug: adding class in AddData rdepth = 1, sdepth = 0",
          " << debug: D Calling constructors for instance " + at + " rdepth = 1, sdepth = 0",
          " << debug: D inherited a constructor for D::Pt at " + at + " rdepth = 1, sdepth = 0",
          " << debug:  D::Pt instance " + at +
              " executing method D::Pt rdepth = 1, sdepth = 1 Stack: " + std::to_string(d) + " ",
          " Entered method \"D::Pt\"  rdepth = 1, sdepth = 1 Stack: " + std::to_string(d) + " ",
          " ---Exited method \"D::Pt\"  rdepth = 1, sdepth = 0",
          " << debug: D instance NULL constructor rdepth = 1, sdepth = 0",
      }));
  // A method body has its own entry and exit lines, not those of a word.
  for (const std::string& line : lines) EXPECT_EQ(line.find("Exited word \"D::Pt\""), std::string::npos) << line;
}

TEST_F(ObjectsTest, AmbiguousInheritedNameTraces) {
  Line("class: A public: [dword] x class; class: C public: [dword] x class; class: B := A := C class; new B");
  // The address left by `new B` is consumed by `->`, so the depth is 0 throughout. The search goes
  // on to B::C after the hit in B::A, which is how the second x is noticed.
  std::vector<std::string> lines = Traced("-> B x");
  EXPECT_TRUE(InOrder(lines, {
                                 " << debug: B found inherited cd B::A at " + Hex(Class("B::A").handle) +
                                     " in InheritedClassData() (search for x) rdepth = 1, sdepth = 0",
                                 " << debug: B Found data in inherited x rdepth = 1, sdepth = 0",
                                 " << debug: B found inherited cd B::C at " + Hex(Class("B::C").handle) +
                                     " in InheritedClassData() (search for x) rdepth = 1, sdepth = 0",
                                 " << debug: B found ambiuguious names x rdepth = 1, sdepth = 0",
                             }));
  EXPECT_EQ(in_->errors.CurrentCode(), kAmbiguousMember);
}

TEST_F(ObjectsTest, ClassHandlesNameOnlyClasses) {
  Line("class: Pt class; ' dup");
  Cell xt = in_->PopData();
  ClassDescriptions& registry = Registry(*in_);
  ClassDescription* pt = &Class("Pt");
  EXPECT_EQ(registry.FromHandle(pt->handle), pt);
  // Near misses of several kinds: zero, a negative cell, a word's execution token, two addresses
  // of the interpreter and the cell value just after a real handle.
  for (Cell cell : {0, -1, xt, in_->scratch_string, in_->BaseAddress(), pt->handle + 1}) {
    EXPECT_EQ(registry.FromHandle(cell), nullptr) << cell;
  }
  // Registering more classes leaves a description where it was.
  for (int i = 0; i < 100; ++i) Line("class: C" + std::to_string(i) + " class;");
  // The pointer was taken before the 100 registrations, so storage that moved its elements as it
  // grew would fail here.
  EXPECT_EQ(&Class("Pt"), pt);
  EXPECT_EQ(registry.FromHandle(pt->handle), pt);
}

TEST_F(ObjectsTest, InheritedMethodBodiesOwnTheirStrings) {
  Line("class: A public: m: hi .\" hi\" m; class; class: B := A class;");
  const Element& original = Class("A").methods.at("hi").elements[0];
  const Element& copied = Class("B::A").methods.at("hi").elements[0];
  // An element's value names a string only when its kind says so, hence the kinds are asserted
  // before the values are used.
  ASSERT_EQ(original.kind, ElementKind::kStringLiteral);
  ASSERT_EQ(copied.kind, ElementKind::kStringLiteral);
  // Different values with equal text mean that the copy has a string of its own; equal values
  // would mean that both bodies name one string.
  EXPECT_NE(original.value, copied.value);
  EXPECT_EQ(in_->StringAt(original.value), in_->StringAt(copied.value));
}

TEST_F(ObjectsTest, EndlesslyNestedMethodCallsFaultAndLeaveNoCurrentInstance) {
  // The method runs a word that calls the method again: each call nests on the host.
  Line("0 variable again-xt class: R public: [dword] v m: r v drop again-xt @ execute m; class;");
  // The method was compiled before `recall` existed, so it reaches the word through the variable.
  // Storing the token closes the circle: recall, r, recall and so on.
  Line("new R constant nr : recall nr -> R r ; ' recall again-xt !");
  Line("recall");
  EXPECT_EQ(in_->errors.CurrentCode(), kSystemException);
  // Every call that was cut short must have taken its instance off again; a leftover would pass
  // for the current instance in later member accesses.
  EXPECT_TRUE(Class("R").instances.empty());
  // Cleared by hand so that the last check sees only errors of the next line.
  in_->errors.error_flag = false;
  // Member v lies at offset 0, so the subtraction leaves 0. The line shows that access from
  // outside a method still works after the fault.
  Line("nr -> R v nr - .");
  EXPECT_FALSE(in_->ErrorFlag());
}

}  // namespace
}  // namespace forth
