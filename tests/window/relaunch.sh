#!/usr/bin/env bash
# The desktop program starts itself again after a change of language: in a real window under Xvfb the player opens
# the settings, picks Chinese and confirms; the same process boots a new game in Chinese from the save, with what the
# save held, and still quits cleanly on SIGTERM.
# Usage: relaunch.sh BUILD_DIR
set -euo pipefail
bin="$1/bin/lumen-salon"
drive="$1/bin/salon-drive"
work=$(mktemp -d)
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A save past the tutorial, and where the taps land: salon-drive lays the same screen out at the same size.
cat >"$work/prepare.drive" <<'SCRIPT'
set Guide 22
set PrivacyState 1
set PlayerGems 77
set Customer "{\"100\":{\"Group\":100,\"attended\":true,\"Unlocked\":true,\"GetedReward\":true,\"GUIDEFirst\":false}}"
until Floor/Tiles 120
wait 1
tree Canvas/MenuPanel/LeftMenu/Setting
tap Canvas/MenuPanel/LeftMenu/Setting
wait 1
tree Canvas/SettingPanel/Info/Language/Dropdown
tap Canvas/SettingPanel/Info/Language/Dropdown
wait 0.5
tree "Canvas/SettingPanel/Info/Language/Dropdown/List/Content/Item 1"
tap "Canvas/SettingPanel/Info/Language/Dropdown/List/Content/Item 1"
wait 1
tree Canvas/SettingPanel_3/Image/OkBtn
SCRIPT
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$drive" --scene Start --size 540x960 --save-dir "$work/save" "$work/prepare.drive" >"$work/prepare.log" 2>&1 ||
  { echo "the save could not be prepared"; cat "$work/prepare.log"; exit 1; }
centre() {
  grep -E "^$1 \[" "$work/prepare.log" | head -1 | sed -E 's/.*\[([0-9-]+),([0-9-]+) ([0-9]+)x([0-9]+)\].*/\1 \2 \3 \4/' |
    awk '{ printf "%d %d", $1 + $3 / 2, $2 + $4 / 2 }'
}
setting=$(centre Setting) dropdown=$(centre Dropdown) chinese=$(centre "Item 1") ok=$(centre OkBtn)
[ -n "$setting" ] && [ -n "$dropdown" ] && [ -n "$chinese" ] && [ -n "$ok" ] ||
  { echo "the buttons were not found"; cat "$work/prepare.log"; exit 1; }

Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
for _ in $(seq 300); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "the display does not answer"; cat "$work/xvfb.log"; exit 1; }

# On a loaded machine the first connection can still be refused: a game that could not open its window is started
# once more.
window=""
for attempt in 1 2 3; do
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$bin" --size 540x960 --save-dir "$work/save" >"$work/game.log" 2>&1 &
  game=$!
  for _ in $(seq 300); do
    window=$(xdotool search --name "Lumen Salon" 2>/dev/null | head -1) && [ -n "$window" ] && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$window" ] && break
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=""
  echo "attempt $attempt: no window"
  sleep 1
done
[ -n "$window" ] || { echo "no window appeared"; cat "$work/game.log"; exit 1; }
# The salon is up once the window manager has listed its windows; give the loading scene its time.
for _ in $(seq 300); do grep -q 'SettingPanel ' "$work/game.log" && break; sleep 0.1; done
sleep 2

click() {
  read -r x y <<<"$1"
  xdotool mousemove --window "$window" "$x" "$y" click 1
  sleep "$2"
}
click "$setting" 1.5
click "$dropdown" 1
click "$chinese" 1.5
click "$ok" 1
for _ in $(seq 200); do grep -q 'starting the game again' "$work/game.log" && break; sleep 0.1; done
grep -q 'starting the game again' "$work/game.log" || { echo "the game did not start again"; cat "$work/game.log"; exit 1; }
# The new game has booted once its windows are registered a second time.
for _ in $(seq 300); do [ "$(grep -c 'SettingPanel ' "$work/game.log")" -ge 2 ] && break; sleep 0.1; done
[ "$(grep -c 'SettingPanel ' "$work/game.log")" -ge 2 ] || { echo "the new game did not boot"; cat "$work/game.log"; exit 1; }
kill -0 "$game" || { echo "the game ended instead of starting again"; exit 1; }

kill -TERM "$game"
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then echo "SIGTERM did not quit the game"; exit 1; fi
wait "$game" && code=0 || code=$?
game=""
[ "$code" -eq 0 ] || { echo "the game exited with $code"; cat "$work/game.log"; exit 1; }
grep -q 'ChineseSimplified' "$work/game.log" || { echo "the new game did not speak Chinese"; exit 1; }

printf 'saved Language 40\nsaved PlayerGems 77\nsaved Guide 22\n' >"$work/check.drive"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$drive" --scene Start --save-dir "$work/save" "$work/check.drive" >"$work/check.log" 2>&1 ||
  { echo "the save was not kept"; cat "$work/check.log" | grep -v '^\[info\]'; exit 1; }
echo "the game started again in Chinese in the same process, with the save kept"
