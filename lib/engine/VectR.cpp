// Float vectors and matrices and their linear algebra. Elements are read and written as
// byte copies of a Float at the address the untyped layer gives.
#include "engine/VectR.h"

#include <cstring>
#include <iomanip>
#include <sstream>
#include <string>

#include "platform/dos.h"

namespace {

Float Leer(const void* p) {
  Float x;
  std::memcpy(&x, p, sizeof x);
  return x;
}

void Escribir(void* p, Float x) { std::memcpy(p, &x, sizeof x); }

[[noreturn]] void FueraDeRango(const std::string& que) {
  dos::RunError(dos::RunErrorKind::RangeCheck, que);
}

// The dot product over the b.n Float elements of b; also serves the rows of a matrix.
Float Producto(const TVect& a, const TVect& b) {
  if (a.n < b.n) {
    FueraDeRango("dot product of " + std::to_string(a.n) + " elements with " +
                 std::to_string(b.n));
  }
  Float s = 0;
  for (long k = 1; k <= b.n; ++k) s = Leer(a.PElem(k)) * Leer(b.PElem(k)) + s;
  return s;
}

std::string Dimensiones(const TMatR& m) {
  return std::to_string(m.filas) + "x" + std::to_string(m.columnas);
}

}  // namespace

// ---- TVectR -----------------------------------------------------------------------------------

TVectR::TVectR(Word n) : TVect(n, sizeof(Float)) {}

TVectR::TVectR(Word n, SinPruebaDeHeap sin) : TVect(n, sizeof(Float), sin) {}

void TVectR::print() const {
  dos::WriteLn(" TVectR.print.inicio");
  TVect::print();
  for (long i = 1; i <= n; ++i) {
    std::ostringstream linea;
    linea << " N: " << std::setw(6) << i << " : " << std::fixed << std::setprecision(4)
          << std::setw(12) << Elem(i);
    dos::WriteLn(linea.str());
  }
  dos::WriteLn(" TVectR.print.fin");
}

void TVectR::Anular() {
  for (long i = 1; i <= n; ++i) PonerElem(i, 0);
}

Float TVectR::Elem(long i) const { return Leer(PElem(i)); }

void TVectR::PonerElem(long i, Float x) { Escribir(PElem(i), x); }

Float* TVectR::Datos() { return reinterpret_cast<Float*>(Almacen()); }

const Float* TVectR::Datos() const { return reinterpret_cast<const Float*>(Almacen()); }

// ---- TMatR ------------------------------------------------------------------------------------

TMatR::TMatR(Word filas, Word columnas) : TMat(filas, columnas, sizeof(Float)) {}

void TMatR::Anular() {
  for (long i = 1; i <= filas; ++i)
    for (long j = 1; j <= columnas; ++j) PonerElem(i, j, 0);
}

Float TMatR::Elem(long i, long j) const { return Leer(PElem(i, j)); }

void TMatR::PonerElem(long i, long j, Float x) { Escribir(PElem(i, j), x); }

// ---- Linear algebra ---------------------------------------------------------------------------

Float ProductoEscalar(const TVectR& a, const TVectR& b) { return Producto(a, b); }

void ExtraerColumna(TVectR& v, long j, const TMatR& m) {
  for (long i = 1; i <= m.filas; ++i) v.PonerElem(i, m.Elem(i, j));
}

Float Traza(const TMatR& m) {
  Float s = m.Elem(1, 1);
  for (long i = 2; i <= m.columnas; ++i) s = s + m.Elem(i, i);
  return s;
}

// a is read only from a copy and column j of b is taken out before column j of c is
// written, so c may be a or b.
void MultiplicarMat(const TMatR& a, const TMatR& b, TMatR& c) {
  if (a.columnas != b.filas || c.filas != a.filas || c.columnas != b.columnas) {
    FueraDeRango("product " + Dimensiones(a) + " by " + Dimensiones(b) + " into " +
                 Dimensiones(c));
  }
  TVectR col(b.filas);
  TMatR copia(a.filas, a.columnas);
  copia.Copiar(a);
  for (long j = 1; j <= b.columnas; ++j) {
    ExtraerColumna(col, j, b);
    for (long i = 1; i <= a.filas; ++i) c.PonerElem(i, j, Producto(*copia.PFila(i), col));
  }
}

void PolinomioCaracteristico(TPolinomio& p, const TMatR& m) {
  const Word orden = m.columnas;
  TMatR b(m.filas, m.columnas);
  p.grado = checked::ToInteger(orden);
  b.Copiar(m);
  Float c = Traza(b);
  p.coef[orden] = 1;
  p.coef[orden - 1] = -c;
  for (long k = 2; k <= orden; ++k) {
    for (long i = 1; i <= orden; ++i) b.PonerElem(i, i, b.Elem(i, i) - c);
    MultiplicarMat(b, m, b);
    c = Traza(b) / k;
    p.coef[orden - k] = -c;
  }
  p.coef[orden] = 1;
}

void VectRInit() {}
