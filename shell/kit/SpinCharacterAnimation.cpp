/*
 * Turns an animation value into the text that names it in the skeleton data, by a plain switch
 * with one case for each enumerator. A value that matches no case falls out of the switch and
 * comes back as its number in decimal. The function keeps no state and never fails on an odd
 * number.
 */
#include "shell/kit/SpinCharacterAnimation.h"

namespace Games {

// The text must match the animation's name exactly, so a new enumerator needs its own case here as
// well as its value in the header; without the case it would come back as a number.
std::string ToString(SpinCharacterAnimation value) {
  // There is no default case, which lets a compiler that checks switches over enumerations report
  // a forgotten enumerator.
  switch (value) {
    case SpinCharacterAnimation::Dance_1: return "Dance_1";
    case SpinCharacterAnimation::Dance_2: return "Dance_2";
    case SpinCharacterAnimation::Dance_3: return "Dance_3";
    case SpinCharacterAnimation::Dance_4: return "Dance_4";
    case SpinCharacterAnimation::Dance_5: return "Dance_5";
    case SpinCharacterAnimation::Drinking: return "Drinking";
    case SpinCharacterAnimation::Eating: return "Eating";
    case SpinCharacterAnimation::EyeOpen: return "EyeOpen";
    case SpinCharacterAnimation::Full_happy: return "Full_happy";
    case SpinCharacterAnimation::Happy: return "Happy";
    case SpinCharacterAnimation::Hi: return "Hi";
    case SpinCharacterAnimation::Idle: return "Idle";
    case SpinCharacterAnimation::Looking_Around: return "Looking_Around";
    case SpinCharacterAnimation::Looking_Down: return "Looking_Down";
    case SpinCharacterAnimation::Looking_Left: return "Looking_Left";
    case SpinCharacterAnimation::Looking_Left_Cross_Down: return "Looking_Left_Cross_Down";
    case SpinCharacterAnimation::Looking_Left_Cross_UP: return "Looking_Left_Cross_UP";
    case SpinCharacterAnimation::Looking_Right: return "Looking_Right";
    case SpinCharacterAnimation::Looking_Right_Cross_Down: return "Looking_Right_Cross_Down";
    case SpinCharacterAnimation::Looking_Right_Cross_UP: return "Looking_Right_Cross_UP";
    case SpinCharacterAnimation::Looking_Up: return "Looking_Up";
    case SpinCharacterAnimation::Sad: return "Sad";
    case SpinCharacterAnimation::Sleeping: return "Sleeping";
    case SpinCharacterAnimation::Sleeping_Bubble: return "Sleeping_Bubble";
    case SpinCharacterAnimation::Sleeping_yawn: return "Sleeping_yawn";
    case SpinCharacterAnimation::Speech1: return "Speech1";
    case SpinCharacterAnimation::Speech2: return "Speech2";
    case SpinCharacterAnimation::Speech3: return "Speech3";
    case SpinCharacterAnimation::Tap_1: return "Tap_1";
    case SpinCharacterAnimation::Tap_2: return "Tap_2";
    case SpinCharacterAnimation::Tap_3: return "Tap_3";
    case SpinCharacterAnimation::Tap_4: return "Tap_4";
    case SpinCharacterAnimation::Tap_5: return "Tap_5";
    case SpinCharacterAnimation::Tap_6: return "Tap_6";
    case SpinCharacterAnimation::Tap_7: return "Tap_7";
    case SpinCharacterAnimation::Tap_10_NO: return "Tap_10_NO";
    case SpinCharacterAnimation::Tap_11_yawn: return "Tap_11_yawn";
    case SpinCharacterAnimation::Tap_12_Clap: return "Tap_12_Clap";
    // The numbers in the names do not follow the values: this one is 38, after Tap_12_Clap at 37,
    // so a name can't be worked out from its value.
    case SpinCharacterAnimation::Tap_8_Angry: return "Tap_8_Angry";
    case SpinCharacterAnimation::Tap_9Cray: return "Tap_9Cray";
    case SpinCharacterAnimation::Tee: return "Tee";
  }
  // The enumeration has a fixed underlying type, so any 32-bit number may be cast to it and arrive
  // here: 41 gives "41" and -1 gives "-1".
  return std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace Games
