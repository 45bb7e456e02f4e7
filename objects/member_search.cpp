// Finding a member by name, for data members and methods alike: the class's own first,
// then its base parts, each searched the same way, adding up the offsets of the parts on
// the way. The trace lines name the kind searched.
#include "core/cell_arithmetic.h"
#include "core/interpreter.h"
#include "objects/class_description.h"
#include "objects/class_registry.h"
#include "objects/object_trace.h"

namespace forth {

namespace {

// A search through the base parts stops after this many hits.
constexpr int kMaxHits = 5;

}  // namespace

// Looks only in this class's own map for the kind and never in a base. The result points into the
// map entry itself, with at most one of its two pointers set; a miss leaves FoundMember at its
// defaults.
FoundMember ClassDescription::OwnMember(MemberKind kind, const std::string& member_name) {
  if (kind == MemberKind::kData) {
    auto it = data.find(member_name);
    return it == data.end() ? FoundMember{} : FoundMember{&it->second, nullptr};
  }
  auto it = methods.find(member_name);
  return it == methods.end() ? FoundMember{} : FoundMember{nullptr, &it->second};
}

FoundMember ClassDescription::FindMember(MemberKind kind, const std::string& member_name, SearchFrom from) {
  Interpreter& in = *interpreter;
  bool data_kind = kind == MemberKind::kData;
  if (from == SearchFrom::kOwn) {
    Trace(in, data_kind ? "%s data search for %s" : "%s method search for %s", name.c_str(), member_name.c_str());
    FoundMember own = OwnMember(kind, member_name);
    if (own.Found()) {
      if (in.trace_on) {
        Trace(in,
              data_kind ? "%s found object %s in ClassDescription::DataDesc() as %lx"
                        : "%s found method %s in ClassDescription::MethodDesc() as %lx",
              name.c_str(), member_name.c_str(), Hex(Registry(in).TraceHandle(own.Member())));
      }
      return own;
    }
  }
  FoundMember first;
  int count = 0;
  for (const std::string& part_name : inherited_order) {
    ClassDescription* part = InheritedClassDescription(part_name);
    if (part == nullptr) {
      Trace(in, "NULL from InheritedClassDescription(inherited_order[ii])");
      continue;
    }
    if (data_kind) {
      Trace(in, "%s found inherited cd %s at %lx in InheritedClassData() (search for %s)", name.c_str(),
            part->name.c_str(), Hex(part->handle), member_name.c_str());
    } else {
      Trace(in, "found inherited cd %s %lx in InheritedClassMethod() (search for %s)", part->name.c_str(),
            Hex(part->handle), member_name.c_str());
    }
    FoundMember found = part->FindMember(kind, member_name, SearchFrom::kOwn);
    if (!found.Found()) continue;
    if (count++ == 0) {
      first = found;
      first.part_offset = WrapAdd(PartOffset(part_name), found.part_offset);
    }
    if (data_kind) {
      Trace(in, "%s Found data in inherited %s", name.c_str(), found.Name().c_str());
    } else {
      Trace(in, "Found method in inherited %s", found.Name().c_str());
    }
    if (count == kMaxHits) break;
  }
  if (count > 1) {
    if (data_kind) {
      Trace(in, "%s found ambiuguious names %s", name.c_str(), member_name.c_str());
    } else {
      Trace(in, "ambiuguious method name %s", member_name.c_str());
    }
    in.ReportError(kAmbiguousMember, member_name);
  }
  return first;
}

const DataDescription* ClassDescription::QuietData(const std::string& member_name) {
  auto it = data.find(member_name);
  if (it != data.end()) return &it->second;
  for (const std::string& part_name : inherited_order) {
    ClassDescription* part = Registry(*interpreter).Registered(part_name);
    if (part == nullptr) continue;
    if (const DataDescription* found = part->QuietData(member_name)) return found;
  }
  return nullptr;
}

Cell ClassDescription::PartOffset(const std::string& part_name) {
  const DataDescription* holder = QuietData(part_name);
  return holder ? holder->offset : 0;
}

}  // namespace forth
