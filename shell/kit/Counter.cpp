/*
 * Provides helpers for a customer counter that keep no state of their own: it lives in the nodes,
 * the images and the lives count the caller passes in. A heart's alpha tells how far patience has
 * run, and an image's enabled flag tells whether a life remains or the dustbin is open.
 * RunPatience is the one routine here; it dims the hearts that PatienceHearts finds and reports
 * the end through runOut.
 */
#include "shell/kit/Counter.h"

#include <cmath>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Tweens.h"
#include "shell/kit/CoinMove.h"

namespace Games::Kit {

using engine::Node;
using engine::ui::Image;

// ---------------------------------------------------------------- patience hearts

std::vector<Image*> PatienceHearts(Node* panel) {
  std::vector<Image*> hearts;
  if (!panel) return hearts;
  for (const auto& child : panel->children())
    if (auto* img = child->Get<Image>()) hearts.push_back(img);
  return hearts;
}

void FadePatience(Node* panel, float alpha, float seconds) {
  if (!panel) return;
  if (auto* img = panel->Get<Image>()) engine::ui::TweenAlpha(img, alpha, seconds);
  for (auto* heart : PatienceHearts(panel)) engine::ui::TweenAlpha(heart, alpha, seconds);
}

bool PatienceRanOut(Node* panel) {
  // One heart at 0.5 is enough. The tolerance absorbs float rounding, while a heart still fading
  // at 0.52 does not count.
  for (const auto* heart : PatienceHearts(panel))
    if (std::fabs(heart->color.a - kDimmedHeart) < 1e-4f) return true;
  return false;
}

engine::Routine RunPatience(engine::Ref<Node> panel, PatienceTimes times, std::function<bool()> waiting,
                            std::function<void()> runOut) {
  co_await engine::Wait(times.beforeHearts);
  if (!waiting()) co_return;
  Node* shown = panel.get();
  if (!shown) co_return;
  shown->SetActive(true);
  const int count = static_cast<int>(PatienceHearts(shown).size());
  for (int i = 0; i < count; ++i) {
    co_await engine::Wait(times.eachHeart);
    if (!waiting()) co_return;
    // Collected anew after each wait, since image pointers kept across it could be stale; a
    // vanished panel gives an empty list. With the default times and three hearts, dimming starts
    // at about 6.5, 12.5 and 18.5 s, and runOut follows right after the last start.
    const std::vector<Image*> hearts = PatienceHearts(panel.get());
    if (i < static_cast<int>(hearts.size())) engine::ui::TweenAlpha(hearts[i], kDimmedHeart, times.dimming);
  }
  if (waiting()) runOut();
}

// ---------------------------------------------------------------- lives

bool LoseLife(int& lives, engine::ui::Label* count, const std::vector<engine::Ref<Image>>& hearts) {
  if (lives <= 0) return false;
  lives -= 1;
  if (count) count->text = std::to_string(lives);
  // The new count is the index of the heart to hide: going from 3 to 2 hides hearts[2]. With 5
  // lives and 3 hearts, the first two losses hide none.
  if (lives < static_cast<int>(hearts.size()))
    if (auto* heart = hearts[static_cast<size_t>(lives)].get()) heart->SetEnabled(false);
  if (lives > 0) return false;
  lives = -1;
  return true;
}

void RestoreLives(int& lives, int start, engine::ui::Label* count, const std::vector<engine::Ref<Image>>& hearts) {
  lives = start;
  if (count) count->text = std::to_string(lives);
  for (const auto& heart : hearts)
    if (auto* img = heart.get()) img->SetEnabled(true);
}

// ---------------------------------------------------------------- the dustbin

bool DustbinOpen(const Image* bin) { return bin && bin->enabled(); }

void OpenDustbin(Image* bin, const Node* shownAt, float seconds) {
  if (!bin) return;
  if (shownAt) engine::Tween::Move(bin->node(), shownAt->position(), seconds);
  bin->SetEnabled(true);
}

void ShutDustbin(Image* bin, const Node* hiddenAt, float seconds) {
  if (!bin) return;
  if (hiddenAt) engine::Tween::Move(bin->node(), hiddenAt->position(), seconds);
  // Disabled without waiting for the move, so a dish let go while the bin travels back is not
  // caught.
  bin->SetEnabled(false);
}

bool DustbinCatches(const Image* bin, engine::Vec3 dish, const Node* mouth, float reach) {
  if (!DustbinOpen(bin) || !mouth) return false;
  const engine::Vec3 m = mouth->position();
  // Flat distance with z ignored: 3 across and 4 up is 5, which a reach of 5 just misses.
  return std::hypot(dish.x - m.x, dish.y - m.y) < reach;
}

// ---------------------------------------------------------------- coins

void ReadyCoins(Node* coins) {
  if (auto* c = coins ? coins->Get<CoinMove>() : nullptr) c->ResetCoins();
}

void SendCoins(Node* coins) {
  if (auto* c = coins ? coins->Get<CoinMove>() : nullptr) c->CollectCoins(false);
}

}  // namespace Games::Kit
