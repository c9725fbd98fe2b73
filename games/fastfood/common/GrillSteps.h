#pragma once
// The hot dog's sausage steps both modes run alike, on their own classes (whose fields are named
// alike): the raw sausage onto the grill, where its layer on the dish lies to grill, and the grill
// time after which it can be dragged onto the bread. `HotDog` is a mode's hot-dog station,
// `Controller` its scene controller, `Fries` its fries station (which holds the start shelf).
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"
#include "shell/kit/DragPiece.h"

namespace Games::FastFood {

// A drag step of the raw sausage: over the grill it is taken, and `makeLayer` makes its layer on
// the dish, which lies on the grill and cannot be dragged yet. True when it was taken.
template <class Sausage, class HotDog, class Controller, class Anchors, class MakeLayer>
bool SausageOnGrill(Sausage* p, const engine::ui::DragGesture& g, HotDog* hotDog, Controller* m, Anchors* a,
                    MakeLayer makeLayer) {
  const Kit::StationDrop onGrill{.target = a->hotDogBun.get(),
                                 .sound = [m] { m->RandomHappySound(); },
                                 .stopHint = [hotDog] { hotDog->StopTutorial(); },
                                 .nextLayer = [&] {
                                   if (engine::Node* layer = makeLayer(hotDog->hotDogBun.get())) {
                                     Kit::PlaceWorld(layer, Kit::WorldPos(a->hotDogBun.get()));
                                     Kit::SetDrag(layer->template Get<engine::ui::Draggable>(), false);
                                     hotDog->Bun = layer;
                                   }
                                 }};
  return Kit::DropOnStation(p, g, onGrill);
}

// The grill time: then the sausage is grilled and can be dragged, its hint runs and the start
// shelf goes.
template <class HotDog, class Controller, class Fries>
engine::Routine GrillSausage(const engine::Ref<HotDog>& hotDogs, const engine::Ref<Controller>& controller,
                             const engine::Ref<Fries>& fries, std::shared_ptr<engine::Sprite> grilled) {
  engine::Log::Write("burn:");
  Controller* m = controller.get();
  co_await engine::Wait(m ? m->delayBurn : 0);
  HotDog* hotDog = hotDogs.get();
  if (!hotDog) co_return;
  if (engine::Node* bun = hotDog->Bun.get()) {
    if (auto* img = bun->template Get<engine::ui::Image>()) img->sprite = grilled;
    Kit::SetDrag(bun->template Get<engine::ui::Draggable>(), true);
  }
  hotDog->BurnBunTutorial();
  if (Fries* f = fries.get()) engine::Destroy(f->friesObj);
}

}  // namespace Games::FastFood
