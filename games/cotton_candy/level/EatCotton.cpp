/*
 * Photographs the finished candy and its toys through a capture camera, then lets the player eat
 * the candy through a shrinking alpha mask. The two classes meet in the static pictures and in
 * PlacementOf(), which tells where a cut picture stood on the screen. On the eat screen, Data()
 * shows the pictures and builds the mask, and Unwrap() then lets taps through. Each accepted tap
 * runs BiteAt() on the mask bytes and EndTest() on what is left, which either allows the next tap
 * or completes the level. Both screenshots have to be taken before Data() for there to be anything
 * to show.
 */
#include "games/cotton_candy/level/EatCotton.h"

#include <algorithm>
#include <cmath>
#include <numeric>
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

// A prefix test: rfind() from position 0 can match only at the start, so a name with something
// added after kDecorationName still counts as placed.
bool IsPlaced(const Node& n) { return n.name.rfind(kDecorationName, 0) == 0; }

// `v` rounded down / up to a multiple of `step`.
int Down(int v, int step) { return v / step * step; }
// Both helpers count on a `v` that is not negative. With step 10, 261 goes down to 260 and up to
// 270, while 260 stays 260 in both.
int Up(int v, int step) { return (v + step - 1) / step * step; }

}  // namespace

// ---------------------------------------------------------------- the capture

Vec3 CaptureCottonStickImg::Offset() const {
  // Without both canvases there is no shift, and the copies land exactly on their originals.
  if (!canvas1 || !canvas2) return {};
  return canvas2->node()->position() - canvas1->node()->position();
}

// The clone keeps its looks but nothing that could make it fall, collide or be dragged while it
// stands before the camera. Get() may yield null for a component the decoration lacks, hence the
// test in the loop.
Node* CaptureCottonStickImg::StrippedCopy(const Node& original, Node* parent) {
  Node* copy = Node::Clone(original, parent);
  for (engine::Component* c : std::vector<engine::Component*>{copy->Get<engine::CircleCollider>(),
                                                               copy->Get<engine::Body2D>(), copy->Get<Decoration>(),
                                                               copy->Get<engine::ui::Draggable>()})
    if (c) {
      // Switched off first, so the copy does not depend on how soon Destroy() takes effect.
      c->SetEnabled(false);
      engine::Destroy(c);
    }
  return copy;
}

std::shared_ptr<engine::Texture> CaptureCottonStickImg::Render() {
  auto* cam = camera2.get();
  if (!cam) return nullptr;
  // The copies were moved and resized earlier in the same call, so the canvases are brought up to
  // date here instead of waiting for a frame.
  engine::ui::Canvas::ForceUpdateCanvases();
  return Cut(cam->Capture(engine::Screen::width(), engine::Screen::height()));
}

// Looks the texture up by id among the remembered cuts. A picture that was never cut, or whose
// entry has been pushed out, is taken as a whole screen of its own size.
CaptureCottonStickImg::Placement CaptureCottonStickImg::PlacementOf(const engine::Texture& picture) {
  for (const Cutting& c : cuts)
    if (c.picture == picture.id()) return c.at;
  return {0, 0, picture.width(), picture.height()};
}

std::shared_ptr<engine::Texture> CaptureCottonStickImg::Cut(const std::shared_ptr<engine::Texture>& screen) {
  if (!screen || screen->width() <= 0 || screen->height() <= 0) return screen;
  const int sw = screen->width(), sh = screen->height();
  const std::vector<uint8_t>& px = screen->pixels();
  // The box starts inside out, so the first drawn pixel sets all four sides; x1 and y1 are one
  // past the last drawn pixel. If no pixel has alpha, the box stays inside out and the screen is
  // returned as it is.
  int x0 = sw, y0 = sh, x1 = 0, y1 = 0;
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < sw; ++x)
      if (px[(static_cast<size_t>(y) * sw + x) * 4 + 3] != 0) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x + 1);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y + 1);
      }
  if (x1 <= x0 || y1 <= y0) return screen;
  // The mask's cells: kMaskWidth across the screen, maskH down. A run of `step` cells starts on a
  // whole pixel, so the cut's edges lie on cell edges and the mask drawn over the cut picture is
  // sampled as the whole mask over the whole screen; the cell more on every side keeps the
  // smoothing at the cut's edges to where nothing is drawn.
  const int mw = GamepalyEatCotton::kMaskWidth, mh = GamepalyEatCotton::MaskHeightFor(sw, sh);
  if (mh <= 0) return screen;
  // The smallest run of cells that spans whole pixels. On a 1080 x 1920 screen the mask is 400 x
  // 711: gcd(1080, 400) is 40, so 10 columns cover 27 pixels, and gcd(1920, 711) is 3, so 237 rows
  // cover 640 pixels.
  const int stepX = mw / std::gcd(sw, mw), stepY = mh / std::gcd(sh, mh);
  // On a 1080 pixel wide screen, candy from x0 = 300 to x1 = 700 touches cells 111 to 260. One
  // more cell each way gives 110 and 261, and rounding to runs of 10 gives c0 = 110 and c1 = 270,
  // which are pixels 297 and 729 without a remainder.
  const int c0 = Down(std::max(0, x0 * mw / sw - 1), stepX);
  const int c1 = std::min(mw, Up((x1 * mw + sw - 1) / sw + 1, stepX));
  const int r0 = Down(std::max(0, y0 * mh / sh - 1), stepY);
  const int r1 = std::min(mh, Up((y1 * mh + sh - 1) / sh + 1, stepY));
  const int cx0 = c0 * sw / mw, cx1 = c1 * sw / mw, cy0 = r0 * sh / mh, cy1 = r1 * sh / mh;
  const int cw = cx1 - cx0, ch = cy1 - cy0;
  if (cw == sw && ch == sh) return screen;
  std::vector<uint8_t> part(static_cast<size_t>(cw) * ch * 4);
  for (int y = 0; y < ch; ++y)
    std::copy_n(px.begin() + static_cast<std::ptrdiff_t>((static_cast<size_t>(cy0 + y) * sw + cx0) * 4),
                static_cast<std::ptrdiff_t>(cw) * 4, part.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * cw * 4));
  auto cut = engine::Texture::FromPixels(cw, ch, std::move(part));
  cut->name = screen->name;
  cut->filter = screen->filter;
  // The latest few cuts are remembered (a play takes two).
  if (cuts.size() >= 4) cuts.erase(cuts.begin());
  cuts.push_back({cut->id(), {cx0, cy0, sw, sh}});
  return cut;
}

// The pictures are static and would outlive the scene; their placements go with them, as they are
// of use only for those textures.
void CaptureCottonStickImg::OnDestroy() {
  cottonStickFinished.reset();
  cottonStickToys.reset();
  cuts.clear();
}

// Has to run before Screenshot2(), which neither switches the camera and canvas on nor brings the
// candy back into view. It copies the candy's look and the placed decorations to the capture
// canvas, shifted by Offset(), and renders once.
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
    // Turns a world scale into a local one under the canvas: a candy at 1.5 under a canvas scaled
    // 0.5 gets 3, which shows as 1.5 again. Only the canvas's x scale is used, so it is taken as
    // uniform, and the lower bound avoids a division by zero.
    copy->SetLocalScale(candy->lossyScale() * (1.0f / std::max(1e-6f, target->lossyScale().x)));
    copy->SetPosition(candy->position() + Offset());
  }
  if (Node* decorations = target->Find("DecorationsHolder")) {
    decorations->SetActive(true);
    for (const auto& child : holder->children())
      if (IsPlaced(*child)) {
        // The copy goes under the capture canvas, not under `holder`, so the list being walked
        // does not change.
        Node* copy = StrippedCopy(*child, decorations);
        copy->SetPosition(child->position() + Offset());
      }
  }
  cottonStickFinished = Render();
}

// Reuses the canvas as Screenshot1() left it, and hides the candy and its decorations so that only
// the toys are drawn.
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
    // The holder moves before it gets its copies; moving it afterwards would carry them away from
    // the positions set below.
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
      // 31.5 is the middle of pixels 0 to 63, so the bite is centred between the two middle
      // pixels.
      const float dx = static_cast<float>(x) - 31.5f, dy = static_cast<float>(y) - 31.5f;
      const float d = std::sqrt(dx * dx + dy * dy);
      // A round bite with a scalloped edge where the teeth went in.
      const float edge = 22 + 2.5f * std::cos(7 * std::atan2(dy, dx));
      // The edge swings between 19.5 and 24.5 pixels in seven scallops, with the ring taking its
      // outer 7. BiteAt() reads 0 as eaten, 128 (about 0.5) as the half-faded ring and 255 as
      // untouched.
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
  // The candy's picture has to be set before MakeMask() starts, because the mask is measured from
  // and filled with that texture.
  Show(cottonImage.get(), CaptureCottonStickImg::cottonStickFinished);
  StartRoutine(MakeMask());
  Show(toysImage.get(), CaptureCottonStickImg::cottonStickToys);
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
  // MakeMask() waits 0.5 s in all, so the mask is meant to be on the candy before the scene is
  // shown.
  co_await engine::Wait(0.8f);
  if (auto* t = LevelTransition::Instance.get()) t->ShowScene();
}

// Cut() and MakeMask() both take the height from here. They have to agree, or the cut's edges
// would no longer fall on the mask's cells. The fraction is dropped: 1080 x 1920 gives 711.
int GamepalyEatCotton::MaskHeightFor(int screenWidth, int screenHeight) {
  const float scale = static_cast<float>(kMaskWidth) / static_cast<float>(screenWidth);
  return static_cast<int>(std::floor(scale * static_cast<float>(screenHeight)));
}

void GamepalyEatCotton::Show(engine::ui::TextureImage* image, const std::shared_ptr<engine::Texture>& picture) {
  if (!image) return;
  image->texture = picture;
  image->SetEnabled(picture != nullptr);
  auto* r = image->node()->Get<engine::ui::RectLayout>();
  if (!r) return;
  r->Stretch();
  if (!picture) return;
  const CaptureCottonStickImg::Placement at = CaptureCottonStickImg::PlacementOf(*picture);
  if (at.screenWidth <= 0 || at.screenHeight <= 0) return;
  // A 256th of a pixel right and down: the rounding on the way to the screen never puts the
  // picture a whole pixel up or left of where it was taken.
  constexpr float kInside = 1.0f / 256;
  const float sw = static_cast<float>(at.screenWidth), sh = static_cast<float>(at.screenHeight);
  const float x0 = static_cast<float>(at.x) + kInside, x1 = x0 + static_cast<float>(picture->width());
  const float y0 = static_cast<float>(at.y) + kInside, y1 = y0 + static_cast<float>(picture->height());
  // Anchors count from the bottom while the placement counts from the top, so y is flipped. A 432
  // x 640 picture at (297, 640) on a 1080 x 1920 screen spans about 0.275 to 0.675 across and
  // 0.333 to 0.667 up.
  r->SetAnchors({x0 / sw, 1 - y1 / sh}, {x1 / sw, 1 - y0 / sh});
}

// Builds the mask in two forms: pixelBuffer covers the whole screen and is what bites and counts
// work on, while texCopy is the window of it that gets drawn. The sizes are set before the first
// wait, the bytes after it.
engine::Routine GamepalyEatCotton::MakeMask() {
  const int screenW = engine::Screen::width(), screenH = engine::Screen::height();
  screenScale = static_cast<float>(kMaskWidth) / static_cast<float>(screenW);
  engine::Log::Write("screenScale: " + std::to_string(screenScale));
  const int w = kMaskWidth;
  const int h = MaskHeightFor(screenW, screenH);
  maskWidth_ = w;
  maskHeight_ = h;
  // The part of the mask the candy's picture covers (all of it for a picture of the whole screen).
  const engine::Texture* source = cottonImage && cottonImage->texture ? cottonImage->texture.get() : nullptr;
  CaptureCottonStickImg::Placement at{0, 0, 1, 1};
  int partW = w, partH = h;
  maskX0_ = 0;
  maskTop0_ = 0;
  if (source && source->width() > 0 && source->height() > 0) {
    at = CaptureCottonStickImg::PlacementOf(*source);
    // Takes the cut's pixels back to cells. A picture at (297, 640) of 432 x 640 on a 1080 x 1920
    // screen gives column 110, row 237 and a part of 160 x 237 cells. The clamps keep at least one
    // cell and stay inside the mask, which WriteMaskRows() relies on when it reads.
    maskX0_ = at.x * w / at.screenWidth;
    maskTop0_ = at.y * h / at.screenHeight;
    partW = std::clamp((at.x + source->width()) * w / at.screenWidth, maskX0_ + 1, w) - maskX0_;
    partH = std::clamp((at.y + source->height()) * h / at.screenHeight, maskTop0_ + 1, h) - maskTop0_;
  }
  texCopy = engine::Texture::Create(partW, partH, {255, 255, 255, 0});
  pixelBuffer.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  engine::Log::Write("texCopy.width: " + std::to_string(w));
  engine::Log::Write("texCopy.height: " + std::to_string(h));
  co_await engine::Wait(0.1f);

  // Each mask byte takes the alpha of one pixel of the screen the picture was taken of; nothing is
  // drawn outside the picture.
  source = cottonImage && cottonImage->texture ? cottonImage->texture.get() : nullptr;
  // The texture is fetched again after the wait, since the raw pointer taken before it does not
  // keep the texture alive.
  if (source && source->width() > 0 && source->height() > 0) {
    at = CaptureCottonStickImg::PlacementOf(*source);
    const int sw = at.screenWidth, sh = at.screenHeight;
    const int pw = source->width(), ph = source->height();
    const std::vector<uint8_t>& px = source->pixels();
    for (int i = 0; i < h; ++i) {
      const int r = static_cast<int>(static_cast<float>(sh) / static_cast<float>(h) * static_cast<float>(i));
      for (int j = 0; j < w; ++j) {
        // One running index into the screen holds both column and row. With sw = 1080 and w = 400,
        // j = 10 on screen row 2 gives 27 + 2160 = 2187, which splits into column 27 and row 2
        // from the bottom.
        const long long k = static_cast<long long>(
            std::floor(static_cast<double>(sw) / w * j + static_cast<double>(sw) * r));
        const int sx = static_cast<int>(k % sw) - at.x, fromBottom = static_cast<int>(k / sw);
        const int row = sh - 1 - fromBottom - at.y;  // the picture keeps its top row first
        // Cells outside the picture keep the 0 they were given by assign().
        if (row < 0 || row >= ph || sx < 0 || sx >= pw) continue;
        pixelBuffer[static_cast<size_t>(i) * w + j] = px[(static_cast<size_t>(row) * pw + sx) * 4 + 3];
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

// Copies rows of pixelBuffer, counted from the bottom, into the alpha of texCopy; the colour bytes
// stay white. Rows outside either one are skipped, so a caller may pass a range that reaches past
// the edge or is empty.
void GamepalyEatCotton::WriteMaskRows(int y0, int height) {
  if (!texCopy) return;
  const int w = maskWidth_, h = maskHeight_;
  const int pw = texCopy->width(), ph = texCopy->height();
  std::vector<uint8_t>& out = texCopy->mutablePixels();
  for (int y = std::max(0, y0); y < std::min(h, y0 + height); ++y) {
    // With h = 711 and a part of 237 rows starting at 237, mask row 473 becomes texture row 0 and
    // mask row 237 becomes row 236.
    const int row = h - 1 - y - maskTop0_;  // the texture keeps its top row first
    if (row < 0 || row >= ph) continue;
    for (int x = 0; x < pw; ++x)
      out[(static_cast<size_t>(row) * pw + x) * 4 + 3] = pixelBuffer[static_cast<size_t>(y) * w + maskX0_ + x];
  }
  texCopy->Apply();
}

uint8_t GamepalyEatCotton::MaskAt(int x, int y) const {
  const int w = maskWidth(), h = maskHeight();
  // Before MakeMask() has run the sizes are 0, so every point counts as outside.
  if (x < 0 || y < 0 || x >= w || y >= h || pixelBuffer.size() < static_cast<size_t>(w) * static_cast<size_t>(h))
    return 0;
  return pixelBuffer[static_cast<size_t>(y) * w + x];
}

void GamepalyEatCotton::ButtonTapToEatClicked() {
  CottonCandyManager::ButtonSoundIfAny();
  BlockClicks::HoldInput(2);
  StartUnwrap();
}

// Also registered in the header as the "Unwrap" operation, which comes straight here without the
// button's sound and input hold.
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
  // Set last, so no tap can bite while the wrapping is still in the way.
  bEnableEat = true;
}

void GamepalyEatCotton::OnUpdate() {
  if (!bEnableEat || !engine::Input::pointerDown()) return;
  // Closed before the bite, so one tap gives one bite. EndTest() opens it again after its 0.3 s
  // wait if enough candy is left; taps in between are dropped, not queued.
  bEnableEat = false;
  BiteAt(engine::Input::pointerPosition());
  StartRoutine(EndTest());
}

void GamepalyEatCotton::BiteAt(engine::Vec2 screen) {
  const int w = maskWidth(), h = maskHeight();
  if (!texCopy || w <= 0 || h <= 0) return;
  // Input counts from the top, the mask from the bottom. On a 1080 x 1920 screen a tap at (550,
  // 900) is 1020 from the bottom and falls on mask cell (203, 377).
  const float fromBottom = static_cast<float>(engine::Screen::height()) - screen.y;
  const int px = static_cast<int>(std::floor(screen.x * screenScale));
  const int py = static_cast<int>(std::floor(fromBottom * screenScale));
  // The block of the mask under the stamp, cut to the mask; the stamp read from the matching part.
  auto span = [](int p, int size, int* start, int* stampStart, int* length) {
    *start = p - kStamp / 2;
    *stampStart = 0;
    *length = kStamp;
    // With a mask 400 wide, p = 10 would start at -22, so the block starts at 0, the stamp at
    // column 22, and 42 columns remain. At p = 390 the block starts at 358 and is cut to 42. A
    // point far outside gives a length of 0 or less, and the loops do nothing.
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
      // Bytes of 12 or less count as gone already. Without this test the ring of a later bite
      // would lift an eaten byte back to 102 and the candy would reappear.
      if (a / 255.0f <= 0.05f) continue;
      const int stampX = sx + xx, stampRow = sy + yy;  // stamp rows counted from the bottom too
      // With no stamp texture the blue is 0 everywhere, and the whole 64 x 64 block is eaten.
      const float blue = BiteTex ? BiteTex->GetPixel(stampX, kStamp - 1 - stampRow).b / 255.0f : 0.0f;
      if (blue < 0.3f)
        a = 0;
      else if (blue < 0.8f)
        a = static_cast<uint8_t>(0.4f * 255.0f);
    }
  // Only the rows under the stamp can have changed, so the rest of the texture is left alone.
  WriteMaskRows(y0, bh);
}

int GamepalyEatCotton::CandyLeft() const {
  // Counts over the whole mask, not just texCopy. A ring byte of 102 is above the default limit of
  // 50, so it counts as candy until the core of another bite clears it.
  return static_cast<int>(std::count_if(pixelBuffer.begin(), pixelBuffer.end(),
                                        [this](uint8_t a) { return a > alphaLimit; }));
}

void GamepalyEatCotton::OnDestroy() {
  CottonBagSprite.reset();
  BowSprite.reset();
  StickSprite.reset();
}

void GamepalyEatCotton::StopAndPlay_Sound(engine::AudioSource* sound) {
  if (!sound) return;
  // Stopped first so that quick bites restart the sound instead of running into one still playing.
  if (sound->isPlaying()) sound->Stop();
  sound->Play();
}

engine::Routine GamepalyEatCotton::EndTest() {
  StopAndPlay_Sound(Bite.get());
  co_await engine::Wait(0.3f);
  const int count = CandyLeft();
  engine::Log::Write("count: " + std::to_string(count));
  // 24 bytes left complete the level, 25 do not. On completion bEnableEat stays false, so further
  // taps do nothing.
  if (count < kCandyLeft) {
    if (auto* m = CottonCandyManager::instance.get()) m->LevelCompleted();
  } else {
    bEnableEat = true;
  }
}

}  // namespace Games::CottonCandyShop
