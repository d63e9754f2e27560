#!/usr/bin/env bash
# A real window under Xvfb answers a real click, and SIGTERM quits the game cleanly.
# Usage: real_click.sh BUILD_DIR
set -euo pipefail
bin="$1/bin/lumen-salon"
work=$(mktemp -d)
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it is ready, so tests running side by side on one
# machine never share a display, and a slow start under load is waited for.
Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$bin" --size 540x960 --save-dir "$work/save" >"$work/game.log" 2>&1 &
game=$!
window=""
for _ in $(seq 300); do
  window=$(xdotool search --name "Lumen Salon" 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window appeared"; cat "$work/game.log"; exit 1; }
sleep 2  # the first frames draw

# The colour of one pixel of the window, as #RRGGBB.
pixel() { import -window "$window" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1; }

# A first start asks for consent: the panel dims the title screen, and its Agree button sits below its text.
before=$(pixel 20 100)
xdotool mousemove --window "$window" 270 700 click 1
sleep 1
after=$(pixel 20 100)
echo "title screen pixel before the click: $before, after: $after"
[ "$before" != "$after" ] || { echo "the click changed nothing"; exit 1; }

kill -TERM "$game"
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then echo "SIGTERM did not quit the game"; exit 1; fi
wait "$game" && code=0 || code=$?
game=""
[ "$code" -eq 0 ] || { echo "the game exited with $code"; cat "$work/game.log"; exit 1; }
[ -f "$work/save/prefs.db" ] || { echo "no save was written"; exit 1; }
echo "a real click gave the consent; SIGTERM quit and saved"
