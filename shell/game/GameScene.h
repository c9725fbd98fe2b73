#pragma once
// The one registration line of a game mode's folder:
//
//   SNACK_GAME_SCENE(game_fastfood_level, Games::FastFoodMaker::RegisterScene)
//
// written at namespace scope in one source of the folder whose CMakeLists.txt calls
// `snack_add_game(game_fastfood_level SCENE ...)`. It defines the function the app's generated
// scene list calls; the app refers to it by name, so the linker always keeps it (a static
// registrar object in a static library would be dropped).
#define SNACK_GAME_SCENE(target, registerScene)  \
  void SnackRegisterGameScene_##target();        \
  void SnackRegisterGameScene_##target() { registerScene(); }
