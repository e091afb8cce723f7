#!/usr/bin/env bash
# The demo in a real SDL2 window on a private Xvfb: the window photographed with the about
# box up and again after a click closed it, each shot held against the headless framebuffer
# of the same drawing; a size below 640x480 is refused (the window comes back to 640x480 and
# shows the same screen), then a key ends the demo, which must exit with code 0.
# Usage: ventana_test.sh <demo> <e2e_captura> <e2e_comparar> [screen WxHxD]; the screen's
# size sets the window's scale. Every wait is bounded.
set -u
demo=$1 captura=$2 comparar=$3 screen=${4:-1024x768x24}
source "$(dirname "$0")/xvfb_comun.sh"
requerir_herramientas

work="$PWD/e2e_ventana-$screen.out"  # shots, references and logs, kept for a look after a failure
registros="demo.err"
rm -rf "$work" && mkdir -p "$work"
iniciar_xvfb "$screen"

timeout 30 "$demo" >"$work/demo.out" 2>"$work/demo.err" &
programa_pid=$!
wid=$(timeout 10 xdotool search --sync --onlyvisible --name '^Volmek$' | head -1)
[ -n "$wid" ] || fail "no demo window"
# The click goes to the middle of the screen pixel the demo expects it on, at the window's
# whole scale.
read -r cx cy < <("$comparar" clic)
escala_de_ventana "$wid"
scale=$escala
timeout 5 xdotool mousemove --window "$wid" $((cx * scale + scale / 2)) $((cy * scale + scale / 2)) ||
  fail "cannot move the pointer"

# Shoots until the window shows what the framebuffer holds in scene $1 (the window presents
# at its own pace), for at most about five seconds; $2 names the shot ($1 when not given).
shoot() {
  local shot=${2:-$1}
  for i in $(seq 50); do
    if timeout 5 "$captura" "$wid" "$work/$shot.ppm" &&
       timeout 5 "$comparar" "$1" "$work/$shot.ppm" "$work/$shot-ref.png" >"$work/$shot.txt" \
         2>"$work/$shot.err"; then
      echo "e2e: $(tail -1 "$work/$shot.txt") (shot $i)"
      return 0
    fi
    sleep 0.1
  done
  cat "$work/$shot.txt"
  fail "the window does not show the framebuffer and the pointer ($shot); see $work"
}

shoot acerca
timeout 5 xdotool click 1 || fail "cannot click"
shoot cerrada
kill -0 "$programa_pid" 2>/dev/null || fail "the demo ended on the click that closed the about box"

timeout 5 xdotool windowsize "$wid" 500 400 || fail "cannot resize the window"
geometry=""
for _ in $(seq 50); do
  sleep 0.1
  geometry=$(timeout 5 xdotool getwindowgeometry "$wid" | awk '/Geometry:/ {print $2}')
  [ "$geometry" = 640x480 ] && break
done
[ "$geometry" = 640x480 ] || fail "the window asked for 500x400 is $geometry, not 640x480"
timeout 5 xdotool mousemove --window "$wid" "$cx" "$cy" || fail "cannot move the pointer"
shoot cerrada minima
timeout 5 xdotool key Escape || fail "cannot send a key"
esperar_salida_cero "the demo" "a key"
echo "e2e: the demo ended with exit code 0"
