#!/usr/bin/env bash
# The desktop program killed outright in mid-play starts again every time with a whole earlier state: a mid-game
# salon plays by itself (customers come and pay) for a random short while, the program is killed with SIGKILL, and
# the save it leaves must pass SQLite's integrity check, hold readable values only, never go back behind what an
# earlier start found, and let the next start reach the floor with nothing set aside.
# Usage: killed.sh BUILD_DIR [TIMES] [SEED]
set -euo pipefail
bin="$1/bin/lumen-salon"
drive="$1/bin/salon-drive"
times="${2:-10}"
RANDOM="${3:-12}"
work=$(mktemp -d)
cleanup() {
  [ -n "${game:-}" ] && kill -KILL "$game" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
save="$work/save"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# A mid-game salon past the tutorial, with every visitor met.
cat >"$work/prepare.drive" <<'SCRIPT'
set Guide 22
set PrivacyState 1
until Floor/Tiles 120
sample visitors
sample mid
away 60
until Floor/Tiles 120
wait 5
SCRIPT
"$drive" --scene Start --size 540x960 --save-dir "$save" "$work/prepare.drive" >"$work/prepare.log" 2>&1 ||
  { echo "the save could not be prepared"; tail -20 "$work/prepare.log"; exit 1; }

# Reads a copy of the save (with its write-ahead log, as the next start will), so the check changes nothing.
check() {
  rm -rf "$work/copy" && mkdir "$work/copy"
  cp "$save/prefs.db" "$work/copy/"
  [ -f "$save/prefs.db-wal" ] && cp "$save/prefs.db-wal" "$work/copy/"
  local db="$work/copy/prefs.db"
  local integrity
  integrity=$(sqlite3 "$db" "PRAGMA integrity_check" 2>&1) || true
  [ "$integrity" = "ok" ] || { echo "after kill $1: integrity check says: $integrity"; return 1; }
  # Every record is whole JSON, every balance a whole number that is not negative, nothing was set aside.
  local bad
  bad=$(sqlite3 "$db" "SELECT key FROM prefs WHERE typeof(value) = 'text' AND substr(value, 1, 1) IN ('{', '[')
                       AND NOT json_valid(value)
                       UNION ALL SELECT key FROM prefs WHERE key IN ('PlayerSilver', 'PlayerGold', 'PlayerGems',
                       'PlayerPrestige') AND NOT (CAST(value AS INTEGER) >= 0 AND CAST(CAST(value AS INTEGER) AS TEXT) = value)
                       UNION ALL SELECT key FROM prefs WHERE key LIKE '%.unreadable'")
  [ -z "$bad" ] || { echo "after kill $1: bad values under: $bad"; return 1; }
  if [ -f "$save/prefs.db.last-good" ]; then
    integrity=$(sqlite3 "file:$save/prefs.db.last-good?mode=ro" "PRAGMA integrity_check" 2>&1) || true
    [ "$integrity" = "ok" ] || { echo "after kill $1: the save's copy: $integrity"; return 1; }
  fi
  silver=$(sqlite3 "$db" "SELECT value FROM prefs WHERE key = 'PlayerSilver'")
  adorn=$(sqlite3 "$db" "SELECT value FROM prefs WHERE key = 'Adorn'")
  guide=$(sqlite3 "$db" "SELECT value FROM prefs WHERE key = 'Guide'")
}
check 0
first_adorn="$adorn"
last_silver="$silver"
echo "prepared: silver $silver"

for i in $(seq "$times"); do
  "$bin" --size 540x960 --save-dir "$save" >"$work/game.log" 2>&1 &
  game=$!
  if [ $((RANDOM % 3)) -eq 0 ]; then
    # Now and then while it boots, when it writes the save's copy and the first flush.
    sleep "0.$((RANDOM % 10))$((RANDOM % 10))"
  else
    # The floor is up once the main scene has registered its windows.
    for _ in $(seq 600); do
      grep -q 'SettingPanel ' "$work/game.log" && break
      kill -0 "$game" 2>/dev/null || break
      sleep 0.05
    done
    grep -q 'SettingPanel ' "$work/game.log" ||
      { echo "start $i did not reach the floor"; tail -30 "$work/game.log"; exit 1; }
    # Play for 0 to 4 seconds.
    sleep "$((RANDOM % 4)).$((RANDOM % 10))"
  fi
  if grep -E 'could not be read|^\[error\]' "$work/game.log"; then
    echo "start $i found a damaged save or logged an error"
    exit 1
  fi
  # Killed at once: no quit, no save.
  kill -KILL "$game"
  wait "$game" 2>/dev/null || true
  game=""
  check "$i" || { tail -30 "$work/game.log"; exit 1; }
  [ "$guide" = "22" ] || { echo "after kill $i: the tutorial step is $guide"; exit 1; }
  # Nobody plays: the buildings stay as they were, and the till only fills.
  [ "$adorn" = "$first_adorn" ] || { echo "after kill $i: the buildings changed"; exit 1; }
  [ "$silver" -ge "$last_silver" ] || { echo "after kill $i: silver went back from $last_silver to $silver"; exit 1; }
  last_silver="$silver"
done
echo "killed $times times in mid-play; every start found a whole save (silver $silver)"
