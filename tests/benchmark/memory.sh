#!/usr/bin/env bash
# Runs lockmere-memory in a window of its own, drawn by software as on a machine without a GPU.
# usage: memory.sh LOCKMERE-MEMORY WALKTHROUGHS
set -euo pipefail
exec xvfb-run -a -s '-screen 0 1280x720x24' env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy "$@"
