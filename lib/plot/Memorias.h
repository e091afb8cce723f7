// The sample memory TMemoria: one waveform fed at the uneven times of the integration,
// resampled by linear interpolation onto a uniform grid into a ring of n samples, and the
// spectrum of that ring (mean, cosine and sine amplitudes) with harmonic powers and distortion.
#pragma once

#include <memory>

#include "engine/VectR.h"
#include "platform/checked.h"
#include "platform/objects.h"
#include "plot/PlanFFT.h"

// A byte stream read back in the blocks it was written in (the counterpart of objects::TStream).
class TStreamLectura {
 public:
  virtual ~TStreamLectura() = default;
  virtual void Read(void* buf, Word count) = 0;
};

// No type derives from it: calls on a memory then go straight to its routines, and the common
// case of Agregar, a point before the next grid time, is inline.
class TMemoria final : public TVectR {
 public:
  static constexpr Integer kMaxMuestras = 6000;  // bound of n, of the coefficients and the plan

  // A ring of n samples (1..6000, else a range-check error), all 0 but sample 1 := x0;
  // last point (t0, x0), next sample at t0 + dt into slot 2 (1 when n = 1).
  TMemoria(Float dt, Integer n, Float t0, Float x0);
  ~TMemoria() override;

  // The vector's record, then the memory's fields and, with a spectrum, StoreEspectro.
  void Store(objects::TStream& s) const override;

  // Feeds the point (t, x): every grid time up to t gets its sample on the line from the last
  // point to (t, x); then (t, x) is the last point.
  virtual void Agregar(Float t, Float x) {
    if (tProx <= t) Muestrear(t, x);
    tUltimo = t;
    xUltimo = x;
  }
  // Transforms the ring in slot order into Media, CoefCos and CoefSen.
  virtual void CalcularEspectro();
  // Allocates the two coefficient arrays of n div 2 Float (Horror when the heap is short).
  virtual void EspectroDePotencia();
  // Media, then the cosine amplitudes, then the sine amplitudes.
  virtual void StoreEspectro(objects::TStream& s) const;
  virtual void LoadEspectro(TStreamLectura& s);
  virtual void LiberarEspectro();
  virtual void FijarVentana(Float t0, Float t1);

  // Mean square of harmonic h, 0..n div 2 (h = 0: the mean squared); 0 before any spectrum.
  Float PotenciaArmonica(Integer h) const;
  // RMS of harmonics 2..min(n div 2, 25) over the RMS of harmonics 1..that; 0 without power.
  Float DistorsionArmonica() const;
  Float ValorMedio() const;
  // Moves the grid and the last point back by d after the program moved its time back.
  void DesplazarTiempo(Float d);

  bool ConEspectro = false;           // the coefficient arrays exist
  Float tUltimo;                      // s, time of the last known point
  Float xUltimo;                      // value at tUltimo, in the quantity's unit
  Float dt;                           // s, sampling interval
  Float tProx;                        // s, time of the next sample
  Integer indice;                     // ring slot 1..n that receives the next sample
  std::unique_ptr<TVectR> CoefCos;    // cosine amplitudes of harmonics 1..n div 2
  std::unique_ptr<TVectR> CoefSen;    // sine amplitudes of harmonics 1..n div 2
  Float Media = 0;                    // mean of the last transformed period
  Float Periodo;                      // s, n * dt

 private:
  // The samples of every grid time up to t, on the line from the last point to (t, x).
  void Muestrear(Float t, Float x);
  std::unique_ptr<TVectR> Reservar() const;
};
