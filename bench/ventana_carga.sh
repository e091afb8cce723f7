#!/usr/bin/env bash
# The load of Caso11 in its window: on a private Xvfb of 1920x1080 (the window opens at
# 1280x960), the processor time of the program, all its threads, from /proc/<pid>/stat over
# 20 s running and then 20 s paused (" PAUSA"), as a share of one core; the frames presented
# a second while it ran (counted by volmek_cuadros, loaded with LD_PRELOAD); and the sweep
# period from shots of the window (barrido). Prints figures; never fails on a figure.
# Usage: bash bench/ventana_carga.sh [build dir] [Caso11 binary]   (default build/ and its Caso11)
set -u
build=$(cd "${1:-build}" && pwd)
caso11=${2:-$build/circuits/Caso11}
segundos=${SEGUNDOS:-20}
source "$(dirname "$0")/../tests/e2e/xvfb_comun.sh"
requerir_herramientas
for f in "$caso11" "$build/bench/libvolmek_cuadros.so" "$build/bench/barrido" \
         "$build/tests/e2e_captura"; do
  [ -e "$f" ] || { echo "ventana_carga: $f is missing (build the benchmarks and tests)"; exit 1; }
done

work=$(mktemp -d /tmp/ventana_carga.XXXXXX)
registros="caso11.err"
mkdir -p "$work/programa" "$work/tomas"
cp "$(dirname "$0")/../data/errores.msg" "$work/programa/"
iniciar_xvfb 1920x1080x24

(cd "$work/programa" && VOLMEK_CUADROS="$work/cuadros" \
   LD_PRELOAD="$build/bench/libvolmek_cuadros.so" exec "$caso11") \
  >"$work/caso11.out" 2>"$work/caso11.err" &
programa_pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Volmek' | head -1)
[ -n "$wid" ] || fail "no Caso11 window"
geometry=$(xdotool getwindowgeometry "$wid" | awk '/Geometry:/ {print $2}')
escala_de_ventana "$wid"
# The pointer rests on " PAUSA" (screen pixel 527,451), ready for the click.
xdotool mousemove --window "$wid" $((527 * escala + escala / 2)) $((451 * escala + escala / 2))

hz=$(getconf CLK_TCK)
tics() { awk '{print $14 + $15}' "/proc/$programa_pid/stat"; }  # utime + stime, all threads
cuadros() { cat "$work/cuadros" 2>/dev/null || echo 0 0; }  # frames, window pixels sent
ahora() { date +%s%N; }
# Share of one core over the next $segundos seconds, in per cent; frames presented and
# window pixels sent meanwhile, a second.
medir() {
  local t0 n0 c0 p0 t1 n1 c1 p1
  t0=$(ahora) n0=$(tics)
  read -r c0 p0 < <(cuadros)
  sleep "$segundos"
  t1=$(ahora) n1=$(tics)
  read -r c1 p1 < <(cuadros)
  local s
  s=$(awk -v ns=$((t1 - t0)) 'BEGIN {print ns / 1e9}')
  carga=$(awk -v n=$((n1 - n0)) -v hz="$hz" -v s="$s" 'BEGIN {printf "%.1f", 100 * n / hz / s}')
  ritmo=$(awk -v c=$((c1 - c0)) -v s="$s" 'BEGIN {printf "%.1f", c / s}')
  enviados=$(awk -v p=$((p1 - p0)) -v s="$s" 'BEGIN {printf "%.2f", p / s / 1e6}')
}

sleep 3  # the first sweeps and the spectra settle
medir
echo "running: ${carga} % of one core, ${ritmo} frames and ${enviados} Mpixels presented a second (window $geometry)"

# Shots for about six seconds: the sweep period.
fin=$(( $(ahora) + 6000000000 ))
while [ "$(ahora)" -lt "$fin" ]; do
  "$build/tests/e2e_captura" "$wid" "$work/tomas/$(( $(ahora) / 1000000 )).ppm" 2>/dev/null
  sleep 0.05
done
"$build/bench/barrido" "$work/tomas"/*.ppm | sed 's/^/running: /'

xdotool click 1
sleep 2
medir
echo "paused: ${carga} % of one core, ${ritmo} frames and ${enviados} Mpixels presented a second"
[ -s "$work/caso11.err" ] && { echo "--- standard error of Caso11"; cat "$work/caso11.err"; }
rm -rf "$work"
