#!/bin/bash
# Start-up time, memory and idle cost of the program with an emulated
# keyboard and mouse, side by side with a minimal Qt widgets program.
# Runs them interleaved, each with a fresh XDG home and a fresh Xvfb that
# does not reset when its last client leaves (lib/xvfb.sh), and
# prints per run: launch to first visible window, resident memory at 10 s,
# CPU time and context switches from 10 s to 40 s; then medians and ratios.
# BENCH_RUNS (5) and BENCH_IDLE_END (40) change the number of runs and the
# end of the idle window.
#
# usage: startup.sh [build] [other build]
# With a second build folder (say, of an earlier commit) its program runs in
# the same rounds, in turn first and second, beside the same hello-world, and
# the two are compared: on a busy machine only figures of one run can be set
# side by side.
set -u
build=${1:-build}
other_build=${2:-}
runs=${BENCH_RUNS:-5}
idle_end=${BENCH_IDLE_END:-40}
program=$build/bin/braxolt
hello=$build/bin/helloQt
other=${other_build:+$other_build/bin/braxolt}
for b in "$program" "$hello" ${other:+"$other"}; do
  [ -x "$b" ] || { echo "startup: $b is not built"; exit 1; }
done
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "startup: needs Xvfb and xdotool"; exit 1; }
tick=$(getconf CLK_TCK)
source "$(dirname "$0")/lib/xvfb.sh"
source "$(dirname "$0")/lib/builds.sh"

# CPU ticks (user + system) of the whole process.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
# Context switches of all threads.
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches/ {s += $2} END {print s + 0}'
}
rss_kib() { awk '/^VmRSS/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }
now_ms() { date +%s%3N; }

# run <name> <command...>: prints "name window_ms rss_kib cpu_pct switches_per_s"
run_one() {
  local name=$1; shift
  local home display xvfb pid start shown="" elapsed c0 s0 c1 s1 rss
  if ! start_xvfb; then
    echo "startup: no X server came up for $name" >&2
    echo "$name none 0 0.000 0.0"
    return
  fi
  home=$(mktemp -d)
  # A runtime folder of its own: the single-instance lock lives there, and
  # another instance running on the machine would end this one at once.
  mkdir -m 700 "$home/run"
  start=$(now_ms)
  DISPLAY=$display XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config HOME=$home XDG_RUNTIME_DIR=$home/run \
    HIDEMU_DEVICES=keyboard:VR43RGB,mouse:MQ70 "$@" >/dev/null 2>&1 &
  pid=$!
  while [ -z "$shown" ] && [ $(( $(now_ms) - start )) -lt 20000 ]; do
    DISPLAY=$display xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 && shown=$(( $(now_ms) - start ))
    [ -z "$shown" ] && sleep 0.005
  done
  elapsed=$(( $(now_ms) - start ))
  [ "$elapsed" -lt 10000 ] && sleep "$(awk "BEGIN {print (10000 - $elapsed) / 1000}")"
  rss=$(rss_kib "$pid"); c0=$(cpu_ticks "$pid"); s0=$(switches "$pid")
  sleep $((idle_end - 10))
  c1=$(cpu_ticks "$pid"); s1=$(switches "$pid")
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null
  rm -rf "$home"
  awk -v n="$name" -v w="${shown:-none}" -v r="$rss" -v c=$((c1 - c0)) -v s=$((s1 - s0)) \
      -v t="$tick" -v d=$((idle_end - 10)) \
      'BEGIN {printf "%s %s %d %.3f %.1f\n", n, w, r, 100 * c / t / d, s / d}'
}

kinds="hello raster program"
if [ -n "$other" ]; then
  kinds="$kinds other"
  echo "startup: program = $(build_label "$build"), other = $(build_label "$other_build"); hello-world of the first"
fi

# The hello-world as Qt starts it loads the OpenGL driver with its first
# window; the program draws its widgets on raster surfaces only and does not.
# "raster" is the same hello-world kept from OpenGL too, for a like-for-like
# figure beside the goal's.
results=$(mktemp)
for i in $(seq "$runs"); do
  run_one hello "$hello" | sed "s/\$/ $i/" | tee -a "$results"
  run_one raster env QT_XCB_GL_INTEGRATION=none "$hello" | sed "s/\$/ $i/" | tee -a "$results"
  # The two programs take turns at coming first.
  if [ -n "$other" ] && [ $((i % 2)) -eq 0 ]; then
    run_one other "$other" | sed "s/\$/ $i/" | tee -a "$results"
    run_one program "$program" | sed "s/\$/ $i/" | tee -a "$results"
  else
    run_one program "$program" | sed "s/\$/ $i/" | tee -a "$results"
    [ -n "$other" ] && run_one other "$other" | sed "s/\$/ $i/" | tee -a "$results"
  fi
done | awk '{printf "run %s: %-8s window %s ms, RSS %d KiB, idle CPU %s %% of a core, %s switches/s\n", $6, $1, $2, $3, $4, $5}'

# A run that showed no window is left out of the medians; a kind with no
# run left gives no ratio.
missing=$(awk '$2 == "none" {printf "%s (run %s) ", $1, $6}' "$results")
[ -n "$missing" ] && echo "startup: no window seen for $missing- left out of the medians"
for n in $kinds; do
  if ! awk -v n=$n '$1 == n && $2 != "none" {found = 1} END {exit !found}' "$results"; then
    echo "startup: no run of $n showed a window - no ratio reported"
    rm -f "$results"
    exit 0
  fi
done
median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
for n in $kinds; do
  for col in 2 3 4 5; do
    eval "m_${n}_$col=$(awk -v n=$n -v c=$col '$1 == n && $2 != "none" {print $c}' "$results" | median)"
  done
done
rm -f "$results"
for n in $kinds; do
  eval "printf 'median %-8s window %s ms, RSS %s KiB, idle CPU %s %%, %s switches/s\n' '$n:' \
    \"\$m_${n}_2\" \"\$m_${n}_3\" \"\$m_${n}_4\" \"\$m_${n}_5\""
done
awk -v a="$m_program_2" -v b="$m_hello_2" -v ra="$m_program_3" -v rb="$m_hello_3" \
  'BEGIN {printf "ratio window program/hello: %.2f (goal <= 1.3); RSS difference %.1f MiB (goal <= 15)\n", a / b, (ra - rb) / 1024}'
awk -v a="$m_program_2" -v b="$m_raster_2" -v ra="$m_program_3" -v rb="$m_raster_3" \
  'BEGIN {printf "beside the hello-world without OpenGL: window ratio %.2f, RSS difference %.1f MiB\n", a / b, (ra - rb) / 1024}'
[ -z "$other" ] && exit 0
awk -v a="$m_other_2" -v b="$m_raster_2" -v ra="$m_other_3" -v rb="$m_raster_3" \
  'BEGIN {printf "other beside the hello-world without OpenGL: window ratio %.2f, RSS difference %.1f MiB\n", a / b, (ra - rb) / 1024}'
awk -v w="$m_program_2" -v wo="$m_other_2" -v r="$m_program_3" -v ro="$m_other_3" \
    -v c="$m_program_4" -v co="$m_other_4" \
  'BEGIN {printf "program/other: window ratio %.2f (%+d ms), RSS %+.1f MiB, idle CPU %.3f %% against %.3f %%\n", w / wo, w - wo, (r - ro) / 1024, c, co}'
