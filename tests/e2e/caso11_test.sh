#!/usr/bin/env bash
# The real Caso11 in a window on a private Xvfb: its screen (desktop, panel, traces) held
# against Caso11 run headless with the same clicks; " PAUSA" stops the traces and starts them
# again; ">>" and "<<" step two numeric inputs and " valores iniciales" puts them back; " SALIR"
# ends the program with exit code 0, leaving an empty volmek.log in its directory.
# Usage: caso11_test.sh <Caso11> <e2e_captura> <e2e_caso11> <errores.msg> [screen WxHxD]
# Every wait polls for its condition and is bounded; only a missing Xvfb skips the test.
set -u
caso11=$1 captura=$2 pantalla=$3 errores=$4 screen=${5:-1024x768x24}
source "$(dirname "$0")/xvfb_comun.sh"
requerir_herramientas

work="$PWD/e2e_caso11.out"  # shots, references and logs, kept for a look after a failure
registros="caso11.err"
rm -rf "$work" && mkdir -p "$work/programa" "$work/referencia"
cp "$errores" "$work/programa/" || exit 1
iniciar_xvfb "$screen"

# The program runs where errores.msg is, as the README's run command has it.
(cd "$work/programa" && exec timeout 60 "$caso11") >"$work/caso11.out" 2>"$work/caso11.err" &
programa_pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Volmek - Caso11$' | head -1)
[ -n "$wid" ] || fail "no Caso11 window"
escala_de_ventana "$wid"
scale=$escala

# The pointer goes to the middle of a screen pixel at the window's whole scale; px, py keep
# where it is, so that the comparison leaves its cell out.
px=0 py=0
mover() {
  read -r px py < <("$pantalla" punto "$1") || fail "no button $1"
  timeout 5 xdotool mousemove --window "$wid" $((px * scale + scale / 2)) \
    $((py * scale + scale / 2)) || fail "cannot move the pointer"
}
clic() {
  mover "$1"
  timeout 5 xdotool click 1 || fail "cannot click"
}
tomar() {
  timeout 5 "$captura" "$wid" "$work/$1.ppm" 2>>"$work/captura.err"
}
# The helper runs its headless Caso11 in a directory of its own (it creates volmek.log too).
ayudante() {
  (cd "$work/referencia" && timeout 20 "$pantalla" "$@")
}

# Shoots until the window shows the scene, for at most about fifteen seconds.
escena() {
  for i in $(seq 100); do
    if tomar "$1" && ayudante comparar "$1" "$work/$1.ppm" "$px" "$py" >"$work/$1.txt" 2>&1; then
      echo "e2e: $(tail -1 "$work/$1.txt") (shot $i)"
      return 0
    fi
    sleep 0.1
  done
  ayudante comparar "$1" "$work/$1.ppm" "$px" "$py" "$work/$1-ref.png" >"$work/$1.txt" 2>&1
  cat "$work/$1.txt"
  fail "the window does not show the scene $1; see $work"
}
# 0 when the traces of two shots are the same, 1 when they moved.
quietas() {
  ayudante quietas "$work/$1.ppm" "$work/$2.ppm" >"$work/quietas.txt" 2>&1
  local rc=$?
  [ "$rc" -le 1 ] || { cat "$work/quietas.txt"; fail "cannot compare the traces of $1 and $2"; }
  return "$rc"
}
# Shoots until the traces differ from those of shot $1, for at most about ten seconds.
hasta_que_se_muevan() {
  for _ in $(seq 100); do
    sleep 0.1
    tomar movidas || continue
    quietas "$1" movidas || return 0
  done
  return 1
}

mover pausa
escena inicio
tomar corriendo || fail "cannot shoot the window"
hasta_que_se_muevan corriendo || fail "the traces do not advance"
echo "e2e: the traces advance"

# Paused: two shots a third of a second apart show the same traces, and so does one a second
# later; the second click on " PAUSA" sets them going again.
clic pausa
quieto=""
for _ in $(seq 30); do
  tomar pausa1 || continue
  sleep 0.3
  tomar pausa2 || continue
  if quietas pausa1 pausa2; then quieto=1; break; fi
done
[ -n "$quieto" ] || fail "the traces do not stop on \" PAUSA\""
sleep 1
tomar pausa3 || fail "cannot shoot the window"
quietas pausa2 pausa3 || fail "the traces moved while paused"
echo "e2e: the traces stand still while paused"
timeout 5 xdotool click 1 || fail "cannot click"
hasta_que_se_muevan pausa3 || fail "the traces do not start again on the second \" PAUSA\""
echo "e2e: the traces advance again"

# ">>" of "   L" (10 to 11 mH, "f filtro" 503 to 480), "<<" of "Frec. Pul." (9 to 8), then
# " valores iniciales": both back, in the colour of values set by the program.
clic l_mas
escena l_mas
clic frec_menos
escena frec_menos
clic iniciales
escena iniciales

clic salir
esperar_salida_cero Caso11 '" SALIR"'
if [ ! -f "$work/programa/volmek.log" ] || [ -s "$work/programa/volmek.log" ]; then
  fail "no empty volmek.log where Caso11 ran"
fi
echo "e2e: Caso11 ended with exit code 0 on \" SALIR\""
