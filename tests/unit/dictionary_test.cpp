// Dictionary search order, replacement of entries, and stable word records.
#include "core/dictionary.h"

#include <gtest/gtest.h>

namespace forth {
namespace {

Word Named(const char* name) { return Word(name); }

TEST(Dictionary, EarlierVocabularyInSearchOrderWins) {
  Dictionary dictionary;
  Word* in_forth = dictionary.Add(Named("w"));
  std::int32_t tools = dictionary.AddVocabulary("tools");
  EXPECT_EQ(dictionary.FindWord("w"), in_forth);
  dictionary.Activate(tools);
  // Activate puts tools in the search order, while current names the vocabulary Add writes to.
  // Both are set so that the second w lands beside the first one instead of replacing it.
  dictionary.current = tools;
  Word* in_tools = dictionary.Add(Named("w"));
  EXPECT_EQ(dictionary.FindWord("w"), in_tools);
  // Activating a vocabulary already in the order moves it to the front: root goes ahead of tools
  // and the size stays 2.
  dictionary.Activate(dictionary.root);
  EXPECT_EQ(dictionary.FindWord("w"), in_forth);
  ASSERT_EQ(dictionary.SearchOrder().size(), 2u);
  EXPECT_EQ(dictionary.SearchOrder()[0], dictionary.root);
  dictionary.Activate(tools);
  dictionary.Activate(tools);
  EXPECT_EQ(dictionary.SearchOrder().size(), 2u);
  std::string where;
  ASSERT_TRUE(dictionary.VocabularyOf("w", where));
  EXPECT_EQ(where, "tools");
  // With tools out of the order, the search falls through to the w in root.
  dictionary.Withdraw(tools);
  EXPECT_EQ(dictionary.FindWord("w"), in_forth);
}

TEST(Dictionary, AddReplacesTheEntryButKeepsTheOldRecord) {
  Dictionary dictionary;
  Word* first = dictionary.Add(Named("x"));
  // A marker on the first record: it would not read back as 5 if the second Add reused that
  // record.
  first->flags = 5;
  Word* second = dictionary.Add(Named("x"));
  EXPECT_NE(first, second);
  EXPECT_EQ(dictionary.FindWord("x"), second);
  EXPECT_EQ(first->flags, 5u);  // still there for bodies that call it
  EXPECT_EQ(dictionary.LastWord(), second);
}

TEST(Dictionary, RecordsNeverMove) {
  Dictionary dictionary;
  Word* first = dictionary.Add(Named("first"));
  // Enough additions to make a contiguous array reallocate, which would leave the pointer in first
  // dangling. The temporary string lives until Add returns, so its c_str() stays valid.
  for (int i = 0; i < 3000; ++i) dictionary.Add(Named(("w" + std::to_string(i)).c_str()));
  EXPECT_EQ(dictionary.FindWord("first"), first);
  EXPECT_EQ(first->name, "first");
}

TEST(Dictionary, NamesAreCaseSensitiveAndUnknownNamesMiss) {
  Dictionary dictionary;
  dictionary.Add(Named("dup"));
  // A miss is -1 from the index lookups but nullptr from FindWord.
  EXPECT_EQ(dictionary.Lookup("DUP"), -1);
  EXPECT_EQ(dictionary.FindWord("nothing"), nullptr);
  EXPECT_EQ(dictionary.FindVocabulary("forth"), 0);
  EXPECT_EQ(dictionary.FindVocabulary("none"), -1);
}

TEST(Dictionary, PrimitiveBodiesAreMarkedForTheFastCallPath) {
  Dictionary dictionary;
  Word builtin("b");
  builtin.AddElement(Element::Primitive([](Interpreter&) {}));
  Word user("u");
  user.AddElement(Element::Literal(1));
  // The mark is read from the record Add returns, since builtin has been moved from.
  EXPECT_NE(dictionary.Add(std::move(builtin))->primitive, nullptr);
  EXPECT_EQ(dictionary.Add(std::move(user))->primitive, nullptr);
}

}  // namespace
}  // namespace forth
