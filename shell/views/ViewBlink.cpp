/*
 * Drives the black layer through three chained tweens, each started by the completion of the one
 * before, with the events raised at the joints. The steps hold a Ref to the view and check it
 * again before reading its timings. With the default times a blink lasts 0.2 + 0.2 + 0.2 = 0.6 s.
 */
#include "shell/views/ViewBlink.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "shell/catalogue/GameManager.h"

namespace Games::Lobby {
namespace {

void RaiseIfHeard(engine::Event<>& e) {
  if (e.HasSubscribers()) e.Raise();
}

}  // namespace

void ViewBlink::OnStart() {
  if (auto* t = tint.get()) t->alpha = 0;
  instance = engine::Ref<ViewBlink>(this);
  // The menu transitions of the global state fade this same tint.
  Games::GameManager::blinkTintAlpha = []() -> float* {
    // Looked up on each call, so the hook itself holds no tint address; a null result means there
    // is no view or no tint.
    auto* blink = ViewBlink::instance.get();
    auto* t = blink ? blink->tint.get() : nullptr;
    return t ? &t->alpha : nullptr;
  };
}

void ViewBlink::FadeIn() {
  // The steps are bound to this view, so a blink without a tint still runs its events.
  engine::Ref<ViewBlink> self(this);
  auto get = [self]() -> float {
    auto* t = self ? self->tint.get() : nullptr;
    return t ? t->alpha : 0.0f;
  };
  auto set = [self](float a) {
    if (auto* t = self ? self->tint.get() : nullptr) t->alpha = a;
  };
  // A count, not a flag, so blinks may overlap: after two starts and one end it is 1 and
  // isBlinking still holds.
  ++blinks_;
  RaiseIfHeard(FadeInStartedEvent);
  engine::Tween::To(self, get, set, 1.0f, fadeInBlinkTime).SetUpdate(true).OnComplete([self, get, set] {
    RaiseIfHeard(FadeInEndedEvent);
    if (!self) return;
    // The hold at black.
    engine::Tween::To(self, get, set, 1.0f, self->fadeInBlinkTime).SetUpdate(true).OnComplete([self, get, set] {
      RaiseIfHeard(FadeOutStartedEvent);
      if (!self) return;
      engine::Tween::To(self, get, set, 0.0f, self->fadeOutBlinkTime).SetUpdate(true).OnComplete([self] {
        // Counted down before the event, so a listener to the last blink's end already sees
        // isBlinking as false.
        if (auto* blink = self.get()) blink->blinks_ = std::max(0, blink->blinks_ - 1);
        RaiseIfHeard(FadeOutEndedEvent);
      });
    });
  });
}

engine::Event<>::Token ViewBlink::SubscribeFadeInStarted(BlinkDelegate d, const void* owner) {
  return FadeInStartedEvent.Subscribe(std::move(d), owner);
}
engine::Event<>::Token ViewBlink::SubscribeFadeInEnded(BlinkDelegate d, const void* owner) {
  return FadeInEndedEvent.Subscribe(std::move(d), owner);
}
engine::Event<>::Token ViewBlink::SubscribeFadeOutStarted(BlinkDelegate d, const void* owner) {
  return FadeOutStartedEvent.Subscribe(std::move(d), owner);
}
engine::Event<>::Token ViewBlink::SubscribeFadeOutEnded(BlinkDelegate d, const void* owner) {
  return FadeOutEndedEvent.Subscribe(std::move(d), owner);
}

}  // namespace Games::Lobby
