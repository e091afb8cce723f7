// A circuit program headless at its defaults (VOLMEK_PROGRAMA, its header VOLMEK_CABECERA): one
// sweep from rest, then 50 sweeps timed with everything a step costs (engine, sampling, plotting,
// polling). Prints sweeps per second, steps and settles per sweep, the cost of a step against the
// engine's own trial step on the same network, and the read-outs of the last sweep as the panel
// shows them.
#include <chrono>
#include <cstdio>

#include VOLMEK_CABECERA
#include "common/Arnes.h"
#include "engine/DatosMotor.h"
#include "engine/Ganchos.h"
#include "engine/motor2.h"
#include "panel/ElementosPanel.h"
#include "panel/Panel.h"

namespace {

#define VOLMEK_TEXTO_(x) #x
#define VOLMEK_TEXTO(x) VOLMEK_TEXTO_(x)
namespace Caso = VOLMEK_PROGRAMA;
constexpr const char* kNombre = VOLMEK_TEXTO(VOLMEK_PROGRAMA);

using namespace DatosMotor;
using Reloj = std::chrono::steady_clock;

constexpr long kBarridos = 50;  // sweeps timed, after the first
volatile Float sumidero = 0;    // keeps the timed steps from being optimised away

double Segundos(Reloj::time_point desde, Reloj::time_point hasta) {
  return std::chrono::duration<double>(hasta - desde).count();
}

// The engine's trial step on the network as the last sweep left it, repeated from the same
// states, with the program's own switching law.
double NanosegundosPorEnsayo() {
  const long vueltas = 2000000;
  Ganchos::ProcTiempo = &Caso::EnCadaPaso;  // the harness's counters off
  Ganchos::ProcLogica = &Caso::Conmutar;
  const Float paso = hMax;
  const auto desde = Reloj::now();
  for (long i = 0; i < vueltas; ++i) {
    motor2::runc(paso);
    sumidero = X[1];
  }
  return Segundos(desde, Reloj::now()) * 1e9 / vueltas;
}

// One read-out: its label, the value as its box shows it, its unit.
void Lectura(const std::string& rotulo, Float v, Integer decimales, const std::string& unidad) {
  std::printf("  %-12s %s %s\n", rotulo.c_str(), ElementosPanel::Fijo(v, 6, decimales).c_str(),
              unidad.c_str());
}

// The read-outs in the panel's order, with the labels, units and decimals of their rows.
void MostrarLecturas() {
  using namespace ElementosPanel;
  for (Integer i = 0; i < Panel::Indicadores.Cuenta(); ++i) {
    TElemento* e = Panel::Indicadores.At(i);
    if (auto* d = dynamic_cast<TIndicadorDoble*>(e)) {
      Lectura(d->Texto1, *d->PValor1, d->Decimales1, d->Texto2);
      Lectura(d->Rotulo2, *d->PValor2, d->Decimales2, d->Unidad2);
    } else if (auto* r = dynamic_cast<TIndicador*>(e)) {
      Lectura(r->Texto1, *r->PValor, r->Decimales, r->Texto2);
    }
  }
}

}  // namespace

int main() {
  // The clock runs from the end of the first sweep (the start from rest) to the end of the last.
  Reloj::time_point inicio, fin;
  Arnes::Cuentas alInicio, alFin;
  Arnes::Opciones op;
  op.barridos = 1 + kBarridos;
  op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
    (c.barridos == 1 ? inicio : fin) = Reloj::now();
    (c.barridos == 1 ? alInicio : alFin) = c;
    return true;
  };
  headless::Reset();
  const Arnes::Resultado r = Arnes::Ejecutar(&Caso::Programa, op);
  if (r.codigo != Arnes::kDetenido) {
    std::fprintf(stderr, "%s bench: the program ended with exit code %d\n", kNombre, r.codigo);
    return 1;
  }

  const double total = Segundos(inicio, fin);
  const auto porBarrido = [](long n) { return static_cast<double>(n) / kBarridos; };
  const long pasos = alFin.pasos - alInicio.pasos;
  const long asentamientos = alFin.asentamientos - alInicio.asentamientos;
  std::printf("%s headless at its defaults, %ld sweeps after the first:\n", kNombre, kBarridos);
  std::printf("  %.3f s wall, %.1f sweeps per second\n", total, kBarridos / total);
  std::printf("  per sweep: %.1f accepted steps (%.1f of them followed by a settle), "
              "%.1f trial steps, %.1f assemblies\n",
              porBarrido(pasos), porBarrido(asentamientos),
              porBarrido(alFin.ensayos - alInicio.ensayos),
              porBarrido(alFin.armados - alInicio.armados));
  const double porPaso = total * 1e9 / static_cast<double>(pasos);
  const double ensayo = NanosegundosPorEnsayo();
  std::printf("  per accepted step, everything (engine, sampling, plotting, polling): %.1f ns\n",
              porPaso);
  std::printf("  the engine's trial step alone, same network and switching law:      %.1f ns\n",
              ensayo);
  std::printf("  ratio: %.2f (goal 2.5 or less)\n", porPaso / ensayo);
  std::printf("read-outs of the last sweep:\n");
  MostrarLecturas();
  return 0;
}
