// The class listing. A method lists like a word (its element lines are the word
// listing's) with its own header, data-reference text and end line.
#include "objects/class_listing.h"

#include <cstdio>

#include "core/interpreter.h"
#include "core/listing.h"
#include "objects/class_registry.h"
#include "objects/object_trace.h"

namespace forth {

namespace {

// Appends the listing of a data member, of a method, of a class.
void ListDataMember(const DataDescription& member, std::string& text) {
  text += "\nName: \"";
  text += member.name;
  text += "\"";
  // A protected member lists as public: only two access texts exist.
  text += (member.flags & kAccessPrivate) ? "A private " : "A public ";
  if (member.IsObject()) {
    text += "class ";
    text += member.class_type ? member.class_type->name : std::string();
    text += " instance ";
  } else {
    text += "object ";
  }
  char line[128];
  if (member.IsArray()) {
    std::snprintf(line, sizeof line, "array of %li elements. each of %li bytes (total size = %li)",
                  Signed(static_cast<Cell>(member.count)), Signed(member.element_size), Signed(member.total_size));
  } else {
    std::snprintf(line, sizeof line, "(size = %li)", Signed(member.total_size));
  }
  text += line;
  text += "\n --End-of-decompile of ";
  text += member.name;
  text += "----";
}

void ListMethod(Interpreter& in, const MethodDescription& method, std::string& text) {
  text += "\nMethod Name: \"";
  text += method.name;
  text += "\"";
  AppendElementLines(in, method, " a reference to the class data object ", text);
  text += "\n --End-of-decompile of ";
  text += method.name;
  text += "----";
}

void ListClass(Interpreter& in, ClassDescription& cd, std::string& text) {
  text += "\nClass Name: \"";
  text += cd.name;
  text += "\"";
  for (const std::string& member_name : cd.data_order) {
    Trace(in, "decompiling object");
    ListDataMember(cd.data.at(member_name), text);
  }
  for (const auto& [key, method] : cd.methods) {
    Trace(in, "decompiling method");
    ListMethod(in, method, text);
  }
  text += "\n --End-of-class-decompile---";
}

}  // namespace

}  // namespace forth

namespace forth::words {

void DecompileClass(Interpreter& in) {
  std::string name;
  if (!in.ReadName(name)) return;
  ClassDescription* cd = Registry(in).Find(name);
  if (cd == nullptr) return;
  std::string text;
  text.reserve(4000);
  ListClass(in, *cd, text);
  in.message += text;
  in.EmitMessage();
  in.EmitNewline();
}

}  // namespace forth::words
