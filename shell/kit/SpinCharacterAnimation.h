#pragma once
// The animations of the customer skeletons. The name of each value is the name of the animation
// in every customer look (assets/skeletons/customer_*.json).
#include <array>
#include <cstdint>
#include <string>

namespace Games {

enum class SpinCharacterAnimation : std::int32_t {
  Dance_1 = 0,
  Dance_2 = 1,
  Dance_3 = 2,
  Dance_4 = 3,
  Dance_5 = 4,
  Drinking = 5,
  Eating = 6,
  EyeOpen = 7,
  Full_happy = 8,
  Happy = 9,
  Hi = 10,
  Idle = 11,
  Looking_Around = 12,
  Looking_Down = 13,
  Looking_Left = 14,
  Looking_Left_Cross_Down = 15,
  Looking_Left_Cross_UP = 16,
  Looking_Right = 17,
  Looking_Right_Cross_Down = 18,
  Looking_Right_Cross_UP = 19,
  Looking_Up = 20,
  Sad = 21,
  Sleeping = 22,
  Sleeping_Bubble = 23,
  Sleeping_yawn = 24,
  Speech1 = 25,
  Speech2 = 26,
  Speech3 = 27,
  Tap_1 = 28,
  Tap_2 = 29,
  Tap_3 = 30,
  Tap_4 = 31,
  Tap_5 = 32,
  Tap_6 = 33,
  Tap_7 = 34,
  Tap_10_NO = 35,
  Tap_11_yawn = 36,
  Tap_12_Clap = 37,
  Tap_8_Angry = 38,
  Tap_9Cray = 39,
  Tee = 40,
};

inline constexpr int kSpinCharacterAnimationCount = 41;

// The identifier of a value, letter for letter (= the animation's name); a number outside the
// enumeration gives its decimal text.
std::string ToString(SpinCharacterAnimation value);

}  // namespace Games
