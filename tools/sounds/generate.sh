#!/usr/bin/env bash
# Generates every sound of the game with sox (effects, music) and espeak-ng (voices).
#
#   tools/sounds/generate.sh [OUTPUT_DIR]      (default: assets/Sounds of this repository)
#
# Output: OGG Vorbis, mono, 22050 Hz. The run is non-interactive and repeatable: noise and
# randomised timings use fixed seeds, and the files listed in catalogue.txt are replaced as a
# whole on every run. The script ends by checking its output against catalogue.txt.
#
# Layout (resource path = file path under assets/ without ".ogg"):
#   Sounds/Types/<SoundType name>.ogg   one clip per pooled sound type (e.g. Sounds/Types/YouWin)
#   Sounds/Correct/<name>.ogg           praise voices
#   Sounds/Wrong/<name>.ogg             oops voices
#   Sounds/Badge.ogg                    badge celebration voice
# Seamless loops are listed in loops.txt.
set -euo pipefail
export LC_ALL=C

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
OUT=${1:-$(cd "$HERE/../.." && pwd)/assets/Sounds}
R=22050          # sample rate of every file
Q=3              # Vorbis quality (-1..10)
VOICE=en-us+f3   # espeak-ng voice: English, female variant
PITCH=72         # espeak-ng base pitch (0..99, default 50): bright and friendly
SPEED=135        # espeak-ng words per minute (default 175): a bit slower for small children

for t in sox soxi espeak-ng awk; do
  command -v "$t" >/dev/null || { echo "generate.sh: '$t' is required" >&2; exit 1; }
done

T=$(mktemp -d)
[[ -n ${KEEP_WORK:-} ]] && echo "work files kept in $T" || trap 'rm -rf "$T"' EXIT
STAGE=$T/out
mkdir -p "$STAGE"

# ---------------------------------------------------------------------------------------------
# Helpers
# ---------------------------------------------------------------------------------------------

# sox with repeatable noise, no dither and no chatter. Work files are 32-bit WAV in $T.
sx() { sox -R -q -D "$@"; }

calc() { awk "BEGIN{ printf \"%.6f\", $* }"; }

# Deterministic random numbers: "rnd A B" puts a value in [A,B) into RND (no subshell, so the
# seed advances).
SEED=20240611
rnd() {
  SEED=$(( (SEED * 1103515245 + 12345) % 2147483648 ))
  RND=$(awk -v s=$SEED -v a="$1" -v b="$2" 'BEGIN{ printf "%.4f", a + (b - a) * s / 2147483648 }')
}

# Note name (C4, F#5, Bb3) or plain number -> frequency in Hz.
hz() {
  local n=$1
  if [[ $n =~ ^[0-9.]+$ ]]; then echo "$n"; return; fi
  local b=${n:0:1} o=${n: -1} acc=${n:1:${#n}-2} s
  case $b in C) s=0 ;; D) s=2 ;; E) s=4 ;; F) s=5 ;; G) s=7 ;; A) s=9 ;; B) s=11 ;;
    *) echo "bad note $n" >&2; exit 1 ;; esac
  [[ $acc == "#" ]] && s=$((s + 1))
  [[ $acc == "b" ]] && s=$((s - 1))
  awk -v m=$(( (o + 1) * 12 + s )) 'BEGIN{ printf "%.3f", 440 * 2 ^ ((m - 69) / 12) }'
}

# Envelope effects for a sound of DUR seconds: ATK fade-in, an exponential decay of 100 dB over
# RING seconds, and a REL fade-out that ends exactly at DUR (so every sound ends on silence).
ATK=0.004
REL=0.012
env_() {
  local dur=$1 ring=$2 secs=$1
  [[ $dur == *s ]] && secs=$(calc "${dur%s} / $R")   # a length in samples ("5500s")
  ring=$(awk -v d="$secs" -v r="$ring" 'BEGIN{ print (r > d) ? r : d }')
  echo "fade l $ATK $ring $(calc "$ring - $ATK") fade t 0 $dur $REL"
}

# tone OUT DUR RING BASE "ratio:weight ..." [WAVE [effects...]]
# Additive tone: one partial per ratio, at ratio x BASE. BASE is a note or Hz, or "F1/F2" for an
# exponential glide over DUR. Partials at or above 9.5 kHz are dropped (no aliasing).
tone() {
  local out=$1 dur=$2 ring=$3 base=$4 parts=$5 wave=${6:-sine}
  shift $(( $# < 6 ? $# : 6 ))
  local f1 f2="" syn=() mix=() n=0 p r w a b
  if [[ $base == */* ]]; then f1=$(hz "${base%/*}"); f2=$(hz "${base#*/}"); else f1=$(hz "$base"); fi
  for p in $parts; do
    r=${p%%:*}; w=${p#*:}
    a=$(calc "$r * $f1"); b=$a
    [[ -n $f2 ]] && b=$(calc "$r * $f2")
    awk -v a="$a" -v b="$b" 'BEGIN{ exit !(a < 9500 && b < 9500) }' || continue
    n=$((n + 1))
    if [[ -n $f2 ]]; then syn+=("$wave" "$a/$b"); else syn+=("$wave" "$a"); fi
    mix+=("${n}v$w")
  done
  # shellcheck disable=SC2046
  sx -r $R -c $n -n -b 32 "$T/$out.wav" synth "$dur" "${syn[@]}" \
    $(env_ "$dur" "$ring") remix "$(IFS=,; echo "${mix[*]}")" "$@"
}

# gen OUT DUR COLOUR [effects...]: noise of DUR seconds (white/pink/brown), 8 dB below full
# scale, through the effects. The noise is made first and filtered in a second pass, so that
# every effect knows the length.
gen() {
  local out=$1 dur=$2 colour=$3
  shift 3
  sx -r $R -c 1 -n -b 32 "$T/_gen.wav" synth "$dur" "$colour" gain -8
  sx "$T/_gen.wav" -b 32 "$T/$out.wav" "$@"
}

# noise OUT DUR RING COLOUR [effects...]: a decaying burst of noise.
noise() {
  local out=$1 dur=$2 ring=$3 colour=$4
  shift 4
  # shellcheck disable=SC2046
  gen "$out" "$dur" "$colour" "$@" $(env_ "$dur" "$ring")
}

# bed OUT DUR COLOUR [effects...]: steady noise (for loops), 0.3 s longer to skip filter start-up.
bed() {
  local out=$1 dur=$2 colour=$3
  shift 3
  gen "$out" "$(calc "$dur + 0.3")" "$colour" "$@" trim 0.3
}

# mixat OUT "name@seconds[*gain]" ...: mixes work sounds, each starting at its time.
mixat() {
  local out=$1 i=0 layer name rest t g args=()
  shift
  for layer in "$@"; do
    name=${layer%%@*}; rest=${layer#*@}; t=${rest%%\**}; g=1
    [[ $rest == *\** ]] && g=${rest#*\*}
    i=$((i + 1))
    sx "$T/$name.wav" -b 32 "$T/_m_${out}_$i.wav" pad "$t"
    args+=(-v "$(calc "$g * 0.5")" "$T/_m_${out}_$i.wav")   # 6 dB headroom for the sum
  done
  if ((i == 1)); then sx "${args[@]}" -b 32 "$T/$out.wav"; else sx -m "${args[@]}" -b 32 "$T/$out.wav"; fi
  rm -f "$T"/_m_"${out}"_*.wav
}

# room NAME TAIL reverb-args...: adds TAIL seconds of room sound after a one-shot.
room() {
  local n=$1 tail=$2
  shift 2
  sx "$T/$n.wav" -b 32 "$T/_r.wav" gain -3 pad 0 "$tail"
  sx "$T/_r.wav" -b 32 "$T/$n.wav" reverb "$@" fade t 0 "$(soxi -s "$T/_r.wav")s" 0.1
}

# fx NAME effects...: applies effects to a work sound in place.
# (3 dB headroom first: filters and reverb may overshoot.)
fx() { local n=$1; shift; sx "$T/$n.wav" -b 32 "$T/_fx.wav" gain -3 "$@"; mv "$T/_fx.wav" "$T/$n.wav"; }

# samples SECONDS -> whole number of samples
samples() { awk -v s="$1" -v r=$R 'BEGIN{ printf "%d", s * r + 0.5 }'; }

# xloop NAME LEN [XF [CURVE]]: makes a noise-like sound loop seamlessly at LEN seconds. The part
# after LEN is cross-faded into the start, so the end runs on into the start without a seam.
# Input must be at least LEN + XF long. CURVE q (equal power) suits noise, h suits tones.
xloop() {
  local n=$1 L X c=${4:-q}
  L=$(samples "$2"); X=$(samples "${3:-0.25}")
  sx "$T/$n.wav" -b 32 "$T/_xh.wav" trim 0 "${X}s" fade "$c" "${X}s"
  sx "$T/$n.wav" -b 32 "$T/_xt.wav" trim "${L}s" "${X}s" fade "$c" 0 "${X}s" "${X}s"
  sx "$T/$n.wav" -b 32 "$T/_xb.wav" trim "${X}s" "$((L - X))s"
  sx -m -v 1 "$T/_xh.wav" -v 1 "$T/_xt.wav" -b 32 "$T/_xm.wav"
  sx "$T/_xm.wav" "$T/_xb.wav" -b 32 "$T/$n.wav"
  rm -f "$T"/_x?.wav
}

# wrap NAME LEN: loops a sequence of events at LEN seconds; whatever rings on past LEN is mixed
# into the start, as it would sound when the loop repeats.
wrap() {
  local n=$1 L
  L=$(samples "$2")
  sx "$T/$n.wav" -b 32 "$T/_wp.wav" pad 0 "${L}s"
  sx "$T/_wp.wav" -b 32 "$T/_wh.wav" trim 0 "${L}s"
  sx "$T/_wp.wav" -b 32 "$T/_wt.wav" trim "${L}s"
  sx -m -v 1 "$T/_wh.wav" -v 1 "$T/_wt.wav" -b 32 "$T/_wm.wav" trim 0 "${L}s"
  mv "$T/_wm.wav" "$T/$n.wav"
  rm -f "$T"/_w?.wav
}

# periodic NAME effects...: applies effects with memory (reverb, echo) to a loop without breaking
# it: three copies are processed and the middle one is kept.
periodic() {
  local n=$1 L
  shift
  L=$(soxi -s "$T/$n.wav")
  sx "$T/$n.wav" "$T/$n.wav" "$T/$n.wav" -b 32 "$T/_p3.wav"
  sx "$T/_p3.wav" -b 32 "$T/_p.wav" "$@"
  sx "$T/_p.wav" -b 32 "$T/$n.wav" trim "${L}s" "${L}s"
  rm -f "$T/_p3.wav" "$T/_p.wav"
}

# rotate NAME SECONDS: starts a loop SECONDS before its musical start (the end of the loop moves
# to the front). A quiet point at the seam keeps the encoder's edge error inaudible.
rotate() {
  local n=$1 L k
  L=$(soxi -s "$T/$n.wav"); k=$(samples "$2")
  sx "$T/$n.wav" -b 32 "$T/_rh.wav" trim "$((L - k))s"
  sx "$T/$n.wav" -b 32 "$T/_rt.wav" trim 0 "$((L - k))s"
  sx "$T/_rh.wav" "$T/_rt.wav" -b 32 "$T/$n.wav"
  rm -f "$T/_rh.wav" "$T/_rt.wav"
}

# finish NAME PATH [RMS_DB [PEAK_DB [loop]]]: levels a work sound and writes $STAGE/PATH.ogg.
# Level: RMS brought to RMS_DB (default -19 dBFS), but the peak never above PEAK_DB (default
# -3 dBFS). One-shots get a short fade at both ends; loops are left untouched.
finish() {
  local src=$T/$1.wav dst=$STAGE/$2.ogg trms=${3:--19} tpk=${4:--3} mode=${5:-} pk rms g fx=()
  read -r pk rms < <(sox "$src" -n stats 2>&1 | awk '/^Pk lev dB/{p=$4} /^RMS lev dB/{r=$4} END{print p, r}')
  g=$(awk -v p="$pk" -v r="$rms" -v tr="$trms" -v tp="$tpk" 'BEGIN{ a = tr - r; b = tp - p; printf "%.2f", (a < b) ? a : b }')
  [[ $mode == loop ]] || fx=(fade t 0.002 "$(soxi -s "$src")s" 0.01)
  mkdir -p "$(dirname "$dst")"
  sx "$src" -r $R -c 1 -C $Q "$dst" gain "$g" "${fx[@]}"
}

# say NAME "text": the friendly voice, trimmed, brightened and given a little room.
say() {
  espeak-ng -v "$VOICE" -p "$PITCH" -s "$SPEED" -g 2 -w "$T/_say.wav" "$2"
  sx "$T/_say.wav" -r $R -b 32 "$T/_say2.wav" gain -6 \
    silence 1 0.005 0.3% reverse silence 1 0.005 0.3% reverse
  sx "$T/_say2.wav" -b 32 "$T/_say3.wav" pad 0.03 0.25
  sx "$T/_say3.wav" -b 32 "$T/$1.wav" highpass 110 lowpass 7500 equalizer 2800 1.2q 2.5 \
    reverb 12 60 25 fade t 0.01 "$(soxi -s "$T/_say3.wav")s" 0.1
}

# Partial sets (ratio:weight) for the additive voices.
P_MALLET="1:0.72 4:0.13 10:0.03"                      # marimba-like
P_GLOCK="1:0.6 2.76:0.22 5.4:0.08"                    # glockenspiel / sparkles
P_GLASS="1:0.5 2.32:0.25 4.25:0.13 6.63:0.06"         # glass clink
P_SOFT="1:0.78 2:0.16 3:0.06"                         # round, flute-like
P_BRASS="1:0.38 2:0.25 3:0.16 4:0.1 5:0.06 6:0.03"    # mellow horn for fanfares
P_ODD="1:0.62 3:0.2 5:0.09 7:0.04"                    # soft square (coins)
P_WOOD="1:0.6 2.6:0.25 4.2:0.1"                       # wood block
P_BASS="1:0.62 2:0.26 3:0.1 4:0.04"

# ---------------------------------------------------------------------------------------------
# Interface and general game sounds
# ---------------------------------------------------------------------------------------------

# Button: a soft, round "pop".
ATK=0.002 tone lb1 0.09 0.2 "520/1150" "1:0.8 2:0.12"
ATK=0.002 tone lb2 0.05 0.1 1800 "1:0.3"
mixat LevelButton lb1@0 lb2@0.004*0.4
finish LevelButton Types/LevelButton -24

# Whoosh: airy noise swept upwards and away.
gen whoosh 0.55 pinknoise sinc 250-2600 bend 0,700,0.3 0,-400,0.2 \
  fade h 0.25 0.55 0.3 phaser 0.7 0.7 3 0.5 1.2 -t
finish whoosh Types/whoosh -24

# Custom: the clip of the voice instance, replaced by the caller's clip before it plays.
ATK=0.003 tone Custom 0.14 0.4 "880/1320" "$P_SOFT"
finish Custom Types/Custom -24

# Popup entry / exit: a bubbly glide up / down.
ATK=0.004 REL=0.04 tone pe 0.2 0.6 "330/990" "1:0.75 2:0.18 3:0.07"
tone pe2 0.25 0.5 E6 "$P_GLOCK"
mixat PopupEntry pe@0 pe2@0.12*0.25
finish PopupEntry Types/PopupEntry -22
ATK=0.004 REL=0.05 tone PopupExit 0.22 0.6 "990/330" "1:0.75 2:0.18 3:0.07"
finish PopupExit Types/PopupExit -22

# Success: a quick bright "ting-ting-ting".
tone su1 0.5 1.3 C6 "$P_GLOCK"
tone su2 0.5 1.3 E6 "$P_GLOCK"
tone su3 0.7 1.6 G6 "$P_GLOCK"
tone su4 0.7 1.2 C5 "$P_MALLET"
mixat Success su1@0 su2@0.08 su3@0.16 su4@0.16*0.5
finish Success Types/Success -20

# Failure: a gentle, sad "wah-wah".
ATK=0.02 REL=0.06 tone fa1 0.32 3 "G4/F#4" "1:0.7 2:0.2 3:0.1"
ATK=0.02 REL=0.25 tone fa2 0.6 3 "E4/C#4" "1:0.7 2:0.2 3:0.1"
mixat Failure fa1@0 fa2@0.33
fx Failure lowpass 2200 tremolo 6 25
finish Failure Types/Failure -21

# Wrong: a soft low "uh-uh".
ATK=0.015 REL=0.05 tone wr1 0.16 1.5 A3 "$P_SOFT"
ATK=0.015 REL=0.12 tone wr2 0.3 1.5 F3 "$P_SOFT"
mixat Wrong wr1@0 wr2@0.2
finish Wrong Types/Wrong -21

# Thinking cloud: three little bubbles rising, then a twinkle.
for i in 1 2 3; do
  f=$((260 + 110 * i))
  ATK=0.003 REL=0.03 tone tc$i 0.11 0.4 "$f/$((f * 2))" "1:0.85 2:0.15"
done
tone tc4 0.5 1.2 A6 "$P_GLOCK"
mixat ThikningClooud tc1@0 tc2@0.14 tc3@0.28 tc4@0.42*0.35
finish ThikningClooud Types/ThikningClooud -21

# Dustbin: a soft "thunk" with a little tin rattle.
ATK=0.002 tone db1 0.25 0.6 "170/70" "1:0.8 2:0.2"
noise db2 0.06 0.15 pinknoise bandpass 900 1.2q
tone db3 0.18 0.35 1150 "1:0.5 2.41:0.3 3.9:0.2"
tone db4 0.15 0.3 1480 "1:0.5 2.41:0.3 3.9:0.2"
mixat Dustbin db1@0 db2@0 db3@0.05*0.22 db4@0.13*0.15
finish Dustbin Types/Dustbin -21

# Coin: the classic two-note "ba-ding".
tone co1 0.08 0.5 B5 "$P_ODD"
tone co2 0.45 1.2 E6 "$P_ODD"
mixat CoinCollect co1@0 co2@0.075
fx CoinCollect lowpass 6000
finish CoinCollect Types/CoinCollect -21

# You win (the end popup): a short horn fanfare with sparkles.
ATK=0.012 REL=0.04 tone yw1 0.13 4 G4 "$P_BRASS"
ATK=0.012 REL=0.04 tone yw2 0.13 4 C5 "$P_BRASS"
ATK=0.012 REL=0.04 tone yw3 0.13 4 E5 "$P_BRASS"
ATK=0.02 REL=0.4 tone yw4 1.0 5 G5 "$P_BRASS"
ATK=0.02 REL=0.4 tone yw5 1.0 5 C5 "$P_BRASS"
ATK=0.02 REL=0.4 tone yw6 1.0 5 E5 "$P_BRASS"
tone yw7 0.8 1.5 C7 "$P_GLOCK"
tone yw8 0.8 1.5 G6 "$P_GLOCK"
tone yw9 0.7 1.5 E7 "$P_GLOCK"
mixat YouWin yw1@0 yw2@0.12 yw3@0.24 yw4@0.36*0.9 yw5@0.36*0.5 yw6@0.36*0.5 \
  yw7@0.42*0.22 yw8@0.56*0.22 yw9@0.7*0.22
room YouWin 0.3 30 50 50
finish YouWin Types/YouWin -18

# Complete game: a bigger "ta-ta-ta-taaa" with a chord and a sparkle cascade.
ATK=0.01 REL=0.04 tone cg1 0.12 4 G4 "$P_BRASS"
ATK=0.01 REL=0.3 tone cg2 1.3 6 C5 "$P_BRASS"
ATK=0.01 REL=0.3 tone cg3 1.3 6 E5 "$P_BRASS"
ATK=0.01 REL=0.3 tone cg4 1.3 6 G5 "$P_BRASS"
ATK=0.01 REL=0.3 tone cg5 1.3 6 C6 "$P_BRASS"
ATK=0.01 REL=0.3 tone cg6 1.3 3 C3 "$P_BASS"
layers=(cg1@0 cg1@0.14 cg1@0.28 cg2@0.44*0.5 cg3@0.44*0.45 cg4@0.44*0.45 cg5@0.44*0.35 cg6@0.44*0.5)
i=0
for nt in C6 E6 G6 C7 E7 G6 C7 E7; do
  i=$((i + 1)); tone cgs$i 0.7 1.4 "$nt" "$P_GLOCK"
  layers+=("cgs$i@$(calc "0.5 + 0.09 * $i")*0.18")
done
mixat CompleteGameSound "${layers[@]}"
room CompleteGameSound 0.3 35 50 60
finish CompleteGameSound Types/CompleteGameSound -18

# Game over particles: two confetti poppers and twinkling stars.
ATK=0.001 tone go1 0.12 0.3 "220/80" "1:0.9 2:0.1"
noise go2 0.1 0.18 pinknoise highpass 600 lowpass 5000
mixat gopop go1@0 go2@0*0.6
layers=(gopop@0 gopop@0.18*0.8)
i=0
for nt in E6 G6 C7 A6 D7 G6 E7 C7 G6 E7; do
  i=$((i + 1)); rnd 0.2 1.1; tone gos$i 0.6 1.3 "$nt" "$P_GLOCK"
  layers+=("gos$i@$RND*0.2")
done
mixat GameOver "${layers[@]}"
room GameOver 0.2 30 50 50
finish GameOver Types/GameOver -19

# ---------------------------------------------------------------------------------------------
# Candy collect and fruit slice
# ---------------------------------------------------------------------------------------------

# Colour button: a tiny "pip".
ATK=0.002 tone CandyCollectTap 0.08 0.25 "880/1400" "1:0.8 2:0.15"
finish CandyCollectTap Types/CandyCollectTap -24

# Candy into a glass: a clink and a small bounce.
tone cg_a 0.35 0.5 2200 "$P_GLASS"
tone cg_b 0.25 0.35 2350 "$P_GLASS"
noise cg_c 0.02 0.03 whitenoise highpass 3000
mixat CandyCollectGlass cg_c@0*0.3 cg_a@0 cg_b@0.08*0.35
finish CandyCollectGlass Types/CandyCollectGlass -22

# Fruit cut: a quick swish and a juicy squish.
gen fc1 0.13 whitenoise highpass 2500 lowpass 8000 bend 0,-500,0.12 fade h 0.03 0.13 0.09
noise fc2 0.18 0.3 brownnoise lowpass 1200 highpass 150
ATK=0.002 tone fc3 0.09 0.3 "600/220" "1:0.8 2:0.2"
mixat FruitCut fc1@0*0.8 fc2@0.07 fc3@0.07*0.5
finish FruitCut Types/FruitCut -22

# A bomb is thrown: a rising "fwip" with a little fizz.
gen fb1 0.4 pinknoise sinc 300-3000 bend 0,900,0.35 fade h 0.1 0.4 0.25
gen fb2 0.55 whitenoise highpass 4000 lowpass 8000 tremolo 28 60 fade h 0.05 0.55 0.3
ATK=0.01 REL=0.08 tone fb3 0.3 1 "250/620" "1:0.7 2:0.2 3:0.1"
mixat FruitSliceBomb fb1@0 fb2@0.05*0.25 fb3@0.02*0.35
finish FruitSliceBomb Types/FruitSliceBomb -23

# Bomb blast: a soft cartoon "poof" (no scary bang), ending on silence.
noise bb1 1.0 1.2 brownnoise lowpass 900 highpass 60
ATK=0.003 tone bb2 0.5 0.8 "130/45" "1:0.8 2:0.2"
noise bb3 0.35 0.5 pinknoise bandpass 1800 0.8q
layers=(bb1@0 bb2@0*0.7 bb3@0*0.25)
i=0
for nt in G6 C7 E6 A6; do
  i=$((i + 1)); tone bbs$i 0.5 1 "$nt" "$P_GLOCK"; layers+=("bbs$i@$(calc "0.25 + 0.12 * $i")*0.1")
done
mixat FruitBombBlast "${layers[@]}"
fx FruitBombBlast pad 0 0.25
finish FruitBombBlast Types/FruitBombBlast -21

# Throwing fruit (loop, 2 s): two soft whooshes a second apart.
gen fs1 0.45 pinknoise sinc 300-2400 bend 0,600,0.4 fade h 0.15 0.45 0.28
gen fs2 0.45 pinknoise sinc 280-2200 bend 0,500,0.4 fade h 0.15 0.45 0.28
mixat FruitSpawn fs1@0.05 fs2@1.05*0.85
wrap FruitSpawn 2
finish FruitSpawn Types/FruitSpawn -27 -6 loop

# Juice falls into the jug: a splash and a few bubbles.
noise ff1 0.5 0.7 brownnoise lowpass 1600 highpass 120
layers=(ff1@0)
for i in 1 2 3 4 5; do
  rnd 180 320; f=$RND; ATK=0.003 REL=0.02 tone ffb$i 0.07 0.2 "$f/$(calc "$f * 2.2")" "1:0.9 2:0.1"
  rnd 0.05 0.5; layers+=("ffb$i@$RND*0.45")
done
mixat FruitFallMixer "${layers[@]}"
finish FruitFallMixer Types/FruitFallMixer -21

# A glass fills: a soft pour under bubbles whose pitch rises as the glass gets full.
gen fg1 0.9 pinknoise bandpass 900 1.5q lowpass 3500 fade h 0.08 0.9 0.2
layers=(fg1@0*0.6)
for i in $(seq 0 9); do
  f=$(calc "300 * 2.6 ^ ($i / 9)"); rnd 0.9 1.1
  ATK=0.003 REL=0.02 tone fgb$i 0.07 0.2 "$f/$(calc "$f * 1.8")" "1:0.9 2:0.1"
  layers+=("fgb$i@$(calc "0.04 + 0.08 * $i")*$(calc "0.4 * $RND")")
done
mixat FruitGlass "${layers[@]}"
finish FruitGlass Types/FruitGlass -21

# Glass put on the table: a wooden "tok" with a glassy ring.
ATK=0.001 tone gt1 0.12 0.25 650 "$P_WOOD"
tone gt2 0.35 0.6 1650 "$P_GLASS"
mixat FruitSliceGlassTable gt1@0 gt2@0.005*0.35
finish FruitSliceGlassTable Types/FruitSliceGlassTable -22

# ---------------------------------------------------------------------------------------------
# Popcorn
# ---------------------------------------------------------------------------------------------

# Kernels poured into the scoop: many tiny ticks.
layers=()
for i in $(seq 1 16); do
  rnd 2200 3800; f=$RND; ATK=0.001 tone pk$i 0.05 0.07 "$f" "1:0.7 2.7:0.3"
  rnd 0 0.45; layers+=("pk$i@$RND*0.5")
done
noise pkn 0.5 0.8 pinknoise highpass 2500 fade h 0.05 0.5 0.3
layers+=(pkn@0*0.15)
mixat Popcorncorn "${layers[@]}"
finish Popcorncorn Types/Popcorncorn -23

# The machine pops the corn: cheerful pops, slow at first, then quicker.
pop() { # pop OUT: one popcorn pop of a random size
  rnd 500 1000; local f=$RND
  ATK=0.001 tone _pa 0.07 0.12 "$f/$(calc "$f * 0.45")" "1:0.85 2:0.15"
  noise _pb 0.03 0.05 pinknoise bandpass 1500 0.7q
  mixat "$1" _pa@0 _pb@0*0.5
}
layers=()
t=0.05
for i in $(seq 1 14); do
  pop pm$i; rnd 0.5 1; layers+=("pm$i@$t*$RND")
  rnd 0.05 0.16; t=$(calc "$t + $RND * (1.6 - $i / 14)")
done
mixat PopcornMachine "${layers[@]}"
finish PopcornMachine Types/PopcornMachine -21

# Cheese topping (loop, 2 s): a gooey drizzle with slow bubbles.
bed pc_bed 2.3 brownnoise lowpass 650 highpass 80 tremolo 2 30
xloop pc_bed 2 0.3
layers=()
for i in 1 2 3 4 5; do
  rnd 140 220; f=$RND; ATK=0.01 REL=0.04 tone pcb$i 0.16 0.3 "$f/$(calc "$f * 1.8")" "1:0.9 2:0.1"
  layers+=("pcb$i@$(calc "($i - 1) * 0.4 + 0.05")*0.3")
done
mixat pc_bub "${layers[@]}"
wrap pc_bub 2
mixat PopcornCheese pc_bed@0 pc_bub@0
finish PopcornCheese Types/PopcornCheese -25 -6 loop

# Masala topping (loop, 2 s): a shaker, eight shakes a loop.
for a in 1 2; do
  noise msk$a 0.11 0.16 whitenoise highpass 3500 lowpass 9000 fade h 0.015
done
layers=()
for i in $(seq 0 7); do
  if ((i % 2)); then layers+=("msk1@$(calc "$i * 0.25 + 0.02")*0.5"); else layers+=("msk2@$(calc "$i * 0.25 + 0.02")*0.9"); fi
done
mixat PopcornMasala "${layers[@]}"
wrap PopcornMasala 2
finish PopcornMasala Types/PopcornMasala -26 -6 loop

# ---------------------------------------------------------------------------------------------
# Coffee
# ---------------------------------------------------------------------------------------------

# Beans into the bowl: woody rattles, thinning out.
layers=()
for i in $(seq 1 18); do
  rnd 700 1500; f=$RND; ATK=0.001 tone cb$i 0.06 0.1 "$f" "1:0.6 2.1:0.3 3.7:0.1"
  rnd 0 1; layers+=("cb$i@$(calc "0.55 * $RND * $RND")*0.5")
done
mixat CoffeeBeans "${layers[@]}"
finish CoffeeBeans Types/CoffeeBeans -22

# Machine button: a light "click-clack".
ATK=0.001 tone ck1 0.04 0.06 1900 "1:0.6 2.3:0.4"
noise ck2 0.01 0.015 whitenoise bandpass 4000 1q
ATK=0.001 tone ck3 0.05 0.08 1200 "1:0.6 2.3:0.4"
mixat CoffeeBtnClick ck1@0 ck2@0*0.4 ck3@0.055*0.7
finish CoffeeBtnClick Types/CoffeeBtnClick -24

# Powder and sugar: a soft sandy "shhh".
gen CoffeePowder 0.7 pinknoise sinc 1500-7000 tremolo 18 35 fade h 0.08 0.7 0.3
finish CoffeePowder Types/CoffeePowder -27

# Milk: a short pour with a few glugs.
gen cm1 0.85 pinknoise bandpass 700 2q bend 0,600,0.8 tremolo 9 45 fade h 0.06 0.85 0.25 gain 6
layers=(cm1@0)
for i in 1 2 3; do
  rnd 230 300; f=$RND; ATK=0.005 REL=0.02 tone cmg$i 0.09 0.25 "$f/$(calc "$f * 1.7")" "1:0.9 2:0.1"
  layers+=("cmg$i@$(calc "0.1 + 0.22 * ($i - 1)")*0.35")
done
mixat CoffeMilk "${layers[@]}"
finish CoffeMilk Types/CoffeMilk -22

# Cup filling (loop, 2 s): a steady stream with bubbles.
bed cf_bed 2.3 pinknoise bandpass 1100 1.2q lowpass 5000 tremolo 4 20
xloop cf_bed 2 0.3
layers=()
for i in $(seq 1 7); do
  rnd 380 700; f=$RND; ATK=0.003 REL=0.02 tone cfb$i 0.07 0.18 "$f/$(calc "$f * 1.9")" "1:0.9 2:0.1"
  rnd 0 2; layers+=("cfb$i@$RND*0.25")
done
mixat cf_bub "${layers[@]}"
wrap cf_bub 2
mixat CoffeeCupFill cf_bed@0 cf_bub@0
finish CoffeeCupFill Types/CoffeeCupFill -26 -6 loop

# Ice cream on the cup: a soft "squish" and a twinkle.
gen cr1 0.3 brownnoise lowpass 1200 highpass 100 bend 0,-400,0.25 fade h 0.04 0.3 0.18
tone cr2 0.35 0.9 E7 "$P_GLOCK"
ATK=0.006 tone cr3 0.15 0.3 "400/260" "1:0.85 2:0.15"
mixat CoffeeCream cr1@0 cr3@0.02*0.4 cr2@0.2*0.25
finish CoffeeCream Types/CoffeeCream -22

# ---------------------------------------------------------------------------------------------
# Fast food
# ---------------------------------------------------------------------------------------------

# Knife on the board: two quick chops.
ATK=0.001 tone ch1 0.15 0.22 "320/190" "1:0.75 2.1:0.25"
noise ch2 0.02 0.03 whitenoise bandpass 2500 1q
mixat chop ch1@0 ch2@0*0.5
mixat FastFoodCut chop@0 chop@0.22*0.85
finish FastFoodCut Types/FastFoodCut -21

# Cheese filling (loop, 2 s): a soft squeeze with slow, gooey bubbles.
bed fc_bed 2.3 brownnoise lowpass 500 highpass 70 tremolo 4 40
xloop fc_bed 2 0.3
layers=()
for i in 1 2 3 4; do
  rnd 120 170; f=$RND; ATK=0.015 REL=0.05 tone fcb$i 0.22 0.4 "$f/$(calc "$f * 1.6")" "1:0.9 2:0.1"
  layers+=("fcb$i@$(calc "($i - 1) * 0.5 + 0.1")*0.35")
done
mixat fc_bub "${layers[@]}"
wrap fc_bub 2
mixat FastFoodCheese fc_bed@0 fc_bub@0
finish FastFoodCheese Types/FastFoodCheese -25 -6 loop

# Egg in the pan (loop, 2 s): a gentle sizzle with tiny crackles.
bed fe_bed 2.3 whitenoise highpass 2200 lowpass 6000 tremolo 3 25
xloop fe_bed 2 0.3
layers=()
for i in $(seq 1 14); do
  rnd 3000 5000; f=$RND; ATK=0.001 tone fek$i 0.02 0.03 "$f" "1:1"
  rnd 0 2; layers+=("fek$i@$RND*0.35")
done
mixat fe_ck "${layers[@]}"
wrap fe_ck 2
mixat FastFoodEgg fe_bed@0*0.8 fe_ck@0
finish FastFoodEgg Types/FastFoodEgg -30 -8 loop

# ---------------------------------------------------------------------------------------------
# Cotton candy
# ---------------------------------------------------------------------------------------------

# Shape chosen: a little "bling".
ATK=0.003 tone ss1 0.12 0.3 "700/1400" "1:0.85 2:0.15"
tone ss2 0.4 1 A6 "$P_GLOCK"
mixat CottonCandySelectShape ss1@0*0.6 ss2@0.06*0.5
finish CottonCandySelectShape Types/CottonCandySelectShape -22

# Popup: a happy rising "boop" with a bell.
ATK=0.005 REL=0.04 tone cp1 0.22 0.6 "392/1046" "$P_SOFT"
tone cp2 0.4 1.1 C6 "$P_GLOCK"
tone cp3 0.4 1.1 G6 "$P_GLOCK"
mixat CottonCandyPopup cp1@0 cp2@0.16*0.3 cp3@0.24*0.25
finish CottonCandyPopup Types/CottonCandyPopup -21

# Jar opened: a cork-like "plop" and a puff of air.
ATK=0.001 tone jo1 0.08 0.15 "900/320" "1:0.85 2:0.15"
noise jo2 0.12 0.2 pinknoise bandpass 1200 0.8q
mixat CottonCandyJarOpen jo1@0 jo2@0.02*0.3
finish CottonCandyJarOpen Types/CottonCandyJarOpen -22

# Sugar from the jar: a sprinkle and a falling twinkle run.
gen ja1 0.8 whitenoise highpass 4000 lowpass 9000 tremolo 22 50 fade h 0.1 0.8 0.35
layers=(ja1@0*0.35)
i=0
for nt in C7 A6 G6 E6 D6 C6; do
  i=$((i + 1)); tone jat$i 0.45 1 "$nt" "$P_GLOCK"; layers+=("jat$i@$(calc "0.08 * $i")*0.2")
done
mixat CottonCandyJarAnim "${layers[@]}"
finish CottonCandyJarAnim Types/CottonCandyJarAnim -22

# Machine (loop, 2 s): a warm spinning hum with an airy whirr; every rate is a whole number of
# cycles in 2 s, so the tones run on into the start.
sx -r $R -c 5 -n -b 32 "$T/cm_hum.wav" synth 2 sine 110 sine 220 sine 330.5 sine 440 sine 551 \
  remix 1v0.45,2v0.28,3v0.15,4v0.08,5v0.04 tremolo 3 30
periodic cm_hum lowpass 1500
bed cm_air 2.3 pinknoise bandpass 1400 1q tremolo 2 50
xloop cm_air 2 0.3
mixat CottonCandyMachine cm_hum@0 cm_air@0*0.5
finish CottonCandyMachine Types/CottonCandyMachine -17 -3 loop

# Done: a magical upward glissando.
layers=()
i=0
for nt in C6 D6 E6 G6 A6 C7 D7 E7; do
  i=$((i + 1)); tone cd$i 0.7 1.4 "$nt" "$P_GLOCK"; layers+=("cd$i@$(calc "0.055 * ($i - 1)")*0.25")
done
ATK=0.01 REL=0.3 tone cd_c 0.9 4 C5 "$P_SOFT"
ATK=0.01 REL=0.3 tone cd_e 0.9 4 E5 "$P_SOFT"
ATK=0.01 REL=0.3 tone cd_g 0.9 4 G5 "$P_SOFT"
layers+=(cd_c@0.4*0.25 cd_e@0.4*0.2 cd_g@0.4*0.2)
mixat CottonCandyDone "${layers[@]}"
room CottonCandyDone 0.2 30 50 50
finish CottonCandyDone Types/CottonCandyDone -20

# ---------------------------------------------------------------------------------------------
# Juice machine (blender)
# ---------------------------------------------------------------------------------------------
# The running loop is a 150 Hz motor (300 cycles in 2 s) with a wobble of 6 Hz and an airy
# whirr. The start sound spins up to the same motor and keeps running until it fades, so the
# hand-over to the loop is smooth; the end sound spins down to silence.
BL="1:0.4 2:0.25 3:0.15 4:0.09 5:0.05 6:0.03 8:0.02"
# The motor is drawn sample by sample (awk) so that its pitch can glide smoothly into a steady
# run without a phase jump.
motor() { # motor OUT DUR "FREQ(t)" "LEVEL(t)": awk expressions of t in seconds
  awk -v R=$R -v D="$2" -v parts="$BL" "BEGIN{
    n = split(parts, P, \" \"); for (i = 1; i <= n; i++) { split(P[i], q, \":\"); r[i] = q[1]; w[i] = q[2] }
    print \"; Sample Rate \" R; print \"; Channels 1\"
    N = int(D * R + 0.5); ph = 0; pi2 = 8 * atan2(1, 1)
    for (k = 0; k < N; k++) { t = k / R; f = $3; a = $4; s = 0
      for (i = 1; i <= n; i++) if (r[i] * f < 9500) s += w[i] * sin(pi2 * r[i] * ph)
      printf \"%.6f %.7f\\n\", t, 0.5 * a * s; ph += f / R; ph -= int(ph) }
  }" > "$T/$1.dat"
  sx "$T/$1.dat" -b 32 "$T/$1.wav"
}
# running loop: 150 Hz (300 cycles in 2 s) with a 6 Hz wobble, and an airy whirr
motor jl_m 2 150 "1 + 0.1 * sin(8 * atan2(1, 1) * 6 * t)"
periodic jl_m lowpass 2500
bed jl_air 2.3 pinknoise bandpass 1800 0.9q lowpass 4000 tremolo 6 30
xloop jl_air 2 0.3
mixat JuiceMachineLoop jl_m@0 jl_air@0*0.45
wrap JuiceMachineLoop 2
finish JuiceMachineLoop Types/JuiceMachineLoop -21 -4 loop

# start: spins up from 50 Hz to the running 150 Hz in 0.5 s (when the loop takes over), then
# runs on and fades in case the loop comes late
motor js_m 1.4 "(t < 0.5) ? 150 - 100 * (1 - t / 0.5) ^ 2 : 150" \
  "((t < 0.08) ? t / 0.08 : 1) * ((t > 0.9) ? (1.4 - t) / 0.5 : 1)"
fx js_m lowpass 2500
gen js_air 1.4 pinknoise bandpass 1800 0.9q lowpass 4000 bend 0,1000,0.5 fade h 0.4 1.4 0.5
mixat JuiceMachineStart js_m@0 js_air@0*0.45
finish JuiceMachineStart Types/JuiceMachineStart -21 -4

# end: spins down from 150 Hz to a stop
motor je_m 1.2 "150 - 105 * (t / 1.2) ^ 0.7" "(1 - t / 1.2) ^ 1.5"
fx je_m lowpass 2500
gen je_air 1.2 pinknoise bandpass 1800 0.9q lowpass 4000 bend 0,-1400,1.1 fade t 0 1.2 0.9
mixat JuiceMachineEnd je_m@0 je_air@0*0.45
finish JuiceMachineEnd Types/JuiceMachineEnd -21 -4

# ---------------------------------------------------------------------------------------------
# Lobby music (loop): a bouncy tune in C major, 16 bars at ~120 beats a minute, 31.9 s.
# Melody (mallet doubled by a soft flute), oom-pah bass, off-beat chords, light percussion.
# Every note lasts a whole number of eighths of exactly E samples, so every track is exactly
# 16 bars long; the reverb is applied round the loop.
# ---------------------------------------------------------------------------------------------
E=5500                 # samples in an eighth note
BAR=$((8 * E))
MEL="E5:1 G5:1 C6:2 G5:1 E5:1 G5:2  D5:1 G5:1 B5:2 A5:1 G5:1 D5:2
     C5:1 F5:1 A5:2 G5:1 F5:1 A5:2  G5:2 F5:1 E5:1 D5:4
     E5:1 G5:1 C6:2 G5:1 E5:1 G5:2  A5:1 C6:1 A5:1 F5:1 G5:2 A5:2
     G5:1 F5:1 E5:1 D5:1 B4:2 D5:2  C5:4 R:2 G4:2
     A5:2 A5:1 G5:1 F5:2 A5:2  G5:2 G5:1 E5:1 C5:2 E5:2
     F5:1 E5:1 D5:1 E5:1 F5:2 A5:2  G5:1 A5:1 G5:1 F5:1 E5:2 D5:2
     A5:2 A5:1 G5:1 F5:2 A5:2  G5:1 E5:1 G5:1 C6:1 E6:2 D6:2
     D6:1 C6:1 B5:1 A5:1 G5:2 B5:2  C6:4 G5:2 E5:2"
CHORDS="C G F G C F G C  F C Dm G F C G C"
declare -A ROOT=([C]=C3 [G]=G2 [F]=F2 [Dm]=D3)
declare -A FIFTH=([C]=G2 [G]=D3 [F]=C3 [Dm]=A2)
declare -A VOICING=([C]="C4 E4 G4" [G]="B3 D4 G4" [F]="A3 C4 F4" [Dm]="A3 D4 F4")

rest() { [[ -f $T/rest$1.wav ]] || sx -r $R -c 1 -n -b 32 "$T/rest$1.wav" synth "$(($1 * E))s" sine 0 vol 0; }

# note-makers: INSTR NOTE EIGHTHS -> work sound "<instr>_<note>_<eighths>" (made once)
mel() { local n="mel_$1_$2"; [[ -f $T/$n.wav ]] || { ATK=0.003 REL=0.02 tone "$n" "$(($2 * E))s" 2.2 "$1" "$P_MALLET"; }; }
flute() { local n="flute_$1_$2"; [[ -f $T/$n.wav ]] || { ATK=0.025 REL=0.05 tone "$n" "$(($2 * E))s" 5 "$1" "$P_SOFT"; }; }
glock() { # one octave above the note
  local n="glock_$1_$2"; [[ -f $T/$n.wav ]] || { ATK=0.002 REL=0.02 tone "$n" "$(($2 * E))s" 1.4 "${1%?}$(( ${1: -1} + 1 ))" "$P_GLOCK"; }
}
bass() { local n="bass_$1_$2"; [[ -f $T/$n.wav ]] || { ATK=0.006 REL=0.03 tone "$n" "$(($2 * E))s" 1.6 "$1" "$P_BASS"; }; }

# track OUT INSTR "NOTE:EIGHTHS ...": one melodic line
track() {
  local out=$1 ins=$2 tok files=()
  for tok in $3; do
    local nt=${tok%%:*} len=${tok##*:}
    if [[ $nt == R ]]; then rest "$len"; files+=("$T/rest$len.wav")
    else "$ins" "$nt" "$len"; files+=("$T/${ins}_${nt}_${len}.wav"); fi
  done
  sx "${files[@]}" -b 32 "$T/$out.wav"
}

track m_mel mel "$MEL"
track m_flute flute "$MEL"
# the glockenspiel doubles the melody an octave up in the second half only
B_HALF=$(echo $MEL | tr ' ' '\n' | awk 'BEGIN{s=0} {split($0,a,":"); if (s >= 64) print; s += a[2]}' | tr '\n' ' ')
track m_glock_b glock "$B_HALF"
rest 64
sx "$T/rest64.wav" "$T/m_glock_b.wav" -b 32 "$T/m_glock.wav"

BASSLINE=""
CHORDLINE=""
for c in $CHORDS; do
  BASSLINE+="${ROOT[$c]}:2 ${FIFTH[$c]}:2 ${ROOT[$c]}:2 ${FIFTH[$c]}:2 "
  if [[ ! -f $T/chord_$c.wav ]]; then
    parts=""; for v in ${VOICING[$c]}; do parts+="$(hz "$v"):0.3 "; done
    ATK=0.004 REL=0.03 tone "chord_$c" "${E}s" 0.8 1 "$parts"
    fx "chord_$c" lowpass 3000
  fi
  rest 1
  for _ in 1 2 3 4; do CHORDLINE+="$T/rest1.wav $T/chord_$c.wav "; done
done
track m_bass bass "$BASSLINE"
# shellcheck disable=SC2086
sx $CHORDLINE -b 32 "$T/m_chords.wav"

# one bar of percussion, looped: soft kick on 1 and 3, wood block on 2 and 4, shaker on eighths
ATK=0.002 tone kick 0.2 0.35 "140/50" "1:0.9 2:0.1"
ATK=0.001 tone wood 0.1 0.15 900 "$P_WOOD"
noise shk 0.06 0.09 whitenoise highpass 5000 lowpass 9500
layers=()
for k in 0 1 2 3 4 5 6 7; do
  t=$(calc "$k * $E / $R")
  if ((k % 2)); then layers+=("shk@$t*0.5"); else layers+=("shk@$t*0.25"); fi
  ((k == 0 || k == 4)) && layers+=("kick@$t*0.9")
  ((k == 2 || k == 6)) && layers+=("wood@$t*0.35")
done
mixat perc_bar "${layers[@]}"
fx perc_bar pad 0 0.5
wrap perc_bar "$(calc "$BAR / $R")"
sx "$T/perc_bar.wav" -b 32 "$T/m_perc.wav" repeat 15

mixat MainSound m_mel@0*0.42 m_flute@0*0.14 m_glock@0*0.1 m_bass@0*0.42 m_chords@0*0.2 m_perc@0*0.22
periodic MainSound reverb 25 50 60 100 0 -3
rotate MainSound 0.03
finish MainSound Types/MainSound -16 -2 loop

# ---------------------------------------------------------------------------------------------
# Voices
# ---------------------------------------------------------------------------------------------
declare -A PRAISE=([Amazing]="Amazing!" [Awesome]="Awesome!" [Excellent]="Excellent!"
  [GoodJob]="Good job!" [Perfect]="Perfect!" [VeryGood]="Very good!" [WellDone]="Well done!")
for k in "${!PRAISE[@]}"; do say "c_$k" "${PRAISE[$k]}"; finish "c_$k" "Correct/$k" -17; done

declare -A OOPS=([GirlOopsTryAgain]="Oops! Try again!" [No]="No, no!" [OhNo]="Oh no!"
  [WrongAns]="Wrong answer!")
for k in "${!OOPS[@]}"; do say "w_$k" "${OOPS[$k]}"; finish "w_$k" "Wrong/$k" -17; done

# Badge: a sparkle run, then the voice.
layers=()
i=0
for nt in G6 C7 E7 G6 C7; do
  i=$((i + 1)); tone bgs$i 0.6 1.3 "$nt" "$P_GLOCK"; layers+=("bgs$i@$(calc "0.06 * ($i - 1)")*0.16")
done
say bg_v "Yay! You got a new badge!"
layers+=(bg_v@0.35)
mixat Badge "${layers[@]}"
finish Badge Badge -17

# ---------------------------------------------------------------------------------------------
# Install and check
# ---------------------------------------------------------------------------------------------
mkdir -p "$OUT"
rm -rf "$OUT/Types" "$OUT/Correct" "$OUT/Wrong" "$OUT/Badge.ogg"
cp -r "$STAGE"/. "$OUT"/

status=0
expected=$(sed -e 's/^Sounds\///' -e 's/$/.ogg/' "$HERE/catalogue.txt" | sort)
made=$(cd "$STAGE" && find . -name '*.ogg' | sed 's/^\.\///' | sort)
if [[ "$expected" != "$made" ]]; then
  echo "generate.sh: output does not match catalogue.txt:" >&2
  diff <(echo "$expected") <(echo "$made") >&2 || true
  status=1
fi
while read -r p; do
  f=$OUT/${p#Sounds/}.ogg
  [[ -s $f ]] && [[ $(soxi -s "$f") -gt 0 ]] || { echo "generate.sh: bad file $f" >&2; status=1; }
done < "$HERE/catalogue.txt"
((status == 0)) && echo "generate.sh: $(echo "$made" | wc -l) sounds in $OUT ($(du -sh "$OUT" | cut -f1))"
exit $status
