/*
 * Reads the list of customer looks from a JSON index, loads a skeleton model for each entry and
 * builds interface nodes that show one. MakeCustomerFigure asks CustomerLook for a model, which
 * picks from the list that CustomerLooks keeps for the whole run. A look that cannot be loaded
 * costs one entry, while an unreadable or malformed index leaves the list empty and figures
 * without a model.
 */
#include "shell/kit/CustomerFigure.h"

#include <SDL.h>

#include <nlohmann/json.hpp>

#include "engine/anim/DataFile.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TextBounds.h"
#include "engine/render/Resources.h"
#include "engine/ui/RectLayout.h"

namespace Games {
namespace {

using Looks = std::vector<std::shared_ptr<const engine::anim::SkeletonModel>>;

// Reads through SDL so that packaged assets on Android are found too.
bool ReadAsset(const std::string& path, std::string& out) {
  size_t size = 0;
  void* data = engine::anim::LoadBoundedFile(path, size, nullptr);
  if (!data) return false;
  out.assign(static_cast<const char*>(data), size);
  // The loaded buffer belongs to this function, so it is released once its bytes are in `out`.
  SDL_free(data);
  return true;
}

Looks LoadLooks() {
  Looks looks;
  const auto folder = engine::Resources::AssetsFolder();
  const std::string indexPath = (folder / "skeletons" / "customers.json").string();
  std::string text;
  if (!ReadAsset(indexPath, text)) {
    engine::Log::Write("Customer looks: cannot read " + indexPath);
    return looks;
  }
  if (const std::string refused = engine::CheckJsonBounds(text, engine::anim::kAnimationDataBounds); !refused.empty()) {
    engine::Log::Write("Customer looks: " + indexPath + " refused (" + refused + ")");
    return looks;
  }
  // With exceptions off, bad JSON gives a discarded value, which fails the is_object test below.
  const auto doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object() || !doc.contains("looks") || !doc["looks"].is_array()) {
    engine::Log::Write("Customer looks: malformed " + indexPath);
    return looks;
  }
  // Skipped entries leave no gap: if the second of three fails, the third becomes look 1.
  for (const auto& entry : doc["looks"]) {
    if (!entry.is_string()) continue;
    std::string error;
    auto model = engine::anim::SkeletonModel::LoadFile((folder / (entry.get<std::string>() + ".json")).string(), &error);
    if (model)
      looks.push_back(std::move(model));
    else
      engine::Log::Write("Customer looks: " + error);
  }
  return looks;
}

}  // namespace

const Looks& CustomerLooks() {
  static Looks looks;
  // An empty result is not remembered, so after a failed load the next call reads the index again.
  if (looks.empty()) looks = LoadLooks();
  return looks;
}

std::shared_ptr<const engine::anim::SkeletonModel> CustomerLook(int look) {
  const Looks& looks = CustomerLooks();
  if (looks.empty()) return nullptr;
  const int count = static_cast<int>(looks.size());
  if (look < 0) look = engine::Random::Range(0, count);
  // With 5 looks, 7 gives look 2.
  return looks[look % count];
}

engine::anim::SkeletonImage* MakeCustomerFigure(engine::Node* parent, int look, engine::Vec2 size) {
  engine::Node* node = engine::Node::Create("Customer", parent);
  node->Add<engine::ui::RectLayout>()->Place({0.5f, 0.5f}, {0, 0}, size);
  auto* figure = node->Add<engine::anim::SkeletonImage>();
  figure->skeletonData = CustomerLook(look);
  figure->startingAnimation = "Idle";
  // Comes after the model and starting animation are set, so that the figure is built from them.
  figure->Initialize(true);
  return figure;
}

}  // namespace Games
