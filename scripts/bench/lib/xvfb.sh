# Sourced by the benchmarks: start_xvfb starts an X server of its own and
# sets display (":N") and xvfb (its pid). The server picks a free display
# number itself and writes it once it accepts clients, so two servers never
# collide on a number and nothing is started before the server is up.
# Returns non-zero, with nothing left running, when no server came up in 20 s.
# -noreset: a bare server resets itself whenever its last client leaves, and
# whoever connects next waits for that (a poll of xdotool that ends before
# the program connects is enough). A desktop's server always has clients, so
# no user waits for a reset: the figures are taken as on a desktop.
start_xvfb() {
  local fifo n
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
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
