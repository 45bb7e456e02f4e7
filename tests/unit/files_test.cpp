// What the golden tests cannot set up: `release` of vocabularies (the words that make and
// activate them live elsewhere, so they are set up directly here) and `include` of a file
// that may be read but not written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "system/forth_interpreter.h"
#include "words/library/system_words.h"

namespace forth {
namespace {

// Runs each test in a fresh directory, the one scratch directory of the unit tests:
// `include` reads files from the current directory. (Without a host the interpreter writes
// no files.)
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/forth-files-XXXXXX";
    dir_ = mkdtemp(pattern);
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    in_ = std::make_unique<ForthInterpreter>();
  }
  void TearDown() override {
    in_.reset();
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }

  // A vocabulary with a word of the same name, as `vocabulary` makes them, made the context.
  std::int32_t MakeActiveVocabulary(const std::string& name) {
    in_->Register(words::Nop, name.c_str(), false);
    std::int32_t vocabulary = in_->dictionary.AddVocabulary(name);
    in_->dictionary.Activate(vocabulary);
    return vocabulary;
  }

  Cell Run(const std::string& line) {
    in_->InterpretText(line, "STDIN");
    return in_->PopData();
  }

  std::unique_ptr<ForthInterpreter> in_;
  std::filesystem::path dir_;
  std::filesystem::path old_;
};

TEST_F(FilesTest, ContextVocabularyGivesWayToTheFrontOfTheSearchOrder) {
  std::int32_t tools = MakeActiveVocabulary("tools");
  std::int32_t extra = MakeActiveVocabulary("extra");
  in_->dictionary.Activate(tools);
  in_->dictionary.current = tools;
  in_->Register(words::Nop, "hammer", false);
  ASSERT_EQ(in_->dictionary.SearchOrder(), (std::vector<std::int32_t>{tools, extra, 0}));

  EXPECT_EQ(Run("release tools"), 1);
  EXPECT_EQ(in_->dictionary.SearchOrder(), (std::vector<std::int32_t>{extra, 0}));
  EXPECT_EQ(in_->dictionary.context, extra);
  EXPECT_EQ(in_->dictionary.current, tools);  // new words still go there
  EXPECT_EQ(in_->dictionary.Lookup("hammer"), -1);

  in_->dictionary.Activate(tools);  // the vocabulary kept its words
  EXPECT_GE(in_->dictionary.Lookup("hammer"), 0);
  EXPECT_FALSE(in_->ErrorFlag());
}

TEST_F(FilesTest, OtherVocabularyLeavesTheContext) {
  MakeActiveVocabulary("tools");
  std::int32_t extra = MakeActiveVocabulary("extra");

  EXPECT_EQ(Run("release tools"), 0);
  EXPECT_EQ(in_->dictionary.SearchOrder(), (std::vector<std::int32_t>{extra, 0}));
  EXPECT_EQ(in_->dictionary.context, extra);
  EXPECT_EQ(Run("release tools"), 0);  // no longer in the order: nothing changes
  EXPECT_EQ(in_->dictionary.SearchOrder(), (std::vector<std::int32_t>{extra, 0}));
}

TEST_F(FilesTest, RootAndOtherNamesLeaveZeroAndChangeNothing) {
  std::int32_t tools = MakeActiveVocabulary("tools");
  for (const char* line : {"release forth", "release dup", "release nosuch", "release"}) {
    EXPECT_EQ(Run(line), 0) << line;
    EXPECT_EQ(in_->dictionary.SearchOrder(), (std::vector<std::int32_t>{tools, 0})) << line;
    EXPECT_EQ(in_->dictionary.context, tools) << line;
  }
  EXPECT_FALSE(in_->ErrorFlag());
}

TEST_F(FilesTest, IncludeTreatsAReadOnlyFileAsMissing) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
  std::ofstream("ro.fs") << "1 2 +\n";
  ASSERT_EQ(chmod("ro.fs", 0444), 0);
  in_->InterpretText("7 \" ro.fs\" include", "STDIN");
  EXPECT_EQ(in_->data.Size(), 1u);
  EXPECT_EQ(in_->PopData(), 7);
  EXPECT_FALSE(in_->ErrorFlag());
  ASSERT_EQ(chmod("ro.fs", 0644), 0);
  in_->InterpretText("\" ro.fs\" include", "STDIN");
  EXPECT_EQ(in_->PopData(), 3);
}

}  // namespace
}  // namespace forth
