#!/usr/bin/env bash
# What the game costs while it rests on its start page with the tune playing.
# usage: idle.sh LOCKMERE
set -euo pipefail
[ -n "${LOCKMERE_XVFB:-}" ] || LOCKMERE_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x720x24' "$0" "$@"
seconds=20

SDL_AUDIODRIVER=dummy "$1" --window &
game=$!
trap 'kill $game' EXIT
ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
wakings() { awk '/^voluntary/ { print $2 }' "/proc/$game/status"; }

sleep 6
ticks_before=$(ticks) wakings_before=$(wakings)
sleep $seconds
awk -v ticks=$(($(ticks) - ticks_before)) -v wakings=$(($(wakings) - wakings_before)) \
  -v seconds=$seconds -v hz="$(getconf CLK_TCK)" '/^VmRSS/ {
    printf "At rest for %d s: %.2f%% of a core (aim: 1), the main thread woke %d times, %d MiB resident\n",
      seconds, 100 * ticks / hz / seconds, wakings, $2 / 1024
  }' "/proc/$game/status"
