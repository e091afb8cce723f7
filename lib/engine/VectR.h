// Vectors and matrices of Float (TVectR, TMatR) and the small linear algebra of the stable-step
// bound: dot product, column extraction, trace, matrix product and the characteristic
// polynomial of a square matrix by the Faddeev-LeVerrier method.
#pragma once

#include "engine/Polinomios.h"
#include "engine/Vect.h"

class TVectR : public TVect {
 public:
  explicit TVectR(Word n);
  TVectR(Word n, SinPruebaDeHeap);

  // " TVectR.print.inicio", the TVect line, one line per element, " TVectR.print.fin".
  void print() const override;
  // Every element := 0.
  virtual void Anular();

  Float Elem(long i) const;
  void PonerElem(long i, Float x);
  // The n elements as one array, for routines that work on a block of Float.
  Float* Datos();
  const Float* Datos() const;
};

class TMatR : public TMat {
 public:
  TMatR(Word filas, Word columnas);

  // Every element := 0, row by row.
  virtual void Anular();

  Float Elem(long i, long j) const;
  void PonerElem(long i, long j, Float x);
};

// Sum of a[k] * b[k] over the b.n elements of b; a must have at least as many.
Float ProductoEscalar(const TVectR& a, const TVectR& b);
// v[i] := m[i, j] for every row i of m.
void ExtraerColumna(TVectR& v, long j, const TMatR& m);
// Sum of m[i, i] for i = 1..m.columnas.
Float Traza(const TMatR& m);
// c := a * b. c must be a.filas x b.columnas and may be a or b itself.
void MultiplicarMat(const TMatR& a, const TMatR& b, TMatR& c);
// p := det(x I - m), monic of degree m.columnas (1 to 32).
void PolinomioCaracteristico(TPolinomio& p, const TMatR& m);

void VectRInit();
