#pragma once
// The counter kit: what every customer counter of the endless games does the same way.
//
// A counter has a left and a right customer place. A customer walks in, opens its order bubble,
// can be served a moment after the bubble is open, and waits while the hearts of its health panel
// dim one after another. It leaves once, served or out of patience (which costs the counter one
// life), walks back out and is replaced once. The counter shows its lives as a number and a row of
// hearts, checks a dish against an order, has a dustbin for a dish nobody wants, and sends coins to
// the score after a right serve.
//
// How a counter looks (clouds or a bubble, what an order shows, which dish is checked when) stays
// in its game: the game's own customer and controller classes call these pieces in their own steps.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace Games::Kit {

// ---------------------------------------------------------------- patience hearts

// The heart pictures of a customer's health panel: its children's images, in child order.
std::vector<engine::ui::Image*> PatienceHearts(engine::Node* panel);

// Fades the panel's own image and each heart to `alpha` over `seconds`.
void FadePatience(engine::Node* panel, float alpha, float seconds);

// The hearts' alpha once dimmed.
inline constexpr float kDimmedHeart = 0.5f;

// Whether a heart stands dimmed: its dimming has finished (the heart whose dimming has only just
// started does not count yet).
bool PatienceRanOut(engine::Node* panel);

// How a customer waits (settings of the customer, set by the scene's builder).
struct PatienceTimes {
  float beforeHearts = 0.5f;  // from the bubble's opening to the panel being shown
  float eachHeart = 6;        // the wait before each heart dims
  float dimming = 1;          // how long a heart takes to dim
};

// The patience of one customer, as a routine of that customer: waits `beforeHearts`, shows the
// panel, then before each heart waits `eachHeart` and dims it over `dimming`. After every wait it
// asks `waiting`: a customer that was served or has gone waits no more, and the routine ends
// without a word. Right after the last heart's dimming has started, with the customer still
// waiting, it calls `runOut`.
engine::Routine RunPatience(engine::Ref<engine::Node> panel, PatienceTimes times, std::function<bool()> waiting,
                            std::function<void()> runOut);

// ---------------------------------------------------------------- a customer's place

// The story of one customer at its place: it leaves once and is replaced once, whatever mix of
// serve, time-out and game over asks for it.
class CustomerSlot {
 public:
  // The customer starts to leave (served, timed out, or the game is over). True the first time
  // only: a second leave does nothing.
  bool Leave() {
    if (leaving_) return false;
    leaving_ = true;
    return true;
  }
  bool Leaving() const { return leaving_; }
  // Waiting at the counter: its patience runs, it can be served.
  bool Waiting() const { return !leaving_; }
  // The customer is destroyed and a new one made. True the first time only.
  bool Replace() {
    if (replaced_) return false;
    replaced_ = true;
    return true;
  }
  bool Replaced() const { return replaced_; }

 private:
  bool leaving_ = false;
  bool replaced_ = false;
};

// ---------------------------------------------------------------- lives

// One life less: the count drops, its label shows it and that life's heart goes. True when this
// was the last life: the count is then set to -1, so no later loss can end the game twice, and the
// caller starts its game over. Nothing happens once the lives are gone.
bool LoseLife(int& lives, engine::ui::Label* count, const std::vector<engine::Ref<engine::ui::Image>>& hearts);

// The lives back at `start` (a new game or a revive): the label and every heart shown again.
void RestoreLives(int& lives, int start, engine::ui::Label* count,
                  const std::vector<engine::Ref<engine::ui::Image>>& hearts);

// ---------------------------------------------------------------- the order check

// Whether an item of the order and an item of the dish are the same thing (pictures: the same
// picture, and there is one).
template <class T>
bool SameItem(const T& a, const T& b) {
  if constexpr (std::is_pointer_v<T> || requires(const T& t) { static_cast<bool>(t); t.get(); })
    return a && a == b;
  else
    return a == b;
}

// The number of (order item, dish item) pairs that are the same thing.
template <class T>
int PairsAlike(const std::vector<T>& order, const std::vector<T>& dish) {
  int pairs = 0;
  for (const auto& wanted : order)
    for (const auto& made : dish) pairs += SameItem(wanted, made) ? 1 : 0;
  return pairs;
}

// The dish is what was ordered: as many items, and every item of the dish is one of the order's.
template <class T>
bool DishMatches(const std::vector<T>& order, const std::vector<T>& dish) {
  return order.size() == dish.size() && PairsAlike(order, dish) == static_cast<int>(dish.size());
}

// ---------------------------------------------------------------- the dustbin

// A counter's dustbin is its image: enabled while it is open for a dish.
bool DustbinOpen(const engine::ui::Image* bin);
// Opens the dustbin; with `shownAt`, it moves there over `seconds` first.
void OpenDustbin(engine::ui::Image* bin, const engine::Node* shownAt = nullptr, float seconds = 0);
// Shuts the dustbin; with `hiddenAt`, it moves back there over `seconds`.
void ShutDustbin(engine::ui::Image* bin, const engine::Node* hiddenAt = nullptr, float seconds = 0);
// Whether a dish let go at `dish` (world position) goes into the open dustbin: within `reach` of the
// bin's mouth `mouth` (world position of that node).
bool DustbinCatches(const engine::ui::Image* bin, engine::Vec3 dish, const engine::Node* mouth, float reach);

// ---------------------------------------------------------------- coins

// The coins of a place (a node with a CoinMove): back at their start, ready for the next serve.
void ReadyCoins(engine::Node* coins);
// The coins fly to the score.
void SendCoins(engine::Node* coins);

}  // namespace Games::Kit
