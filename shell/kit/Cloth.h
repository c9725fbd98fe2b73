#pragma once
// Names of the girl's clothes; data only, nothing reads it.
#include <string>
#include <vector>

#include "engine/store/Json.h"

struct Cloth {
  std::vector<std::string> GirlClothName;
};
ENGINE_JSON_RECORD(Cloth, GirlClothName)
