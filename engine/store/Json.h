#pragma once
// JSON text of plain records, in the engine's compact form.
//
// A record names its members once, after its declaration and in the same namespace:
//
//   struct SavedGame { GameName gameName = GameName::None; bool isUnlock = false; };
//   ENGINE_JSON_RECORD(SavedGame, gameName, isUnlock)
//
// Members may be numbers, enumerations, booleans, std::string, other records and standard
// containers of these. Writing gives the members in the order the macro names them, enumerations
// as their integer value, booleans as true/false, no whitespace (Json::Indented: 4-space
// indentation). A float is written in the shortest text that reads back to the same float; a NaN
// or infinity is written as null. Bytes that are not UTF-8 are written as U+FFFD.
// Reading is lenient about what is missing and strict about what is there: a member missing from
// the text keeps the record's default and unknown members are ignored, but a member of the wrong
// type (a string, boolean, fraction or out-of-range number where an integer belongs, a number
// where a boolean belongs, ...), malformed text and trailing characters fail the whole read, as does
// text beyond kRecordBounds (longer than 1 MiB or nested deeper than 64), before it is parsed.
// Nothing here throws.
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/TextBounds.h"

namespace engine::Json {

namespace detail {
template <typename T, typename = void>
struct Serializer;
}  // namespace detail

// The document type: nlohmann's ordered_json with strict reading of numbers and booleans.
using Value = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t,
                                   double, std::allocator, detail::Serializer>;

enum Format { Compact, Indented };

// Text of the last failed FromJson on this thread; empty after a successful one.
const std::string& LastError();

namespace detail {

void SetLastError(std::string text);
// The double whose shortest text is the shortest text of `value` as a float.
double ShortestDouble(float value);

[[noreturn]] inline void WrongType(const char* expected, const Value& j) {
  throw std::invalid_argument(std::string("expected ") + expected + ", found " + j.type_name());
}

template <typename Int>
Int ReadInteger(const Value& j) {
  if (j.is_number_unsigned()) {
    const auto v = j.get_ref<const Value::number_unsigned_t&>();
    if (v <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return static_cast<Int>(v);
  } else if (j.is_number_integer()) {
    const auto v = j.get_ref<const Value::number_integer_t&>();
    if constexpr (std::is_signed_v<Int>) {
      if (v >= std::numeric_limits<Int>::min() && v <= std::numeric_limits<Int>::max()) return static_cast<Int>(v);
    } else {
      if (v >= 0 && static_cast<std::uint64_t>(v) <= std::numeric_limits<Int>::max()) return static_cast<Int>(v);
    }
  } else {
    WrongType("an integer", j);
  }
  throw std::out_of_range("integer " + j.dump() + " is out of range");
}

// Records, strings and containers: nlohmann's own conversions.
template <typename T, typename>
struct Serializer : nlohmann::adl_serializer<T> {};

// Numbers, enumerations and booleans: exact kinds only.
template <typename T>
struct Serializer<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>>> {
  template <typename BasicJson>
  static void to_json(BasicJson& j, T value) {
    if constexpr (std::is_same_v<T, float>) {
      ::nlohmann::to_json(j, ShortestDouble(value));
    } else {
      ::nlohmann::to_json(j, value);
    }
  }

  template <typename BasicJson>
  static void from_json(const BasicJson& j, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!j.is_boolean()) WrongType("a boolean", j);
      value = j.template get_ref<const typename BasicJson::boolean_t&>();
    } else if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(j));
    } else if constexpr (std::is_integral_v<T>) {
      value = ReadInteger<T>(j);
    } else {
      if (!j.is_number()) WrongType("a number", j);
      double v = 0;
      if (j.is_number_float()) {
        v = j.template get_ref<const typename BasicJson::number_float_t&>();
      } else if (j.is_number_unsigned()) {
        v = static_cast<double>(j.template get_ref<const typename BasicJson::number_unsigned_t&>());
      } else {
        v = static_cast<double>(j.template get_ref<const typename BasicJson::number_integer_t&>());
      }
      if constexpr (std::is_same_v<T, float>) {
        // Above this a float would round to infinity.
        const double limit = static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;
        if (std::isfinite(v) && std::fabs(v) >= limit)
          throw std::out_of_range("number " + j.dump() + " is out of range");
      }
      value = static_cast<T>(v);
    }
  }
};

// One member of a record: a missing one takes `fallback`, a present one must convert.
template <typename Member>
void ReadMember(const Value& j, const char* name, Member& member, const Member& fallback) {
  if (!j.is_object()) WrongType("an object", j);
  const auto it = j.find(name);
  if (it == j.end()) {
    member = fallback;
    return;
  }
  try {
    it->get_to(member);
  } catch (const std::exception& e) {
    throw std::invalid_argument(std::string("member \"") + name + "\": " + e.what());
  }
}

}  // namespace detail

template <typename T>
std::string ToJson(const T& record, Format format = Compact) {
  const Value j = record;
  return j.dump(format == Indented ? 4 : -1, ' ', false, Value::error_handler_t::replace);
}

// Parses `text` as a T. On failure: nullopt, and the reason in `error` (when given) and LastError().
template <typename T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
  try {
    if (std::string refused = CheckJsonBounds(text, kRecordBounds); !refused.empty()) throw std::length_error(refused);
    const Value j = Value::parse(text.begin(), text.end());
    T result{};
    j.get_to(result);
    detail::SetLastError({});
    if (error != nullptr) error->clear();
    return result;
  } catch (const std::exception& e) {
    detail::SetLastError(e.what());
    if (error != nullptr) *error = e.what();
    return std::nullopt;
  }
}

}  // namespace engine::Json

#define ENGINE_JSON_DETAIL_READ(member) \
  ::engine::Json::detail::ReadMember(nlohmann_json_j, #member, nlohmann_json_t.member, nlohmann_json_default_obj.member);

// Declares the members of record `Type` for Json::ToJson / Json::FromJson, in writing order.
// Place it after the struct, in the struct's namespace.
#define ENGINE_JSON_RECORD(Type, ...)                                                               \
  inline void to_json(::engine::Json::Value& nlohmann_json_j, const Type& nlohmann_json_t) {        \
    nlohmann_json_j = ::engine::Json::Value::object();                                              \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                        \
  }                                                                                                 \
  inline void from_json(const ::engine::Json::Value& nlohmann_json_j, Type& nlohmann_json_t) {      \
    const Type nlohmann_json_default_obj{};                                                         \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_DETAIL_READ, __VA_ARGS__))                 \
  }
