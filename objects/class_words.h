// The class-definition words: opening and closing a class, data members, sections,
// methods and inheritance. All of them are immediate.
#pragma once

#include "core/forward.h"

namespace forth::words {

// ( -- ) name: opens a class and makes its class word.
void ClassColon(Interpreter&);
// ( -- ) closes the innermost open class and lays it out.
void ClassSemicolon(Interpreter&);
// ( -- ) name: a 1-byte member.
void BracketByte(Interpreter&);
// ( n -- ) name: n bytes (an array when n is 2 or more).
void BracketBytes(Interpreter&);
// ( -- ) name: a 2-byte member.
void BracketWord(Interpreter&);
// ( n -- ) name: n 2-byte elements.
void BracketWords(Interpreter&);
// ( -- ) name: a 4-byte member.
void BracketDword(Interpreter&);
// ( n -- ) name: n 4-byte elements.
void BracketDwords(Interpreter&);
// ( -- ) name: a 4-byte member holding an address.
void BracketPointer(Interpreter&);
// ( n -- ) name: n 4-byte address elements.
void BracketPointers(Interpreter&);
// ( size n -- ) name: n elements of size bytes.
void BracketArrays(Interpreter&);
// ( -- ) class name: an embedded object of a closed class.
void BracketClass(Interpreter&);
// ( n -- ) class name: n embedded objects.
void BracketClasses(Interpreter&);
// ( -- ) members declared from here on are public (also the word `protected:`).
void PublicColon(Interpreter&);
// ( -- ) members declared from here on are private.
void PrivateColon(Interpreter&);
// ( -- ) name: starts compiling a method of the open class.
void MethodColon(Interpreter&);
// ( -- ) ends the method and adds it to the open class.
void MethodSemicolon(Interpreter&);
// ( -- ) name: embeds a copy of the named class as a base part of the open class.
void ColonEquals(Interpreter&);

}  // namespace forth::words
