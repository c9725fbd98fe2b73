/*
 * Drives the endless game from the first reveal to a revive. AppearCanvas starts DelayStart once,
 * which readies the stations and brings the guided customer; when that one has left, GameStart
 * opens play with a left customer and, a little later, a right one. Each arrival at a side draws a
 * recipe, shows it in the bubble and writes it into the order book, and MixerBtnOn compares the
 * dish in the book with the recipes and the orders. A lost last life runs GameOver, and
 * ApplyRevive clears the counter and starts play again with the score kept.
 */
#include "games/juice/endless/MainManagerJuiceMiniGame.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/Tweens.h"
#include "games/juice/common/JuiceControllerSteps.h"
#include "games/juice/endless/Customers.h"
#include "games/juice/endless/StationsMiniGame.h"
#include "shell/kit/Counter.h"
#include "shell/kit/DragPiece.h"

template class Games::Juice::JuiceController<Games::JuiceMakerMiniGame::MainManagerJuiceMiniGame,
                                             Games::JuiceMakerMiniGame::CounterParts>;

namespace Games::JuiceMakerMiniGame {

using engine::Node;
using engine::Vec3;
using Juice::Steps::Activate;
using Juice::Steps::EnableButton;
using Kit::WorldPos;

namespace {

TargetManagerJuiceMiniGame* Anchors() { return TargetManagerJuiceMiniGame::instance.get(); }
CustomerListManager* Book() { return CustomerListManager::instance.get(); }

void SetGlassAlpha(Node* glass, float alpha) {
  if (auto* group = glass ? glass->Get<engine::ui::Group>() : nullptr) group->alpha = alpha;
}

}  // namespace

// ---- the scene contract

void MainManagerJuiceMiniGame::AppearCanvas() {
  GameSceneController::Reveal();
  // The blink reaches black again on the way home (and at a replay's end); play starts only once.
  if (started_) return;
  started_ = true;
  StartRoutine(DelayStart());
}

engine::Routine MainManagerJuiceMiniGame::DelayStart() {
  co_await engine::Wait(0.5);
  // One finger at a time, so a second touch cannot take hold of another piece during a drag.
  engine::Input::SetMultiTouchEnabled(false);
  CreateTutorialCustomer();
  EnableButton(mixerTop, false);
  if (auto* g = mixer.get()) g->alpha = 1;
  EnableButton(tableTopBtn, false);
  BlenderWaits();
  // Hidden by its alpha and not switched off; ShowGlass brings it back by setting the alpha to 1.
  SetGlassAlpha(glass.get(), 0);
  if (auto* hand = tutorial.get()) hand->SetEnabled(false);
  if (Node* j = mixerJuice.get()) j->SetActive(false);
  Kit::ShutDustbin(DustBin.get());
  if (auto* m = juiceMilk.get()) m->fillAmount = 0;
  ShowLives();
}

void MainManagerJuiceMiniGame::ShowLives() {
  if (auto* t = livesCount.get()) t->text = std::to_string(std::max(lives, 0));
}

// ---- customers

namespace {

// A new clone of a customer template under its base, walking to its place.
Node* WalkIn(Node* templ, Node* base, const engine::ui::RectLayout* target, int seconds) {
  // The clone hangs under its base, so the local zero below is the base's own spot, while the walk
  // goes to the target's world position. Without a target no walk is started.
  Node* made = Node::Clone(*templ, base);
  if (target) engine::Tween::Move(made, target->node()->position(), static_cast<float>(seconds));
  made->SetLocalScale({1, 1, 1});
  made->SetLocalPosition({0, 0, 0});
  return made;
}

void GiveLook(engine::anim::SkeletonImage* figure, CustomerRigBase* rig) {
  auto* book = Book();
  if (figure && book && !book->characterList.empty()) {
    figure->skeletonData =
        book->characterList[static_cast<size_t>(Kit::RandomIndex(static_cast<int>(book->characterList.size())))];
    // The figure is set up again for the new skeleton, and only then is the idle animation
    // started. With an empty look list it keeps the template's skeleton.
    figure->Clear();
    figure->Initialize(true);
  }
  if (rig) rig->IdelAnim();
}

// A recipe shown in a customer's bubble: its three pictures and its juice's colour (the pictures
// stay as transparent as they are until the bubble opens).
template <class Customer>
void ShowOrder(Customer* c, const Juice::MainItemsModel& recipe) {
  if (auto* img = c->fruitImg.get()) img->sprite = recipe.fruit;
  if (auto* img = c->randomItemImg.get()) img->sprite = recipe.randomItem;
  if (auto* img = c->milkImg.get()) img->sprite = recipe.milk;
  if (auto* img = c->juiceColor.get()) {
    const float shown = img->color.a;
    img->color = recipe.juiceColor;
    img->color.a = shown;
  }
}

}  // namespace

// Draws a recipe index that differs from the other side's when there are two recipes or more. A
// clash moves to the next index, or to the one before at the end of the table: with 5 recipes and
// the other side on 2, a drawn 2 becomes 3; with the other side on 4, a drawn 4 becomes 3. With a
// single recipe both sides get the same one. logName changes only what is logged.
int MainManagerJuiceMiniGame::DrawRecipe(int otherSide, const char* logName) {
  auto* data = GameManagerJuiceMiniGame::instance.get();
  const int count = data ? static_cast<int>(data->mainItemsModelList.size()) : 0;
  int b = Kit::RandomIndex(count);
  if (b == otherSide && count > 1) {
    if (b == count - 1 && std::string(logName) == "secondPopcornIndex: ")
      engine::Log::Write(std::string(logName) + std::to_string(b));
    b = b == count - 1 ? b - 1 : b + 1;
    engine::Log::Write(std::string(logName) + std::to_string(b));
  }
  return b;
}

// Has no game-over test of its own: RegenerateCharacter checks before it calls, and GameStart
// clears the flag first.
void MainManagerJuiceMiniGame::CreateLeftCustomer() {
  auto* a = Anchors();
  auto* book = Book();
  if (!a || !book || !leftCustomer.get()) return;
  // A new customer accepts no serve before its bubble is up.
  _IsFirstCustomer = false;
  leftCustomerObj = WalkIn(leftCustomer.get(), a->leftCustomerBasePos.get(), a->leftCustomerTargetPos.get(),
                           characterSwipDelay);
  // Relies on the new clone's OnCreate having set instance to itself, so that what follows dresses
  // the new customer and not the one before.
  auto* c = LeftCharacterAnim::instance.get();
  if (!c) return;
  GiveLook(c->characterImg.get(), c->sideCharacter.get());
  // Drawn against the right side's current recipe, so that the two orders at the counter are not
  // the same one.
  popcornIndex = DrawRecipe(secondPopcornIndex, "popcornIndex: ");
  const auto* recipe = RecipeAt(popcornIndex);
  if (!recipe) return;
  ShowOrder(c, *recipe);
  // The order is exactly this customer's three pictures.
  book->leftCustomer = {recipe->fruit, recipe->randomItem, recipe->milk};
  book->leftCustomerJuiceColor = recipe->juiceColor;
  // A verdict reached for an earlier customer must not carry over to the new order.
  dishResult = DishResult::Wrong;
}

void MainManagerJuiceMiniGame::CreateRightCustomer() {
  auto* a = Anchors();
  auto* book = Book();
  // The game-over test is needed here because GameStart calls this through a timer, which may run
  // out after the game has ended.
  if (!a || !book || !righrCustomer.get() || _IsGameOver) return;
  _IsSEcondCustomer = false;
  rightCustomerObj = WalkIn(righrCustomer.get(), a->rightCustomerBasePos.get(), a->rightCustomerTargetPos.get(),
                            characterSwipDelay);
  auto* c = RightCharacterAnim::instance.get();
  if (!c) return;
  GiveLook(c->characterImg.get(), c->sideCharacter.get());
  secondPopcornIndex = DrawRecipe(popcornIndex, "secondPopcornIndex: ");
  const auto* recipe = RecipeAt(secondPopcornIndex);
  if (!recipe) return;
  ShowOrder(c, *recipe);
  book->rightCustomer = {recipe->fruit, recipe->randomItem, recipe->milk};
  book->rightCustomerJuiceColor = recipe->juiceColor;
  dishResult = DishResult::Wrong;
}

void MainManagerJuiceMiniGame::CreateTutorialCustomer() {
  auto* a = Anchors();
  auto* book = Book();
  // Set before the early return, so the guided mode is on even when no customer can be made.
  isTutorial = true;
  if (!a || !book || !tutorialCustomer.get()) return;
  tutorialCustomerObj = WalkIn(tutorialCustomer.get(), a->leftCustomerBasePos.get(), a->TutorialCustomerTargetPos.get(),
                               characterSwipDelay);
  auto* c = TutorialCharacterAnim::Instance.get();
  if (!c) return;
  GiveLook(c->characterImg.get(), c->sideCharacter.get());
  auto* data = GameManagerJuiceMiniGame::instance.get();
  randomfruit = Kit::RandomIndex(data ? static_cast<int>(data->mainItemsModelList.size()) : 0);
  const auto* recipe = TutorialRecipe();
  if (!recipe) return;
  ShowOrder(c, *recipe);
  book->tutorialCustomerJuiceColor = recipe->juiceColor;
}

void MainManagerJuiceMiniGame::GameStart() {
  // Both flags are cleared before a customer is made; CreateRightCustomer and RegenerateCharacter
  // do nothing while _IsGameOver is set.
  isTutorial = false;
  // Play goes on (after the guided dish, or after a revive).
  _IsGameOver = false;
  if (auto* hand = tutorial.get()) hand->node()->SetActive(false);
  CreateLeftCustomer();
  // With the scene's 3 s and a 2 s walk, the right customer sets off a second after the left one
  // has arrived. ResetRevive cancels the call by this same name, so the two strings have to match.
  Invoke("CreateRightCustomer", callSecondCustomer);
}

// ---- lives, score, game over and revive

void MainManagerJuiceMiniGame::LivesDrecreseText() {
  if (Kit::LoseLife(lives, livesCount.get(), heartList)) {
    StartRoutine(GameOver());
    engine::Log::Write("game over");
  }
}

void MainManagerJuiceMiniGame::AddScore() {
  score += 5;
  if (auto* t = scorText.get()) t->text = std::to_string(score);
}

engine::Routine MainManagerJuiceMiniGame::GameOver() {
  // Set before the wait, so that pending replacements and a right customer still due are refused
  // from this moment on.
  _IsGameOver = true;
  engine::Destroy(fruitShalfObj);
  Kit::ShutDustbin(DustBin.get());
  co_await engine::Wait(0.5);
  if (auto* p = gameOver.get()) p->Play();
  if (auto* dialog = GameOverMiniGameJuice::instance.get()) dialog->GameOver();
  SetGlassAlpha(glass.get(), 0);
  // A customer already on its way out, such as the one whose time-out ended the game, is turned
  // away by its slot.
  if (auto* c = LeftCharacterAnim::instance.get()) c->StartRoutine(c->CloudCloseAnimaion());
  if (auto* c = RightCharacterAnim::instance.get()) c->StartRoutine(c->CloudCloseAnimaion());
}

void MainManagerJuiceMiniGame::ResetRevive() {
  if (auto* book = Book()) {
    book->leftCustomer.clear();
    book->rightCustomer.clear();
    book->serveCustomer.clear();
  }
  engine::Destroy(leftCustomerObj);
  engine::Destroy(rightCustomerObj);
  // A right customer still due from before would otherwise come in addition to the one GameStart
  // calls again.
  CancelInvoke("CreateRightCustomer");
  Kit::RestoreLives(lives, kReviveLives, livesCount.get(), heartList);
}

// ---- the station reset

void MainManagerJuiceMiniGame::ResetJuiceData() {
  // Used both after the guided dish and on a revive, so it sets each part again whatever state the
  // last dish left it in. Without the anchors nothing is touched.
  engine::Log::Write("reset : ");
  auto* a = Anchors();
  if (!a) return;
  CreateFruitShalf();
  EnableButton(mixerTop, false);
  if (auto* g = mixer.get()) g->alpha = 1;
  if (auto* b = tableTopBtn.get()) {
    b->node()->SetActive(true);
    b->SetEnabled(false);
    Kit::PlaceWorld(b->node(), WorldPos(a->mixerTabTableTaarget.get()));
  }
  // The on button is the one in view for the new dish, but neither of the two takes a click yet.
  Activate(machineBtnOff, false);
  EnableButton(machineBtnOff, false);
  Activate(machineBtnOn, true);
  EnableButton(machineBtnOn, false);
  if (Node* g = glass.get()) {
    Kit::PlaceWorld(g, WorldPos(a->glassBasePos.get()));
    g->SetLocalScale({1, 1, 1});
    engine::Tween::Rotate(g, {0, 0, 0}, 0.2f);
  }
  if (auto* b = mixerTopBtnCrush.get()) {
    Kit::PlaceWorld(b->node(), WorldPos(a->topMixerServeObjPos.get()));
    b->SetEnabled(true);
    b->node()->SetActive(false);
  }
  SetGlassAlpha(glass.get(), 0);
  if (auto* g = glassJuice.get()) {
    g->color = engine::Color::White();
    g->fillAmount = 0;
  }
  if (Node* j = mixerJuice.get()) j->SetActive(false);
  if (Node* n = mixerCupBackPart.get()) n->SetParent(a->mixerBackPartParent.get());
  if (Node* n = mixerJuice.get()) n->SetParent(a->mixerJuiceParent.get());
  if (Node* n = mixerCupFrontPart.get()) n->SetParent(a->mixerFrontPartParent.get());
  if (Node* j = mixerJuice.get())
    if (auto* img = j->Get<engine::ui::Image>()) img->fillAmount = 1;
  if (auto* book = Book()) book->serveCustomerJuiceColor = engine::Color::White();
  for (MilkDragMiniGame* carton : {milkDrag.get(), soyamilk.get()}) {
    if (!carton) continue;
    carton->isMilkDone = false;
    carton->isSoyaMilkDone = false;
  }
  // The jug and the glass of the new dish are taken up only when their step comes (a revive may
  // reset the stations in the middle of a dish).
  Kit::SetDragOf(MixerCupDragMiniGame::instance.get(), false);
  Kit::SetDragOf(GlassDragMiniGame::instance.get(), false);
  Milkcount = 0;
  if (auto* m = juiceMilk.get()) {
    // MixerBtnOn faded the milk out; its alpha comes back here while the fill of 0 below keeps it
    // from being seen.
    engine::ui::TweenAlpha(m, 1, 0.5f);
    m->fillAmount = 0;
  }
}

// ---- the blender's lids and power buttons

void MainManagerJuiceMiniGame::TableTopClick() {
  // No more milk once the lid is clicked: both cartons stop being draggable before the blender
  // closes.
  Kit::SetDragOf(milkDrag.get(), false);
  Kit::SetDragOf(soyamilk.get(), false);
  ButtonSound();
  HappySound();
  StopTutorial();
  CloseBlender();
}

bool MainManagerJuiceMiniGame::Matches(const std::vector<std::shared_ptr<engine::Sprite>>& served,
                                       const std::vector<std::shared_ptr<engine::Sprite>>& order) {
  // DishMatches is given the order first and the dish second, the reverse of this method's own
  // parameters.
  return Kit::DishMatches(order, served);
}

// Finds the first recipe in the table whose three pictures match the served dish, or null when
// there is none. The pointer leads into the table's own list, so it must not be kept across a
// change of that list.
const GameManagerJuiceMiniGame::MainItemsModel* MainManagerJuiceMiniGame::RecipeMade() const {
  auto* data = GameManagerJuiceMiniGame::instance.get();
  auto* book = Book();
  if (!data || !book) return nullptr;
  for (const auto& recipe : data->mainItemsModelList)
    if (Matches(book->serveCustomer, {recipe.fruit, recipe.randomItem, recipe.milk})) return &recipe;
  return nullptr;
}

void MainManagerJuiceMiniGame::MixerBtnOn() {
  StartBlenderSound();
  if (auto* m = juiceMilk.get()) engine::ui::TweenAlpha(m, 0, 0.5f);
  BlenderRuns();
  // The fruits in the jug are blended: they go.
  if (auto* a = Anchors())
    if (Node* jug = a->cupDragObj.get())
      for (int i = 0; i < jug->childCount(); ++i) {
        // Switched off first, so a fruit is out of sight even if Destroy takes effect later.
        jug->GetChild(i)->SetActive(false);
        engine::Destroy(jug->GetChild(i));
      }
  if (Node* j = mixerJuice.get()) j->SetActive(true);
  auto* juiceImage = mixerJuice ? mixerJuice->Get<engine::ui::Image>() : nullptr;
  auto* book = Book();
  if (isTutorial) {
    if (const auto* recipe = TutorialRecipe(); recipe && juiceImage) juiceImage->color = recipe->juiceColor;
  } else if (book) {
    // The juice has the colour of what it is (a recipe's, or the colour of no recipe), whoever
    // wants it: the serve is judged at the drop.
    const auto* made = RecipeMade();
    const engine::Color colour = made ? made->juiceColor : book->wrongFruitColor;
    if (juiceImage) juiceImage->color = colour;
    book->serveCustomerJuiceColor = colour;
    // The verdict on the orders at the counter now, for the log.
    if (_IsFirstCustomer) {
      // For the log only: a dish with another number of pictures than the order counts as 0 pairs,
      // and the verdict below comes from Matches.
      const int count = book->serveCustomer.size() == book->leftCustomer.size()
                            ? Kit::PairsAlike(book->leftCustomer, book->serveCustomer)
                            : 0;
      engine::Log::Write("Leftcount: " + std::to_string(count));
      engine::Log::Write("serveCustomer: " + std::to_string(book->serveCustomer.size()));
      // A miss on one side leaves the other side's hit standing. With both customers servable, a
      // dish that fits just the left order stays LeftCustomer through the right side's miss, while
      // one that fits both ends as RightCustomer, which is judged last.
      if (Matches(book->serveCustomer, book->leftCustomer)) {
        dishResult = DishResult::LeftCustomer;
        engine::Log::Write("left: ");
      } else if (dishResult != DishResult::RightCustomer) {
        engine::Log::Write("left wrong: ");
        dishResult = DishResult::Wrong;
      }
    }
    if (_IsSEcondCustomer) {
      if (Matches(book->serveCustomer, book->rightCustomer)) {
        dishResult = DishResult::RightCustomer;
        engine::Log::Write("right: ");
      } else if (dishResult != DishResult::LeftCustomer) {
        engine::Log::Write("right: wrong ");
        dishResult = DishResult::Wrong;
      }
    }
  }
  StartRoutine(DelayBtnOff());
}

void MainManagerJuiceMiniGame::MixerBtnOff() {
  StopBlenderSound();
  if (auto* a = juiceAnim.get()) a->Play("Idel");
  BlenderStops();
  engine::Log::Write("mixerTopBtnCrush btn on: ");
  OfferCrushLid();
}

void MainManagerJuiceMiniGame::ShowGlass() {
  engine::Log::Write("fruit: ");
  SetGlassAlpha(glass.get(), 1);
}

// ---- the tutorial hand

void MainManagerJuiceMiniGame::HintStarted() {
  // In the guided part the hand is left as it is, so only a hint in normal play switches it off.
  if (auto* hand = tutorial.get(); hand && !isTutorial) hand->SetEnabled(false);
}

// ---- sounds

void MainManagerJuiceMiniGame::PlayUnHappySound() { Juice::Sound::Unhappy(); }
void MainManagerJuiceMiniGame::CoinCollectSound() { Juice::Sound::Coins(); }

}  // namespace Games::JuiceMakerMiniGame

// ---- the game-over dialog

int GameOverMiniGameJuice::CurrentScore() const {
  auto* main = Games::JuiceMakerMiniGame::MainManagerJuiceMiniGame::instance.get();
  return main ? main->score : 0;
}

void GameOverMiniGameJuice::ApplyRevive() {
  auto* main = Games::JuiceMakerMiniGame::MainManagerJuiceMiniGame::instance.get();
  if (!main) return;
  // Has to come before GameStart: it destroys the customers on both sides and cancels the right
  // one's pending call, so run afterwards it would take away the new ones. The score is not
  // touched.
  main->ResetRevive();
  main->ResetJuiceData();
  main->GameStart();
}
