/*
 * Turns catalogue numbers into names by using the enum value as an index into a table of the same
 * order. The three ToString overloads share one bounds-checked lookup and differ only in the table
 * they pass.
 */
#include "shell/sound/SoundType.h"

namespace Games::Lobby {
namespace {

// A new value needs its name at the same position here and a larger count: too many names fail to
// compile, but too few leave empty ones at the end.
constexpr std::string_view kSoundTypeNames[kSoundTypeCount] = {
    "YouWin",
    "Failure",
    "MainSound",
    "LevelButton",
    "CompleteGameSound",
    "Wrong",
    "whoosh",
    "Custom",
    "GameOver",
    "PopupEntry",
    "PopupExit",
    "Dustbin",
    "Success",
    "ThikningClooud",
    "CandyCollectTap",
    "CandyCollectGlass",
    "FruitSliceBomb",
    "FruitSpawn",
    "FruitBombBlast",
    "FruitFallMixer",
    "FruitGlass",
    "FruitCut",
    "Popcorncorn",
    "PopcornMachine",
    "PopcornCheese",
    "PopcornMasala",
    "CoffeeBeans",
    "CoffeeBtnClick",
    "CoffeePowder",
    "CoffeMilk",
    "CoffeeCupFill",
    "CoffeeCream",
    "FastFoodCheese",
    "FastFoodCut",
    "FastFoodEgg",
    "CottonCandySelectShape",
    "CottonCandyPopup",
    "CottonCandyJarOpen",
    "CottonCandyJarAnim",
    "CottonCandyMachine",
    "CottonCandyDone",
    "CoinCollect",
    "JuiceMachineStart",
    "FruitSliceGlassTable",
    "JuiceMachineLoop",
    "JuiceMachineEnd",
};

constexpr std::string_view kCorrectNames[kCorrectAnswerSoundCount] = {
    "Amazing", "Awesome", "Excellent", "GoodJob", "Perfect", "VeryGood", "WellDone",
};

constexpr std::string_view kIncorrectNames[kIncorrectAnswerSoundCount] = {
    "GirlOopsTryAgain", "No", "OhNo", "WrongAns",
};

template <size_t N>
std::string_view NameAt(const std::string_view (&names)[N], int32_t value) {
  // N is deduced from the table, so each has its own limit: 45 gives "JuiceMachineEnd", while 46
  // and -1 give an empty view.
  return value >= 0 && static_cast<size_t>(value) < N ? names[value] : std::string_view{};
}

}  // namespace

std::string_view ToString(SoundType type) { return NameAt(kSoundTypeNames, static_cast<int32_t>(type)); }
std::string_view ToString(CorrectAnswerSound voice) { return NameAt(kCorrectNames, static_cast<int32_t>(voice)); }
std::string_view ToString(IncorrectAnswerSound voice) { return NameAt(kIncorrectNames, static_cast<int32_t>(voice)); }

}  // namespace Games::Lobby
