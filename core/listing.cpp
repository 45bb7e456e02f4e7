// Word listings. The element lines are written here alone: the method listing of the
// object system adds its own header and end line around AppendElementLines.
#include "core/listing.h"

#include <cstdio>

#include "core/interpreter.h"

namespace forth {

namespace {

// The text that the listing shows for one element after "-->Element i is ".
void AppendElementText(Interpreter& in, const Element& e, const char* data_ref_text, std::string& text) {
  char number[32];
  switch (e.kind) {
    case ElementKind::kPrimitive:
      text += " a primitive";
      break;
    case ElementKind::kWordCall:
      text += " a call to the word ";
      text += e.word->name;
      break;
    case ElementKind::kLiteral:
      std::snprintf(number, sizeof number, "%d", e.value);
      text += " a literal == to ";
      text += number;
      break;
    case ElementKind::kStringLiteral: {
      text += " a pointer to the string literal ";
      if (const std::string* s = in.handles.String(e.value)) text += *s;
      break;
    }
    case ElementKind::kValueSet:
      std::snprintf(number, sizeof number, "%d ", in.memory.FetchCell(e.value));
      text += " a value set to ";
      text += number;
      break;
    case ElementKind::kMethodCall:
      text += " a call to the method ";
      text += e.word->name;
      break;
    case ElementKind::kClassDataRef:
      text += data_ref_text;
      if (in.hooks.data_member_name) text += in.hooks.data_member_name(e.data);
      break;
    default:
      text += " Corrupt element of unknown type";
      break;
  }
}

}  // namespace

void AppendElementLines(Interpreter& in, const Word& word, const char* data_ref_text, std::string& text) {
  char line[48];
  for (std::size_t i = 0; i < word.elements.size(); ++i) {
    std::snprintf(line, sizeof line, "\n-->Element %d is ", static_cast<int>(i));
    text += line;
    AppendElementText(in, word.elements[i], data_ref_text, text);
  }
}

void AppendListing(Interpreter& in, const Word& word, std::string& text) {
  text += "\nName: \"";
  text += word.name;
  text += "\"";
  AppendElementLines(in, word, " a referenve to the class data object ", text);
  text += "\n --End-of-decompile----";
}

}  // namespace forth
