// The panel's poll after every engine step, on a panel the size of the largest program's
// (caption, four read-outs, five numeric inputs, four buttons). Prints, per AtenderEventos
// pass with no input: wall and processor time and allocations; then the same with a point
// drawn before each pass (as a running program plots), and the rate and processor share of
// the pause loop. Built twice: headless, and in a real window (run it under Xvfb).
#include <sys/resource.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <new>

#include "engine/Ganchos.h"
#include "panel/ElementosPanel.h"
#include "panel/Panel.h"
#include "platform/backend.h"
#include "platform/dos.h"
#include "platform/graph.h"
#include "plot/Ventanas.h"
#include "screen/Botones3D.h"
#include "screen/Raton.h"

// ---- allocation count ------------------------------------------------------------------------

static long asignaciones = 0;

// Out of line: inlined into the new expressions below, g++ takes free() for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t n) {
  ++asignaciones;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace ElementosPanel;
using Reloj = std::chrono::steady_clock;

#ifdef VOLMEK_BENCH_VENTANA
constexpr const char* kDonde = "window";
#else
constexpr const char* kDonde = "headless";
#endif

// The program's variables behind the panel.
Float lecturas[7] = {0.031, 0.2, 0.01, 0.004, 0.002, 0.001, 503};
Float r = 20, l = 0.01, c = 1e-5, frec = 9, ind = 0.6;
Float rMin = 1, rMax = 100, lMin = 1, lMax = 50, cMin = 1, cMax = 50;
Float fMin = 3, fMax = 21, iMin = 0, iMax = 1;

bool dibujar = false;  // Graficar plots one point before each pass
int xPunto = 0;        // pixels, where the next point goes

void Graficar() {
  if (!dibujar) return;
  graph::PutPixel(10 + xPunto % 470, 240, xPunto / 470 % 2 ? graph::Blue : graph::Yellow);
  ++xPunto;
}

void Salir() {
  Ventanas::CerrarGraficos();
  dos::Halt(0);
}

void Nada() {}

double CpuSegundos() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return ts.tv_sec + ts.tv_nsec * 1e-9;
}

double Segundos(Reloj::time_point desde) {
  return std::chrono::duration<double>(Reloj::now() - desde).count();
}

struct Medida {
  long pasadas = 0;
  double pared = 0, cpu = 0;  // s
  long asignadas = 0;
};

// Holds the pause: sets it on its first pass, measures the passes after a warm-up and clears
// the pause when the time is up. It follows its own run flag, so that passes without a key
// reach it only while it runs.
class Cronometro : public TElemento {
 public:
  void Empezar(double calentar, double segundos) {
    activo_ = true;
    marcha_ = 1;
    pasadas_ = 0;
    inicio_ = Reloj::now();
    calentar_ = calentar;
    segundos_ = segundos;
  }
  void Tecla(char) override {
    if (!activo_) return;
    if (pasadas_++ == 0) Panel::Pausa = true;
    const double t = Segundos(inicio_);
    if (t < calentar_) return;
    if (medida.pasadas == 0) cpu0_ = CpuSegundos();
    ++medida.pasadas;
    if (t >= calentar_ + segundos_) {
      medida.pared = t - calentar_;
      medida.cpu = CpuSegundos() - cpu0_;
      Panel::Pausa = false;
      activo_ = false;
      marcha_ = 0;
    }
  }
  bool SigueAlPrograma() const override { return true; }
  std::vector<Seguido> Seguidos() const override { return {{&marcha_, &parado_}}; }
  Medida medida;

 private:
  Float marcha_ = 0;         // 1 while it runs
  const Float parado_ = 0;
  bool activo_ = false;
  long pasadas_ = 0;
  Reloj::time_point inicio_;
  double calentar_ = 0, segundos_ = 0, cpu0_ = 0;
};

Cronometro* cronometro = nullptr;

void ArmarPanel() {
  Botones3D::Botones3DInit();
  Ventanas::VentanasInit();
  Raton::RatonInit();
  Panel::PanelInit();
  Ganchos::ProcPaso = &Graficar;
  Ganchos::ProcInicio = &Nada;
  Ganchos::ProcSalida = &Salir;
  Panel::IniciarMarco();
  using Panel::AgregarControl;
  using Panel::AgregarIndicador;
  AgregarIndicador(new TTitulo(0, "     SIMULACION", "", ""));
  AgregarIndicador(new TIndicadorDoble(1, "Dst.", "pu", 3, &lecturas[0], "U3/U1", "pu", 3,
                                       &lecturas[1]));
  AgregarIndicador(new TIndicadorDoble(2, "U5/U1", "pu", 3, &lecturas[2], "U7/U1", "pu", 3,
                                       &lecturas[3]));
  AgregarIndicador(new TIndicadorDoble(3, "U9/U1", "pu", 3, &lecturas[4], "U11/U1", "pu", 3,
                                       &lecturas[5]));
  AgregarIndicador(new TIndicador(4, "f filtro", "Hz", 0, &lecturas[6]));
  AgregarControl(new TParametroRef(5, "   R", "Ω", 1, &rMin, &rMax, 20, 1, &r));
  AgregarControl(new TParametroRef(6, "   L", "mH", 0, &lMin, &lMax, 10, 1, &l));
  AgregarControl(new TParametroRef(7, "   C", "uF", 0, &cMin, &cMax, 10, 1, &c));
  AgregarControl(new TParametroRef(8, "Frec. Pul.", "U", 0, &fMin, &fMax, 9, 1, &frec));
  AgregarControl(new TParametroRef(9, "Ind. Mod.", "PU", 3, &iMin, &iMax, 0.6, 0.1, &ind));
  AgregarControl(new TBoton(498, 75, 626, 94, "  valores iniciales", &Nada));
  cronometro = new Cronometro;
  AgregarControl(cronometro);
  Panel::PrepararYRedibujar();
}

// Calls of AtenderEventos for calentar seconds, then measured until both counts are reached:
// at least minimo calls and segundos of wall time.
Medida Medir(double calentar, long minimo, double segundos) {
  for (const auto t0 = Reloj::now(); Segundos(t0) < calentar;) Panel::AtenderEventos();
  const long antes = asignaciones;
  const double cpu0 = CpuSegundos();
  const auto inicio = Reloj::now();
  long n = 0;
  while (n < minimo || Segundos(inicio) < segundos) {
    for (int i = 0; i < 64; ++i) Panel::AtenderEventos();
    n += 64;
  }
  return {n, Segundos(inicio), CpuSegundos() - cpu0, asignaciones - antes};
}

void Informar(const char* que, const Medida& m) {
  std::printf("%-30s %9.0f ns wall  %9.0f ns processor  %6.0f passes/s  %ld allocations in %ld\n",
              que, m.pared * 1e9 / m.pasadas, m.cpu * 1e9 / m.pasadas, m.pasadas / m.pared,
              m.asignadas, m.pasadas);
}

}  // namespace

int main() {
#ifdef VOLMEK_BENCH_VENTANA
  // The window settles for a moment after the screen changes; the figures are its steady state.
  const double calentar = 1, segundos = 3;
  const long minimo = 0;
#else
  headless::SetReadLimit(LONG_MAX);  // no input is what is measured
  const double calentar = 0, segundos = 0.5;
  const long minimo = 2000000;
#endif
  ArmarPanel();
  Panel::AtenderEventos();  // the first pass finds the pointer over " SALIR"
  std::printf("AtenderEventos, %s, %d controls and %d read-outs\n", kDonde,
              Panel::Controles.Cuenta(), Panel::Indicadores.Cuenta());
  Informar("pass, no input:", Medir(calentar, minimo, segundos));
  dibujar = true;
  Informar("pass, a point drawn before:", Medir(calentar, minimo, segundos));
  dibujar = false;
  // The pause loop: one call that keeps polling.
  const long antes = asignaciones;
  cronometro->Empezar(calentar, segundos);
  Panel::AtenderEventos();
  Medida pausa = cronometro->medida;
  pausa.asignadas = asignaciones - antes;
  Informar("pause loop, no input:", pausa);
  std::printf("processor busy %.1f%% of the time in the pause loop\n",
              100 * pausa.cpu / pausa.pared);
  Salir();
}
