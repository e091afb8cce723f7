// Heap vectors of n elements of a fixed size in bytes with 1-based access (TVect), and
// matrices built as a vector of row vectors (TMat). Every access is checked against the
// element count; the element type is the business of the descendants. StoreWord writes the
// little-endian Word of their stream images.
#pragma once

#include <memory>

#include "platform/checked.h"
#include "platform/objects.h"

class TVect {
 public:
  // Allocates n * tam bytes; a size of the whole free heap or more ends the program.
  TVect(Word n, Word tam);
  // For storage whose owner makes its own test of the free heap, or none: only an allocation
  // the heap cannot serve stops the program (the heap-overflow stop).
  struct SinPruebaDeHeap {};
  TVect(Word n, Word tam, SinPruebaDeHeap);
  virtual ~TVect();
  TVect(const TVect&) = delete;
  TVect& operator=(const TVect&) = delete;

  // Writes n and tam (2 bytes each, little-endian), then the storage as it lies in memory.
  virtual void Store(objects::TStream& s) const;
  // One line on the text screen: "TVect /n= <n>  /tam= <tam>".
  virtual void print() const;

  // Address of element i, 1 <= i <= n.
  void* PElem(long i);
  const void* PElem(long i) const;
  // Advances p to the next element.
  void Siguiente(void*& p) const;
  // Copies this vector's n * tam bytes from origen, which must hold at least as many.
  void Copiar(const TVect& origen);

  const Word n;    // element count
  const Word tam;  // bytes per element

 protected:
  Word Bytes() const { return static_cast<Word>(n * tam); }
  // The storage as one block, also when n = 0.
  unsigned char* Almacen() { return datos.get(); }
  const unsigned char* Almacen() const { return datos.get(); }

 private:
  void Reservar(Word size);

  std::unique_ptr<unsigned char[]> datos;  // n * tam bytes
};

// A matrix: a TVect whose elements are the row objects, each a TVect of columnas elements
// of the matrix's element size, built in place in the vector's storage.
class TMat : public TVect {
 public:
  ~TMat() override;

  void Store(objects::TStream& s) const override;
  virtual bool ColumnaValida(Word j) const;
  // The row object i, 1 <= i <= filas.
  virtual TVect* PFila(long i);

  // Address of element j of row i.
  void* PElem(long i, long j);
  const void* PElem(long i, long j) const;
  // Advances p by one element along a row.
  void SiguienteElem(void*& p) const;
  // Copies every row of this matrix from the same row of origen.
  void Copiar(const TMat& origen);

  const Word filas;
  const Word columnas;

 protected:
  // Only the typed matrices are ever constructed.
  TMat(Word filas, Word columnas, Word tam);

  TVect& Fila(long i);
  const TVect& Fila(long i) const;

 private:
  void DestruirFilas(Word hechas);
};

// Writes w as 2 bytes, low byte first: the Word of every stream image.
void StoreWord(objects::TStream& s, Word w);

void VectInit();
