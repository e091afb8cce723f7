// Untyped heap vectors and matrices of row vectors: allocation against the free heap,
// checked element addresses, byte copies, the stream image and the one-line report.
#include "engine/Vect.h"

#include <cstring>
#include <new>
#include <string>

#include "engine/Errores.h"
#include "platform/dos.h"

// ---- TVect ------------------------------------------------------------------------------------

TVect::TVect(Word n, Word tam) : n(n), tam(tam) {
  const Word size = checked::MultiplicarWord(n, tam);
  if (!(size < dos::MaxAvail())) Horror("No hay suficiente memoria");
  Reservar(size);
}

TVect::TVect(Word n, Word tam, SinPruebaDeHeap) : n(n), tam(tam) {
  Reservar(checked::MultiplicarWord(n, tam));
}

void TVect::Reservar(Word size) {
  try {
    // An n of 0 still gives a valid non-null block, so address arithmetic and zero-byte copies
    // need no special case.
    datos.reset(new unsigned char[size]());  // cleared
  } catch (const std::bad_alloc&) {
    dos::RunError(dos::RunErrorKind::HeapOverflow, std::to_string(size) + " bytes");
  }
}

TVect::~TVect() = default;

// Writes raw storage, which suits plain elements only. TMat overrides it because its storage holds
// row objects, whose pointers would mean nothing in a stream.
void TVect::Store(objects::TStream& s) const {
  StoreWord(s, n);
  StoreWord(s, tam);
  s.Write(datos.get(), Bytes());
}

void TVect::print() const {
  dos::WriteLn("TVect /n= " + std::to_string(n) + "  /tam= " + std::to_string(tam));
}

// Index 0 stops with a different error from the other indices outside 1..n. With tam = 8, element
// 3 lies at byte (3 - 1) * 8 = 16.
const void* TVect::PElem(long i) const {
  if (i == 0) dos::RunError(dos::RunErrorKind::ArithmeticOverflow, "element index 0");
  if (i < 0 || i > n) checked::IndexError(i, 1, n);
  return datos.get() + (i - 1) * tam;
}

void* TVect::PElem(long i) { return const_cast<void*>(static_cast<const TVect*>(this)->PElem(i)); }

// Neither n nor the position is consulted, so the caller must count its steps.
void TVect::Siguiente(void*& p) const { p = static_cast<unsigned char*>(p) + tam; }

// Only total bytes are compared, not n and tam: four 2-byte elements can be filled from two 4-byte
// ones.
void TVect::Copiar(const TVect& origen) {
  if (origen.Bytes() < Bytes()) {
    dos::RunError(dos::RunErrorKind::RangeCheck, "copy of " + std::to_string(Bytes()) +
                                                     " bytes from " + std::to_string(origen.Bytes()));
  }
  std::memmove(datos.get(), origen.datos.get(), Bytes());
}

// ---- TMat -------------------------------------------------------------------------------------

TMat::TMat(Word filas, Word columnas, Word tam)
    : TVect(filas, sizeof(TVect)), filas(filas), columnas(columnas) {
  // Counts the finished rows. When a constructor throws, ~TMat does not run, so exactly these rows
  // must be destroyed here; the base destructor then frees the storage.
  Word hechas = 0;
  try {
    for (; hechas < filas; ++hechas) new (TVect::PElem(hechas + 1)) TVect(columnas, tam);
  } catch (...) {
    DestruirFilas(hechas);  // a test's Halt throws out of a row's allocation
    throw;
  }
}

// The storage is a byte array to its owner, which would free it without running the rows'
// destructors, and their own blocks would leak.
TMat::~TMat() { DestruirFilas(filas); }

// Done of rows 1..hechas in row order; their storage is freed with the vector's own.
void TMat::DestruirFilas(Word hechas) {
  for (long i = 1; i <= hechas; ++i) Fila(i).~TVect();
}

TVect& TMat::Fila(long i) { return *std::launder(static_cast<TVect*>(TVect::PElem(i))); }

const TVect& TMat::Fila(long i) const {
  return *std::launder(static_cast<const TVect*>(TVect::PElem(i)));
}

// Each row repeats its own n and tam: a 2x3 matrix of 8-byte elements takes 4 + 2 * (4 + 24) = 60
// bytes.
void TMat::Store(objects::TStream& s) const {
  StoreWord(s, filas);
  StoreWord(s, columnas);
  for (long i = 1; i <= filas; ++i) Fila(i).Store(s);
}

bool TMat::ColumnaValida(Word j) const { return 1 <= j && j <= columnas; }

TVect* TMat::PFila(long i) { return &Fila(i); }

void* TMat::PElem(long i, long j) { return Fila(i).PElem(j); }

const void* TMat::PElem(long i, long j) const { return Fila(i).PElem(j); }

// The step is taken from row 1, so the matrix needs at least one row.
void TMat::SiguienteElem(void*& p) const { Fila(1).Siguiente(p); }

// The loop follows this matrix, so origen may be larger. If it has too few rows or shorter ones,
// the stop comes after the earlier rows were already overwritten.
void TMat::Copiar(const TMat& origen) {
  for (long i = 1; i <= filas; ++i) Fila(i).Copiar(origen.Fila(i));
}

void StoreWord(objects::TStream& s, Word w) {
  const unsigned char bytes[2] = {static_cast<unsigned char>(w & 0xFF),
                                  static_cast<unsigned char>(w >> 8)};
  s.Write(bytes, 2);
}

void VectInit() {}
