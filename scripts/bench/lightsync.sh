#!/bin/bash
# Light synchronize in the real program: an emulated keyboard and mouse paced
# at 1 ms per report, the new profile's animated full-colour Wave, the
# keyboard's lighting view opened and Light Synchronize ticked with the
# pointer. Prints the CPU of the whole program over 20 s (goal < 2 % of one
# core) and how it splits between the GUI thread and the others, and from
# the report log the frames per second that reached the keyboard whole and
# the time from a frame's first to its last packet (goal < 12 ms).
# Then the same with the home page shown (the lighting view not painted).
# Then Custom is chosen and its layout sent three times by OK while frames
# stream: how much later than usual the frame after a transfer starts, and
# whether frames are cut. Last, on the same X server, the CPU of a bare
# widget that repaints as many lights every 30 ms and does nothing else
# (tools/lightYardstick): what painting the view costs here at the least.
# BENCH_WINDOW (20) and BENCH_SHORT_WINDOW (10) set the seconds of the first
# window and of the home-page and yardstick ones.
#
# usage: lightsync.sh [build] [other build]
# With a second build folder (say, of an earlier commit) the two programs run
# the same session in turns, BENCH_ROUNDS (2) times each, the first build
# first in odd rounds and second in even ones, each on an X server of its
# own; the yardstick runs once a round. Then the figures of both, averaged
# over the rounds, and how they compare.
set -u
build=${1:-build}
other_build=${2:-}
program=$build/bin/braxolt
yardstick=$build/bin/lightYardstick
other=${other_build:+$other_build/bin/braxolt}
for b in "$program" "$yardstick" ${other:+"$other"}; do
  [ -x "$b" ] || { echo "lightsync: $b is not built"; exit 1; }
done
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "lightsync: needs Xvfb and xdotool"; exit 1; }
tick=$(getconf CLK_TCK)
window_s=${BENCH_WINDOW:-20}
short_s=${BENCH_SHORT_WINDOW:-10}
rounds=${BENCH_ROUNDS:-2}
[ -z "$other" ] && rounds=1

source "$(dirname "$0")/lib/xvfb.sh"
source "$(dirname "$0")/lib/builds.sh"
# Figures of every session, one a line: "<build> <name> <value>".
figures=$(mktemp)
home=""
pid=""
xvfb=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  if [ -n "$home" ]; then
    [ -n "${BENCH_KEEP:-}" ] && cp "$home/reports.log" "$BENCH_KEEP"
    rm -rf "$home"
  fi
  pid=""; xvfb=""; home=""
}
trap 'cleanup; rm -f "$figures"' EXIT

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
# Per thread: "<tid> <name> <ns on a CPU so far> <times it was run>".
thread_ns() {
  for task in /proc/"$1"/task/*; do
    printf '%s %s %s\n' "${task##*/}" "$( { tr -c 'A-Za-z0-9\n' _ < "$task/comm"; } 2>/dev/null)" \
      "$(cut -d' ' -f1,3 "$task/schedstat" 2>/dev/null)"
  done
}
last_ms() { awk '{t = $1} END {print t + 0}' "$1"; }
# Where the CPU of a window went: the GUI thread (named after the program)
# and the others; then how often the transports (one thread each) were run.
# Also notes the GUI's and the transports' share as figures <key>_gui and
# <key>_transport, and the transports' runs a second as <key>_wakeups.
thread_split() {
  awk -v d="$3" -v gui="$(basename "$program")" -v tag="$tag" -v label="$label" -v key="$4" -v figures="$figures" '
    NR == FNR { before[$1] = $3; runs[$1] = $4; next }
    $3 != "" {
      ms[$2] += ($3 - before[$1]) / 1e6 / d
      if ($2 ~ /^MainHidInterFac/) woke += ($4 - runs[$1]) / d
    }
    END {
      line = tag ": of which, in ms of CPU per second:"
      for (name in ms) if (ms[name] >= 0.05) line = line sprintf(" %s %.2f", name == gui ? "GUI" : name, ms[name])
      print line
      printf "%s: the transport threads were run %.0f times a second\n", tag, woke
      printf "%s %s_gui %.3f\n%s %s_transport %.3f\n%s %s_wakeups %.1f\n", label, key, ms[gui], label, key, ms["MainHidInterFac"], label, key, woke >> figures
    }' <(echo "$1") <(echo "$2")
}

# measure <seconds>: watches the running program that long. Sets from_ms
# and to_ms (the report log's last time before and after), ticks (the CPU
# ticks of the whole process) and threads0 and threads1 (thread_ns before
# and after).
measure() {
  local c0
  from_ms=$(last_ms "$log")
  threads0=$(thread_ns "$pid")
  c0=$(cpu_ticks "$pid")
  sleep "$1"
  ticks=$(( $(cpu_ticks "$pid") - c0 ))
  threads1=$(thread_ns "$pid")
  to_ms=$(last_ms "$log")
}

# session <label> <program> <yardstick too: 1 or 0>: one whole run of the
# program, its lines tagged with the label when two builds are compared.
session() {
  label=$1
  local binary=$2 with_yardstick=$3 start_ms end_ms custom_from custom_to
  tag=lightsync
  [ -n "$other" ] && tag="lightsync $label"
  start_xvfb || { echo "$tag: no X server came up"; return; }
  home=$(mktemp -d)
  log=$home/reports.log
  DISPLAY=$display XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home HOME=$home \
    HIDEMU_DEVICES=keyboard:VR43RGB,mouse:MQ70 HIDEMU_WRITE_MS=1 HIDEMU_LOG=$log \
    "$binary" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 200); do
    DISPLAY=$display xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 && break
    sleep 0.05
  done
  sleep 4
  # Device page, keyboard entry, lighting view, Light Synchronize (window at 0, 0).
  for at in "422 20" "353 73" "34 179" "1091 158"; do
    DISPLAY=$display xdotool mousemove $at click 1
    sleep 1.5
  done
  sleep 2
  measure "$window_s"
  start_ms=$from_ms
  end_ms=$to_ms
  awk -v c="$ticks" -v t="$tick" -v d="$window_s" -v tag="$tag" \
    'BEGIN {printf "%s: CPU of the program %.2f %% of one core over %d s (goal < 2 %%)\n", tag, 100 * c / t / d, d}'
  awk -v c="$ticks" -v t="$tick" -v d="$window_s" -v label="$label" \
    'BEGIN {printf "%s view_cpu %.3f\n", label, 100 * c / t / d}' >> "$figures"
  thread_split "$threads0" "$threads1" "$window_s" view

  # The same stream with the home page shown (nothing of the lighting view
  # painted): the cost of the engine and the stream alone.
  DISPLAY=$display xdotool mousemove 312 20 click 1
  sleep 2
  measure "$short_s"
  awk -v c="$ticks" -v t="$tick" -v d="$short_s" -v from="$from_ms" -v to="$to_ms" -v tag="$tag" \
      -v label="$label" -v figures="$figures" '
    $2 == 0 && $3 == "W" && substr($4, 1, 6) == "010f00" && substr($4, 9, 2) == "00" && $1 >= from && $1 <= to { n++ }
    END {
      printf "%s: home page shown, frames still streaming (%.1f frames/s): CPU %.2f %% of one core over %d s\n", tag, n / ((to - from) / 1000), 100 * c / t / d, d
      printf "%s home_cpu %.3f\n", label, 100 * c / t / d >> figures
    }' "$log"
  thread_split "$threads0" "$threads1" "$short_s" home
  DISPLAY=$display xdotool mousemove 422 20 click 1
  sleep 1.5
  DISPLAY=$display xdotool mousemove 34 179 click 1
  sleep 1.5

  # Custom layouts during synchronize: Custom chosen, then OK three times, each
  # a transfer of eight 0x09 packets and a 0x07 report in the frames' way.
  DISPLAY=$display xdotool mousemove 132 682 click 1
  sleep 1.5
  custom_from=$(last_ms "$log")
  for at in "311 508" "311 508" "311 508"; do
    DISPLAY=$display xdotool mousemove $at click 1
    sleep 1.5
  done
  custom_to=$(last_ms "$log")
  # The frames go on after the window: the last frame begun in it is read
  # to its end.
  sleep 0.2

  # A frame: key packets (zone 0) from index 0, then the side packets (zone 1);
  # whole when it has as many packets as the most common frame. Frames that
  # begin in the window count, each to its last packet; the tail of one
  # begun before it does not.
  awk -v from="$start_ms" -v to="$end_ms" -v tag="$tag" -v label="$label" -v figures="$figures" '
    $2 == 0 && $3 == "W" && substr($4, 1, 4) == "010f" && $1 >= from {
      zone = substr($4, 5, 2); index_ = substr($4, 9, 2)
      if (zone == "00" && index_ == "00") {
        if (n > 0) { count[++frames] = n; span[frames] = last - first }
        n = 0; first = $1
        if ($1 > to) { first = ""; exit }
      }
      if (first == "") next
      n++; last = $1
    }
    END {
      if (n > 0 && first != "") { count[++frames] = n; span[frames] = last - first }
      for (i = 1; i <= frames; i++) seen[count[i]]++
      for (k in seen) if (seen[k] > best) { best = seen[k]; size = k }
      whole = 0; sum = 0; worst = 0
      for (i = 1; i <= frames; i++) if (count[i] == size) {
        whole++; sum += span[i]; if (span[i] > worst) worst = span[i]
      }
      secs = (to - from) / 1000
      if (whole == 0 || secs <= 0) { print tag ": no frames reached the keyboard"; exit }
      printf "%s: %d frames of %d packets in %.1f s: %.1f frames/s whole, %d cut\n", tag, whole, size, secs, whole / secs, frames - whole
      printf "%s: first to last packet of a frame (ms, log resolution 1 ms, paced 1 ms/report): mean %.2f, worst %d (goal < 12)\n", tag, sum / whole, worst
      printf "%s frames_per_s %.2f\n%s frames_cut %d\n%s frame_span_ms %.3f\n", label, whole / secs, label, frames - whole, label, sum / whole >> figures
    }' "$log"

  # The frame after each custom transfer: how much later its first packet came
  # than the frame interval lets expect, and whether the frames around it are whole.
  awk -v from="$custom_from" -v to="$custom_to" -v tag="$tag" -v label="$label" -v figures="$figures" '
    $2 != 0 || $3 != "W" || $1 < from { next }
    substr($4, 1, 4) == "0109" { if ($1 <= to) inburst = 1; next }
    substr($4, 1, 4) == "010f" {
      zone = substr($4, 5, 2); index_ = substr($4, 9, 2)
      if (zone == "00" && index_ == "00") {
        if (n > 0 && last_start != "") packets[n]++
        if ($1 > to) exit
        if (inburst && last_start != "") delays[++nd] = $1 - last_start
        else if (last_start != "") { gaps += $1 - last_start; ngaps++ }
        inburst = 0
        last_start = $1; n = 0
      }
      n++
    }
    END {
      if (nd == 0) { print tag ": no custom transfer seen between two frames"; exit }
      for (k in packets) if (packets[k] > best) { best = packets[k]; size = k }
      for (k in packets) if (k != size) cut += packets[k]
      interval = ngaps ? gaps / ngaps : 0
      for (i = 1; i <= nd; i++) { sum += delays[i]; if (delays[i] > worst) worst = delays[i] }
      printf "%s: %d custom transfers (8 x 0x09 + 0x07) during synchronize: frame start to start across one: mean %.1f ms, worst %d ms, against %.1f ms between other frames (delay about %.1f ms); frames not whole: %d\n", tag, nd, sum / nd, worst, interval, sum / nd - interval, cut
      printf "%s custom_delay_ms %.3f\n%s custom_cut %d\n", label, sum / nd - interval, label, cut >> figures
    }' "$log"

  # The yardstick alone on the X server: the program is ended first.
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  pid=""
  if [ "$with_yardstick" = 1 ]; then
    DISPLAY=$display "$yardstick" >/dev/null 2>&1 &
    pid=$!
    sleep 3
    threads0=$(thread_ns "$pid")
    sleep "$short_s"
    threads1=$(thread_ns "$pid")
    awk -v d="$short_s" -v tag="$tag" '
      NR == FNR { before[$1] = $3; next }
      $3 != "" { ns += $3 - before[$1] }
      END { printf "%s: a bare widget repainting as many lights every 30 ms (lightYardstick): %.2f ms of CPU per second (%.2f %% of one core)\n", tag, ns / 1e6 / d, ns / 1e6 / d / 10 }' \
      <(echo "$threads0") <(echo "$threads1")
  fi
  cleanup
}

if [ -z "$other" ]; then
  session program "$program" 1
  exit 0
fi

echo "lightsync: program = $(build_label "$build"), other = $(build_label "$other_build"); $rounds rounds each, yardstick of the first"
for r in $(seq "$rounds"); do
  echo "lightsync: round $r"
  if [ $((r % 2)) -eq 1 ]; then
    session program "$program" 1
    session other "$other" 0
  else
    session other "$other" 0
    session program "$program" 1
  fi
done

# Each figure averaged over the rounds, for both builds, and their ratio,
# in the order of this table of what each one is.
awk -F'|' '
  FNR == NR { text[$1] = $2; order[++keys] = $1; next }
  { split($0, f, " "); sum[f[1], f[2]] += f[3]; n[f[1], f[2]]++ }
  END {
    print "lightsync: mean of the rounds, program | other | program/other"
    for (i = 1; i <= keys; i++) {
      k = order[i]
      if (!n["program", k] || !n["other", k]) continue
      a = sum["program", k] / n["program", k]; b = sum["other", k] / n["other", k]
      ratio = b != 0 ? sprintf("%.2f", a / b) : "-"
      printf "lightsync: %-56s %9.2f | %9.2f | %s\n", text[k], a, b, ratio
    }
  }' - "$figures" <<'TABLE'
view_cpu|CPU of the program, lighting view shown (% of one core)
view_gui|of which the GUI thread (ms/s)
view_transport|of which the transport threads (ms/s)
view_wakeups|transport threads run, times a second
home_cpu|CPU of the program, home page shown (% of one core)
home_gui|of which the GUI thread (ms/s)
home_transport|of which the transport threads (ms/s)
home_wakeups|transport threads run, times a second
frames_per_s|frames a second reaching the keyboard whole
frames_cut|frames cut
frame_span_ms|first to last packet of a frame (ms)
custom_delay_ms|delay of the frame after a custom transfer (ms)
custom_cut|frames not whole around custom transfers
TABLE
