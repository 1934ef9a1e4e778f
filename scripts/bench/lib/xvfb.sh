# Sourced by the benchmarks: start_xvfb starts an X server of its own and
# sets display (":N") and xvfb (its pid). The server picks a free display
# number itself and writes it once it accepts clients, so two servers never
# collide on a number and nothing is started before the server is up.
# Returns non-zero, with nothing left running, when no server came up in 20 s.
start_xvfb() {
  local fifo n
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xvfb=$!
  n=""
  read -r -t 20 n <"$fifo"
  rm -f "$fifo"
  if [ -z "$n" ]; then
    kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null
    display=""
    return 1
  fi
  display=:$n
}
