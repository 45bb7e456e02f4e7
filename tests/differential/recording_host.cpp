// The recording host and the decoding of its messages.
#include "tests/differential/recording_host.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace differ {

namespace {

// The most output a run keeps (console and files together).
constexpr std::size_t kOutputLimit = 16u << 20;

// Uses the byte order of the machine, which is enough because the messages only pass from a child
// process to its parent.
std::string FourBytes(std::uint32_t value) {
  std::string bytes(4, '\0');
  std::memcpy(bytes.data(), &value, 4);
  return bytes;
}

// Reads 4 bytes without checking, so the caller must make sure that they are there.
std::uint32_t ReadFour(std::string_view bytes) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data(), 4);
  return value;
}

// Holds a reference to the host, which must outlive it. Each write carries the file's number in
// front of the text, and Flush has nothing to do because the host does the buffering.
class RecordingFile : public forth::HostFile {
 public:
  RecordingFile(RecordingHost& host, int number)
      : host_(host), number_(FourBytes(static_cast<std::uint32_t>(number))) {}
  void Write(std::string_view text) override { host_.Add(kFileMessage, number_ + std::string(text)); }
  void Flush() override {}

 private:
  RecordingHost& host_;
  std::string number_;
};

}  // namespace

void RecordingHost::Write(std::string_view text) { Add(kConsoleMessage, text); }

std::unique_ptr<forth::HostFile> RecordingHost::OpenFile(const std::string& name) {
  Add(kOpenMessage, name);
  // Each opening takes the next number, even for a name opened before. DecodeMessages relies on
  // this: the number is the index of the open message.
  return std::make_unique<RecordingFile>(*this, files_++);
}

void RecordingHost::EndProgram(int status) {
  Add(kEndMessage, FourBytes(static_cast<std::uint32_t>(status)));
  // Must come before _exit, which would drop the messages still held in memory.
  Finish();
  _exit(0);
}

void RecordingHost::Finish() {
  if (budget_spent_) Add(kTimedOutMessage, {});
  Add(kDoneMessage, {});
  Send();
}

void RecordingHost::Add(char tag, std::string_view payload) {
  if (tag == kConsoleMessage || tag == kFileMessage) {
    if (overflowed_) return;
    total_ += payload.size();
    // The message that crosses the limit is replaced as a whole by a single overflow message.
    // Later console and file text is dropped, while the other tags still pass.
    if (total_ > kOutputLimit) {
      overflowed_ = true;
      tag = kOverflowMessage;
      payload = {};
    }
  }
  // A message is its tag, 4 bytes of payload size and the payload: the console text "ok" takes 7
  // bytes.
  pending_ += tag;
  pending_ += FourBytes(static_cast<std::uint32_t>(payload.size()));
  pending_.append(payload);
  if (pending_.size() > (1u << 20)) Send();
}

void RecordingHost::Send() {
  std::size_t sent = 0;
  while (sent < pending_.size()) {
    ssize_t n = write(pipe_, pending_.data() + sent, pending_.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  pending_.clear();
}

bool DecodeMessages(std::string_view bytes, RunRecord& record) {
  std::vector<std::string> names;
  bool done = false;
  while (bytes.size() >= 5) {
    char tag = bytes[0];
    std::size_t size = ReadFour(bytes.substr(1));
    // A message cut short by the child's death is ignored, and the ones before it stay in the
    // record.
    if (bytes.size() < 5 + size) break;
    std::string_view payload = bytes.substr(5, size);
    bytes.remove_prefix(5 + size);
    switch (tag) {
      case kConsoleMessage:
        record.console.append(payload);
        break;
      case kOpenMessage: {
        std::string name(payload);
        // Compare pairs files by name, so all names with this prefix become one, and trace files
        // match whatever follows it.
        if (name.rfind("InterpTrace", 0) == 0) name = kTraceName;
        names.push_back(name);
        // Opening empties the earlier contents, and also creates the entry, so a file that is
        // never written still counts as opened.
        record.files[name].clear();
        break;
      }
      case kFileMessage: {
        if (payload.size() < 4) break;
        std::uint32_t number = ReadFour(payload);
        if (number < names.size()) record.files[names[number]].append(payload.substr(4));
        break;
      }
      case kEndMessage:
        if (payload.size() >= 4) record.end_statuses.push_back(static_cast<int>(ReadFour(payload)));
        break;
      case kTimedOutMessage:
        record.ending = Ending::kTimedOut;
        break;
      case kOverflowMessage:
        record.ending = Ending::kTooMuchOutput;
        break;
      case kDoneMessage:
        done = true;
        break;
      default:
        break;
    }
  }
  return done;
}

}  // namespace differ
