#include "games/cotton_candy/level/EatCotton.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectLayout.h"
#include "games/cotton_candy/level/BlockClicks.h"
#include "games/cotton_candy/level/CottonCandyManager.h"
#include "games/cotton_candy/level/Decorations.h"

namespace Games::CottonCandyShop {

using engine::Node;
using engine::Vec3;

namespace {

bool IsPlaced(const Node& n) { return n.name.rfind(kDecorationName, 0) == 0; }

}  // namespace

// ---------------------------------------------------------------- the capture

Vec3 CaptureCottonStickImg::Offset() const {
  if (!canvas1 || !canvas2) return {};
  return canvas2->node()->position() - canvas1->node()->position();
}

Node* CaptureCottonStickImg::StrippedCopy(const Node& original, Node* parent) {
  Node* copy = Node::Clone(original, parent);
  for (engine::Component* c : std::vector<engine::Component*>{copy->Get<engine::CircleCollider>(),
                                                               copy->Get<engine::Body2D>(), copy->Get<Decoration>(),
                                                               copy->Get<engine::ui::Draggable>()})
    if (c) {
      c->SetEnabled(false);
      engine::Destroy(c);
    }
  return copy;
}

std::shared_ptr<engine::Texture> CaptureCottonStickImg::Render() {
  auto* cam = camera2.get();
  if (!cam) return nullptr;
  engine::ui::Canvas::ForceUpdateCanvases();
  return cam->Capture(engine::Screen::width(), engine::Screen::height());
}

void CaptureCottonStickImg::Screenshot1() {
  if (camera2) camera2->node()->SetActive(true);
  if (canvas2) canvas2->node()->SetActive(true);
  Node* target = canvas2 ? canvas2->node() : nullptr;
  Node* holder = RTDecorationHolder.get();
  if (!target || !holder) return;
  Node* candy = holder->Find("StickHolder/Cotton");
  if (Node* copy = target->Find("Cotton"); copy && candy) {
    auto* from = candy->Get<engine::ui::Image>();
    if (auto* img = copy->Get<engine::ui::Image>(); img && from) {
      img->sprite = from->sprite;
      img->color = from->color;
      img->SetEnabled(true);
    }
    if (auto* a = candy->Get<engine::ui::RectLayout>())
      if (auto* b = copy->Get<engine::ui::RectLayout>()) b->SetSizeDelta(a->sizeDelta());
    copy->SetLocalScale(candy->lossyScale() * (1.0f / std::max(1e-6f, target->lossyScale().x)));
    copy->SetPosition(candy->position() + Offset());
  }
  if (Node* decorations = target->Find("DecorationsHolder")) {
    decorations->SetActive(true);
    for (const auto& child : holder->children())
      if (IsPlaced(*child)) {
        Node* copy = StrippedCopy(*child, decorations);
        copy->SetPosition(child->position() + Offset());
      }
  }
  cottonStickFinished = Render();
}

void CaptureCottonStickImg::Screenshot2() {
  Node* target = canvas2 ? canvas2->node() : nullptr;
  Node* holder = RTDecorationHolder.get();
  if (!target || !holder) return;
  if (Node* copy = target->Find("Cotton"))
    if (auto* img = copy->Get<engine::ui::Image>()) img->SetEnabled(false);
  if (Node* decorations = target->Find("DecorationsHolder")) decorations->SetActive(false);
  Node* toys = holder->Find("ToysHolder");
  Node* into = target->Find("ToysHolder");
  if (toys && into) {
    into->SetPosition(toys->position() + Offset());
    for (const auto& child : toys->children())
      if (IsPlaced(*child)) {
        Node* copy = StrippedCopy(*child, into);
        copy->SetPosition(child->position() + Offset());
      }
  }
  cottonStickToys = Render();
}

// ---------------------------------------------------------------- the eat screen

std::shared_ptr<engine::Texture> GamepalyEatCotton::MakeBiteStamp() {
  auto stamp = engine::Texture::Create(kStamp, kStamp, {255, 255, 255, 255});
  for (int y = 0; y < kStamp; ++y)
    for (int x = 0; x < kStamp; ++x) {
      const float dx = static_cast<float>(x) - 31.5f, dy = static_cast<float>(y) - 31.5f;
      const float d = std::sqrt(dx * dx + dy * dy);
      // A round bite with a scalloped edge where the teeth went in.
      const float edge = 22 + 2.5f * std::cos(7 * std::atan2(dy, dx));
      const uint8_t blue = d < edge - 7 ? 0 : d < edge ? 128 : 255;
      stamp->SetPixel(x, y, {255, 255, blue, 255});
    }
  return stamp;
}

void GamepalyEatCotton::Data() { StartRoutine(Open()); }

engine::Routine GamepalyEatCotton::Open() {
  co_await engine::NextFrame();
  if (Node* b = ButtonTapToEat.get()) b->SetActive(true);
  BlockClicks::HoldInput(1);
  if (auto* img = cottonImage.get()) {
    img->texture = CaptureCottonStickImg::cottonStickFinished;
    img->SetEnabled(img->texture != nullptr);
  }
  StartRoutine(MakeMask());
  if (auto* img = toysImage.get()) {
    img->texture = CaptureCottonStickImg::cottonStickToys;
    img->SetEnabled(img->texture != nullptr);
  }
  if (auto* img = ImageCottonBag.get()) {
    img->sprite = CottonBagSprite;
    img->SetEnabled(CottonBagSprite != nullptr);
  }
  if (auto* img = ImageBow.get()) {
    img->sprite = BowSprite;
    img->SetEnabled(BowSprite != nullptr);
  }
  if (auto* img = ImageStick.get())
    if (StickSprite) img->sprite = StickSprite;
  co_await engine::Wait(0.8f);
  if (auto* t = LevelTransition::Instance.get()) t->ShowScene();
}

engine::Routine GamepalyEatCotton::MakeMask() {
  const int screenW = engine::Screen::width(), screenH = engine::Screen::height();
  screenScale = static_cast<float>(kMaskWidth) / static_cast<float>(screenW);
  engine::Log::Write("screenScale: " + std::to_string(screenScale));
  const int w = kMaskWidth;
  const int h = static_cast<int>(std::floor(screenScale * static_cast<float>(screenH)));
  texCopy = engine::Texture::Create(w, h, {255, 255, 255, 0});
  pixelBuffer.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  engine::Log::Write("texCopy.width: " + std::to_string(w));
  engine::Log::Write("texCopy.height: " + std::to_string(h));
  co_await engine::Wait(0.1f);

  const engine::Texture* source = cottonImage && cottonImage->texture ? cottonImage->texture.get() : nullptr;
  if (source && source->width() > 0 && source->height() > 0) {
    const int sw = source->width(), sh = source->height();
    const std::vector<uint8_t>& px = source->pixels();
    for (int i = 0; i < h; ++i) {
      const int r = static_cast<int>(static_cast<float>(sh) / static_cast<float>(h) * static_cast<float>(i));
      for (int j = 0; j < w; ++j) {
        const long long k = static_cast<long long>(
            std::floor(static_cast<double>(sw) / w * j + static_cast<double>(sw) * r));
        const int sx = static_cast<int>(k % sw), fromBottom = static_cast<int>(k / sw);
        const int row = sh - 1 - fromBottom;  // the source keeps its top row first
        if (row < 0 || row >= sh) continue;
        pixelBuffer[static_cast<size_t>(i) * w + j] = px[(static_cast<size_t>(row) * sw + sx) * 4 + 3];
      }
    }
  }
  if (auto* bag = ImageCottonBag.get())
    if (auto* r = bag->node()->Get<engine::ui::RectLayout>())
      r->SetSizeDelta({static_cast<float>(w), static_cast<float>(3 * h)});
  co_await engine::Wait(0.2f);
  WriteMaskRows(0, h);
  co_await engine::Wait(0.2f);
  if (auto* img = cottonImage.get()) img->mask = texCopy;
}

void GamepalyEatCotton::WriteMaskRows(int y0, int height) {
  if (!texCopy) return;
  const int w = texCopy->width(), h = texCopy->height();
  std::vector<uint8_t>& out = texCopy->mutablePixels();
  for (int y = std::max(0, y0); y < std::min(h, y0 + height); ++y) {
    const int row = h - 1 - y;  // the texture keeps its top row first
    for (int x = 0; x < w; ++x) out[(static_cast<size_t>(row) * w + x) * 4 + 3] = pixelBuffer[static_cast<size_t>(y) * w + x];
  }
  texCopy->Apply();
}

uint8_t GamepalyEatCotton::MaskAt(int x, int y) const {
  const int w = maskWidth(), h = maskHeight();
  if (x < 0 || y < 0 || x >= w || y >= h) return 0;
  return pixelBuffer[static_cast<size_t>(y) * w + x];
}

void GamepalyEatCotton::ButtonTapToEatClicked() {
  CottonCandyManager::ButtonSoundIfAny();
  BlockClicks::HoldInput(2);
  StartUnwrap();
}

void GamepalyEatCotton::StartUnwrap() { StartRoutine("Unwrap", Unwrap()); }

engine::Routine GamepalyEatCotton::Unwrap() {
  co_await engine::Wait(0.4f);
  if (Node* b = ButtonTapToEat.get()) b->SetActive(false);
  if (auto* a = animCottonWrapping.get()) {
    a->SetEnabled(true);
    a->Play("unwrap");
  }
  co_await engine::Wait(1);
  if (auto* a = animCottonWrapping.get()) {
    a->SetEnabled(false);
    a->node()->SetActive(false);
  }
  bEnableEat = true;
}

void GamepalyEatCotton::OnUpdate() {
  if (!bEnableEat || !engine::Input::pointerDown()) return;
  bEnableEat = false;
  BiteAt(engine::Input::pointerPosition());
  StartRoutine(EndTest());
}

void GamepalyEatCotton::BiteAt(engine::Vec2 screen) {
  const int w = maskWidth(), h = maskHeight();
  if (!texCopy || w <= 0 || h <= 0) return;
  const float fromBottom = static_cast<float>(engine::Screen::height()) - screen.y;
  const int px = static_cast<int>(std::floor(screen.x * screenScale));
  const int py = static_cast<int>(std::floor(fromBottom * screenScale));
  // The block of the mask under the stamp, cut to the mask; the stamp read from the matching part.
  auto span = [](int p, int size, int* start, int* stampStart, int* length) {
    *start = p - kStamp / 2;
    *stampStart = 0;
    *length = kStamp;
    if (*start < 0) {
      *start = 0;
      *stampStart = kStamp / 2 - p;
      *length = p + kStamp / 2;
    } else if (*start > size - kStamp) {
      *length = size - *start;
    }
  };
  int x0 = 0, sx = 0, bw = 0, y0 = 0, sy = 0, bh = 0;
  span(px, w, &x0, &sx, &bw);
  span(py, h, &y0, &sy, &bh);
  for (int yy = 0; yy < bh; ++yy)
    for (int xx = 0; xx < bw; ++xx) {
      const int mx = x0 + xx, my = y0 + yy;
      if (mx < 0 || my < 0 || mx >= w || my >= h) continue;
      uint8_t& a = pixelBuffer[static_cast<size_t>(my) * w + mx];
      if (a / 255.0f <= 0.05f) continue;
      const int stampX = sx + xx, stampRow = sy + yy;  // stamp rows counted from the bottom too
      const float blue = BiteTex ? BiteTex->GetPixel(stampX, kStamp - 1 - stampRow).b / 255.0f : 0.0f;
      if (blue < 0.3f)
        a = 0;
      else if (blue < 0.8f)
        a = static_cast<uint8_t>(0.4f * 255.0f);
    }
  WriteMaskRows(y0, bh);
}

int GamepalyEatCotton::CandyLeft() const {
  return static_cast<int>(std::count_if(pixelBuffer.begin(), pixelBuffer.end(),
                                        [this](uint8_t a) { return a > alphaLimit; }));
}

void GamepalyEatCotton::StopAndPlay_Sound(engine::AudioSource* sound) {
  if (!sound) return;
  if (sound->isPlaying()) sound->Stop();
  sound->Play();
}

engine::Routine GamepalyEatCotton::EndTest() {
  StopAndPlay_Sound(Bite.get());
  co_await engine::Wait(0.3f);
  const int count = CandyLeft();
  engine::Log::Write("count: " + std::to_string(count));
  if (count < kCandyLeft) {
    if (auto* m = CottonCandyManager::instance.get()) m->LevelCompleted();
  } else {
    bEnableEat = true;
  }
}

}  // namespace Games::CottonCandyShop
