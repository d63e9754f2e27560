#!/usr/bin/env bash
# `cmake --install` gives a game that runs from its prefix: the program, its assets, a desktop entry and an icon;
# started from the prefix it reads the installed assets, opens the salon and quits cleanly on SIGTERM.
# Usage: install.sh BUILD_DIR
set -euo pipefail
build="$1"
work=$(mktemp -d)
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
for f in bin/lumen-salon share/lumen-salon/assets/Datas/Language.json share/applications/lumen-salon.desktop \
  share/icons/hicolor/scalable/apps/lumen-salon.svg; do
  [ -e "$prefix/$f" ] || { echo "the install lacks $f"; exit 1; }
done
grep -q '^Exec=lumen-salon$' "$prefix/share/applications/lumen-salon.desktop" &&
  grep -q '^Icon=lumen-salon$' "$prefix/share/applications/lumen-salon.desktop" ||
  { echo "the desktop entry does not start the program with its icon"; exit 1; }
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$prefix/share/applications/lumen-salon.desktop"; fi
"$prefix/bin/lumen-salon" --version | grep -q '^Lumen Salon ' || { echo "--version did not answer"; exit 1; }

# A player who has agreed to the consent screen, so that the salon opens; run from elsewhere, as a desktop launcher
# would.
printf 'set PrivacyState 1\nwait 0.1\n' | SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/bin/salon-drive" \
  --scene Start --save-dir "$work/save" - >"$work/prepare.log" 2>&1 || { cat "$work/prepare.log"; exit 1; }
cd "$work"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LUMEN_ASSETS= "$prefix/bin/lumen-salon" --size 540x960 \
  --save-dir "$work/save" >"$work/game.log" 2>&1 &
game=$!
for _ in $(seq 300); do grep -q 'SettingPanel ' "$work/game.log" && break; kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
grep -q 'SettingPanel ' "$work/game.log" || { echo "the salon did not open"; cat "$work/game.log"; exit 1; }
grep -q "Reading the tables from $prefix/share/lumen-salon/assets" "$work/game.log" ||
  { echo "the game did not read the installed assets"; grep 'Reading the tables' "$work/game.log"; exit 1; }
kill -TERM "$game"
wait "$game" && code=0 || code=$?
game=""
[ "$code" -eq 0 ] || { echo "the game exited with $code"; cat "$work/game.log"; exit 1; }
