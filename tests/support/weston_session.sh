# shellcheck shell=bash disable=SC2154 # work and pids come from session_processes.sh
# Sourced after session_processes.sh: starts a headless weston of its own,
# with its socket in an XDG_RUNTIME_DIR of its own, and waits until it
# listens. With "xwayland" as the first argument of start_weston, weston runs
# Xwayland too and display names it. Sets socket, weston (its process) and
# display; exits with 2 when weston does not come up.
start_weston() {
  local args
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  socket=sorbane-test-$$-$RANDOM
  args=(--backend=headless-backend.so "--socket=$socket" --idle-time=0 "--log=$work/weston.log")
  [[ ${1:-} == xwayland ]] && args+=(--xwayland)
  weston "${args[@]}" &
  weston=$!
  pids+=("$weston")
  # Ready once it listens on its socket, and with Xwayland once it names the display.
  display=
  for _ in $(seq 400); do
    if [[ -S $XDG_RUNTIME_DIR/$socket ]]; then
      [[ ${1:-} != xwayland ]] && break
      display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log")
      [[ -n $display ]] && break
    fi
    kill -0 "$weston" 2>/dev/null || break
    sleep 0.05
  done
  [[ -S $XDG_RUNTIME_DIR/$socket ]] || { cat "$work/weston.log" >&2; echo "weston did not start" >&2; exit 2; }
  [[ ${1:-} != xwayland || -n $display ]] || { cat "$work/weston.log" >&2; echo "no Xwayland display" >&2; exit 2; }
}
