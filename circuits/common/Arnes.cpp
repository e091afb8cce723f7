// The headless harness: the program's hooks wrapped by counters as soon as it stores them, the
// sweep ends watched through the frame's seam, and every end of the run turned by the
// terminator into a return from Ejecutar.
#include "common/Arnes.h"

#include "common/MarcoCircuito.h"
#include "engine/DatosMotor.h"
#include "engine/Ganchos.h"
#include "platform/dos.h"

namespace Arnes {

namespace {

struct Fin {
  int codigo;
};

[[noreturn]] void Terminar(int codigo) { throw Fin{codigo}; }

// The run in progress.
struct Corrida {
  const Opciones* opciones = nullptr;
  Cuentas cuentas;
  bool armado = false;  // the network was assembled since the last step call
  Ganchos::Proc cargarCircuito = nullptr, graficar = nullptr;
  Ganchos::ProcTiempoT enCadaPaso = nullptr;
};

Corrida corrida;

void CargarCircuito() {
  ++corrida.cuentas.armados;
  corrida.armado = true;
  corrida.cargarCircuito();
}

// A trial step sets the inputs for its start and, when it has a length, again for its end: the
// call with the engine's own time counts it.
void EnCadaPaso(Float t) {
  if (t == DatosMotor::t) ++corrida.cuentas.ensayos;
  corrida.enCadaPaso(t);
}

void Graficar() {
  Cuentas& c = corrida.cuentas;
  ++c.pasos;
  if (corrida.armado) ++c.asentamientos;
  corrida.armado = false;
  corrida.graficar();
  if (corrida.opciones->cadaPaso && !corrida.opciones->cadaPaso(c)) dos::Halt(kDetenido);
}

// The panel wraps ProcPaso later and calls what it finds there, so Graficar sits under it.
void Envolver() {
  corrida.cargarCircuito = Ganchos::ProcCircuito;
  corrida.enCadaPaso = Ganchos::ProcTiempo;
  corrida.graficar = Ganchos::ProcPaso;
  Ganchos::ProcCircuito = &CargarCircuito;
  Ganchos::ProcTiempo = &EnCadaPaso;
  Ganchos::ProcPaso = &Graficar;
}

void BarridoTerminado() {
  const Opciones& op = *corrida.opciones;
  ++corrida.cuentas.barridos;
  headless::SetReadLimit(op.lecturasOciosas);  // idle reads counted afresh in every sweep
  const bool sigue = !op.alTerminarBarrido || op.alTerminarBarrido(corrida.cuentas);
  if (!sigue || corrida.cuentas.barridos == op.barridos) dos::Halt(kDetenido);
}

}  // namespace

Resultado Ejecutar(void (*programa)(), const Opciones& opciones) {
  corrida = Corrida{};
  corrida.opciones = &opciones;
  const long limiteAnterior = headless::ReadLimit();
  headless::SetReadLimit(opciones.lecturasOciosas);
  dos::ClearExitHandlers();
  const dos::Terminator terminadorAnterior = dos::SetTerminator(&Terminar);
  MarcoCircuito::AlGuardarGanchos = &Envolver;
  MarcoCircuito::AlTerminarBarrido = &BarridoTerminado;
  Resultado r;
  try {
    MarcoCircuito::IniciarBiblioteca();
    programa();
  } catch (const Fin& fin) {
    r.codigo = fin.codigo;
  }
  r.cuentas = corrida.cuentas;
  MarcoCircuito::AlGuardarGanchos = nullptr;
  MarcoCircuito::AlTerminarBarrido = nullptr;
  dos::SetTerminator(terminadorAnterior);
  dos::ClearExitHandlers();
  headless::SetReadLimit(limiteAnterior);
  corrida.opciones = nullptr;
  return r;
}

}  // namespace Arnes
