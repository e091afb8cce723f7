// The engine on a three-phase bridge of the largest program's size (12 nodes, 6 states,
// 3 switches, the three-phase programs' sine-triangle PWM on a 450 Hz carrier) for one simulated second, headless.
// Prints steps per second, the cost of a trial step against a bare loop over a dense copy of
// the eliminated rows, the cost of a settle, and the allocations a trial step makes.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "common/ModulacionPWM.h"
#include "common/PuenteTrifasico.h"
#include "engine/Arranque.h"
#include "engine/DatosMotor.h"
#include "engine/Elementos.h"
#include "engine/Estabilidad.h"
#include "engine/Ganchos.h"
#include "engine/Llaves.h"
#include "engine/Red.h"
#include "engine/motor2.h"

// ---- allocation count ------------------------------------------------------------------------

static long asignaciones = 0;

void* operator new(std::size_t n) {
  ++asignaciones;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace DatosMotor;
using namespace Elementos;
using Reloj = std::chrono::steady_clock;

constexpr Float kPortadora = 450;  // Hz, 9 carrier periods in the 50 Hz period
bool leyPWM = true;       // false: the switches keep fixed states (engine cost alone)
bool fijas[4] = {false, true, false, true};

// Counters of the run.
long ensayos = 0, aceptados = 0, asentamientos = 0;
bool enAsentamiento = false;

void Cargar() {
  FuenteTension(0, 0, 1, 100);
  FuenteTension(0, 2, 0, 100);
  Resistencia(1, 3, 0.001);
  Resistencia(3, 4, 0.001);
  Resistencia(5, 6, 0.001);
  Inductor(6, 9, 0.01);
  Inductor(7, 10, 0.01);
  Inductor(8, 11, 0.01);
  for (Integer n = 9; n <= 11; ++n) Resistencia(n, 12, 20);
  for (Integer n = 9; n <= 11; ++n) Capacitor(n, 12, 1e-5);
  Resistencia(8, 11, 1000);
  Resistencia(7, 10, 1000);
  Resistencia(6, 9, 1000);
}

// The three-phase programs' own legs, or the fixed states.
void Conmutar() {
  if (leyPWM) return PuenteTrifasico::PiernasPWM();
  Llaves::Llave(4, 5, 2, fijas[0]);
  Llaves::Llave(3, 7, 2, fijas[1]);
  Llaves::Llave(3, 8, 2, fijas[2]);
}

void Preparar() {
  ModulacionPWM::IndMod = 0.6;
  ModulacionPWM::FrecPul = kPortadora / 50;
  ModulacionPWM::CalcularPeriodoPortadora();
  for (long i = 1; i <= 6; ++i) XAnt[i] = 0;
  NNodos = 12;
  NU = 0;
  t0 = 0;
  tFin = 1;
  hMax0 = 1 / kPortadora / 100;
  DivPasoMax = 6;
  DivPasoMin = 1000;
}

// A trial step sets the inputs at its start t and again at its end; only the first call counts.
void EnCadaPaso(Float tt) {
  if (tt != t) return;
  if (tSig != tt) {
    ++ensayos;
    enAsentamiento = false;
  } else if (!enAsentamiento) {
    ++asentamientos;
    enAsentamiento = true;
  }
}

void Graficar() { ++aceptados; }  // every accepted step, and once more after the first settle
void Salir() {}

double Segundos(Reloj::time_point desde) {
  return std::chrono::duration<double>(Reloj::now() - desde).count();
}

// The same multiply-adds as a trial step over a dense copy of the eliminated rows.
struct Denso {
  int nx, nn;
  std::vector<double> filas;  // (nx + nn) rows of nx state coefficients and the constant
  std::vector<int> perm;      // 0-based
  double xAnt[12], x[12], v[24];
};

Denso CopiaDensa() {
  Denso d;
  d.nx = NX;
  d.nn = NNodos;
  for (int r = 1; r <= NFilas; ++r) {
    const int fila = r <= NX ? NNodos + r : r - NX;  // state rows first, then node rows
    d.filas.push_back(Matriz[fila][NFilas + NX + 1]);
    for (int k = 1; k <= NX; ++k) d.filas.push_back(Matriz[fila][NFilas + k]);
  }
  for (int k = 1; k <= NX; ++k) d.perm.push_back(Perm[k] - 1);
  for (int k = 0; k < NX; ++k) d.xAnt[k] = XAnt[k + 1];
  return d;
}

void PasoDenso(Denso& d, double paso) {
  const int ancho = d.nx + 1;
  const double* f = d.filas.data();
  for (int i = 0; i < d.nx; ++i, f += ancho) {
    double s = f[0];
    for (int k = 0; k < d.nx; ++k) s += f[1 + k] * d.xAnt[d.perm[k]];
    d.x[d.perm[i]] = s * paso + d.xAnt[d.perm[i]];
  }
  for (int i = 0; i < d.nn; ++i, f += ancho) {
    double s = f[0];
    for (int k = 0; k < d.nx; ++k) s += f[1 + k] * d.x[d.perm[k]];
    d.v[i] = s;
  }
}

template <typename F>
double NanosegundosPorVuelta(long vueltas, F&& f) {
  const auto inicio = Reloj::now();
  for (long i = 0; i < vueltas; ++i) f();
  return Segundos(inicio) * 1e9 / vueltas;
}

}  // namespace

int main() {
  IniciarMotor();
  IniciarElementos();
  Ganchos::ProcCircuito = &Cargar;
  Ganchos::ProcLogica = &Conmutar;
  Ganchos::ProcInicio = &Preparar;
  Ganchos::ProcTiempo = &EnCadaPaso;
  Ganchos::ProcPaso = &Graficar;
  Ganchos::ProcSalida = &Salir;

  // One simulated second.
  const auto inicio = Reloj::now();
  motor2::run();
  const double total = Segundos(inicio);
  --aceptados;
  std::printf("one simulated second: %.3f s wall, %ld accepted steps, %ld trial steps, %ld settles\n",
              total, aceptados, ensayos, asentamientos);
  std::printf("accepted steps per second:  %.0f\n", aceptados / total);
  std::printf("settles per simulated second: %ld\n", asentamientos);

  // A trial step on the settled network, repeated from the same states.
  const long vueltas = 2000000;
  const Float paso = hMax;
  volatile double sumidero = 0;
  const long antes = asignaciones;
  const double conLey = NanosegundosPorVuelta(vueltas, [&] { motor2::runc(paso); sumidero = X[1]; });
  leyPWM = false;
  for (int k = 0; k < 3; ++k) fijas[k] = LAnt[k + 1];
  const double motor = NanosegundosPorVuelta(vueltas, [&] { motor2::runc(paso); sumidero = X[1]; });
  const long asignadas = asignaciones - antes;
  Denso d = CopiaDensa();
  const double denso = NanosegundosPorVuelta(vueltas, [&] { PasoDenso(d, paso); sumidero = d.x[0]; });
  double diferencia = 0;
  for (int k = 0; k < NX; ++k) diferencia = std::fmax(diferencia, std::fabs(d.x[k] - X[k + 1]));
  std::printf("trial step with the PWM law:  %.1f ns\n", conLey);
  std::printf("trial step, fixed switches:   %.1f ns\n", motor);
  std::printf("bare dense loop:              %.1f ns (same states within %.1e)\n", denso, diferencia);
  std::printf("trial step / bare loop:       %.2f (PWM law %.2f)\n", motor / denso, conLey / denso);
  // The bare loop moves by up to a third with the alignment of the code around it; the law's
  // own cost, the difference of two trial steps in one binary, moves far less.
  std::printf("the PWM law's own cost:       %.1f ns\n", conLey - motor);
  std::printf("allocations in %ld trial steps: %ld\n", 2 * vueltas, asignadas);

  // One settle: assembly, elimination and the stable-step bound, back and forth between two
  // switch states, whose bounds are kept after the first time; then with them forgotten.
  const long settles = 20000;
  for (const bool olvidar : {false, true}) {
    const long antesSettle = asignaciones;
    const double asentar = NanosegundosPorVuelta(settles, [&] {
      for (int k = 0; k < 3; ++k) L[k + 1] = fijas[k] = !fijas[k];
      Red::ArmarYResolver();
      motor2::runc(0);
      if (olvidar) {
        const Float divMax = DivPasoMax, divMin = DivPasoMin;
        Estabilidad::EstabilidadInit();
        DivPasoMax = divMax;
        DivPasoMin = divMin;
      }
      Float hh = hMax0;
      Estabilidad::PasoEstable(hh);
    });
    std::printf("one settle (assembly, elimination, PasoEstable%s): %.2f us, %ld allocations\n",
                olvidar ? " found afresh" : " kept", asentar / 1000,
                (asignaciones - antesSettle) / settles);
  }
  return 0;
}
