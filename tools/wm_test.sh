#!/usr/bin/env bash
# Runs a window test program on a real X display with a window manager:
# Xvfb (SCREEN, default 1400x1000) with openbox, Qt on the xcb platform.
# Windows then have frames and are placed by the window manager, which the
# offscreen platform of the ordinary test run does not do.
#   tools/wm_test.sh build/gui_window_fit_test [test function ...]
# Exit 77 (skipped) when Xvfb or openbox is not installed.
set -uo pipefail
program=$1
shift
command -v xvfb-run >/dev/null && command -v openbox >/dev/null || {
  echo "xvfb-run or openbox missing: skipped"
  exit 77
}
screen=${SCREEN:-1400x1000x24}
exec xvfb-run -a -s "-screen 0 $screen -nolisten tcp" bash -c '
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  # Wait until openbox owns the screen (it sets _NET_SUPPORTING_WM_CHECK).
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  QT_QPA_PLATFORM=xcb "$@"
  status=$?
  kill $wm 2>/dev/null
  exit $status
' wm_test "$program" "$@"
