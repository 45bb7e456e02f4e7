// The search order as the vocabulary words leave it: not visible from the language,
// where no name can be defined in two vocabularies of the search order at once.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "system/forth_interpreter.h"

namespace forth {
namespace {

// A fresh interpreter for each test (without a host, it writes no files).
class VocabularyTest : public ::testing::Test {
 protected:
  std::vector<std::int32_t> Order() const { return forth_->dictionary.SearchOrder(); }
  std::int32_t Index(const char* name) const { return forth_->dictionary.FindVocabulary(name); }

  std::unique_ptr<ForthInterpreter> forth_ = std::make_unique<ForthInterpreter>();
};

TEST_F(VocabularyTest, ActivationMovesToTheFrontWithoutDuplicates) {
  ASSERT_EQ(forth_->InterpretText("vocabulary tools vocabulary more", nullptr), 1);
  std::int32_t root = Index("forth");
  std::int32_t tools = Index("tools");
  std::int32_t more = Index("more");
  ASSERT_GE(tools, 0);
  EXPECT_EQ(Order(), (std::vector<std::int32_t>{root}));  // made, not yet active

  forth_->InterpretText("tools tools", nullptr);
  EXPECT_EQ(Order(), (std::vector<std::int32_t>{tools, root}));
  EXPECT_EQ(forth_->dictionary.context, tools);
  EXPECT_EQ(forth_->dictionary.current, root);

  forth_->InterpretText("more forth", nullptr);
  EXPECT_EQ(Order(), (std::vector<std::int32_t>{root, more, tools}));
  EXPECT_EQ(forth_->dictionary.context, root);

  forth_->InterpretText("tools definitions", nullptr);
  EXPECT_EQ(Order(), (std::vector<std::int32_t>{tools, root, more}));
  EXPECT_EQ(forth_->dictionary.current, tools);
}

TEST_F(VocabularyTest, TheVocabularyWordGoesToTheCurrentVocabulary) {
  forth_->InterpretText("vocabulary tools tools definitions vocabulary sub", nullptr);
  std::string where;
  ASSERT_TRUE(forth_->dictionary.VocabularyOf("sub", where));
  EXPECT_EQ(where, "tools");
  EXPECT_FALSE(forth_->ErrorFlag());
}

}  // namespace
}  // namespace forth
