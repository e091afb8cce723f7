// Storage and start values of the engine data block.
#include "engine/DatosMotor.h"

namespace DatosMotor {

Float t0 = 0;
Float tFin = 0;
Float hMax0 = 0;
Float DivPasoMax = 0;
Float DivPasoMin = 0;
TMatSistema Matriz;
checked::Arr<Integer, 0, kFilas> Alias;
checked::Arr<bool, 1, kMaxLlaves> L;
checked::Arr<bool, 1, kMaxLlaves> LAnt;
checked::Arr<Float, 1, kMaxEstados> X;
checked::Arr<Float, 1, kMaxEstados> XAnt;
TIndices Perm;
checked::Arr<Float, 0, kMaxNodos> V;
bool ModoRegistro = false;
Float t = 0;
Float tSig = 0;
Float h = 0;
Float hMin = 0;
Float hMax = 0;
checked::Arr<Float, 1, kMaxEntradas> U;
Integer NFilas = 0;
Integer NCols = 0;
Integer NNodos = 0;
Integer NX = 0;
Integer NL = 0;
Integer ContX = 0;
Integer ContXCircuito = 0;
Integer ContL = 0;
Integer NU = 0;
Word NDependientes = 0;

void DatosMotorInit() {
  t0 = tFin = hMax0 = DivPasoMax = DivPasoMin = 0;
  for (long i = 1; i <= kFilas; ++i) Matriz[i].Fill(0);
  Alias.Fill(0);
  L.Fill(false);
  LAnt.Fill(false);
  X.Fill(0);
  XAnt.Fill(0);
  Perm.Fill(0);
  V.Fill(0);
  ModoRegistro = false;
  U.Fill(0);
  NFilas = NCols = NNodos = NX = NL = ContX = ContXCircuito = ContL = NU = 0;
  NDependientes = 0;
  t = 0;
  tSig = 0;
  h = 1;
  hMin = 1;
  hMax = 1;
}

}  // namespace DatosMotor
