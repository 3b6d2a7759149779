#!/usr/bin/env bash
# Builds the examples as outside programs do and checks what they draw and do.
#   examples.sh find-package SOURCE WORK   against the prefix installed in WORK/prefix
#   examples.sh pkg-config SOURCE WORK     the same prefix, compiled by hand through pkg-config
#   examples.sh subdirectory SOURCE WORK   the library added to a project with add_subdirectory
# Each program writes its form as a PNG; it must be the example's expected.png,
# pixel for pixel.
set -euo pipefail
mode=$1 source=$2 work=$3
examples="$source/examples"
prefix="$work/prefix"
export DISPLAY=  # the programs never open a window here

# check_picture NAME PROGRAM: PROGRAM --shots gives NAME's expected picture.
check_picture() {
  local name=$1 program=$2 shots="$work/$mode/$1-shots"
  rm -rf "$shots"
  "$program" --shots "$shots" >/dev/null
  if ! compare -metric AE "$examples/$name/expected.png" "$shots/form.png" "$shots/difference.png" 2>/dev/null; then
    echo "$mode: $name drew another picture than examples/$name/expected.png:"
    echo "  $shots/form.png (differences in $shots/difference.png)"
    exit 1
  fi
}

# check_run NAME PROGRAM SCRIPT EXPECTED: a headless run prints EXPECTED.
check_run() {
  local name=$1 program=$2 script="$work/$mode/$1.script" output
  printf '%s\n' "$3" >"$script"
  output=$("$program" --headless --script "$script")
  if [[ "$output" != "$4" ]]; then
    printf '%s: %s printed\n%s\ninstead of\n%s\n' "$mode" "$name" "$output" "$4"
    exit 1
  fi
}

# check_window NAME PROGRAM: asked for a window, PROGRAM loads the window
# module (found on its run path, the platform taken from the program) and
# says that there is no display. Skipped where no module was built.
check_window() {
  local name=$1 program=$2 errors
  [[ -n $(find "$prefix" "$work/$mode" -name qxwindow-sdl.so -print -quit 2>/dev/null) ]] || return 0
  errors=$(cd "$work/$mode" && "$program" 2>&1 >/dev/null)
  if [[ "$errors" != *"cannot open a window (no display: DISPLAY is not set)"* ]]; then
    printf '%s: %s, asked for a window, said\n%s\n' "$mode" "$name" "$errors"
    exit 1
  fi
}

check_meters() {
  check_picture meters-in-code "$1"
  check_window meters-in-code "$1"
  check_run meters-in-code "$1" $'wait 500\nget Gauge.Position\nget Gauge.MaxValue' \
    $'Gauge.Position = 25\nGauge.MaxValue = 100'
}

check_panel() {
  check_picture panel-from-dfm "$1"
  check_window panel-from-dfm "$1"
  check_run panel-from-dfm "$1" \
    $'get Display.ValueInt\nset Level.Position 75\nget Display.ValueInt\nget Gauge.Position\nclick 56 111\nget Level.Position\nget Gauge.Position' \
    $'Display.ValueInt = 42\nDisplay.ValueInt = 75\nGauge.Position = 75\nLevel.Position = 0\nGauge.Position = 0'
}

# live-scope: a fixed number of samples gives its expected picture; a run
# of real time says what it drew and the CPU it took.
check_scope() {
  local shots="$work/$mode/live-scope-shots" output
  mkdir -p "$shots"
  "$1" --samples 20000 --picture "$shots/form.png" >/dev/null
  if ! compare -metric AE "$examples/live-scope/expected.png" "$shots/form.png" "$shots/difference.png" 2>/dev/null; then
    echo "$mode: live-scope drew another picture than examples/live-scope/expected.png: $shots/form.png"
    exit 1
  fi
  output=$("$1" --seconds 0.5)
  if [[ "$output" != "live-scope: "*" samples of 8 channels, "*" frames drawn, CPU "*" % of one core)" ]]; then
    printf '%s: live-scope --seconds printed\n%s\n' "$mode" "$output"
    exit 1
  fi
}

# The Qt examples, where the library was built with its Qt host, on Qt's
# offscreen platform: qt-panel's window after ten ticks of its timer is its
# expected.png; qt-demo shows each page as the demo's headless run does.
qt_built() {
  [[ -n $(find "$prefix" -name qxGlowpanelQtTargets.cmake -print -quit) ]]
}

check_qt_panel() {
  local shot="$work/$mode/qt-panel.png"
  QT_QPA_PLATFORM=offscreen "$1" --grab "$shot" 2>/dev/null
  if ! compare -metric AE "$examples/qt-panel/expected.png" "$shot" "$work/$mode/qt-panel-difference.png" 2>/dev/null; then
    echo "$mode: qt-panel drew another window than examples/qt-panel/expected.png: $shot"
    exit 1
  fi
}

check_qt_demo() {
  local shots="$work/$mode/qt-demo-shots" expected="$work/$mode/demo-shots" page
  rm -rf "$shots" "$expected"
  QT_QPA_PLATFORM=offscreen "$1" --shots "$shots" >/dev/null 2>&1
  "$prefix/bin/qxGlowpanelSamples" --shots "$expected" >/dev/null
  for page in "$expected"/*.png; do
    if ! compare -metric AE "$page" "$shots/${page##*/}" "$shots/difference.png" 2>/dev/null; then
      echo "$mode: qt-demo shows ${page##*/} otherwise than the demo's headless run"
      exit 1
    fi
  done
}

# The GTK example, where the library was built with its GTK host, on a
# private X server: gtk-panel's window, its scale moved to 70, is its
# expected.png.
gtk_built() {
  [[ -n $(find "$prefix" -name qxGlowpanelGtkTargets.cmake -print -quit) ]]
}

# with_xvfb COMMAND...: COMMAND on an X server of its own (the server picks
# a free display and says which once it listens).
with_xvfb() {
  local display="$work/$mode/xvfb-display" xvfb status=0
  rm -f "$display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display" 2>/dev/null &
  xvfb=$!
  while [[ ! -s "$display" ]]; do sleep 0.1; done
  DISPLAY=":$(cat "$display")" GTK_A11Y=none "$@" || status=$?
  kill "$xvfb"
  wait "$xvfb" 2>/dev/null || true
  return "$status"
}

check_gtk_panel() {
  local shot="$work/$mode/gtk-panel.png"
  with_xvfb "$1" --grab "$shot"
  if ! compare -metric AE "$examples/gtk-panel/expected.png" "$shot" "$work/$mode/gtk-panel-difference.png" 2>/dev/null; then
    echo "$mode: gtk-panel drew another window than examples/gtk-panel/expected.png: $shot"
    exit 1
  fi
}

# The ImGui example, where the library was built with its ImGui host: its
# fixed picture (SDL's software renderer, no display) is its expected.png.
imgui_built() {
  [[ -n $(find "$prefix" -name qxGlowpanelImGuiTargets.cmake -print -quit) ]]
}

check_imgui_panel() {
  local shot="$work/$mode/imgui-panel.png"
  "$1" --picture "$shot"
  if ! compare -metric AE "$examples/imgui-panel/expected.png" "$shot" "$work/$mode/imgui-panel-difference.png" 2>/dev/null; then
    echo "$mode: imgui-panel drew another window than examples/imgui-panel/expected.png: $shot"
    exit 1
  fi
}

build() {
  cmake -S "$1" -B "$2" "${@:3}" >/dev/null
  cmake --build "$2" -j2 >/dev/null
}

case $mode in
find-package)
  for name in meters-in-code panel-from-dfm live-scope; do
    build "$examples/$name" "$work/$mode/$name" -DCMAKE_PREFIX_PATH="$prefix"
  done
  check_meters "$work/$mode/meters-in-code/meters-in-code"
  check_panel "$work/$mode/panel-from-dfm/panel-from-dfm"
  check_scope "$work/$mode/live-scope/live-scope"
  if qt_built; then
    for name in qt-panel qt-demo; do
      build "$examples/$name" "$work/$mode/$name" -DCMAKE_PREFIX_PATH="$prefix"
    done
    check_qt_panel "$work/$mode/qt-panel/qt-panel"
    check_qt_demo "$work/$mode/qt-demo/qt-demo"
  fi
  if gtk_built; then
    build "$examples/gtk-panel" "$work/$mode/gtk-panel" -DCMAKE_PREFIX_PATH="$prefix"
    check_gtk_panel "$work/$mode/gtk-panel/gtk-panel"
  fi
  if imgui_built; then
    build "$examples/imgui-panel" "$work/$mode/imgui-panel" -DCMAKE_PREFIX_PATH="$prefix"
    check_imgui_panel "$work/$mode/imgui-panel/imgui-panel"
  fi
  ;;
pkg-config)
  mkdir -p "$work/$mode"
  pc=$(dirname "$(find "$prefix" -name qxglowpanel.pc)")
  # shellcheck disable=SC2046  # the flags are separate words
  c++ -std=c++20 "$examples/meters-in-code/main.cpp" -o "$work/$mode/meters-in-code" \
    $(PKG_CONFIG_PATH="$pc" pkg-config --cflags --libs qxglowpanel)
  check_meters "$work/$mode/meters-in-code"
  ;;
subdirectory)
  build "$source/tests/packaging/subdirectory" "$work/$mode" -DQX_SOURCE_DIR="$source"
  check_panel "$work/$mode/panel-from-dfm/panel-from-dfm"
  if [[ -x "$work/$mode/qt-panel/qt-panel" ]]; then check_qt_panel "$work/$mode/qt-panel/qt-panel"; fi
  if [[ -x "$work/$mode/gtk-panel/gtk-panel" ]]; then check_gtk_panel "$work/$mode/gtk-panel/gtk-panel"; fi
  if [[ -x "$work/$mode/imgui-panel/imgui-panel" ]]; then check_imgui_panel "$work/$mode/imgui-panel/imgui-panel"; fi
  ;;
*)
  echo "usage: examples.sh find-package|pkg-config|subdirectory SOURCE WORK" >&2
  exit 2
  ;;
esac
echo "$mode: the examples build, draw and run as expected"
