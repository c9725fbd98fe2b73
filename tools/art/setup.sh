#!/usr/bin/env bash
# Installs the pinned emoji set and regenerates assets/art/emoji/ from icons.txt.
# Safe to run again: npm ci is skipped while node_modules matches package-lock.json.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "art setup: node and npm are needed (Debian packages nodejs and npm)" >&2
  exit 1
fi

# A copy of the lock file is kept inside node_modules after each install; while
# it still equals package-lock.json the install is current.
stamp=node_modules/.art-lock-stamp
if [[ -f "$stamp" && -d node_modules/@iconify-json/fluent-emoji-flat ]] && cmp -s package-lock.json "$stamp"; then
  echo "art setup: node_modules up to date"
else
  npm ci --no-audit --no-fund
  cp package-lock.json "$stamp"
fi

node extract_icons.mjs "$@"
