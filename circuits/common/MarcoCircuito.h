// What every circuit program does alike: the library's start-ups in their order, the hooks
// stored, the screen opened and the windows laid out, the channels restarted and the time moved
// back at the end of a sweep, the shunt current and the harmonic read-outs, the end through
// " SALIR", and two seams for the tests.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/DatosMotor.h"
#include "engine/Ganchos.h"
#include "platform/checked.h"
#include "plot/Memorias.h"

namespace MarcoCircuito {

constexpr Float kShunt = 0.001;  // ohm, every measured current runs through one

// The library's unit start-ups, in their fixed order: the engine's units up to the trace log,
// scales, driver path, mouse reset, buttons, plot windows, elements and switches, FFT plan,
// last the panel. The graphics platform needs no start-up of its own.
void IniciarBiblioteca();

struct Ganchos6 {
  Ganchos::Proc cargarCircuito, conmutar;
  Ganchos::ProcTiempoT enCadaPaso;
  Ganchos::Proc preparar, graficar, salir;
};
// ProcCircuito, ProcLogica, ProcTiempo, ProcInicio, ProcPaso, ProcSalida in this order.
void GuardarGanchos(const Ganchos6& g);

// Current through the shunt from node a to node b, A. Inline: the programs measure at every
// step with constant nodes, whose range checks then need no test at run time.
inline Float Corriente(Integer a, Integer b) {
  return (DatosMotor::V[a] - DatosMotor::V[b]) / kShunt;
}
// Sqrt(P(n) / p1) of a memory whose spectrum is computed.
Float RazonArmonica(const TMemoria& mem, Integer n, Float p1);

// Where a program keeps the read-outs of one voltage's spectrum.
struct LecturasArmonicas {
  Float* dst;  // per unit, harmonic distortion
  Float* p1;   // V^2, power of the fundamental
  Float *u3, *u5, *u7, *u9, *u11;  // per unit of the fundamental
};
// Sets the read-outs from a memory whose spectrum is computed.
void LeerArmonicos(const TMemoria& mem, const LecturasArmonicas& l);

// A trace window: scale, title, scale caption, graticule and, when asked, the zero axis.
void PrepararTraza(Integer w, Float abajo, Float porDivision, const std::string& titulo,
                   const std::string& rotulo, bool ejeCero);
// A spectrum window: title and lower caption.
void PrepararEspectro(Integer w, const std::string& titulo, const std::string& inferior);
// Channel ch draws in the area and on the scale of window w in its own colour.
void CanalExtra(Integer ch, Integer w, Word color);
// Pen up and the area cleared, before a spectrum is drawn into it.
void LimpiarVentana(Integer w);
// Pen up, area cleared, graticule (and zero axis) again, for each listed channel.
void ReiniciarCanales(std::initializer_list<Integer> canales, bool ejeCero);

// The end of every program through " SALIR": graphics closed, exit code 0.
[[noreturn]] void Salir();

// Seams for the headless harness, unset in the programs: AlGuardarGanchos runs right after a
// program has stored its hooks (the harness wraps them there), AlTerminarBarrido at the end of
// every sweep, after the read-outs and the time moved back (the harness may stop there).
extern void (*AlGuardarGanchos)();
extern void (*AlTerminarBarrido)();
// Sweeps ended since the library's start-ups.
extern long Barridos;
// Called by every program as the last statement of its sweep end: counts it, then the seam.
void BarridoTerminado();

// The sweep of Preparar: t0 := 0, tFin := fin (s), hMax0 := (tFin - t0) / divisor, then the
// step divisors DivPasoMax and DivPasoMin (6 and 1000 in all programs but Caso05).
void FijarBarrido(Float fin, Float divisor, Float divPasoMax = 6, Float divPasoMin = 1000);

// The screen of a program whose sweep runs from t0 to tFin: the time axis, graphics opened, ten
// divisions each way and the four windows on a 2 x 2 grid.
void AbrirPantalla();
// The last statements of a sweep end: t := tNuevo, each memory's times moved back by one sweep
// (tFin - t0), then BarridoTerminado.
void VolverAlInicio(Float tNuevo, std::initializer_list<TMemoria*> memorias);

// A program body once its variables hold their start values: hooks stored, each memory built with
// that many samples dt apart, antesDelMarco when given, the panel's frame and then its rows, the
// engine run to " SALIR"; at a return from it the memories freed in their order and exit code 0.
[[noreturn]] void EjecutarPrograma(const Ganchos6& g, Float dt, Integer muestras,
                                   std::initializer_list<std::optional<TMemoria>*> memorias,
                                   const std::function<void()>& construirPanel,
                                   const std::function<void()>& antesDelMarco = {});

}  // namespace MarcoCircuito
