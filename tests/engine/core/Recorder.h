/*
 * Gives tests one ordered record of component hooks, from which both the order and the number of
 * calls can be read.
 */
#pragma once
// A component that writes every hook it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace core_tests {

// A static local of an inline function is one object across all source files, so entries outlive a
// test until cleared.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

class Recorder : public engine::Component {
  ENGINE_COMPONENT(Recorder)
 public:
  // Read at each hook, not fixed at construction: changing it renames later entries.
  std::string id;
  explicit Recorder(std::string i = "") : id(std::move(i)) {}

 protected:
  void OnCreate() override { Journal().push_back(id + ":create"); }
  void OnEnable() override { Journal().push_back(id + ":enable"); }
  void OnDisable() override { Journal().push_back(id + ":disable"); }
  void OnStart() override { Journal().push_back(id + ":start"); }
  void OnUpdate() override { Journal().push_back(id + ":update"); }
  void OnDestroy() override { Journal().push_back(id + ":destroy"); }
};

inline int CountIn(const std::vector<std::string>& v, const std::string& s) {
  int n = 0;
  for (auto& x : v) n += (x == s);
  return n;
}

}  // namespace core_tests
