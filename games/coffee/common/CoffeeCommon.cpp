/*
 * Makes the cups, customers, pours and buttons that the coffee scenes are assembled from, and fits
 * the coffee stream to the active cup. Makers hand back the parts that the caller then wires into
 * its own components. Cups and decorations are paired by index throughout, so the order of
 * kCupKinds, of the slots in CupStreams and of kDecorations must not change in one place alone.
 */
#include "games/coffee/common/CoffeeCommon.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "shell/kit/Art.h"
#include "shell/kit/ParticlePresets.h"
#include "shell/kit/SceneMakers.h"

namespace Games::CoffeeShared {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::ui::Image;

SpritePtr Drawn(const std::string& name) { return Kit::Asset("art/coffee/" + name); }

SpritePtr CupPicture(const CupKind& kind) { return kind.shape ? Kit::Shape(kind.id) : Drawn(kind.id); }

Color CoffeeBrown() { return Color::Rgb(0x7A4A2A); }

CupPictures AddCupPictures(Node* cupObject, const CupKind& kind) {
  CupPictures p;
  p.coffee = Kit::Picture(cupObject, "Coffee", kind.shape ? Kit::Shape(kind.coffee) : Drawn(kind.coffee), {0, 0},
                          kind.size);
  p.coffee->color = CoffeeBrown();
  p.coffee->type = engine::ui::ImageType::Filled;
  p.coffee->fillMethod = engine::ui::FillMethod::Vertical;
  p.coffee->fillOrigin = engine::ui::FillOrigin::Bottom;
  // Filled from the bottom up, so raising this from 0 to 1 makes the coffee rise in the cup.
  p.coffee->fillAmount = 0;
  p.cup = Kit::Picture(cupObject, "Cup", CupPicture(kind), {0, 0}, kind.size);
  p.decoration = Kit::Picture(cupObject, "Decoration", nullptr, {-6, kind.size.y * 0.22f}, {84, 84});
  return p;
}

engine::ui::CanvasParticleSystem* Pour(Node* parent, const std::string& name, Vec2 pos, Color a, Color b, float size,
                                       float rate) {
  // Sizes start at 0.7 of the given one, so 18 gives 12.6 to 18. The lifetime is a starting value:
  // SetStreamFor replaces it on the stream it is given.
  const Kit::ParticlePreset preset{
      .duration = 1.6f,
      .rateOverTime = rate,
      .lifetime = engine::MinMax(0.45f, 0.6f),
      .speed = engine::MinMax(60, 120),
      .size = engine::MinMax(size * 0.7f, size),
      .rotation = engine::MinMax(0, 360),
      .colour = engine::ColorRange(a, b),
      .gravity = 700,
      .shape = engine::EmitShape::Cone,
      .radius = 14,
      .worldSpace = true,
      .picture = "particle_circle",
  };
  auto* p = Kit::MakeParticles(parent, name, pos, preset);
  p->coneAngle = 12;
  p->node()->SetLocalEulerAngles({0, 0, 180});
  return p;
}

int FirstActive(std::initializer_list<const Node*> nodes) {
  int i = 0;
  for (const Node* n : nodes) {
    if (n && n->activeInHierarchy()) return i;
    // Null and inactive nodes still count, so the result is a place in the caller's list: null,
    // inactive, active gives 2.
    ++i;
  }
  return -1;
}

engine::Routine FadeToSprite(engine::Ref<Image> img, SpritePtr sprite) {
  if (!img.get()) co_return;
  float alpha = img->color.a;
  img->SetEnabled(true);
  // From full alpha this takes about 0.2 s, and the fade in about 0.5 s. Each step writes white,
  // so a tint the image had is lost.
  while (alpha > 0) {
    alpha -= 5 * engine::Time::deltaTime();
    img->color = Color(1, 1, 1, alpha);
    co_await engine::EndOfFrame();
    // The image may be destroyed while the routine waits, so the reference is checked after each
    // wait before it is used.
    if (!img.get()) co_return;
  }
  img->sprite = std::move(sprite);
  while (alpha < 1) {
    alpha += 2 * engine::Time::deltaTime();
    img->color = Color(1, 1, 1, alpha);
    co_await engine::EndOfFrame();
    if (!img.get()) co_return;
  }
  // The last step can overshoot 1, so the final colour is set exactly.
  img->color = Color::White();
}

CustomerParts MakeCustomer(Node* root, Node* body, Vec2 size, bool bubbleLeft, const BubblePlace& place) {
  CustomerParts c;
  c.figure = Games::MakeCustomerFigure(body, 0, size);
  c.figure->catchesTouches = false;
  // Mirrors only the x of the clouds: the default big cloud at 440, 380 goes to -440, 380 on the
  // left.
  const float side = bubbleLeft ? -1.0f : 1.0f;
  auto cloud = [&](const std::string& name, const char* shape, Vec2 pos, Vec2 sz) {
    Image* img = Kit::Picture(root, name, Kit::Shape(shape), {pos.x * side, pos.y}, sz);
    img->preserveAspect = false;
    img->node()->SetLocalScale({0, 0, 1});
    return img->node();
  };
  c.cloud1 = cloud("Cloud1", "cloud_puff", place.cloud1, {64, 48});
  c.cloud2 = cloud("Cloud2", "cloud_puff", place.cloud2, {100, 75});
  c.cloud3 = cloud("Cloud3", "order_cloud", place.cloud3, place.bigCloud);
  return c;
}

engine::ui::RectLayout* Area(Node* parent, const std::string& name, Vec2 pos, Vec2 size) {
  return Kit::Box(parent, name, pos, size)->Get<engine::ui::RectLayout>();
}

void CounterRow(Node* play, float y) {
  // Three pieces 904 wide at steps of 900 overlap by 4 units, which leaves no gap at the joints,
  // and reach from -1352 to 1352.
  for (int i = -1; i <= 1; ++i)
    Kit::Picture(play, "Counter" + std::to_string(i + 1), Kit::Shape("counter"), {900.0f * static_cast<float>(i), y},
                 {904, 262})
        ->preserveAspect = false;
}

Node* DecorationButtons(Node* play, Vec2 middle, float step, float size) {
  Node* holder = Kit::Box(play, "DecorationsButtons", {0, 0}, {10, 10});
  const int n = static_cast<int>(std::size(kDecorations));
  // Centres the row on middle.x: six buttons with a step of 120 around 0 start at -300 and end at
  // 300.
  const float first = middle.x - step * static_cast<float>(n - 1) / 2.0f;
  for (int i = 0; i < n; ++i)
    Kit::RoundButton(holder, "Decoration" + std::to_string(i), Kit::Emoji(kDecorations[i]),
                     {first + step * static_cast<float>(i), middle.y}, size);
  return holder;
}

void OrderLists(std::vector<SpritePtr>& coffeeDecorate, std::vector<SpritePtr>& decorationItemsList,
                std::vector<SpritePtr>& popupCup) {
  for (const char* d : kDecorations) {
    coffeeDecorate.push_back(Kit::Emoji(d));
    decorationItemsList.push_back(Kit::Emoji(d));
  }
  for (const auto& kind : kCupKinds) popupCup.push_back(CupPicture(kind));
}

bool CupStreams::SetStreamFor(engine::ParticleSystem* stream) const {
  const int cup =
      FirstActive({skycup.get(), pinkCup.get(), greenCup.get(), greenYellowCup.get(), blueCup.get(), YellowCup.get(), glass.get()});
  if (cup < 0) return false;
  // Must keep the order of the list above, since the index found there picks the value here; the
  // last entry, for the glass, reads the green cup's.
  const float lifetimes[] = {skyCupCoffee,  pinkCupCoffee,   greenCoffee, GreenYellowCupCoffee,
                             blueCupCoffee, yellowCupCoffee, greenCoffee};
  if (stream) stream->startLifetime = engine::MinMax(lifetimes[cup]);
  return true;
}

void CupStreams::SetCoffeeParticle() {
  if (!SetStreamFor(CoffeeParticleSystem.get())) return;
  if (auto* stream = CoffeeParticleSystem.get()) stream->Play();
}

void CupStreams::SetCups(const std::vector<Node*>& cups, float mugs, float green) {
  engine::Ref<Node>* slots[] = {&skycup, &pinkCup, &greenCup, &greenYellowCup, &blueCup, &YellowCup, &glass};
  // With fewer than seven cups the remaining slots keep what they held; extra cups are ignored.
  for (size_t i = 0; i < std::size(slots) && i < cups.size(); ++i) *slots[i] = cups[i];
  skyCupCoffee = pinkCupCoffee = GreenYellowCupCoffee = blueCupCoffee = yellowCupCoffee = mugs;
  greenCoffee = green;
}

}  // namespace Games::CoffeeShared
