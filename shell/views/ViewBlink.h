#pragma once
// The black full-screen layer above every scene. A blink fades it to black, holds, and fades it
// back, raising its four events on the way; the game scenes reveal themselves on FadeInEndedEvent.
// The screen fades of Games::GameManager move the same alpha (the view installs the hook).
// A blink runs on the unscaled clock: it hides scene changes, which go on while a game is paused.
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Group.h"
#include "shell/views/UIView.h"

namespace Games::Lobby {

class ViewBlink : public UIView {
  ENGINE_COMPONENT(ViewBlink)
  ENGINE_OPS(ViewBlink, UIView, {"FadeIn", &ViewBlink::FadeIn}, {"MakeBlink", &ViewBlink::MakeBlink})

 public:
  using BlinkDelegate = std::function<void()>;

  inline static engine::Event<> FadeInStartedEvent;
  inline static engine::Event<> FadeInEndedEvent;
  inline static engine::Event<> FadeOutStartedEvent;
  inline static engine::Event<> FadeOutEndedEvent;

  // Set on the lobby's first frame.
  inline static engine::Ref<ViewBlink> instance;

  engine::Ref<engine::ui::Group> tint;  // the black layer; its alpha is the blink
  float fadeInBlinkTime = 0.2f;         // fade to black, and the hold at black
  float fadeOutBlinkTime = 0.2f;        // fade back; the length of every game canvas's fade-in

  // One blink: black after fadeInBlinkTime, held as long again, clear fadeOutBlinkTime later.
  void FadeIn();
  void MakeBlink() { FadeIn(); }
  // A blink is under way (from FadeIn to its fade back's end).
  bool isBlinking() const { return blinks_ > 0; }

  // Subscriptions (each event is raised only when it has subscribers).
  static engine::Event<>::Token SubscribeFadeInStarted(BlinkDelegate d, const void* owner = nullptr);
  static engine::Event<>::Token SubscribeFadeInEnded(BlinkDelegate d, const void* owner = nullptr);
  static engine::Event<>::Token SubscribeFadeOutStarted(BlinkDelegate d, const void* owner = nullptr);
  static engine::Event<>::Token SubscribeFadeOutEnded(BlinkDelegate d, const void* owner = nullptr);
  static void UnsubscribeFadeInStarted(const void* owner) { FadeInStartedEvent.Unsubscribe(owner); }
  static void UnsubscribeFadeInEnded(const void* owner) { FadeInEndedEvent.Unsubscribe(owner); }
  static void UnsubscribeFadeOutStarted(const void* owner) { FadeOutStartedEvent.Unsubscribe(owner); }
  static void UnsubscribeFadeOutEnded(const void* owner) { FadeOutEndedEvent.Unsubscribe(owner); }

 protected:
  void OnStart() override;

 private:
  int blinks_ = 0;
};

}  // namespace Games::Lobby
