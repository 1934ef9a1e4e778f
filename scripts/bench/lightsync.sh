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
set -u
build=${1:-build}
program=$build/bin/braxolt
yardstick=$build/bin/lightYardstick
for b in "$program" "$yardstick"; do
  [ -x "$b" ] || { echo "lightsync: $b is not built"; exit 1; }
done
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "lightsync: needs Xvfb and xdotool"; exit 1; }
tick=$(getconf CLK_TCK)
window_s=${BENCH_WINDOW:-20}
short_s=${BENCH_SHORT_WINDOW:-10}

source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb || { echo "lightsync: no X server came up"; exit 1; }
home=$(mktemp -d)
log=$home/reports.log
cleanup() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null
  [ -n "${BENCH_KEEP:-}" ] && cp "$log" "$BENCH_KEEP"; rm -rf "$home"
}
trap cleanup EXIT
DISPLAY=$display XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home HOME=$home \
  HIDEMU_DEVICES=keyboard:VR43RGB,mouse:MQ70 HIDEMU_WRITE_MS=1 HIDEMU_LOG=$log \
  "$program" >/dev/null 2>&1 &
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
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
# Per thread: "<tid> <name> <ns on a CPU so far>".
thread_ns() {
  for task in /proc/"$1"/task/*; do
    printf '%s %s %s\n' "${task##*/}" "$(tr -c 'A-Za-z0-9\n' _ < "$task/comm" 2>/dev/null)" \
      "$(cut -d' ' -f1 "$task/schedstat" 2>/dev/null)"
  done
}
# Where the CPU of a window went: the GUI thread (named after the program)
# and the others.
thread_split() {
  awk -v d="$3" -v gui="$(basename "$program")" '
    NR == FNR { before[$1] = $3; next }
    $3 != "" { ms[$2] += ($3 - before[$1]) / 1e6 / d }
    END {
      line = "lightsync: of which, in ms of CPU per second:"
      for (name in ms) if (ms[name] >= 0.05) line = line sprintf(" %s %.2f", name == gui ? "GUI" : name, ms[name])
      print line
    }' <(echo "$1") <(echo "$2")
}
start_ms=$(awk '{t = $1} END {print t + 0}' "$log")
threads0=$(thread_ns "$pid")
c0=$(cpu_ticks "$pid")
sleep "$window_s"
c1=$(cpu_ticks "$pid")
threads1=$(thread_ns "$pid")
end_ms=$(awk '{t = $1} END {print t + 0}' "$log")
awk -v c=$((c1 - c0)) -v t="$tick" -v d="$window_s" \
  'BEGIN {printf "lightsync: CPU of the program %.2f %% of one core over %d s (goal < 2 %%)\n", 100 * c / t / d, d}'
thread_split "$threads0" "$threads1" "$window_s"

# The same stream with the home page shown (nothing of the lighting view
# painted): the cost of the engine and the stream alone.
DISPLAY=$display xdotool mousemove 312 20 click 1
sleep 2
home_from=$(awk '{t = $1} END {print t + 0}' "$log")
threads0=$(thread_ns "$pid")
c0=$(cpu_ticks "$pid")
sleep "$short_s"
c1=$(cpu_ticks "$pid")
threads1=$(thread_ns "$pid")
home_to=$(awk '{t = $1} END {print t + 0}' "$log")
awk -v c=$((c1 - c0)) -v t="$tick" -v d="$short_s" -v from="$home_from" -v to="$home_to" '
  $2 == 0 && $3 == "W" && substr($4, 1, 6) == "010f00" && substr($4, 9, 2) == "00" && $1 >= from && $1 <= to { n++ }
  END { printf "lightsync: home page shown, frames still streaming (%.1f frames/s): CPU %.2f %% of one core over %d s\n", n / ((to - from) / 1000), 100 * c / t / d, d }' "$log"
thread_split "$threads0" "$threads1" "$short_s"
DISPLAY=$display xdotool mousemove 422 20 click 1
sleep 1.5
DISPLAY=$display xdotool mousemove 34 179 click 1
sleep 1.5

# Custom layouts during synchronize: Custom chosen, then OK three times, each
# a transfer of eight 0x09 packets and a 0x07 report in the frames' way.
DISPLAY=$display xdotool mousemove 132 682 click 1
sleep 1.5
custom_from=$(awk '{t = $1} END {print t + 0}' "$log")
for at in "311 508" "311 508" "311 508"; do
  DISPLAY=$display xdotool mousemove $at click 1
  sleep 1.5
done
custom_to=$(awk '{t = $1} END {print t + 0}' "$log")

# A frame: key packets (zone 0) from index 0, then the side packets (zone 1);
# whole when it has as many packets as the most common frame.
awk -v from="$start_ms" -v to="$end_ms" '
  $2 == 0 && $3 == "W" && substr($4, 1, 4) == "010f" && $1 >= from && $1 <= to {
    zone = substr($4, 5, 2); index_ = substr($4, 9, 2)
    if (zone == "00" && index_ == "00") {
      if (n > 0) { count[++frames] = n; span[frames] = last - first }
      n = 0; first = $1
    }
    if (first == "") next
    n++; last = $1
  }
  END {
    if (n > 0) { count[++frames] = n; span[frames] = last - first }
    for (i = 1; i <= frames; i++) seen[count[i]]++
    for (k in seen) if (seen[k] > best) { best = seen[k]; size = k }
    whole = 0; sum = 0; worst = 0
    for (i = 1; i <= frames; i++) if (count[i] == size) {
      whole++; sum += span[i]; if (span[i] > worst) worst = span[i]
    }
    secs = (to - from) / 1000
    if (whole == 0 || secs <= 0) { print "lightsync: no frames reached the keyboard"; exit }
    printf "lightsync: %d frames of %d packets in %.1f s: %.1f frames/s whole, %d cut\n", whole, size, secs, whole / secs, frames - whole
    printf "lightsync: first to last packet of a frame (ms, log resolution 1 ms, paced 1 ms/report): mean %.2f, worst %d (goal < 12)\n", sum / whole, worst
  }' "$log"

# The frame after each custom transfer: how much later its first packet came
# than the frame interval lets expect, and whether the frames around it are whole.
awk -v from="$custom_from" -v to="$custom_to" '
  $2 != 0 || $3 != "W" || $1 < from || $1 > to { next }
  substr($4, 1, 4) == "0109" { inburst = 1; next }
  substr($4, 1, 4) == "010f" {
    zone = substr($4, 5, 2); index_ = substr($4, 9, 2)
    if (zone == "00" && index_ == "00") {
      if (n > 0) packets[n]++
      if (inburst && last_start != "") delays[++nd] = $1 - last_start
      else if (last_start != "") { gaps += $1 - last_start; ngaps++ }
      inburst = 0
      last_start = $1; n = 0
    }
    n++
  }
  END {
    if (nd == 0) { print "lightsync: no custom transfer seen between two frames"; exit }
    for (k in packets) if (packets[k] > best) { best = packets[k]; size = k }
    for (k in packets) if (k != size) cut += packets[k]
    interval = ngaps ? gaps / ngaps : 0
    for (i = 1; i <= nd; i++) { sum += delays[i]; if (delays[i] > worst) worst = delays[i] }
    printf "lightsync: %d custom transfers (8 x 0x09 + 0x07) during synchronize: frame start to start across one: mean %.1f ms, worst %d ms, against %.1f ms between other frames (delay about %.1f ms); frames not whole: %d\n", nd, sum / nd, worst, interval, sum / nd - interval, cut
  }' "$log"

# The yardstick alone on the X server: the program is ended first.
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
DISPLAY=$display "$yardstick" >/dev/null 2>&1 &
pid=$!
sleep 3
threads0=$(thread_ns "$pid")
sleep "$short_s"
threads1=$(thread_ns "$pid")
awk -v d="$short_s" '
  NR == FNR { before[$1] = $3; next }
  $3 != "" { ns += $3 - before[$1] }
  END { printf "lightsync: a bare widget repainting as many lights every 30 ms (lightYardstick): %.2f ms of CPU per second (%.2f %% of one core)\n", ns / 1e6 / d, ns / 1e6 / d / 10 }' \
  <(echo "$threads0") <(echo "$threads1")
