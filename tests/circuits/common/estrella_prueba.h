// What the tests of Caso08 and Caso09 share. A star of three resistors fed by ideal legs of
// +100 V or -100 V, solved in closed form; a leg law written in the test as a function of time
// gives the ideal waveforms and, on a fine grid, their own fundamentals; the legs' states as a
// run switched them, recorded at every step and held to the law, resampled onto the memories'
// grid, give the samples (and through a DFT the read-outs) the program should show. Also the
// checks of the panel's texts and of the two trace windows, which both programs lay out alike,
// of the "R3" input they share, the random clicks of many sweeps and the heap in use.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "circuits/common/rango_bordes.h"
#include "circuits/common/programa_fixture.h"
#include "engine/DatosMotor.h"
#include "panel/ElementosPanel.h"

namespace estrella {

constexpr double kT = 0.02;     // s, 50 Hz period
constexpr double kBus = 100;    // V, each half of the supply
constexpr double kRFase = 20;   // ohm, phases on nodes 6 and 7
constexpr int kMuestras = 512;  // samples per period of every memory

// The star point of legs va and vb (phases of kRFase) and vc (phase of r3).
inline double Estrella(double va, double vb, double vc, double r3) {
  return (va / kRFase + vb / kRFase + vc / r3) / (2 / kRFase + 1 / r3);
}

// The quantities of the memories (V6, V6 - V7, V6 - V9, V9) at one instant.
struct Tensiones {
  double v6, v6v7, v6v9, v9;
};

inline Tensiones DeLasPiernas(bool a, bool b, bool c, double r3) {
  const double va = a ? kBus : -kBus, vb = b ? kBus : -kBus, vc = c ? kBus : -kBus;
  const double v9 = Estrella(va, vb, vc, r3);
  return {va, va - vb, va - v9, v9};
}

// A leg law: whether leg 0, 1 or 2 (outputs 6, 7, 8) is on the positive side at time t.
using Ley = std::function<bool(int pierna, double t)>;

inline Tensiones Ideal(const Ley& ley, double t, double r3) {
  return DeLasPiernas(ley(0, t), ley(1, t), ley(2, t), r3);
}

// The sine-triangle legs of the separate model: m the modulation index, n the carrier's
// periods per 50 Hz period.
inline Ley LeyPWM(double m, int n) {
  referencia::Parametros p;
  p.m = m;
  p.N = n;
  return [p](int pierna, double t) { return referencia::Pierna(p, pierna, t) > 0; };
}

// The node voltages v[0..9] of one step against the star of ideal legs on the sides their
// outputs show: the rails, the outputs within the shunts' drops (0.05 V), the star point; the
// DC-side shunt carrying the phase currents of the legs that are on, leg 1's upper-switch shunt
// its phase current while it is on, its output shunt always (within 0.05 % and 1 mA); and the
// star point the exact weighting of the three outputs that the load alone gives.
inline testing::AssertionResult NodosDeLaEstrella(const double* v, double r3) {
  const double va = v[6] > 0 ? kBus : -kBus, vb = v[7] > 0 ? kBus : -kBus,
               vc = v[8] > 0 ? kBus : -kBus;
  const double v9 = Estrella(va, vb, vc, r3);
  const double ia = (va - v9) / kRFase, ib = (vb - v9) / kRFase, ic = (vc - v9) / r3;
  const double idc = (va > 0) * ia + (vb > 0) * ib + (vc > 0) * ic;
  const double medidas[] = {v[1], v[2], v[6], v[7], v[8], v[9], (v[1] - v[3]) / 0.001,
                            (v[3] - v[4]) / 0.001, (v[5] - v[6]) / 0.001,
                            v[9] - Estrella(v[6], v[7], v[8], r3)};
  const double ideales[] = {kBus, -kBus, va, vb, vc, v9, idc, va > 0 ? ia : 0, ia, 0};
  const auto tol = [](double i) { return 1e-3 + 5e-4 * std::fabs(i); };
  const double tolerancias[] = {1e-9, 1e-9, 0.05, 0.05, 0.05, 0.05, tol(idc), tol(ia), tol(ia),
                                1e-9};
  const char* nombres[] = {"V1", "V2", "V6", "V7", "V8", "V9", "Idc", "leg 1 upper switch",
                           "leg 1 output", "the load's weighting of V9"};
  for (int k = 0; k < 10; ++k) {
    if (!(std::fabs(medidas[k] - ideales[k]) <= tolerancias[k])) {
      return testing::AssertionFailure()
             << nombres[k] << " is " << medidas[k] << ", the star " << ideales[k];
    }
  }
  return testing::AssertionSuccess();
}

// Mean square of harmonic h >= 1 of n samples of one period, by one term of a DFT.
inline double Potencia(const std::vector<double>& x, int h) {
  const int n = static_cast<int>(x.size());
  double a = 0, b = 0;
  for (int i = 0; i < n; ++i) {
    a += x[i] * std::cos(2 * referencia::kPi * h * i / n);
    b += x[i] * std::sin(2 * referencia::kPi * h * i / n);
  }
  return (a * a + b * b) * 2 / (double(n) * n);
}

// One of the four quantities over a period.
inline std::vector<double> Serie(const std::vector<Tensiones>& periodo, double Tensiones::*q) {
  std::vector<double> x;
  for (const Tensiones& v : periodo) x.push_back(v.*q);
  return x;
}

// The four quantities of ideal legs over the period [desde, desde + T) at midpoints of a grid
// far finer than any switching interval: the waveforms' own spectra, free of the engine's step.
inline std::vector<Tensiones> PeriodoFino(const Ley& ley, double r3, double desde = 0,
                                          int n = 1 << 15) {
  std::vector<Tensiones> m;
  for (int k = 0; k < n; ++k) m.push_back(Ideal(ley, desde + (k + 0.5) * kT / n, r3));
  return m;
}

// The legs' states seen at one call of the step routine, at the absolute time of the run.
struct Paso {
  double t;  // s, the program's time plus the sweeps already ended times their length
  bool a, b, c;
  double hMax;  // s, the engine's largest step at that call
};

class Registro {
 public:
  explicit Registro(double barrido) : barrido_(barrido) {}

  // The step just made; call it with the sweeps ended so far (the program has moved t back by
  // then when this step ended a sweep).
  void Anotar(long barridos) {
    using DatosMotor::V;
    pasos_.push_back({DatosMotor::t + barridos * barrido_, V[6] > 0, V[7] > 0, V[8] > 0,
                      DatosMotor::hMax});
  }
  const std::vector<Paso>& Pasos() const { return pasos_; }

  // The period of samples that ends at the last grid time not after tFin: grid time k T/512
  // takes the star of the recorded states on the line between the steps around it, as a memory
  // resamples the points it is fed. A switching settles within a thousandth of a step of the
  // call before it, and a grid time that lies on that bracket (within 1e-12 s: the memory's grid
  // times carry their own rounding) may hold either level or a blend: despues gives the level
  // after it there, antes the level before (both the resampled value elsewhere).
  struct Muestras {
    std::vector<Tensiones> antes, despues;
  };
  Muestras PeriodoEnBordes(double tFin, double r3) const {
    const long ultimo = static_cast<long>(std::floor(tFin / (kT / kMuestras) + 1e-9));
    Muestras m;
    std::size_t j = 0;
    for (long k = ultimo - kMuestras + 1; k <= ultimo; ++k) {
      const double g = k * (kT / kMuestras);
      while (j + 1 < pasos_.size() && pasos_[j].t < g) ++j;
      const Paso* borde = nullptr;  // the later call of an edge's bracket that g lies on
      for (std::size_t i = j > 1 ? j - 1 : 1; i <= j + 1 && i < pasos_.size(); ++i) {
        const Paso &a = pasos_[i - 1], &b = pasos_[i];
        const bool cambia = a.a != b.a || a.b != b.b || a.c != b.c;
        if (cambia && b.t - a.t < 1e-7 && g >= a.t - 1e-12 && g <= b.t + 1e-12) borde = &b;
      }
      if (borde != nullptr) {
        const Paso& a = *(borde - 1);
        m.antes.push_back(DeLasPiernas(a.a, a.b, a.c, r3));
        m.despues.push_back(DeLasPiernas(borde->a, borde->b, borde->c, r3));
        continue;
      }
      const Paso& b = pasos_[j];
      const Tensiones vb = DeLasPiernas(b.a, b.b, b.c, r3);
      if (j == 0 || !(b.t > g)) {
        m.antes.push_back(vb);
        m.despues.push_back(vb);
        continue;
      }
      const Paso& a = pasos_[j - 1];
      const Tensiones va = DeLasPiernas(a.a, a.b, a.c, r3);
      const double f = (g - a.t) / (b.t - a.t);
      const Tensiones v{va.v6 + f * (vb.v6 - va.v6), va.v6v7 + f * (vb.v6v7 - va.v6v7),
                        va.v6v9 + f * (vb.v6v9 - va.v6v9), va.v9 + f * (vb.v9 - va.v9)};
      m.antes.push_back(v);
      m.despues.push_back(v);
    }
    return m;
  }
  // The same with the samples on edges at the level after them.
  std::vector<Tensiones> Periodo(double tFin, double r3) const {
    return PeriodoEnBordes(tFin, r3).despues;
  }

 private:
  double barrido_;
  std::vector<Paso> pasos_;
};

// Mean-square powers of harmonics 0..n/2 of the four quantities over one period.
struct Espectros {
  std::vector<double> v6, v6v7, v6v9, v9;
};

inline Espectros EspectrosDe(const std::vector<Tensiones>& periodo) {
  return {referencia::Potencias(Serie(periodo, &Tensiones::v6)),
          referencia::Potencias(Serie(periodo, &Tensiones::v6v7)),
          referencia::Potencias(Serie(periodo, &Tensiones::v6v9)),
          referencia::Potencias(Serie(periodo, &Tensiones::v9))};
}

// A leg law as the state it gives at a time; the laws of a step are read at its end, and a
// switching settles within the shortest step (a thousandth of the largest) after its crossing,
// so a recorded state is the law's at the call or that much earlier (or, by the two laws'
// rounding, at the crossing itself).
inline bool SigueLaLey(const Paso& p, bool estado, const Ley& ley, int pierna) {
  return estado == ley(pierna, p.t) || estado == ley(pierna, p.t - p.hMax / 1000 - 1e-12) ||
         estado == ley(pierna, p.t + 1e-12);
}

// Recorded steps whose legs do not follow the law, with the first of them in *primero.
inline long FueraDeLaLey(const Registro& r, const Ley& ley, double* primero = nullptr) {
  long n = 0;
  for (const Paso& p : r.Pasos()) {
    const bool bien = SigueLaLey(p, p.a, ley, 0) && SigueLaLey(p, p.b, ley, 1) &&
                      SigueLaLey(p, p.c, ley, 2);
    if (!bien && n++ == 0 && primero != nullptr) *primero = p.t;
  }
  return n;
}

// Changes of state of one leg over the recorded steps.
inline long Cambios(const Registro& r, int pierna) {
  long n = 0;
  const std::vector<Paso>& p = r.Pasos();
  for (std::size_t k = 1; k < p.size(); ++k) {
    const bool antes[3] = {p[k - 1].a, p[k - 1].b, p[k - 1].c};
    const bool ahora[3] = {p[k].a, p[k].b, p[k].c};
    n += antes[pierna] != ahora[pierna];
  }
  return n;
}

// The lowest and highest of medida over the period, each sample on an edge at the level before
// it, after it, or between (steps of 1/8).
inline std::pair<double, double> RangoDe(const Registro::Muestras& m, double Tensiones::*q,
                                         const std::function<double(const std::vector<double>&)>& medida) {
  const std::vector<double> antes = Serie(m.antes, q), despues = Serie(m.despues, q);
  std::vector<std::size_t> bordes;
  for (std::size_t k = 0; k < antes.size(); ++k)
    if (antes[k] != despues[k]) bordes.push_back(k);
  EXPECT_LE(bordes.size(), 4u) << "grid samples on edges";
  long combinaciones = 1;
  for (std::size_t i = 0; i < bordes.size(); ++i) combinaciones *= 9;
  std::pair<double, double> r{INFINITY, -INFINITY};
  std::vector<double> x = antes;
  for (long c = 0; c < combinaciones; ++c) {
    long resto = c;
    for (const std::size_t k : bordes) {
      const double s = static_cast<double>(resto % 9) / 8;
      resto /= 9;
      x[k] = (1 - s) * antes[k] + s * despues[k];
    }
    const double v = medida(x);
    r.first = std::fmin(r.first, v);
    r.second = std::fmax(r.second, v);
  }
  return r;
}

// The ideal star of the law's legs on the memories' grid over the period that ends at hasta: a
// sample on a crossing (the law differs 1e-9 s either side of it) at the level before it in
// antes, after it in despues.
inline Registro::Muestras IdealEnLaGrilla(const Ley& ley, double r3, double hasta) {
  Registro::Muestras m;
  for (int k = 1; k <= kMuestras; ++k) {
    const double g = hasta - kT + k * kT / kMuestras;
    m.antes.push_back(Ideal(ley, g - 1e-9, r3));
    m.despues.push_back(Ideal(ley, g + 1e-9, r3));
    const Tensiones en = Ideal(ley, g, r3);
    if (m.antes.back().v6 == m.despues.back().v6 && m.antes.back().v6v7 == m.despues.back().v6v7 &&
        m.antes.back().v9 == m.despues.back().v9) {
      m.antes.back() = m.despues.back() = en;
    }
  }
  return m;
}

// The read-outs against a period of the star: each fundamental's rms value within voltios of
// what the samples on edges allow (0.05 V against the registered legs: the shunts' drops), the
// distortion of the line voltage (when given) within pu.
inline void VerLecturasDelRegistro(const Registro::Muestras& m, double v6, double v6v7,
                                   double v6v9, const double* dst, double voltios = 0.05,
                                   double pu = 1e-4) {
  const auto rango = [&](double Tensiones::*q) {
    return referencia::RangoDeLecturas(Serie(m.antes, q), Serie(m.despues, q));
  };
  const auto vef1 = [voltios](double v, const referencia::RangoLecturas& r, const char* que) {
    EXPECT_TRUE(v >= std::sqrt(r.min.p1) - voltios && v <= std::sqrt(r.max.p1) + voltios)
        << que << " " << v << " not in " << std::sqrt(r.min.p1) << ".." << std::sqrt(r.max.p1);
  };
  vef1(v6, rango(&Tensiones::v6), "V[6]");
  vef1(v6v9, rango(&Tensiones::v6v9), "V[6]-V[9]");
  const referencia::RangoLecturas linea = rango(&Tensiones::v6v7);
  vef1(v6v7, linea, "V[6]-V[7]");
  if (dst != nullptr) {
    EXPECT_TRUE(*dst >= linea.min.dst - pu && *dst <= linea.max.dst + pu)
        << "Dst " << *dst << " not in " << linea.min.dst << ".." << linea.max.dst;
  }
}

// KCL at the star point from the node voltages of the legs, against the network's value.
inline double ErrorDeEstrella(double r3) {
  using DatosMotor::V;
  return std::fabs(V[9] - Estrella(V[6], V[7], V[8], r3));
}

}  // namespace estrella

class EstrellaTest : public ProgramaTest {
 public:
  static int Y0(int fila) { return 38 * fila + 60; }
  static void Mas(int fila) { Clic(607, Y0(fila) + 21); }
  static void Menos(int fila) { Clic(512, Y0(fila) + 21); }

  struct Texto {
    int x, y, color, fondo, x1, y1, x2, y2;
    std::string s;
    int direccion = graph::HorizDir, horiz = graph::LeftText, vert = graph::TopText;
  };

  // The three lines of a caption box in row 0.
  static void Titulo(std::vector<Texto>& v, const std::string& l1, const std::string& l2,
                     const std::string& l3) {
    const std::string lineas[] = {l1, l2, l3};
    for (int k = 0; k < 3; ++k) {
      if (!lineas[k].empty()) {
        v.push_back({500, 59 + 10 * k, 14, 1, 497, 60 + 10 * k, 625, 68 + 10 * k, lineas[k]});
      }
    }
  }
  // A read-out row: the labels and units in black on cyan, the values in yellow on black; a
  // second line only with a label.
  static void Lectura(std::vector<Texto>& v, int fila, const std::string& rotulo1,
                      const std::string& unidad1, double v1, const std::string& rotulo2 = "",
                      const std::string& unidad2 = "", double v2 = 0) {
    const int y0 = Y0(fila);
    v.push_back({500, y0 + 1, 0, 3, 498, y0 + 1, 548, y0 + 14, rotulo1});
    v.push_back({605, y0 + 1, 0, 3, 602, y0 + 1, 624, y0 + 14, unidad1});
    v.push_back({560, y0 + 2, 14, 0, 550, y0 + 4, 600, y0 + 13, ElementosPanel::Fijo(v1, 6, 3)});
    if (rotulo2.empty()) return;
    v.push_back({500, y0 + 16, 0, 3, 498, y0 + 15, 548, y0 + 29, rotulo2});
    v.push_back({605, y0 + 16, 0, 3, 602, y0 + 15, 624, y0 + 29, unidad2});
    v.push_back({560, y0 + 16, 14, 0, 550, y0 + 18, 600, y0 + 26, ElementosPanel::Fijo(v2, 6, 3)});
  }
  // A numeric input: label, the two limits in blue, the value and unit in the colour given,
  // and the two buttons.
  static void Entrada(std::vector<Texto>& v, int fila, const std::string& rotulo,
                      const std::string& min, const std::string& max, const std::string& valor,
                      const std::string& unidad, int color = 10) {
    const int y0 = Y0(fila);
    v.push_back({533, y0 + 2, 0, 7, 530, y0 + 3, 588, y0 + 12, rotulo});
    v.push_back({499, y0 + 1, 1, 7, 499, y0 + 1, 528, y0 + 13, min});
    v.push_back({595, y0 + 1, 1, 7, 595, y0 + 1, 621, y0 + 13, max});
    v.push_back({533, y0 + 15, color, 0, 530, y0 + 17, 572, y0 + 26, valor});
    v.push_back({575, y0 + 15, color, 0, 574, y0 + 17, 588, y0 + 26, unidad});
    v.push_back({505, y0 + 15, 0, 7, 501, y0 + 16, 521, y0 + 26, "<<"});
    v.push_back({601, y0 + 15, 0, 7, 597, y0 + 16, 617, y0 + 26, ">>"});
  }
  // The caption of a button whose face starts at (x1, y1) and ends at x2, y2.
  static void Boton(std::vector<Texto>& v, int x1, int y1, int x2, int y2, const std::string& s) {
    v.push_back({x1 + 3, y1 + 4, 0, 7, x1 + 1, y1 + 2, x2 - 6, y2 - 3, s});
  }
  // The four window titles, the two lower captions and the two scale captions of the traces,
  // with " PAUSA" and " SALIR".
  static void Ventanas(std::vector<Texto>& v, const std::string& t0, const std::string& t1,
                       const std::string& t2, const std::string& t3, const std::string& inf2,
                       const std::string& inf3) {
    const int abajo = graph::BottomText, izq = graph::LeftText, hor = graph::HorizDir;
    v.push_back({28, 17, 14, 1, 7, 8, 243, 20, t0, hor, izq, abajo});
    v.push_back({28, 256, 14, 1, 7, 247, 243, 259, t1, hor, izq, abajo});
    v.push_back({271, 17, 14, 1, 250, 8, 486, 20, t2, hor, izq, abajo});
    v.push_back({271, 256, 14, 1, 250, 247, 486, 259, t3, hor, izq, abajo});
    v.push_back({271, 222, 14, 1, 250, 222, 486, 233, inf2});
    v.push_back({271, 461, 14, 1, 250, 461, 486, 472, inf3});
    v.push_back({18, 219, 11, 1, 7, 21, 22, 221, "100V/DIV", graph::VertDir, graph::RightText,
                 abajo});
    v.push_back({18, 458, 11, 1, 7, 260, 22, 460, "100V/DIV", graph::VertDir, graph::RightText,
                 abajo});
    v.push_back({505, 444, 0, 7, 503, 442, 550, 459, " PAUSA"});
    v.push_back({570, 444, 0, 7, 568, 442, 617, 459, " SALIR"});
  }
  static void Comprobar(const std::vector<Texto>& textos) {
    for (const Texto& t : textos) {
      EXPECT_TRUE(MuestraTexto(t.x, t.y, t.color, t.fondo, t.x1, t.y1, t.x2, t.y2, t.s,
                               t.direccion, t.horiz, t.vert))
          << "\"" << t.s << "\" at (" << t.x << ", " << t.y << ")";
    }
  }

  // Columns of the trace area from x 26 to hasta without a pixel of colour c on or next to
  // any of the rows.
  static int ColumnasSin(int c, std::initializer_list<int> filas, int hasta) {
    int sin = 0;
    for (int x = 26; x < hasta; ++x) {
      int n = 0;
      for (int y : filas) n += Cuenta(c, x, y - 1, x, y + 1);
      sin += n == 0;
    }
    return sin;
  }

  // Window 0 up to column hasta: V[6] + 300 on the rows of 400 and 200 V, V[7] on those of 100
  // and -100 V, V[8] - 300 on those of -200 and -400 V, each in every column; no red or black
  // outside its band (the graticule is blue). Then the six zero lines whole.
  static void TrazasDePiernas(int hasta) {
    EXPECT_EQ(ColumnasSin(1, {41, 81}, hasta), 0) << "V[6] + 300";
    EXPECT_EQ(ColumnasSin(4, {101, 141}, hasta), 0) << "V[7]";
    EXPECT_EQ(ColumnasSin(0, {161, 201}, hasta), 0) << "V[8] - 300";
    EXPECT_EQ(Cuenta(4, 24, 21, 239, 99) + Cuenta(4, 24, 143, 239, 221), 0) << "red off V[7]";
    EXPECT_EQ(Cuenta(0, 24, 21, 239, 159), 0) << "black off V[8]";
    LineasDeCeroEnteras();
  }

  // Pixels of colour c on a row of a trace area whose right neighbour has it too: the level
  // parts of a trace, not the crossings of its edges.
  static int Tramo(int c, int fila) {
    int n = 0;
    for (int x = 24; x < 239; ++x) n += Px(x, fila) == c && Px(x + 1, fila) == c;
    return n;
  }

  // The six zero lines lie whole on their rows: in window 0 (-500..500 V over rows 21..221)
  // 300 V blue, 0 red, -300 V black; in window 1 (-600..400 V over rows 260..460) 100 V blue,
  // -200 V red, -400 V black. No trace of another colour crosses them.
  static void LineasDeCeroEnteras() {
    const struct {
      int fila, color;
    } lineas[] = {{61, 1}, {121, 4}, {181, 0}, {320, 1}, {380, 4}, {420, 0}};
    for (const auto& l : lineas) {
      EXPECT_EQ(Cuenta(l.color, 24, l.fila, 239, l.fila), 216) << "zero line on row " << l.fila;
    }
  }

  // At the sweep end the six trace channels restart with a cleared area, while the six zero
  // lines keep their pens: on the first step of the next sweep each draws its whole line at once.
  static void CerosSinReiniciar(void (*programa)()) {
    long alFin = -1;
    Arnes::Opciones op;
    op.barridos = 0;
    op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
      alFin = c.pasos;
      return true;
    };
    op.cadaPaso = [&](const Arnes::Cuentas& c) { return c.pasos != alFin + 1; };
    ASSERT_EQ(Arnes::Ejecutar(programa, op).codigo, Arnes::kDetenido);
    LineasDeCeroEnteras();
    EXPECT_EQ(Cuenta(4, 27, 21, 239, 120) + Cuenta(4, 27, 122, 239, 221), 0) << "V[7] restarted";
    EXPECT_EQ(Cuenta(4, 27, 260, 239, 379) + Cuenta(4, 27, 381, 239, 460), 0) << "V[9] restarted";
    EXPECT_EQ(Cuenta(0, 27, 21, 239, 180) + Cuenta(0, 27, 182, 239, 221), 0) << "V[8] restarted";
    EXPECT_EQ(Cuenta(0, 27, 260, 239, 419) + Cuenta(0, 27, 421, 239, 460), 0) << "V[6]-V[9]";
  }

  // Bar of harmonic h of a double spectrum over harmonics 0..10: x from its left edge, series
  // 0 on the left of the cell and 1 on the right; pixels of colour c above the bottom rows.
  static int Barra(int ventana, int serie, int h, int c) {
    return Columnas(ventana, serie, h, c, false);
  }
  // Height in pixels of that bar: its tallest column.
  static int Altura(int ventana, int serie, int h, int c) {
    return Columnas(ventana, serie, h, c, true);
  }
  static int Columnas(int ventana, int serie, int h, int c, bool mayor) {
    const int x1 = 267 + static_cast<int>(std::ceil(21.5 * (h + 0.125 + 0.5 * serie)));
    const int x2 = 267 + static_cast<int>(21.5 * (h + 0.375 + 0.5 * serie));
    const int arriba = ventana == 2 ? 21 : 260, abajo = ventana == 2 ? 218 : 457;
    int n = 0;
    for (int x = x1; x <= x2; ++x) {
      const int k = Cuenta(c, x, arriba, x, abajo);
      n = mayor ? std::max(n, k) : n + k;
    }
    return n;
  }
};

// The behaviour of the "R3" input that both programs share, each with its own row and button.
struct EntradaR3 {
  void (*programa)();
  Float* r3;
  int fila;          // row of the input
  int xBoton, yBoton;  // a point inside "     R3 inicial"
};

class EstrellaR3Test : public EstrellaTest {
 protected:
  // "R3" stepped up mid-sweep: up to the next assembly the steps keep the star of the old value,
  // from it on the network has the new one. "     R3 inicial" in the second sweep puts 20 back,
  // which the input shows in the colour of program-set values and the network takes at the
  // following assembly.
  static void AlSiguienteArmado(const EntradaR3& e) {
    double r3Red = 20;
    long armados = -1, retenidos = 0;
    bool pulsado = false;
    Arnes::Opciones op;
    op.barridos = 2;
    op.cadaPaso = [&](const Arnes::Cuentas& c) {
      if (c.asentamientos != armados) armados = c.asentamientos, r3Red = *e.r3;
      const double err = estrella::ErrorDeEstrella(r3Red);
      if (err > 1e-6) {
        ADD_FAILURE() << "star of " << r3Red << " ohm off by " << err << " V at t = "
                      << DatosMotor::t;
        return false;
      }
      retenidos += *e.r3 != r3Red && estrella::ErrorDeEstrella(*e.r3) > 0.1;
      if (!pulsado && c.barridos == 0 && DatosMotor::t > 0.005) {
        Mas(e.fila);
        pulsado = true;
      }
      return true;
    };
    op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
      if (c.barridos == 1) {
        EXPECT_EQ(*e.r3, 21);
        EXPECT_EQ(r3Red, 21);
        Clic(e.xBoton, e.yBoton);
      }
      return true;
    };
    ASSERT_EQ(Arnes::Ejecutar(e.programa, op).codigo, Arnes::kDetenido);
    EXPECT_GT(retenidos, 0) << "steps between the edit and the next assembly";
    EXPECT_EQ(*e.r3, 20);
    EXPECT_EQ(r3Red, 20);
    const int y0 = Y0(e.fila);
    EXPECT_TRUE(MuestraTexto(533, y0 + 15, 7, 0, 530, y0 + 17, 572, y0 + 26, "  20.0"));
    EXPECT_TRUE(MuestraTexto(575, y0 + 15, 7, 0, 574, y0 + 17, 588, y0 + 26, "Ω"));
  }

  // Sweep after sweep, one to six random actions at each sweep end: a click on "     R3 inicial",
  // " PAUSA" twice, the logo with its about box dismissed, a random key, extended key or pointer
  // state over the panel, a run of clicks on either button of "R3", or (in a fifth of the
  // draws) `entrada` on the program's other inputs. `acotado` holds at every step, `razonables`
  // runs at every sweep end, and the heap in use at a sweep end does not grow from the 20th on.
  // VOLMEK_BARRIDOS sets the number of sweeps (300).
  static void AlAzar(const EntradaR3& e, unsigned semilla, bool (*acotado)(),
                     void (*razonables)(long), void (*entrada)(std::mt19937&)) {
    std::mt19937 azar(semilla);
    const Accion mas = [&] {
      for (int j = Entre(azar, 1, 40); j > 0; --j) Mas(e.fila);
    };
    const Accion menos = [&] {
      for (int j = Entre(azar, 1, 40); j > 0; --j) Menos(e.fila);
    };
    std::vector<Accion> otras = {mas, menos};
    if (entrada != nullptr) otras.insert(otras.end(), 2, [&] { entrada(azar); });
    const std::vector<Accion> acciones =
        Acciones(azar, {[&] { Clic(e.xBoton, e.yBoton); }}, otras);
    Corrida k;
    k.cadaPaso = [acotado](const Arnes::Cuentas&) { return acotado(); };
    k.revisar = razonables;
    k.entrada = [&](long) { Sortear(azar, 6, acciones); };
    k.soloFatales = true;
    CorrerAlAzar(e.programa, k);
  }

  // Tones of hz in the headless log.
  static long Tonos(unsigned hz) {
    long n = 0;
    for (const headless::ToneEvent& t : headless::Tones()) n += t.hz == hz;
    return n;
  }

  // At 1.5 ohm two clicks on "<<" stop at 1 with the low tone each; at 199.5 two clicks on ">>"
  // stop at 200 with the high tone each.
  static void EnSusLimites(const EntradaR3& e) {
    Arnes::Opciones op;
    op.barridos = 0;
    op.cadaPaso = [&](const Arnes::Cuentas& c) {
      if (c.pasos == 10) {
        *e.r3 = 1.5;
        Menos(e.fila), Menos(e.fila);
      } else if (c.pasos == 30) {
        EXPECT_EQ(*e.r3, 1);
        EXPECT_EQ(Tonos(100), 2);
        *e.r3 = 199.5;
        Mas(e.fila), Mas(e.fila);
      }
      return c.pasos < 50;
    };
    ASSERT_EQ(Arnes::Ejecutar(e.programa, op).codigo, Arnes::kDetenido);
    EXPECT_EQ(*e.r3, 200);
    EXPECT_EQ(Tonos(200), 2);
    EXPECT_EQ(Tonos(100), 2);
    const int y0 = Y0(e.fila);
    EXPECT_TRUE(MuestraTexto(533, y0 + 15, 10, 0, 530, y0 + 17, 572, y0 + 26, " 200.0"));
  }
};
