#pragma once
// The coin flight of a rewarded serve. The object's children are the coins, each with an image:
// they fly one after the other, MoveDelay apart, at MoveDuration units per second to DestTrans and
// fade out there in 0.5 s.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

class CoinMove : public engine::Component {
  ENGINE_COMPONENT(CoinMove)
 public:
  // Where the coins fly, usually the score counter (scene setting).
  engine::Ref<engine::Node> DestTrans;
  // Flight speed, units per second.
  float MoveDuration = 300;
  // Seconds between two coins.
  float MoveDelay = 0.01f;
  engine::Ease ease = engine::Ease::Linear;
  // The next child coin to launch.
  int index = 0;

  // index 0; every coin back at the local origin, inactive, with alpha 1.
  void ResetCoins();
  // Runs MoveCoin(disableObj) on this component.
  void CollectCoins(bool disableObj);
  // The flight, as a routine (it may run on another component); with disableObj the coin object
  // is deactivated after the last launch.
  engine::Routine MoveCoin(bool disableObj);

 protected:
  void OnEnable() override;
};
