/*
 * Checks that records survive the trip to JSON text and back, and that bad text is refused with a
 * reason. Small structs are registered with ENGINE_JSON_RECORD; ToJson then writes their members
 * under their own names, and FromJson returns a value that is empty on failure. The reason for a
 * failure arrives both in the optional error argument and in LastError. Many tests compare the
 * complete text, so a change of spacing, member order or number format shows up here.
 */
#include "engine/store/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace store_json_test {

// Enum values travel as plain numbers, negative ones included. The fixed 32-bit type sets the
// range: 3000000000 is above 2147483647 and is refused.
enum class GameName : std::int32_t { None = 0, Coffee = 2, CoffeeEndless = -7, FastFoodEndless = -8 };

struct SavedGame {
  GameName gameName = GameName::None;
  bool isUnlock = false;
  // The defaulted comparison lets the tests compare whole records, lists included.
  bool operator==(const SavedGame&) const = default;
};
ENGINE_JSON_RECORD(SavedGame, gameName, isUnlock)

struct SavedGames {
  std::vector<SavedGame> savedGameList;
  bool operator==(const SavedGames&) const = default;
};
ENGINE_JSON_RECORD(SavedGames, savedGameList)

// Declared out of alphabetical order, with defaults that are not zero.
struct Mixed {
  int zeta = 5;
  std::string alpha = "a";
  bool middle = true;
  float ratio = 0.5f;
  double precise = 0.25;
  // Written as the number 1, not as a character; 256 and -1 are refused when read.
  std::uint8_t small = 1;
  bool operator==(const Mixed&) const = default;
};
ENGINE_JSON_RECORD(Mixed, zeta, alpha, middle, ratio, precise, small)

struct Nested {
  std::vector<std::vector<int>> grid;
  std::vector<SavedGames> saves;
  Mixed mixed;
  bool operator==(const Nested&) const = default;
};
ENGINE_JSON_RECORD(Nested, grid, saves, mixed)

struct Text {
  // There is no operator== here, so the tests compare the text member itself.
  std::string text;
};
ENGINE_JSON_RECORD(Text, text)

}  // namespace store_json_test

namespace {

using namespace store_json_test;
namespace Json = engine::Json;

TEST(storeJson, UnlockListHasTheExactCompactForm) {
  // From the outside in, the braces are the record, its list and one list element.
  const SavedGames games{{{GameName::CoffeeEndless, false}}};
  const std::string text = Json::ToJson(games);
  EXPECT_EQ(text, R"({"savedGameList":[{"gameName":-7,"isUnlock":false}]})");
  EXPECT_EQ(Json::FromJson<SavedGames>(text), games);

  const SavedGames two{{{GameName::FastFoodEndless, true}, {GameName::Coffee, false}}};
  EXPECT_EQ(Json::ToJson(two), R"({"savedGameList":[{"gameName":-8,"isUnlock":true},{"gameName":2,"isUnlock":false}]})");
  // An empty list is still written as [] and its member is not dropped.
  EXPECT_EQ(Json::ToJson(SavedGames{}), R"({"savedGameList":[]})");
}

TEST(storeJson, MembersComeInDeclarationOrder) {
  // Sorted names would put alpha first; the text has to start with zeta.
  EXPECT_EQ(Json::ToJson(Mixed{}), R"({"zeta":5,"alpha":"a","middle":true,"ratio":0.5,"precise":0.25,"small":1})");
}

TEST(storeJson, StringsAreEscapedAndReadBack) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"He said \"hi\"\\", R"({"text":"He said \"hi\"\\"})"},
      {"line\nbreak\ttab\r", R"({"text":"line\nbreak\ttab\r"})"},
      {std::string("\x01\x1f", 2), R"({"text":"\u0001\u001f"})"},
      {std::string("nul\0inside", 10), R"({"text":"nul\u0000inside"})"},
      {"Br\xC3\xB6tchen \xF0\x9F\x8D\x94 \xE2\x82\xAC", "{\"text\":\"Br\xC3\xB6tchen \xF0\x9F\x8D\x94 \xE2\x82\xAC\"}"},
      {"slash / stays", R"({"text":"slash / stays"})"},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(Json::ToJson(Text{value}), expected);
    const auto back = Json::FromJson<Text>(expected);
    ASSERT_TRUE(back) << Json::LastError();
    EXPECT_EQ(back->text, value);
  }
  // Escapes written by other writers read as the characters they stand for.
  EXPECT_EQ(Json::FromJson<Text>(R"({"text":"\u00f6\ud83c\udf54\/"})")->text, "\xC3\xB6\xF0\x9F\x8D\x94/");
  // Bytes that are not UTF-8 become U+FFFD instead of failing.
  EXPECT_EQ(Json::ToJson(Text{"a\xFF" "b"}), "{\"text\":\"a\xEF\xBF\xBD" "b\"}");
}

TEST(storeJson, NestedListsAndRecordsRoundTrip) {
  Nested nested;
  // The empty inner list has to keep its place, so that -3 stays in the third row.
  nested.grid = {{1, 2}, {}, {-3}};
  nested.saves = {SavedGames{{{GameName::Coffee, true}}}, SavedGames{}};
  nested.mixed.zeta = -1;
  const std::string text = Json::ToJson(nested);
  EXPECT_EQ(text,
            R"({"grid":[[1,2],[],[-3]],"saves":[{"savedGameList":[{"gameName":2,"isUnlock":true}]},)"
            R"({"savedGameList":[]}],"mixed":{"zeta":-1,"alpha":"a","middle":true,"ratio":0.5,"precise":0.25,"small":1}})");
  EXPECT_EQ(Json::FromJson<Nested>(text), nested);
}

// Whole numbers keep a ".0", as in 16777216.0. The smallest positive float is about 1.4e-45, yet
// "1e-45" is enough to read back as the same value.
TEST(storeJson, FloatsUseTheShortestTextThatReadsBack) {
  const std::vector<std::pair<float, std::string>> cases = {
      {0.1f, "0.1"},
      {0.3f, "0.3"},
      {1.0f, "1.0"},
      {-2.5f, "-2.5"},
      {0.0f, "0.0"},
      {-0.0f, "-0.0"},
      {16777216.0f, "16777216.0"},
      {123456.79f, "123456.79"},
      {1e-45f, "1e-45"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
  };
  for (const auto& [value, expected] : cases) {
    Mixed m;
    m.ratio = value;
    const std::string text = Json::ToJson(m);
    // The closing comma makes the match exact: without it "0.1" would also be found in
    // 0.10000000149, the float widened to a double.
    const std::string member = "\"ratio\":" + expected + ",";
    EXPECT_NE(text.find(member), std::string::npos) << text << " should hold " << member;
    const auto back = Json::FromJson<Mixed>(text);
    ASSERT_TRUE(back) << Json::LastError();
    // -0.0f equals 0.0f, so the value comparison below can't notice a lost sign.
    EXPECT_EQ(std::signbit(back->ratio), std::signbit(value));
    EXPECT_EQ(back->ratio, value) << text;
  }
  Mixed m;
  m.precise = 0.1;
  EXPECT_NE(Json::ToJson(m).find("\"precise\":0.1,"), std::string::npos);
  // Integers read into floats; NaN is written as null, which then does not read as a number.
  EXPECT_EQ(Json::FromJson<Mixed>(R"({"ratio":3})")->ratio, 3.0f);
  m.ratio = std::numeric_limits<float>::quiet_NaN();
  EXPECT_NE(Json::ToJson(m).find("\"ratio\":null"), std::string::npos);
  // The null fails the whole record; ratio does not fall back to its default of 0.5.
  EXPECT_FALSE(Json::FromJson<Mixed>(Json::ToJson(m)));
}

TEST(storeJson, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  // Because the defaults are not zero, a reader that cleared absent members would fail here: zeta
  // has to stay 5.
  EXPECT_EQ(Json::FromJson<Mixed>("{}"), Mixed{});
  // The unknown member holds a list with an object inside, so skipping it means passing over a
  // whole nested value.
  const auto m = Json::FromJson<Mixed>(R"({"extra":[1,{"x":null}],"zeta":3,"alpha":"b"})");
  ASSERT_TRUE(m) << Json::LastError();
  Mixed expected;
  expected.zeta = 3;
  expected.alpha = "b";
  EXPECT_EQ(*m, expected);
  EXPECT_EQ(Json::FromJson<SavedGames>(R"({"savedGameList":[{"isUnlock":true}]})"),
            (SavedGames{{{GameName::None, true}}}));
}

TEST(storeJson, BadTextFailsWithAReasonAndNeverThrows) {
  // A reader that called itself once per bracket could run out of stack on 100000 of them.
  const std::string deepOpen(100000, '[');
  const std::string deepClosed = deepOpen + std::string(100000, ']');
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"blank", "   \n"},
      {"unclosed", "{"},
      {"broken list", R"({"savedGameList":[})"},
      {"trailing garbage", R"({"savedGameList":[]} x)"},
      {"two documents", "{}{}"},
      {"trailing comma", R"({"savedGameList":[],})"},
      {"single quotes", "{'savedGameList':[]}"},
      {"null document", "null"},
      {"list document", "[]"},
      {"number document", "42"},
      {"list is an object", R"({"savedGameList":{}})"},
      {"list element not an object", R"({"savedGameList":[1]})"},
      {"enum as text", R"({"savedGameList":[{"gameName":"Coffee"}]})"},
      {"enum as fraction", R"({"savedGameList":[{"gameName":1.5}]})"},
      {"enum as boolean", R"({"savedGameList":[{"gameName":true}]})"},
      {"enum out of range", R"({"savedGameList":[{"gameName":3000000000}]})"},
      {"enum null", R"({"savedGameList":[{"gameName":null}]})"},
      {"boolean as number", R"({"savedGameList":[{"isUnlock":1}]})"},
      {"boolean as text", R"({"savedGameList":[{"isUnlock":"true"}]})"},
      {"string as number", R"({"alpha":1})"},
      {"byte out of range", R"({"small":256})"},
      {"byte negative", R"({"small":-1})"},
      {"float out of range", R"({"ratio":1e39})"},
      {"float as text", R"({"ratio":"0.5"})"},
      {"invalid UTF-8", "{\"alpha\":\"\xFF\"}"},
      {"NUL byte", std::string("{\"alpha\":\"a\0\"}", 13)},
      {"deeply nested, unclosed", deepOpen},
      {"deeply nested lists", deepClosed},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    std::string error;
    // Picks the record that the text is meant for. This matters because unknown members are
    // ignored: {"small":256} would read without error as SavedGames. Texts with neither the list's
    // name nor a brace, such as "42" or the bare brackets, go to SavedGames.
    const bool isMixed = text.find("savedGameList") == std::string::npos && text.find('{') != std::string::npos;
    const bool parsed = isMixed ? Json::FromJson<Mixed>(text, &error).has_value()
                                : Json::FromJson<SavedGames>(text, &error).has_value();
    EXPECT_FALSE(parsed);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Json::LastError(), error);
  }
  // Starts with old text to show that success empties the caller's string, and LastError too,
  // after the failures above.
  std::string error = "stale";
  EXPECT_TRUE(Json::FromJson<SavedGames>(R"({"savedGameList":[]})", &error));
  EXPECT_TRUE(error.empty());
  EXPECT_TRUE(Json::LastError().empty());
}

TEST(storeJson, TextBeyondTheRecordBoundsIsRefusedBeforeParsing) {
  std::string error;
  // The braces sit under an unknown member, so ignored values count towards the depth limit as
  // well. "{{" is not valid JSON either, yet the error has to speak of depth, which shows that the
  // limit is checked first.
  const std::string deepUnknown =
      R"({"savedGameList":[],"extra":)" + std::string(70000, '{') + std::string(70000, '}') + "}";
  EXPECT_FALSE(Json::FromJson<SavedGames>(deepUnknown, &error));
  EXPECT_NE(error.find("nested deeper than 64"), std::string::npos) << error;
  // 2u << 20 is 2097152 letters, in text that is otherwise well formed, so only its length can be
  // the reason.
  const std::string longText = R"({"alpha":")" + std::string(2u << 20, 'a') + "\"}";
  EXPECT_FALSE(Json::FromJson<Mixed>(longText, &error));
  EXPECT_NE(error.find("bytes long"), std::string::npos) << error;
  // Ordinary data stays far inside the bounds: this text is five levels deep at its deepest.
  EXPECT_TRUE(Json::FromJson<Nested>(R"({"grid":[[1,2],[3]],"saves":[{"savedGameList":[{"gameName":2}]}]})"));
}

TEST(storeJson, ErrorNamesTheMemberAtFault) {
  std::string error;
  // The fault lies inside a list element, and the error has to name both the outer list and the
  // inner member. Only the names are looked for, so the wording around them may change.
  EXPECT_FALSE(Json::FromJson<SavedGames>(R"({"savedGameList":[{"gameName":"x"}]})", &error));
  EXPECT_NE(error.find("savedGameList"), std::string::npos) << error;
  EXPECT_NE(error.find("gameName"), std::string::npos) << error;
}

TEST(storeJson, IndentedFormUsesFourSpaces) {
  const SavedGames games{{{GameName::CoffeeEndless, false}}};
  // Unlike the compact form, this one puts a space after each colon; there is no line break after
  // the last brace.
  EXPECT_EQ(Json::ToJson(games, Json::Indented),
            "{\n"
            "    \"savedGameList\": [\n"
            "        {\n"
            "            \"gameName\": -7,\n"
            "            \"isUnlock\": false\n"
            "        }\n"
            "    ]\n"
            "}");
  EXPECT_EQ(Json::FromJson<SavedGames>(Json::ToJson(games, Json::Indented)), games);
}

}  // namespace
