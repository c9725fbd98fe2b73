#!/usr/bin/env bash
# Prints length, peak and RMS level of every generated sound, and for the loops of loops.txt
# how well the end joins the start: "seam" is the jump from the last sample to the first,
# "near" the largest sample-to-sample step within 20 samples either side of the seam (a
# seam well above it is a click), and "edge dB" the RMS of the last and first 20 ms.
#   tools/sounds/check.sh [SOUNDS_DIR]
set -euo pipefail
export LC_ALL=C
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
DIR=${1:-$(cd "$HERE/../.." && pwd)/assets/Sounds}
status=0
printf '%-40s %7s %7s %7s\n' path seconds peakdB rmsdB
while read -r p; do
  f=$DIR/${p#Sounds/}.ogg
  if [[ ! -s $f ]]; then echo "MISSING $f"; status=1; continue; fi
  read -r pk rms < <(sox "$f" -n stats 2>&1 | awk '/^Pk lev dB/{p=$4} /^RMS lev dB/{r=$4} END{print p, r}')
  printf '%-40s %7.2f %7s %7s\n' "$p" "$(soxi -D "$f")" "$pk" "$rms"
  awk -v p="$pk" 'BEGIN{ exit !(p > -0.5) }' && { echo "  CLIPPING RISK: peak $pk dB"; status=1; }
done < "$HERE/catalogue.txt"
echo
printf '%-40s %8s %8s %14s\n' loop seam near 'edge dB'
while read -r p; do
  f=$DIR/${p#Sounds/}.ogg
  sox "$f" -t dat - | awk -v name="$p" -v r="$(soxi -r "$f")" '
    /^;/ { next }
    { x[n++] = $2 }
    END {
      m = 0
      for (i = 1; i <= 20; i++) {
        d = x[i] - x[i - 1]; if (d < 0) d = -d; if (d > m) m = d
        d = x[n - i] - x[n - i - 1]; if (d < 0) d = -d; if (d > m) m = d
      }
      s = x[0] - x[n - 1]; if (s < 0) s = -s
      w = int(0.02 * r); a = 0; b = 0
      for (i = 0; i < w; i++) { a += x[n - w + i] ^ 2; b += x[i] ^ 2 }
      printf "%-40s %8.4f %8.4f %6.1f %6.1f%s\n", name, s, m, 10 * log(a / w + 1e-12) / log(10), 10 * log(b / w + 1e-12) / log(10), (s > 1.5 * m + 0.002) ? "  CLICK" : ""
      exit (s > 1.5 * m + 0.002)
    }' || status=1
done < "$HERE/loops.txt"
echo
du -sh "$DIR"
exit $status
