#!/usr/bin/env bash
# Starts the real game in a window under Xvfb, clicks through it, and sees each screen appear.
# usage: window.sh LOCKMERE PILOT
set -euo pipefail
game=$1 pilot=$2

if [ -z "${LOCKMERE_XVFB:-}" ]; then
  refusal=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" 2>&1) && { echo "it ran without a display"; exit 1; }
  [ "$refusal" = "lockmere: there is no display to open a window on" ] || { echo "$refusal"; exit 1; }
  LOCKMERE_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x720x24' "$0" "$@"
fi

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"

# The graphics drivers keep memory to the end, which is not the game's leak.
XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0 "$game" --window &
running=$!
script="wait 3000"

# Waits until the window looks as the pilot says it should after the same steps.
see() {
  printf '%s\nshot wanted.png\n' "$script" | "$pilot"
  for _ in $(seq 60); do
    import -window root seen.png
    [ "$(compare -metric AE -fuzz 6% wanted.png seen.png null: 2>&1 || true)" = 0 ] && return
    sleep 0.25
  done
  echo "the window never showed what follows from:"$'\n'"$script"
  exit 1
}

click() {
  local x y
  read -r _ x y _ < <(printf '%s\ntargets\n' "$script" | "$pilot" | grep -E "(^|\.)$1 ")
  xdotool mousemove "$x" "$y" click 1
  script+=$'\n'"tap $1"
}

see
for button in play_btn stage1 l2 object21 obj21; do
  click $button
  see
done
xdotool key Escape
script+=$'\nback'
see
click yes_btn
wait "$running"
