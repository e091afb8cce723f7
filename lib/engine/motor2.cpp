// run, runc and Estabilizar over the engine data, and the trace log's file handling.
#include "engine/motor2.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "engine/DatosMotor.h"
#include "engine/Errores.h"
#include "engine/Estabilidad.h"
#include "engine/Ganchos.h"
#include "engine/OpFilas.h"
#include "engine/Red.h"
#include "platform/dos.h"

namespace motor2 {

using namespace DatosMotor;

bool LogActivo = kLogActivo;

namespace {

constexpr Float kCrecimiento = 1.1;
constexpr Float kDivisorPaso = 2;

std::FILE* FicheroLog = nullptr;

[[noreturn]] void ErrorCreacion() {
  dos::RunError(errno == ENOENT || errno == ENOTDIR ? dos::RunErrorKind::FileNotFound
                                                    : dos::RunErrorKind::FileAccessDenied,
                kNombreLog);
}

// Creates the log empty; the descriptor writes at the end, so a later truncation by
// VaciarLog leaves no gap in front of the next line.
int CrearVacio(int modo) {
  const int fd = ::open(kNombreLog, O_WRONLY | O_CREAT | O_TRUNC | modo, 0666);
  if (fd < 0) ErrorCreacion();
  return fd;
}

// A number in scientific notation, a blank in place of the sign of a positive one.
void Numero(std::string& linea, Float x) {
  char texto[40];
  std::snprintf(texto, sizeof texto, "% .14E", x);
  linea += texto;
}

}  // namespace

bool LlavesIguales() {
  for (long k = 1; k <= NL; ++k) {
    if (L[k] != LAnt[k]) return false;
  }
  return true;
}

// The states advance with the inputs of the step's start (explicit Euler); the node voltages
// and the wished switch states belong to its end: the inputs are set again for the end before
// the node rows, and the laws read the end time while they record. A zero step ends where it
// starts, so it sets the inputs once and records at t.
void runc(Float paso) {
  using OpFilas::AcumularProducto;
  using OpFilas::AcumularProductoIndexado;
  const Float inicio = t, fin = t + paso;
  Ganchos::ProcTiempo(inicio);
  const long constante = NFilas + NX + 1;
  const OpFilas::IndicesProbados<1, kMaxEstados> perm(Perm, NX);
  for (long i = 1; i <= NX; ++i) {
    const Word e = Perm[i];
    const TVecSistema& fila = Matriz[NNodos + i];
    Float s = fila[constante];
    AcumularProductoIndexado(s, fila, NFilas + 1, XAnt, perm);
    AcumularProducto(s, fila, constante + 1, U, 1, NU);
    X[e] = s * paso + XAnt[e];
  }
  if (paso != 0) Ganchos::ProcTiempo(fin);
  for (long i = 1; i <= NNodos; ++i) {
    const TVecSistema& fila = Matriz[i];
    Float s = fila[constante];
    AcumularProductoIndexado(s, fila, NFilas + 1, X, perm);
    AcumularProducto(s, fila, constante + 1, U, 1, NU);
    V[i] = s;
  }
  t = fin;
  Red::RegistrarLlaves();
  t = inicio;
}

void Estabilizar() {
  L = LAnt;
  int pasadas = 0;
  do {
    if (pasadas == kMaxPasadas) {
      Horror("Las llaves no se estabilizan tras " + std::to_string(kMaxPasadas) +
             " pasadas en t = " + std::to_string(t));
    }
    ++pasadas;
    LAnt = L;
    if (LogActivo) EscribirEstado('/');
    Red::ArmarYResolver();
    runc(0);
  } while (!LlavesIguales());
  if (LogActivo) EscribirEstado('*');
  hMax = hMax0;
  Estabilidad::PasoEstable(hMax);
  h = hMax;
}

void run() {
  if (LogActivo) VaciarLog();
  V[0] = 0;
  for (ContL = 1; ContL <= kMaxLlaves; ++ContL) {
    L[ContL] = false;
    LAnt[ContL] = false;
  }
  ContL = kMaxLlaves;
  Ganchos::ProcInicio();
  t = t0;
  Red::PrepararRed();
  h = hMax;
  Estabilizar();
  Ganchos::ProcPaso();
  h = hMax;
  for (;;) {
    tSig = t + h;
    runc(h);
    if (LlavesIguales()) {
      XAnt = X;
      t = tSig;
      Ganchos::ProcPaso();
      if (h < hMax) h = h * kCrecimiento;
      if (h > hMax) h = hMax;
      if (!(t <= tFin)) return;
    } else if (h <= hMin) {  // accepted all the same; the switched network settles at tSig
      XAnt = X;
      t = tSig;
      h = hMax;
      Estabilizar();
      Ganchos::ProcPaso();
    } else {
      h = h / kDivisorPaso;
    }
  }
}

void EscribirEstado(char marca) {
  if (FicheroLog == nullptr) dos::RunError(dos::RunErrorKind::DiskWrite, "log not open");
  std::string linea = "t: ";
  Numero(linea, t);
  linea += " L:";
  for (long k = 1; k <= ContL; ++k) linea += L[k] ? '1' : '0';
  linea += "X: ";
  for (long i = 1; i <= NX; ++i) Numero(linea, X[i]);
  linea += "V: ";
  for (long i = 1; i <= NNodos; ++i) Numero(linea, V[i]);
  linea += marca;
  linea += '\n';
  if (std::fputs(linea.c_str(), FicheroLog) == EOF || std::fflush(FicheroLog) != 0) {
    dos::RunError(dos::RunErrorKind::DiskWrite, kNombreLog);
  }
}

void VaciarLog() {
  if (::close(CrearVacio(0)) != 0) dos::RunError(dos::RunErrorKind::DiskWrite, kNombreLog);
}

void AbrirLog() {
  CerrarLog();
  FicheroLog = ::fdopen(CrearVacio(O_APPEND), "a");
  if (FicheroLog == nullptr) ErrorCreacion();
}

void CerrarLog() {
  if (FicheroLog == nullptr) return;
  const int r = std::fclose(FicheroLog);
  FicheroLog = nullptr;
  if (r != 0) dos::RunError(dos::RunErrorKind::DiskWrite, kNombreLog);
}

void InstalarLog() {
  AbrirLog();
  dos::AddExitHandler(&SalidaLog);
}

void SalidaLog() { CerrarLog(); }

void Motor2Init() {
  LogActivo = kLogActivo;
  InstalarLog();
}

}  // namespace motor2
