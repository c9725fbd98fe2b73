#include "engine/core/TextBounds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextBounds, LengthAndNestingOutsideStringsAreBounded) {
  const engine::TextBounds bounds{64, 3};
  const struct {
    std::string text;
    const char* refusal;  // part of the reason, or null when the text keeps within the bounds
  } cases[] = {
      {R"({"a":[1,{"b":2}]})", nullptr},
      {R"({"a":[[[]]]})", "nested deeper than 3"},
      {R"([[],[],[],[[]]])", nullptr},                         // siblings do not add up
      {R"({"a":"[[[[{{{{"})", nullptr},                        // brackets inside a string
      {R"({"a":"\"[[[["})", nullptr},                          // after an escaped quote the string goes on
      {R"({"a":"\\",  "b":[[[]]]})", "nested deeper than 3"},  // an escaped backslash ends the escape
      {"]]]]}}}}[[[", nullptr},                                // stray closers are no credit for later openers
      {"]]]]}}}}[[[[", "nested deeper than 3"},
      {std::string(65, ' '), "65 bytes long"},
  };
  for (const auto& c : cases) {
    const std::string why = engine::CheckJsonBounds(c.text, bounds);
    if (c.refusal) {
      EXPECT_NE(why.find(c.refusal), std::string::npos) << c.text << ": " << why;
    } else {
      EXPECT_EQ(why, "") << c.text;
    }
  }
}

}  // namespace
