// Assembly through the hooks and the in-place Gauss elimination with dependent states: a
// state whose derivative column has no pivot is moved to the end, its constraint among the
// states is differentiated, and the state block is eliminated again.
#include "engine/Red.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/Errores.h"
#include "engine/Ganchos.h"
#include "engine/OpFilas.h"
#include "platform/dos.h"

namespace Red {

using namespace DatosMotor;
using namespace OpFilas;

namespace {

constexpr Float kPivoteMinimo = 1e-20;

// Limits of one elimination: the last unknown and the last column.
struct Limites {
  Integer rUlt;
  Integer cUlt;
};

void VerificarCapacidades() {
  const bool cabe = NNodos >= 0 && NNodos <= kMaxNodos && NU >= 0 && NU <= kMaxEntradas &&
                    NX <= kMaxEstados && NL <= kMaxLlaves && NFilas <= kFilas &&
                    NCols <= kColumnas;
  if (!cabe) {
    dos::RunError(dos::RunErrorKind::RangeCheck,
                  "network of " + std::to_string(NNodos) + " nodes, " + std::to_string(NX) +
                      " states, " + std::to_string(NU) + " inputs, " + std::to_string(NL) +
                      " switches");
  }
}

// Moves the derivative and state columns of position p to the last free position q.
void ApartarDependiente(TMatSistema& M, Integer p, Integer rUlt) {
  const Word q = static_cast<Word>(rUlt - NDependientes + 1);
  IntercambiarColumnas(M, p, q, 1, rUlt);
  IntercambiarColumnas(M, p + NX, q + NX, 1, rUlt);
  const long a = p - NNodos;
  const long b = NX - NDependientes + 1;
  const Word w = Perm[a];
  Perm[a] = Perm[b];
  Perm[b] = w;
}

// True when row p holds a usable pivot for position p; false when the pass is over.
bool Pivotear(TMatSistema& M, Integer p, const Limites& lim) {
  for (;;) {
    if (lim.rUlt - NDependientes < p) return false;
    const Word r = FilaPivote(M, p, lim.rUlt, p);
    if (r != p) IntercambiarVectores(M[p], M[r], p, lim.cUlt);
    if (std::fabs(M[p][p]) >= kPivoteMinimo) return true;
    if (p <= NNodos) ErrorFatal(5);  // a node voltage without pivot
    NDependientes = static_cast<Word>(NDependientes + 1);
    if (lim.rUlt - NDependientes < p) return false;
    ApartarDependiente(M, p, lim.rUlt);
  }
}

void PasadaAdelante(TMatSistema& M, Integer& p, const Limites& lim) {
  while (Pivotear(M, p, lim)) {
    EliminarColumna(M, p, lim.rUlt, lim.cUlt);
    ++p;
  }
}

// Each dependent row now reads 0 = B x + c + D u: its time derivative B dx/dt = 0 replaces it.
void DesplazarEstados(TMatSistema& M, Integer& p, const Limites& lim) {
  const long a = lim.rUlt - NDependientes + 1;
  for (long i = NNodos + 2; i <= a - 1; ++i) {
    for (long j = NNodos + 1; j <= i - 1; ++j) M[i][j] = 0;
  }
  for (long i = a; i <= lim.rUlt; ++i) {
    TVecSistema& fila = M[i];
    for (long j = NFilas + 1; j <= NFilas + NX; ++j) {
      fila[j - NX] = fila[j];
      fila[j] = 0;
    }
    fila[NFilas + NX + 1] = 0;
    for (long j = NFilas + NX + 2; j <= lim.cUlt; ++j) {
      if (!Ganchos::EsCero(fila[j])) ErrorFatal(4);  // a constraint on an input
    }
  }
  NDependientes = 0;
  p = static_cast<Integer>(NNodos + 1);
}

// Brings the right-hand columns of every row to the solution of its unknown.
void SustitucionAtras(TMatSistema& M, const Limites& lim) {
  const Word desde = static_cast<Word>(NNodos + NX + 1);
  const Word hasta = static_cast<Word>(lim.cUlt);
  for (long k = lim.rUlt; k >= 2; --k) {
    TVecSistema& fila = M[k];
    if (std::fabs(fila[k]) <= kPivoteMinimo) ErrorFatal(3);
    DividirVector(fila, desde, hasta, fila[k]);
    for (long i = 1; i <= k - 1; ++i) {
      const Float m = M[i][k];
      if (std::fabs(m) > kPivoteMinimo) SumarMultiplo(M[i], fila, desde, hasta, -m);
    }
  }
  if (lim.rUlt >= 1) DividirVector(M[1], desde, hasta, M[1][1]);  // no row in an empty network
}

// Eliminations kept by the matrix they started from: the same assembly (the same switch
// states, elements and sizes) eliminates to the same bits, so it is copied, not redone.
struct Eliminada {
  Integer nNodos = -1, nx = -1, nu = -1;
  // L at the assembly: an entry of other switch states is passed over unread.
  checked::Arr<bool, 1, kMaxLlaves> llaves{};
  std::vector<Float> armada, resuelta;  // rows 1..NFilas, columns 1..NCols, row after row
  std::array<Word, kMaxEstados> perm{};
};
constexpr int kEliminadas = 16;  // every state of four legs
std::array<Eliminada, kEliminadas> eliminadas;
int siguiente = 0;  // the entry that the next new elimination replaces

long Celdas() { return long{NFilas} * NCols; }

// The rows in use of M into v, back from v, or compared with v.
void Copiar(const TMatSistema& M, std::vector<Float>& v) {
  v.resize(static_cast<std::size_t>(Celdas()));
  for (long i = 1; i <= NFilas; ++i) std::copy_n(&M[i][1], NCols, &v[(i - 1) * NCols]);
}
void Restaurar(TMatSistema& M, const std::vector<Float>& v) {
  for (long i = 1; i <= NFilas; ++i) std::copy_n(&v[(i - 1) * NCols], NCols, &M[i][1]);
}
bool Iguales(const TMatSistema& M, const std::vector<Float>& v) {
  if (static_cast<long>(v.size()) != Celdas()) return false;
  for (long i = 1; i <= NFilas; ++i) {
    if (std::memcmp(&M[i][1], &v[(i - 1) * NCols], sizeof(Float) * NCols) != 0) return false;
  }
  return true;
}

bool MismasLlaves(const checked::Arr<bool, 1, kMaxLlaves>& l) {
  for (long k = 1; k <= NL; ++k) {
    if (l[k] != L[k]) return false;
  }
  return true;
}

Eliminada* Buscar() {
  for (Eliminada& e : eliminadas) {
    if (e.nNodos == NNodos && e.nx == NX && e.nu == NU && MismasLlaves(e.llaves) &&
        Iguales(Matriz, e.armada)) {
      return &e;
    }
  }
  return nullptr;
}

}  // namespace

void PrepararRed() {
  for (long i = 1; i <= kMaxEstados; ++i) Perm[i] = static_cast<Word>(i);
  V[0] = 0;
  NCols = kColumnas;
  NX = 1;
  NFilas = kFilas;
  ArmarRed();  // counting pass: only ContX and ContL are kept
  Ganchos::ProcInicio();
  NX = ContX;
  NL = ContL;
  NFilas = checked::ToInteger(NNodos + NX);
  NCols = checked::ToInteger(NFilas + NX + NU + 1);
  VerificarCapacidades();
}

void ArmarRed() {
  ModoRegistro = false;
  ContX = 0;
  ContL = 0;
  LimpiarRed();
  Ganchos::ProcCircuito();
  ContXCircuito = ContX;
  Ganchos::ProcLogica();
}

void RegistrarLlaves() {
  ModoRegistro = true;
  ContL = 0;
  ContX = ContXCircuito;
  Ganchos::ProcLogica();
}

void LimpiarRed() {
  for (long i = 1; i <= NFilas; ++i) AnularFila(Matriz[i]);
  for (long i = 0; i <= NFilas; ++i) Alias[i] = -1;
  // X and XAnt are indexed by element, so a state stays in its own slot whatever Perm was.
  for (long i = 1; i <= NX; ++i) {
    X[i] = XAnt[i];
    Perm[i] = static_cast<Word>(i);
  }
  XAnt = X;
}

void ArmarYResolver() {
  ArmarRed();
  if (const Eliminada* e = Buscar()) {
    Restaurar(Matriz, e->resuelta);
    for (long k = 1; k <= NX; ++k) Perm[k] = e->perm[k - 1];
    NDependientes = 0;
    return;
  }
  Eliminada& nueva = eliminadas[siguiente];
  siguiente = (siguiente + 1) % kEliminadas;
  nueva.nNodos = -1;  // not valid until the elimination has succeeded
  Copiar(Matriz, nueva.armada);
  ResolverRed(Matriz);
  Copiar(Matriz, nueva.resuelta);
  for (long k = 1; k <= NX; ++k) nueva.perm[k - 1] = Perm[k];
  nueva.llaves = L;
  nueva.nNodos = NNodos;
  nueva.nx = NX;
  nueva.nu = NU;
}

void ResolverRed(TMatSistema& M) {
  const Limites lim{static_cast<Integer>(NNodos + NX),
                    static_cast<Integer>(NNodos + 2 * NX + NU + 1)};
  Integer p = 1;
  NDependientes = 0;
  PasadaAdelante(M, p, lim);
  if (NDependientes > 0) {
    DesplazarEstados(M, p, lim);
    PasadaAdelante(M, p, lim);
  }
  if (NDependientes > 0) ErrorFatal(7);
  SustitucionAtras(M, lim);
}

void AnularFila(TVecSistema& fila) {
  if (NCols < 1) return;
  (void)fila[NCols];  // the range check of the last column, for all of them
  std::fill_n(&fila[1], NCols, 0.0);
}

void RedInit() {
  for (Eliminada& e : eliminadas) e.nNodos = -1;
  siguiente = 0;
}

}  // namespace Red
