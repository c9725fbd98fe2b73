/*
 * Removes a piece, at once when it has no Image to fade.
 */
#include "games/popcorn/common/PopcornPieces.h"

namespace Games::Popcorn {

void FadeAndDestroy(engine::Node* piece) {
  if (!piece) return;
  auto* img = piece->Get<engine::ui::Image>();
  if (!img) {
    engine::Destroy(piece);
    return;
  }
  // The Ref lets the callback notice a piece already destroyed mid-fade.
  engine::Ref<engine::Node> ref(piece);
  engine::ui::TweenAlpha(img, 0, 0.2f).OnComplete([ref] {
    if (ref.get()) engine::Destroy(ref);
  });
}

}  // namespace Games::Popcorn
