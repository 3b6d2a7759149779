#!/usr/bin/env bash
# Programs that run without a window load no window system:
#   headless.sh DEMO PROGRAM...
# none of the PROGRAMs links SDL2 or X11, and a headless run of DEMO (which
# can open windows) maps neither.
set -euo pipefail
demo=$1
window='lib(SDL2|X11|xcb)[-.]'
failed=0
for program in "$@"; do
  if ldd "$program" | grep -E "$window"; then
    echo "$program links a window system library" >&2
    failed=1
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'screenshot %s/form.png\n' "$work" >"$work/one.script"
if LD_DEBUG=libs "$demo" --headless --script "$work/one.script" 2>&1 >/dev/null | grep -E "calling init: .*$window"; then
  echo "a headless run of $demo loads a window system library" >&2
  failed=1
fi
[[ -s "$work/form.png" ]] || { echo "$demo wrote no screenshot" >&2; failed=1; }
exit $failed
