#!/usr/bin/env bash
# How light the game is beside the floor: a bare Qt 6 Widgets program that
# shows the same two windows and, in play, moves the same number of 31 x 31
# pictures 1 pixel every 8 ms (bench/floor/floor.cpp). Each figure is
# measured for both programs in turn, pair after pair (the order swapped
# every pair), on a virtual X server of its own with openbox, and given as
# the median of the pairs' ratios game/floor:
#
#   launch to front screen mapped    from the fork to the X server's map of
#                                    the 454 x 401 window (launch_watch)
#   CPU until front screen drawn     every thread's CPU time up to the first
#                                    damage to that window (the kernel's
#                                    account as the stopped program is killed)
#   both again at QT_SCALE_FACTOR=2
#   CPU while playing                1 and 8 trains on a ring of track
#                                    (play_probe: the game's own windows,
#                                    clocks, MotionTick and sound), as a share
#                                    of one core over PLAY_SECONDS
#   resident memory                  Rss of /proc/<pid>/smaps_rollup at the
#                                    front screen, and after MEMORY_SECONDS of
#                                    play with 8 trains and sound on (the two
#                                    programs of a pair side by side)
#
# Not a test, and not run by ./check. Run it on a quiet machine after a
# Release build:   bench/lightness.sh [build folder]   (default: build)
#
# Environment: PAIRS (7), PLAY_SECONDS (20), MEMORY_SECONDS (60); to measure
# another build of the game against this floor (an older one, for a before
# and after): GAME (the tollivar executable, with its pic/, wav/, dat/ beside
# it) and PROBE (its play_probe; PROGRAM_FOLDER, the folder it plays from,
# defaults to GAME's). Sound goes to OpenAL Soft's null output (ALSOFT_DRIVERS
# null unless set), which mixes as a sound card's output does.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
PAIRS=${PAIRS:-7}
PLAY_SECONDS=${PLAY_SECONDS:-20}
MEMORY_SECONDS=${MEMORY_SECONDS:-60}
WARM_SECONDS=3
GAME=${GAME:-$build/bin/tollivar}
PROBE=${PROBE:-$build/bench/play_probe}
PROGRAM_FOLDER=${PROGRAM_FOLDER:-$(dirname "$GAME")}
FLOOR=$build/bench/floor_program
WATCH=$build/bench/launch_watch
CPU=$build/bench/process_cpu
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
for program in "$GAME" "$PROBE" "$FLOOR" "$WATCH" "$CPU"; do
  [[ -x $program ]] || { echo "missing $program: build the Release build first" >&2; exit 1; }
done

work=$(mktemp -d)
started=()
cleanup() {
  local pid
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A desktop of its own, large enough for the main window at twice the size.
# The server takes the first free display and names it on a pipe.
mkfifo "$work/display"
exec {displayfd}<>"$work/display"
Xvfb -displayfd "$displayfd" -screen 0 2560x1600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
started+=($!)
read -r -t 30 number <&"$displayfd" || { echo "Xvfb did not start" >&2; exit 1; }
exec {displayfd}<&-
export DISPLAY=:$number
# The game's own settings and the player's files stay in the work folder.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
openbox >"$work/openbox.log" 2>&1 &
started+=($!)
sleep 2

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4f\n", a / b }'; }

# launch <scale> <label>: PAIRS pairs of launches; appends "game floor" lines
# of mapped ms, CPU ms and Rss kB to $work/<label>.{mapped,cpu,rss}.
launch() {
  local scale=$1 label=$2 size=454x401 i order program line
  [[ $scale == 2 ]] && size=908x802
  # One launch each beforehand, so the files are in the page cache and the
  # settings file exists: the launches measured are warm.
  QT_SCALE_FACTOR=$scale "$WATCH" $size "$GAME" >/dev/null
  QT_SCALE_FACTOR=$scale "$WATCH" $size "$FLOOR" >/dev/null
  for ((i = 0; i < PAIRS; i++)); do
    if ((i % 2 == 0)); then order="game floor"; else order="floor game"; fi
    local -A got=()
    for program in $order; do
      local path=$GAME
      [[ $program == floor ]] && path=$FLOOR
      # Once more if the watch missed the window (a loaded machine).
      line=$(QT_SCALE_FACTOR=$scale "$WATCH" $size "$path" || QT_SCALE_FACTOR=$scale "$WATCH" $size "$path")
      got[$program]=$line
      sleep 0.3
    done
    read -r gm _ gc gr <<<"${got[game]}"
    read -r fm _ fc fr <<<"${got[floor]}"
    echo "$gm $fm" >>"$work/$label.mapped"
    echo "$gc $fc" >>"$work/$label.cpu"
    echo "$gr $fr" >>"$work/$label.rss"
  done
}

# cpu_share <pid>...: each process's share of one core, in per cent, over
# PLAY_SECONDS from now.
cpu_share() {
  local t0 t1
  local -a c0 c1
  t0=$(date +%s%N)
  mapfile -t c0 < <("$CPU" "$@")
  sleep "$PLAY_SECONDS"
  t1=$(date +%s%N)
  mapfile -t c1 < <("$CPU" "$@")
  local k
  for k in "${!c0[@]}"; do awk -v a="${c0[$k]}" -v b="${c1[$k]}" -v w=$((t1 - t0)) 'BEGIN { printf "%.3f\n", 100 * (b - a) / w }'; done
}

# play <trains>: PAIRS pairs of CPU shares in play, one program at a time.
play() {
  local trains=$1 i order program pid g f
  for ((i = 0; i < PAIRS; i++)); do
    if ((i % 2 == 0)); then order="game floor"; else order="floor game"; fi
    for program in $order; do
      if [[ $program == game ]]; then "$PROBE" "$trains" "$PROGRAM_FOLDER" & else "$FLOOR" --play "$trains" & fi
      pid=$!
      started+=($pid)
      sleep "$WARM_SECONDS"
      if [[ $program == game ]]; then g=$(cpu_share $pid); else f=$(cpu_share $pid); fi
      kill $pid 2>/dev/null || true
      wait $pid 2>/dev/null || true
    done
    echo "$g $f" >>"$work/play$trains.cpu"
  done
}

rss_kb() { awk '$1 == "Rss:" { print $2 }' "/proc/$1/smaps_rollup"; }

# memory: PAIRS pairs of resident memory after MEMORY_SECONDS of play with
# 8 trains, the two programs of a pair running side by side.
memory() {
  local i gp fp
  for ((i = 0; i < PAIRS; i++)); do
    "$PROBE" 8 "$PROGRAM_FOLDER" &
    gp=$!
    "$FLOOR" --play 8 &
    fp=$!
    started+=($gp $fp)
    sleep "$MEMORY_SECONDS"
    echo "$(rss_kb $gp) $(rss_kb $fp)" >>"$work/play.rss"
    kill $gp $fp 2>/dev/null || true
    wait $gp $fp 2>/dev/null || true
  done
}

# row <title> <file> <unit> <divisor> <goal>: medians of each column and of
# the pairs' ratios.
row() {
  local title=$1 file=$2 unit=$3 divisor=$4 goal=$5 g f r
  g=$(awk -v d="$divisor" '{ print $1 / d }' "$file" | median)
  f=$(awk -v d="$divisor" '{ print $2 / d }' "$file" | median)
  r=$(awk '{ printf "%.4f\n", $1 / $2 }' "$file" | median)
  awk -v t="$title" -v g="$g" -v f="$f" -v r="$r" -v u="$unit" -v goal="$goal" 'BEGIN {
    ok = (r <= goal) ? "yes" : "NO"
    printf "| %s | %.1f %s | %.1f %s | %.2f | <= %s | %s |\n", t, g, u, f, u, r, goal, ok }'
}

echo "lightness: $PAIRS pairs; game $GAME; load at start:$(uptime | sed 's/.*load average://')"
launch 1 launch1
launch 2 launch2
play 1
play 8
memory
echo "load at end:$(uptime | sed 's/.*load average://')"
echo
echo "| Figure | Tollivar | Floor | Ratio | Goal | Met |"
echo "|---|---|---|---|---|---|"
row "Launch to front screen mapped" "$work/launch1.mapped" ms 1 1.25
row "CPU until the front screen is first drawn" "$work/launch1.cpu" ms 1 1.3
row "Launch to front screen mapped, QT_SCALE_FACTOR=2" "$work/launch2.mapped" ms 1 1.25
row "CPU until first drawn, QT_SCALE_FACTOR=2" "$work/launch2.cpu" ms 1 1.3
row "CPU while playing, 1 train" "$work/play1.cpu" % 1 1.1
row "CPU while playing, 8 trains" "$work/play8.cpu" % 1 1.1
row "Resident memory at the front screen" "$work/launch1.rss" MB 1024 1.35
row "Resident memory after ${MEMORY_SECONDS} s of play, sound on" "$work/play.rss" MB 1024 1.35
if [[ -n ${KEEP:-} ]]; then
  mkdir -p "$KEEP"
  cp "$work"/*.{mapped,cpu,rss} "$KEEP"/
fi
