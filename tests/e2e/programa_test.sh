#!/usr/bin/env bash
# A circuit program in a window on a private Xvfb: it opens its window titled with its name,
# is still running two seconds later (several sweeps drawn), and a click on " SALIR" ends it
# with exit code 0, leaving an empty volmek.log where it ran. Its audio goes to a sound card
# that does not exist: it runs silent and writes nothing on standard error.
# Usage: programa_test.sh <program> <errores.msg>. Every wait is bounded.
set -u
programa=$1 errores=$2
source "$(dirname "$0")/xvfb_comun.sh"
requerir_herramientas

nombre=$(basename "$programa")
work="$PWD/e2e_$nombre.out"
registros="programa.err"
rm -rf "$work" && mkdir -p "$work/programa"
cp "$errores" "$work/programa/" || exit 1
iniciar_xvfb 1024x768x24

(cd "$work/programa" && SDL_AUDIODRIVER=alsa AUDIODEV=hw:99 exec timeout 60 "$programa") \
  >"$work/programa.out" 2>"$work/programa.err" &
programa_pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Volmek' | head -1)
[ -n "$wid" ] || fail "no $nombre window"
titulo=$(timeout 5 xdotool getwindowname "$wid")
[ "$titulo" = "Volmek - $nombre" ] || fail "the window is titled \"$titulo\""
escala_de_ventana "$wid"
sleep 2
kill -0 "$programa_pid" 2>/dev/null || fail "$nombre ended on its own"

# The middle of " SALIR" (567..621 x 440..462 on the screen).
timeout 5 xdotool mousemove --window "$wid" $((594 * escala + escala / 2)) \
  $((451 * escala + escala / 2)) || fail "cannot move the pointer"
timeout 5 xdotool click 1 || fail "cannot click"
esperar_salida_cero "$nombre" '" SALIR"'
if [ ! -f "$work/programa/volmek.log" ] || [ -s "$work/programa/volmek.log" ]; then
  fail "no empty volmek.log where $nombre ran"
fi
[ -s "$work/programa.err" ] && fail "$nombre wrote on standard error"
echo "e2e: \"$titulo\" ran silent without a sound card and ended with exit code 0 on \" SALIR\""
