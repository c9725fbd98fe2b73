#pragma once
// The catalogues of the pooled sounds and of the voice clips.
#include <cstdint>
#include <string_view>

namespace Games::Lobby {

// The sound every pooled instance stands for. The value names are printed in the pools' error
// line, so they are spelled exactly as the scene data names them.
enum class SoundType : int32_t {
  YouWin = 0,
  Failure = 1,
  MainSound = 2,
  LevelButton = 3,
  CompleteGameSound = 4,
  Wrong = 5,
  whoosh = 6,
  Custom = 7,
  GameOver = 8,
  PopupEntry = 9,
  PopupExit = 10,
  Dustbin = 11,
  Success = 12,
  ThikningClooud = 13,
  CandyCollectTap = 14,
  CandyCollectGlass = 15,
  FruitSliceBomb = 16,
  FruitSpawn = 17,
  FruitBombBlast = 18,
  FruitFallMixer = 19,
  FruitGlass = 20,
  FruitCut = 21,
  Popcorncorn = 22,
  PopcornMachine = 23,
  PopcornCheese = 24,
  PopcornMasala = 25,
  CoffeeBeans = 26,
  CoffeeBtnClick = 27,
  CoffeePowder = 28,
  CoffeMilk = 29,
  CoffeeCupFill = 30,
  CoffeeCream = 31,
  FastFoodCheese = 32,
  FastFoodCut = 33,
  FastFoodEgg = 34,
  CottonCandySelectShape = 35,
  CottonCandyPopup = 36,
  CottonCandyJarOpen = 37,
  CottonCandyJarAnim = 38,
  CottonCandyMachine = 39,
  CottonCandyDone = 40,
  CoinCollect = 41,
  JuiceMachineStart = 42,
  FruitSliceGlassTable = 43,
  JuiceMachineLoop = 44,
  JuiceMachineEnd = 45,
};
inline constexpr int kSoundTypeCount = 46;

// Praise voices; each name is a clip under "Sounds/Correct/".
enum class CorrectAnswerSound : int32_t {
  Amazing = 0,
  Awesome = 1,
  Excellent = 2,
  GoodJob = 3,
  Perfect = 4,
  VeryGood = 5,
  WellDone = 6,
};
inline constexpr int kCorrectAnswerSoundCount = 7;

// Oops voices; each name is a clip under "Sounds/Wrong/".
enum class IncorrectAnswerSound : int32_t {
  GirlOopsTryAgain = 0,
  No = 1,
  OhNo = 2,
  WrongAns = 3,
};
inline constexpr int kIncorrectAnswerSoundCount = 4;

// The value's name; an empty text for a number outside the catalogue.
std::string_view ToString(SoundType type);
std::string_view ToString(CorrectAnswerSound voice);
std::string_view ToString(IncorrectAnswerSound voice);

}  // namespace Games::Lobby
