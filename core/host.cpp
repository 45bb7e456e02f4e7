// The in-memory host.
#include "core/host.h"

namespace forth {

namespace {

class MemoryFile : public HostFile {
 public:
  explicit MemoryFile(std::string& text) : text_(text) {}
  void Write(std::string_view text) override { text_.append(text); }
  void Flush() override {}

 private:
  // Refers to a string inside the host's map, whose entries stay put as other names are added.
  std::string& text_;
};

}  // namespace

std::unique_ptr<HostFile> MemoryHost::OpenFile(const std::string& name) {
  std::string& text = files_[name];
  // Reopening a name drops its old text; an earlier MemoryFile for it keeps appending to this same
  // string.
  text.clear();
  return std::make_unique<MemoryFile>(text);
}

std::string MemoryHost::FileText(const std::string& name) const {
  auto found = files_.find(name);
  return found == files_.end() ? std::string() : found->second;
}

}  // namespace forth
