// Data members: building a member, adding it to a class, and the layout of an instance.
// Finding one by name is in member_search.cpp.
#include "core/cell_arithmetic.h"
#include "core/interpreter.h"
#include "objects/class_description.h"
#include "objects/object_trace.h"

namespace forth {

DataDescription::DataDescription(std::string member_name, Cell element_bytes, ClassDescription& member_owner,
                                 Cell elements, ClassDescription* type)
    : element_size(element_bytes), name(std::move(member_name)), owner(&member_owner), class_type(type) {
  if (static_cast<UCell>(elements) <= 1) {
    count = 1;
    total_size = element_bytes;
  } else {
    count = static_cast<UCell>(elements);
    total_size = Wrap(U(element_bytes) * count);
    flags |= kIsArray;
  }
  if (type) flags |= kIsObject;
  offset = member_owner.next_offset;
}

bool ClassDescription::AddData(DataDescription member) {
  member.flags = (member.flags & ~kAccessMask) | SectionAccess();
  if (member.IsObject()) Trace(*interpreter, "adding class in AddData");
  if (data.count(member.name) != 0 || FindMember(MemberKind::kData, member.name, SearchFrom::kBases).Found()) {
    return false;
  }
  std::string key = member.name;
  Cell bytes = member.total_size;
  data.emplace(key, std::move(member));
  data_order.push_back(key);
  next_offset = WrapAdd(next_offset, bytes);
  return true;
}

// The layout of an instance: the own members one after another in declaration order,
// with no alignment. An embedded object, and the part that holds an inherited class, is
// one member whose bytes hold that class's members at their offsets within that class.
//
//   class: Point  [dword] x [dword] y  class;                          size 8
//   class: Shape  [byte] tag  [class] Point origin  2 [classes] Point corners  class;
//   class: Disc   [dword] r  := Shape  [dword] fill  class;            size 33
//
//   an instance of Disc:
//   0      4                                                    29     33
//   +------+----------------------------------------------------+------+
//   | r    | Disc::Shape: the base part, laid out as a Shape      | fill |
//   +------+----------------------------------------------------+------+
//          |0    1              9              17               25
//          +-----+--------------+--------------+----------------+
//          | tag | origin       | corners[0]   | corners[1]     |
//          +-----+--------------+--------------+----------------+
//                |0    4    8   |0    4    8   |0    4    8
//                +----+----+    +----+----+    +----+----+
//                | x  | y  |    | x  | y  |    | x  | y  |
//                +----+----+    +----+----+    +----+----+
//
// A member's offset counts from the start of its own class, so the address of a member
// is the address of the part that the class occupies plus the member's offset.
void ClassDescription::LayOut() {
  UCell sum = 0;
  for (const std::string& member_name : data_order) {
    DataDescription& member = data.at(member_name);
    member.offset = static_cast<Cell>(sum);
    sum += static_cast<UCell>(member.total_size);
  }
  size = static_cast<Cell>(sum);
}

}  // namespace forth
