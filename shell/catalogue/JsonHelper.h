#pragma once
// JSON text of an array of records, wrapped in an object whose single member "Items" holds it:
//   {"Items":[{...},{...}]}
// T is a record declared with ENGINE_JSON_RECORD.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/Json.h"

namespace json_helper_detail {
template <typename T>
struct Wrapper {
  std::vector<T> Items;
};
template <typename T>
void to_json(engine::Json::Value& j, const Wrapper<T>& w) {
  j = engine::Json::Value::object();
  j["Items"] = w.Items;
}
template <typename T>
void from_json(const engine::Json::Value& j, Wrapper<T>& w) {
  engine::Json::detail::ReadMember(j, "Items", w.Items, std::vector<T>{});
}
}  // namespace json_helper_detail

class JsonHelper {
 public:
  // The records of the "Items" member; nullopt when the text cannot be read as such an object.
  template <typename T>
  static std::optional<std::vector<T>> FromJson(std::string_view json) {
    auto wrapper = engine::Json::FromJson<json_helper_detail::Wrapper<T>>(json);
    if (!wrapper) return std::nullopt;
    return std::move(wrapper->Items);
  }

  template <typename T>
  static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    return engine::Json::ToJson(json_helper_detail::Wrapper<T>{array},
                                prettyPrint ? engine::Json::Indented : engine::Json::Compact);
  }
};
