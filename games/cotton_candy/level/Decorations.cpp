/*
 * Places and edits the decorations of the candy. A group button fills the item strip; an item
 * button then clones the template, finds the clone a place and hands it to the gizmo, or changes
 * the bag or bow picture. The gizmo reads taps itself, through physics queries in its frame
 * update, and turns, resizes or deletes the active decoration. A decoration without a link to the
 * gizmo refuses to be dragged, so selecting one also means setting that link.
 */
#include "games/cotton_candy/level/Decorations.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectLayout.h"
#include "games/cotton_candy/common/Shared.h"
#include "games/cotton_candy/level/BlockClicks.h"
#include "games/cotton_candy/level/CottonCandyManager.h"
#include "games/cotton_candy/level/GameData.h"
#include "shell/sound/SoundController.h"

namespace Games::CottonCandyShop {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kItemPitch = 130;  // interface units between two item buttons

engine::ui::Image* ImageOf(Node* n) { return n ? n->Get<engine::ui::Image>() : nullptr; }

void Slide(Node* menu, Node* to, float seconds) {
  if (menu && to) engine::Tween::Move(menu, to->position(), seconds);
}

// Puts an item button at its place in the strip (left to right).
void PlaceItemButton(Node* b, int index) {
  if (auto* r = b->Get<engine::ui::RectLayout>()) {
    r->SetAnchors({0, 0.5f}, {0, 0.5f});
    r->SetAnchoredPosition({kItemPitch * (static_cast<float>(index) + 0.5f), 0});
  }
}

void SetDepth(Node* n, float z) {
  if (!n) return;
  Vec3 p = n->position();
  p.z = z;
  n->SetPosition(p);
}

// A search from position 0 can match only at the very start, so this is a prefix test: a name with
// something added after the template's still counts.
bool IsPlaced(const Node& n) { return n.name.rfind(kDecorationName, 0) == 0; }

void UnlinkGizmo(Node* decoration) {
  if (!decoration) return;
  if (auto* d = decoration->Get<Decoration>()) d->decorationTransform = nullptr;
}

}  // namespace

// ---------------------------------------------------------------- the menu

bool DecorationsMenuScript::CheckSceneData() const {
  const std::vector<std::pair<const std::vector<std::shared_ptr<engine::Sprite>>*, const std::vector<bool>*>> groups{
      {&Pearls, &GameData::UnlockedPearls},         {&FruitsCakes, &GameData::UnlockedFruitsCakes},
      {&HeartsFlowers, &GameData::UnlockedHeartsFlowers}, {&CottonBagSpites, &GameData::UnlockedCottonBags},
      {&BowSpites, &GameData::UnlockedBows},        {&ToysSpites, &GameData::UnlockedToys}};
  size_t largest = 0;
  bool ok = true;
  for (const auto& [pictures, flags] : groups) {
    largest = std::max(largest, pictures->size());
    ok = ok && pictures->size() <= flags->size() && !pictures->empty();
  }
  // Buttons move between the two holders as groups change, so both are counted.
  const size_t buttons = (DecorationsButtonsHolder ? DecorationsButtonsHolder->childCount() : 0) +
                         (HiddenButtonsHolder ? HiddenButtonsHolder->childCount() : 0);
  ok = ok && buttons >= largest && prefabDecotation && CottonBag && Bow && candyPos && StickDecorationsHolder && ToysHolder;
  if (!ok) engine::Log::Write("cotton candy decoration menu: a group has no pictures, more pictures than lock flags, "
                              "or too few item buttons");
  return ok;
}

engine::Routine DecorationsMenuScript::GameStart() {
  co_await engine::Wait(0.5f);
  // Until this line has run, the menu's Play calls find no animator and are skipped, though the
  // panels still slide.
  animDecorations = node()->Get<engine::anim::Animator>();
  for (auto* img : {CottonBag.get(), Bow.get()})
    if (img) img->color = {1, 1, 1, 0};
  Slide(leftMenu.get(), leftBaseMenu.get(), delayMenuAnim);
  Slide(rightMenu.get(), rightBaseMenu.get(), delayMenuAnim);
}

void DecorationsMenuScript::ShowBotttomMenu() {
  if (auto* a = animDecorations.get()) a->Play("ShowDecorationsBottom");
  Slide(leftMenu.get(), leftTargetMenu.get(), delayMenuAnim);
}

void DecorationsMenuScript::ButtonDecorationsGroupClicked(int group) {
  CottonCandyManager::ButtonSoundIfAny();
  selectedGroup = group;
  Node* groupButton = leftPanelContent ? leftPanelContent->Find("ButtonDecoration" + std::to_string(group)) : nullptr;
  SelectedGroupButton = ImageOf(groupButton);
  if (auto* a = animDecorations.get()) a->Play(bTopMenuVisible ? "HideAndShowDecorationsTop" : "ShowDecorationsTop", -1, 0);
  bTopMenuVisible = true;
  Slide(rightMenu.get(), rightTargetMenu.get(), delayMenuAnim);
  CreateDecorations();
}

void DecorationsMenuScript::CreateDecorations() {
  CottonCandyManager::ButtonSoundIfAny();
  switch (selectedGroup) {
    case 1: items = Pearls, unlocked = GameData::UnlockedPearls; break;
    case 2: items = FruitsCakes, unlocked = GameData::UnlockedFruitsCakes; break;
    case 3: items = HeartsFlowers, unlocked = GameData::UnlockedHeartsFlowers; break;
    case 4: items = CottonBagSpites, unlocked = GameData::UnlockedCottonBags; break;
    case 5: items = BowSpites, unlocked = GameData::UnlockedBows; break;
    case 6: items = ToysSpites, unlocked = GameData::UnlockedToys; break;
    default: items = Pearls; break;
  }
  Node* holder = DecorationsButtonsHolder.get();
  Node* spare = HiddenButtonsHolder.get();
  if (!holder || !spare) return;
  const int count = static_cast<int>(items.size());
  if (auto* r = holder->Get<engine::ui::RectLayout>()) r->SetSizeDelta({kItemPitch * static_cast<float>(count), 130});
  auto* highlight = DecorateBtns::Instance.get();
  // Buttons already in the strip are reused first. After that the first spare one is taken, and
  // since it leaves the spare holder, index 0 is again the next.
  for (int i = 0; i < count; ++i) {
    Node* b = nullptr;
    if (holder->childCount() > i) {
      b = holder->GetChild(i);
    } else if (spare->childCount() > 0) {
      b = spare->GetChild(0);
      b->SetParent(holder, false);
      b->SetAsLastSibling();
    } else {
      break;  // too few buttons: the scene check has said so
    }
    PlaceItemButton(b, i);
    if (auto* picture = ImageOf(b->GetChild(1))) picture->sprite = items[static_cast<size_t>(i)];
    // The badge marks a locked item; an item without a flag gets no badge.
    if (Node* badge = b->GetChild(2))
      badge->SetActive(static_cast<size_t>(i) < unlocked.size() && !unlocked[static_cast<size_t>(i)]);
    if (auto* click = b->Get<engine::ui::Button>()) {
      // A reused button still carries the listener of an earlier group, which would act on the
      // same click. The index is captured by value, so each button keeps its own.
      click->onClick.RemoveAllListeners();
      click->onClick.AddListener([this, i] { ButtonSelectDecoration(i); });
    }
    if (auto* own = b->Get<DecorateBtns>())
      if (auto* bg = own->btnImg.get()) bg->sprite = highlight ? highlight->blueBtnImg : bg->sprite;
  }
  // Counted down because each button moved out shortens the child list, and counting up would skip
  // some. When 8 items follow 12, indices 11 down to 8 go to the spare holder.
  for (int i = holder->childCount() - 1; i >= count; --i) {
    Node* b = holder->GetChild(i);
    b->SetParent(spare, false);
    b->SetLocalPosition({0, 0, 0});
  }
  if (auto* s = scrollRect.get()) s->SetHorizontalNormalizedPosition(0);
}

Node* DecorationsMenuScript::NewDecoration(Node* parent, const std::shared_ptr<engine::Sprite>& picture) {
  if (!prefabDecotation || !parent) return nullptr;
  Node* d = Node::Clone(*prefabDecotation, parent);
  d->SetActive(true);
  d->SetLocalScale({1, 1, 1});
  if (auto* img = d->Get<engine::ui::Image>()) img->sprite = picture;
  return d;
}

Vec3 DecorationsMenuScript::FreePlace(const Node* placed, bool toy) const {
  std::vector<Node*> places;
  const std::string name = toy ? "ToySpot" : "DecorationSpot";
  if (Node* all = placesHolder.get())
    for (const auto& group : all->children())
      if (group->activeInHierarchy())
        for (const auto& spot : group->children())
          if (spot->name == name && spot->activeInHierarchy()) places.push_back(spot.get());
  if (places.empty()) return candyPos ? candyPos->position() : Vec3{};
  // The new decoration is already a child of the holder, so it is left out, or it could block a
  // place itself. One that awaits destruction does not count either, which frees its place at
  // once. The test takes the other decoration's position point: one that merely overlaps the
  // spot's edge leaves it free.
  auto taken = [placed](const Node* spot) {
    auto* area = spot->Get<engine::ui::RectLayout>();
    const Node* holder = placed->parent();
    if (!area || !holder) return false;
    for (const auto& d : holder->children())
      if (d.get() != placed && IsPlaced(*d) && !d->destroyPending() && d->activeSelf() &&
          area->ContainsWorldPoint(d->position().xy()))
        return true;
    return false;
  };
  for (Node* spot : places)
    if (!taken(spot)) return spot->position();
  return places.front()->position();
}

void DecorationsMenuScript::ButtonSelectDecoration(int decorationInex) {
  BlockClicks::HoldInput(0.5f);
  // A negative index turns into a huge size_t and fails the size tests below, like any index past
  // the end.
  const size_t i = static_cast<size_t>(decorationInex);
  auto* gizmo = decorationTransform.get();
  Node* placed = nullptr;
  if (selectedGroup >= 1 && selectedGroup <= 3 && i < items.size()) {
    placed = NewDecoration(StickDecorationsHolder.get(), items[i]);
    if (placed) {
      // The count already includes the new node, so four siblings stay after it: with 9 children
      // it takes index 4. With fewer than five it goes to index 0.
      placed->SetSiblingIndex(std::max(0, StickDecorationsHolder->childCount() - 5));
      decorationsGroup1.push_back(placed->Get<engine::CircleCollider>());
    }
  } else if (selectedGroup == 6 && i < items.size()) {
    placed = NewDecoration(ToysHolder.get(), items[i]);
    if (placed) {
      placed->SetAsLastSibling();
      decorationsGroup2.push_back(placed->Get<engine::CircleCollider>());
    }
  } else {
    if (selectedGroup == 4 && i < CottonBagSpites.size()) {
      StartRoutine(ChangeSpite(CottonBag, CottonBagSpites[i]));
      engine::Log::Write("name: " + (CottonBagSpites[i] ? CottonBagSpites[i]->name() : std::string()));
    } else if (selectedGroup == 5 && i < BowSpites.size()) {
      StartRoutine(ChangeSpite(Bow, BowSpites[i]));
    }
    // For a bag or bow nothing is cloned; only the gizmo's node moves, and its active decoration
    // stays as it was.
    if (gizmo && candyPos) gizmo->node()->SetPosition(candyPos->position());
    return;
  }
  if (!placed) return;
  const Vec3 c = FreePlace(placed, selectedGroup == 6);
  // The depth stays the clone's own. This must come before Take, which puts the gizmo where the
  // decoration stands at that moment.
  placed->SetPosition({c.x, c.y, placed->position().z});
  if (gizmo) gizmo->Take(placed);
}

engine::Routine DecorationsMenuScript::ChangeSpite(engine::Ref<engine::ui::Image> img,
                                                   std::shared_ptr<engine::Sprite> sprite) {
  return Games::CottonCandyCommon::CrossFade(std::move(img), std::move(sprite));
}

void DecorationsMenuScript::ButtonPointerDown(const std::string& menu) {
  scrollMenu = menu;
  const int n = DecorationsButtonsHolder ? DecorationsButtonsHolder->childCount() : 0;
  // The speed is a share of the whole scroll range per second, so it falls as the strip grows: 9
  // buttons give 0.5, two seconds from end to end, and 12 give a third, three seconds. Below 4
  // buttons the formula would divide by zero or turn negative, hence the fixed 1.
  speedSubMenu = n < 4 ? 1.0f : 3.0f / static_cast<float>(n - 3);
}

void DecorationsMenuScript::ButtonPointerUp() { scrollMenu.clear(); }

void DecorationsMenuScript::OnUpdate() {
  auto* s = scrollRect.get();
  if (!s || scrollMenu.empty()) return;
  const float step = speedSubMenu * engine::Time::deltaTime();
  if (scrollMenu == "MoveLeft")
    s->SetHorizontalNormalizedPosition(std::max(0.0f, s->horizontalNormalizedPosition() - step));
  else if (scrollMenu == "MoveRight")
    s->SetHorizontalNormalizedPosition(std::min(1.0f, s->horizontalNormalizedPosition() + step));
}

void DecorationsMenuScript::ChangeBottomMenu(int value) {
  MenuNo = value;
  if (auto* a = animDecorations.get()) a->Play("ShowDecorationsBottom" + std::to_string(value));
  bTopMenuVisible = false;
  SelectedGroupButton = nullptr;
  selectedGroup = 0;
  // Only the open menu's decorations can be hit: menu 1 enables those on the candy, 2 the toys,
  // and any other value neither. An entry may be an empty reference, so each is tested. Unlinking
  // makes a decoration refuse drags until it is selected again.
  for (auto& c : decorationsGroup1)
    if (c) {
      c->SetEnabled(MenuNo == 1);
      UnlinkGizmo(c->node());
    }
  for (auto& c : decorationsGroup2)
    if (c) {
      c->SetEnabled(MenuNo == 2);
      UnlinkGizmo(c->node());
    }
  if (auto* gizmo = decorationTransform.get())
    if (Node* active = gizmo->ActiveDecoration.get()) {
      SetDepth(active, 0);
      UnlinkGizmo(active);
      gizmo->ActiveDecoration = nullptr;
    }
}

void DecorationsMenuScript::RemoveFromDecorationsList(engine::CircleCollider* col) {
  auto& list = MenuNo == 2 ? decorationsGroup2 : decorationsGroup1;
  std::erase_if(list, [col](const engine::Ref<engine::CircleCollider>& c) { return c.get() == col; });
}

// ---------------------------------------------------------------- the gizmo

void DecorationTransform::OnCreate() {
  canvasGroup = node()->Get<engine::ui::Group>();
  if (auto* g = canvasGroup.get()) {
    g->alpha = 0;
    g->interactable = false;
  }
  if (BoxImage)
    if (auto* r = BoxImage->node()->Get<engine::ui::RectLayout>()) startSizeDelta = r->sizeDelta();
}

void DecorationTransform::OnStart() {
  bDecorationTransformButtonDown = false;
  if (BoxImage && ButtonScale) {
    const float width = startSizeDelta.x;
    const float dx = ButtonScale->position().x - BoxImage->node()->position().x;
    // Turns the handle's world distance from the centre into a frame width. With a width of 140
    // and the handle 0.7 to the right, the factor is 141; a handle on the diagonal is then about
    // 0.99 away, which gives about 140 again, so the frame does not jump when a drag begins. With
    // no horizontal distance the division is skipped and the factor stays as it was.
    if (std::fabs(dx) > 1e-6f) WorldToCanvasPercent = width * 0.5f * 1.41f / dx;
  }
  if (auto* drag = ButtonScale ? ButtonScale->Get<engine::ui::Draggable>() : nullptr)
    drag->onDrag.AddListener([this](const engine::ui::DragGesture& g) { ButtonScale_PointerDrag(g); });
}

void DecorationTransform::ResetDecorationTransform() {
  if (!BoxImage) return;
  BoxImage->node()->SetLocalEulerAngles({0, 0, 0});
  if (auto* r = BoxImage->node()->Get<engine::ui::RectLayout>()) r->SetSizeDelta(startSizeDelta);
}

void DecorationTransform::Take(Node* decoration) {
  if (Node* previous = ActiveDecoration.get(); previous && previous != decoration) SetDepth(previous, 0);
  ActiveDecoration = decoration;
  if (auto* d = decoration ? decoration->Get<Decoration>() : nullptr) d->decorationTransform = this;
  // The frame may still have the turn and size of the previous decoration.
  ResetDecorationTransform();
  ShowDecorationTransformTool();
}

void DecorationTransform::ShowDecorationTransformTool() {
  if (Node* active = ActiveDecoration.get()) node()->SetPosition(active->position() + posOffset);
  node()->SetAsLastSibling();
  // A running fade is stopped first, or a fade-in and a fade-out would both write alpha.
  StopAllRoutines();
  if (ButtonDelete)
    if (auto* c = ButtonDelete->Get<engine::CircleCollider>()) c->SetEnabled(true);
  StartRoutine(FadeIn());
}

engine::Routine DecorationTransform::FadeIn() {
  co_await engine::EndOfFrame();
  auto* g = canvasGroup.get();
  if (!g) co_return;
  // Starts from whatever alpha is left, so cutting off a fade-out makes this shorter; from 0 it
  // takes a quarter of a second. A hidden gizmo takes handle drags only once it is fully visible.
  while (g->alpha < 1) {
    g->alpha += 4 * engine::Time::deltaTime();
    if (g->alpha >= 1) break;
    co_await engine::NextFrame();
  }
  g->alpha = 1;
  g->interactable = true;
}

void DecorationTransform::HideDecorationTransformTool() {
  StopAllRoutines();
  // Closed at once and not at the end of the fade, so the handle does nothing on a fading gizmo.
  if (auto* g = canvasGroup.get()) g->interactable = false;
  StartRoutine(FadeOut());
}

engine::Routine DecorationTransform::FadeOut() {
  auto* g = canvasGroup.get();
  if (!g) co_return;
  while (g->alpha > 0) {
    g->alpha -= 3 * engine::Time::deltaTime();
    if (g->alpha <= 0) break;
    co_await engine::NextFrame();
  }
  g->alpha = 0;
}

void DecorationTransform::OnUpdate() {
  if (engine::Input::pointerDown() && bMoveDecoratins) TapSelection();
}

void DecorationTransform::TapSelection() {
  const Vec3 w = engine::Input::ScreenToWorld(engine::Input::pointerPosition());
  const Vec2 p{w.x, w.y};
  // The gizmo's layer is asked first, because its parts can lie over a decoration. The flag makes
  // Decoration::OnDrag ignore the movement, so pulling the handle does not also drag what is
  // beneath it.
  if (engine::PhysicsWorld::OverlapCircle(p, kPickRadius, 1 << kDecorationTransformLayer)) {
    bDecorationTransformButtonDown = true;
    return;
  }
  bDecorationTransformButtonDown = false;
  const auto hits = engine::PhysicsWorld::OverlapCircleAll(p, kPickRadius, 1 << kDecorationLayer);
  // A tap on nothing hides the gizmo but keeps ActiveDecoration, so the loop below can bring it
  // back on the same decoration.
  if (hits.empty()) {
    HideDecorationTransformTool();
    return;
  }
  // The active decoration wins over others under the finger, so an overlapping one does not take
  // the selection from it.
  Node* active = ActiveDecoration.get();
  for (auto* c : hits)
    if (active && c->node() == active) {
      if (auto* d = active->Get<Decoration>()) d->decorationTransform = this;
      ShowDecorationTransformTool();
      return;
    }
  Node* chosen = hits.front()->node();
  if (active) {
    SetDepth(active, 0);
    UnlinkGizmo(active);
  }
  ActiveDecoration = chosen;
  // Must come before ShowDecorationTransformTool, which takes the gizmo's depth from the
  // decoration: -1 and the default offset of -5 give -6.
  SetDepth(chosen, -1);
  if (BoxImage) BoxImage->node()->SetEulerAngles(chosen->eulerAngles());
  if (ButtonDelete) ButtonDelete->SetEulerAngles({0, 0, 0});
  node()->SetAsLastSibling();
  // Same order rule as for a new decoration: on the candy, four siblings stay after the chosen
  // one, while a toy goes to the very end.
  if (Node* parent = chosen->parent()) {
    if (parent->name == "ToysHolder")
      chosen->SetAsLastSibling();
    else if (parent->childCount() > 4)
      chosen->SetSiblingIndex(parent->childCount() - 5);
  }
  // The frame is larger by the offset: a decoration of 120 gets a frame of 140. The handle drag
  // takes the same offset off again.
  if (BoxImage)
    if (auto* frame = BoxImage->node()->Get<engine::ui::RectLayout>())
      if (auto* r = chosen->Get<engine::ui::RectLayout>()) frame->SetSizeDelta(r->sizeDelta() + offsetSizeDelta);
  if (auto* d = chosen->Get<Decoration>()) d->decorationTransform = this;
  ShowDecorationTransformTool();
}

void DecorationTransform::ButtonDeleteClicked() {
  CottonCandyManager::ButtonSoundIfAny();
  HideDecorationTransformTool();
  // Off while the gizmo fades, so the button's collider does not catch a tap meant for a
  // decoration; ShowDecorationTransformTool turns it on again.
  if (ButtonDelete)
    if (auto* c = ButtonDelete->Get<engine::CircleCollider>()) c->SetEnabled(false);
  if (Node* active = ActiveDecoration.get()) {
    UnlinkGizmo(active);
    engine::Destroy(active);
  }
  ActiveDecoration = nullptr;
}

void DecorationTransform::ButtonScale_PointerDrag(const engine::ui::DragGesture& data) {
  engine::Log::Write(" ButtonScale_PointerDrag: ");
  if (!interactable() || (data.deltaPosition.x == 0 && data.deltaPosition.y == 0)) return;
  Node* active = ActiveDecoration.get();
  if (!BoxImage || !active) return;
  const Vec2 v{data.worldPosition.x, data.worldPosition.y};
  const Vec2 c{node()->position().x, node()->position().y};
  // With the handle to the lower right of the centre, the direction from finger to centre is 135
  // degrees, so taking 135 off makes that place angle 0. A finger straight to the right gives 180
  // and turns the frame by 45.
  const float angle = std::atan2(c.y - v.y, c.x - v.x) * 180.0f / 3.14159265f - 135.0f;
  BoxImage->node()->SetEulerAngles({0, 0, angle});
  const float s = std::clamp(WorldToCanvasPercent * (v - c).Length(), kMinFrame, kMaxFrame);
  if (auto* frame = BoxImage->node()->Get<engine::ui::RectLayout>()) frame->SetSizeDelta({s, s});
  if (ButtonDelete) ButtonDelete->SetEulerAngles({0, 0, 0});
  const Vec2 size = Vec2{s, s} - offsetSizeDelta;
  if (auto* r = active->Get<engine::ui::RectLayout>()) r->SetSizeDelta(size);
  // The pick radius stays a third of the decoration's size. With the default offset, the frame
  // limits of 100 and 200 leave a size of 80 to 180, hence a radius of about 27 to 60.
  if (auto* col = active->Get<engine::CircleCollider>()) col->SetRadius(size.x * 60.0f / 180.0f);
  active->SetEulerAngles({0, 0, angle});
}

// ---------------------------------------------------------------- a placed decoration

void Decoration::OnStart() {
  rigdbody = node()->Get<engine::Body2D>();
  collider = node()->Get<engine::Collider2D>();
  destintaion = node()->position();
  // The stick (decoration) moves by its own step, not with the finger: only the events are taken.
  if (auto* drag = node()->Get<engine::ui::Draggable>()) {
    drag->onDragStart.AddListener([this](const engine::ui::DragGesture& e) { OnDragStart(e); });
    drag->onDrag.AddListener([this](const engine::ui::DragGesture& e) { OnDrag(e); });
    drag->onDragEnd.AddListener([this](const engine::ui::DragGesture& e) { OnDragEnd(e); });
  }
}

void Decoration::OnDragStart(const engine::ui::DragGesture& e) {
  if (!decorationTransform) return;
  // Keeps the grabbed point under the finger; without it the decoration's own position would be
  // pulled to the touch.
  dragOffset = e.worldPosition - node()->position();
  dragOffset.z = 0;
  // Edge colliders stop only a dynamic body with a solid collider, hence both changes for the
  // length of the drag.
  if (auto* b = rigdbody.get()) {
    b->WakeUp();
    b->SetBodyType(engine::BodyType::Dynamic);
  }
  if (auto* c = collider.get()) c->SetTrigger(false);
}

void Decoration::OnDrag(const engine::ui::DragGesture& e) {
  const bool moving = e.deltaPosition.x != 0 || e.deltaPosition.y != 0;
  auto* gizmo = decorationTransform.get();
  if (!moving || !gizmo || gizmo->bDecorationTransformButtonDown) return;
  bMove = true;
  destintaion = e.worldPosition - dragOffset;
  destintaion.z = 0;
}

void Decoration::OnUpdate() {
  if (!bMove) return;
  // The pull grows with the distance: at the default sens, 0.4 units away gives 4 units per
  // second, and from 1 unit on the cap holds. Setting a velocity and not a position lets the
  // physics stop the body at an edge.
  Vec2 v = Vec2{destintaion.x - node()->position().x, destintaion.y - node()->position().y} * sens;
  if (v.Length() > kMaxSpeed) v = v * (kMaxSpeed / v.Length());
  if (auto* b = rigdbody.get()) b->SetVelocity(v);
  if (auto* gizmo = decorationTransform.get()) {
    const Vec3 p = node()->position();
    gizmo->node()->SetPosition({p.x, p.y, gizmo->node()->position().z});
  }
}

void Decoration::OnDragEnd(const engine::ui::DragGesture&) {
  // The body is stopped by hand: once bMove is cleared, OnUpdate sets no more velocities, and the
  // last one could carry the decoration on.
  if (auto* b = rigdbody.get()) {
    b->SetVelocity({0, 0});
    b->Sleep();
  }
  bMove = false;
  if (auto* c = collider.get()) c->SetTrigger(true);
  if (auto* b = rigdbody.get()) b->SetBodyType(engine::BodyType::Kinematic);
  if (auto* gizmo = decorationTransform.get()) {
    const Vec3 p = node()->position();
    gizmo->node()->SetPosition({p.x, p.y, gizmo->node()->position().z});
  }
}

// ---------------------------------------------------------------- the item buttons' highlight

void DecorateBtns::btnClick() {
  CottonCandyManager::ButtonSoundIfAny();
  if (auto* s = Games::Lobby::SoundController::instance.get()) {
    s->SuccessSound();
    s->PlayRandomHappySound();
  }
  // The strip's buttons, this one included, go blue first, so the red below has to come last.
  if (auto* menu = DecorationsMenuScript::Instance.get())
    if (Node* holder = menu->DecorationsButtonsHolder.get())
      for (const auto& child : holder->children())
        if (auto* b = child->Get<DecorateBtns>())
          if (auto* bg = b->btnImg.get()) bg->sprite = blueBtnImg;
  if (auto* bg = btnImg.get()) bg->sprite = redBtnImg;
}

}  // namespace Games::CottonCandyShop
