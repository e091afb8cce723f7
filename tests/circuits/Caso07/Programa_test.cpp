// Caso07 as a whole program on the headless backend: its pattern, switch edges, node
// quantities, memories and spectra against the separate model, and the output voltage's
// fundamental and eliminated harmonics and the DC-side current against their closed forms, in
// every mode and at the corners of the limits; when panel edits act; the step ceiling; the
// marker "Φ1"; the panel and window texts, the traces, spectra and window restarts on the
// screen; " SALIR"; and long runs of random clicks that stay within the limits without growing
// the heap.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "Caso07/Caso07.h"
#include "circuits/Caso07/modelo_referencia.h"
#include "circuits/common/mezclas.h"
#include "circuits/common/programa_fixture.h"
#include "engine/DatosMotor.h"
#include "panel/ElementosPanel.h"
#include "plot/Ventanas.h"

namespace {

using namespace Caso07;
using referencia::kPi;

// What the program's nodes give at one call of its step routine.
struct Medida {
  double vac, idc, ia1, ib1, iac;
};

Medida Medir() {
  using DatosMotor::V;
  return {V[5] - V[6], (V[1] - V[2]) / 0.001, (V[2] - V[3]) / 0.001, (V[2] - V[8]) / 0.001,
          (V[4] - V[5]) / 0.001};
}

// The calls of one sweep in its own time (0 at its start), with what the nodes gave.
struct Barrido {
  std::vector<referencia::Llamada> llamadas;
  std::vector<Medida> medidas;
};

// Records every call of the step routine into the sweep it belongs to. The call that ends a
// sweep is seen at the sweep end (the harness may stop there), after time moved back: it
// closes its sweep at t + 0.02 and opens the next at t.
class Grabadora {
 public:
  bool Paso(const Arnes::Cuentas& c) {
    if (c.pasos != fin_) Anotar(c, c.barridos, DatosMotor::t);
    return true;
  }
  bool Fin(const Arnes::Cuentas& c) {
    fin_ = c.pasos;
    const bool asentado = c.asentamientos > asentamientos_;
    Anotar(c, c.barridos - 1, DatosMotor::t + 0.02);
    asentamientos_ = c.asentamientos - (asentado ? 1 : 0);
    Anotar(c, c.barridos, DatosMotor::t);
    return true;
  }
  void Conectar(Arnes::Opciones& op) {
    op.cadaPaso = [this](const Arnes::Cuentas& c) { return Paso(c); };
    op.alTerminarBarrido = [this](const Arnes::Cuentas& c) { return Fin(c); };
  }
  const Barrido& operator[](long k) const { return barridos_.at(k); }

 private:
  void Anotar(const Arnes::Cuentas& c, long k, double t) {
    if (static_cast<long>(barridos_.size()) <= k) barridos_.resize(k + 1);
    barridos_[k].llamadas.push_back({t, c.asentamientos > asentamientos_});
    barridos_[k].medidas.push_back(Medir());
    asentamientos_ = c.asentamientos;
  }

  std::vector<Barrido> barridos_;
  long asentamientos_ = 0;
  long fin_ = -1;
};

struct Caso {
  int modo, mMenos1;
  double u1, fi;
};

// The pattern's angles in periods.
std::vector<double> AngulosDelPatron() {
  std::vector<double> q;
  for (long i = 1; i <= Patron->n; ++i) q.push_back(Patron->Elem(i));
  return q;
}

class Caso07Programa : public ProgramaTest {
 protected:
  static void Mas(int fila) { Clic(607, Y0(fila) + 21); }
  static void Menos(int fila) { Clic(512, Y0(fila) + 21); }

  // The program's pattern, checked against the separate model: n + 1 angles, ascending
  // within the quarter, meeting the equations by the model's Fourier coefficients within the
  // solve's tolerance (0.01 u1 on the residual norm), and next to the model's own solution from
  // the same start: the solve stops at that tolerance, so the two differ by what one more
  // Newton step from the program's angles would move them. Returned in periods.
  static std::vector<double> PatronDelModelo(const Caso& k) {
    const std::vector<double> a = referencia::Angulos(k.modo, k.mMenos1 + 1, k.u1);
    EXPECT_EQ(a.size(), static_cast<std::size_t>(k.mMenos1 + 1)) << "the model's solve failed";
    EXPECT_EQ(Patron->n, k.mMenos1 + 1);
    const std::vector<double> q = AngulosDelPatron();
    std::vector<double> rad;
    for (double x : q) rad.push_back(x * 2 * kPi);
    EXPECT_TRUE(referencia::EnOrden(rad)) << "angles ascending within the quarter";
    EXPECT_LE(referencia::Norma(referencia::Residuo(k.modo, rad, k.u1)), 0.01 * k.u1);
    const std::vector<double> paso = referencia::PasoNewton(k.modo, rad, k.u1);
    double distancia = 0, pasoMayor = 0;
    for (std::size_t i = 0; i < rad.size() && i < a.size() && i < paso.size(); ++i) {
      distancia = std::fmax(distancia, std::fabs(rad[i] - a[i]));
      pasoMayor = std::fmax(pasoMayor, std::fabs(paso[i]));
    }
    EXPECT_EQ(paso.size(), rad.size());
    EXPECT_LE(distancia, 1.1 * pasoMayor + 1e-12) << "rad from the model's solution";
    return q;
  }

  // The model's edges of a period and the one at its end, which settles before the sweep ends.
  static std::vector<double> FlancosDelBarrido(const std::vector<double>& q) {
    std::vector<double> f = referencia::Flancos(q);
    f.push_back(1);
    return f;
  }

  // Index of the last edge at or before t (s) in the model's edges of the period.
  static std::size_t FlancoPrevio(const std::vector<double>& flancos, double t) {
    std::size_t e = 0;
    for (std::size_t i = 0; i < flancos.size(); ++i)
      if (flancos[i] * referencia::kT <= t + 1e-7) e = i;
    return e;
  }

  // Each settle of the sweep follows one edge of the model's pattern by at most the shortest
  // step (1e-5 s / 1000; the two solves' edges differ by tens of nanoseconds), and each edge of
  // the period has its settle.
  static void AsentamientosEnLosFlancos(const Barrido& b, const std::vector<double>& q) {
    const std::vector<double> flancos = FlancosDelBarrido(q);
    std::vector<int> usos(flancos.size(), 0);
    const double tarde = 1e-5 / 1000 + 1e-7;  // s
    for (const referencia::Llamada& l : b.llamadas) {
      if (!l.asentado) continue;
      const std::size_t e = FlancoPrevio(flancos, l.t);
      const double retraso = l.t - flancos[e] * referencia::kT;
      EXPECT_GE(retraso, -1e-7) << "settle at " << l.t;
      EXPECT_LE(retraso, tarde) << "settle at " << l.t;
      ++usos[e];
    }
    for (std::size_t i = 0; i < flancos.size(); ++i)
      EXPECT_EQ(usos[i], 1) << "edge at phase " << flancos[i];
  }

  // Every call's node quantities, both memories' rings and their spectra against the model
  // replayed over the calls of the sweep.
  static void NodosYMemoriasDelModelo(const Barrido& b, const Caso& k,
                                      const std::vector<double>& q) {
    const std::vector<referencia::Valores> v =
        referencia::Reproducir(k.modo, q, k.fi, b.llamadas);
    int sinEstado = 0;
    std::vector<double> vac, idc;
    for (std::size_t j = 0; j < v.size(); ++j) {
      vac.push_back(v[j].vac);
      idc.push_back(v[j].idc);
      if (std::isnan(v[j].vac)) {
        ++sinEstado;
        continue;
      }
      const Medida& m = b.medidas[j];
      const double t = b.llamadas[j].t;
      ASSERT_NEAR(m.vac, v[j].vac, 1e-6) << "Vac at " << t;
      ASSERT_NEAR(m.idc, v[j].idc, 1e-6) << "Idc at " << t;
      ASSERT_NEAR(m.ia1, v[j].ia1, 1e-6) << "Ia1 at " << t;
      ASSERT_NEAR(m.ib1, v[j].ib1, 1e-6) << "Ib1 at " << t;
      ASSERT_NEAR(m.iac, v[j].iac, 1e-6) << "Iac at " << t;
    }
    EXPECT_LE(sinEstado, 1) << "calls before the sweep's first settle";
    const std::vector<double> anilloV = referencia::Anillo(b.llamadas, vac);
    const std::vector<double> anilloI = referencia::Anillo(b.llamadas, idc);
    for (int s = 1; s <= referencia::kMuestras; ++s) {
      if (referencia::EntreUnFlanco(b.llamadas, s)) {
        // Between the call before an edge and its settle, a shortest step later, the blend
        // hangs on the times' last digits: the sample lies between the two calls' values.
        const std::pair<double, double> v = referencia::Extremos(b.llamadas, vac, s);
        const std::pair<double, double> i = referencia::Extremos(b.llamadas, idc, s);
        ASSERT_TRUE(MemVac->Elem(s) >= v.first - 1e-5 && MemVac->Elem(s) <= v.second + 1e-5)
            << "MemVac slot " << s;
        ASSERT_TRUE(MemIdc->Elem(s) >= i.first - 1e-5 && MemIdc->Elem(s) <= i.second + 1e-5)
            << "MemIdc slot " << s;
        continue;
      }
      ASSERT_NEAR(MemVac->Elem(s), anilloV[s - 1], 1e-5) << "MemVac slot " << s;
      ASSERT_NEAR(MemIdc->Elem(s), anilloI[s - 1], 1e-5) << "MemIdc slot " << s;
    }
    for (int h = 0; h <= NArmonicos; ++h) {
      EXPECT_NEAR(std::sqrt(MemVac->PotenciaArmonica(h)),
                  std::sqrt(referencia::Potencia(anilloV, h)), 1e-4)
          << "Vac harmonic " << h;
      EXPECT_NEAR(std::sqrt(MemIdc->PotenciaArmonica(h)),
                  std::sqrt(referencia::Potencia(anilloI, h)), 1e-4)
          << "Idc harmonic " << h;
    }
  }

  // Both memories' spectra against the 512-point DFT of the ideal bridge with the pattern's exact
  // instants (the shunts' drops included) on the memories' grid: each harmonic's rms value
  // within 0.02 V (A), a sample on an edge (at 0 and half the period) at either level or
  // between.
  static void EspectrosDeLaOndaIdeal(const Caso& k, const std::vector<double>& q) {
    const std::vector<double> flancos = FlancosDelBarrido(q);
    std::vector<double> vacAntes, vacDespues, idcAntes, idcDespues;
    for (int s = 1; s <= referencia::kMuestras; ++s) {
      const double tau = referencia::TiempoDeRanura(s);
      bool enFlanco = false;
      for (double f : flancos) enFlanco = enFlanco || std::fabs(f * referencia::kT - tau) < 1e-9;
      const double d = enFlanco ? 2e-9 : 0;
      const referencia::Valores a = referencia::Ideal(k.modo, q, k.fi, tau - d);
      const referencia::Valores b = referencia::Ideal(k.modo, q, k.fi, tau + d);
      vacAntes.push_back(a.vac);
      vacDespues.push_back(b.vac);
      idcAntes.push_back(a.idc);
      idcDespues.push_back(b.idc);
    }
    const auto vac = mezclas::RangosDeArmonicos(vacAntes, vacDespues, NArmonicos);
    const auto idc = mezclas::RangosDeArmonicos(idcAntes, idcDespues, NArmonicos);
    for (int h = 0; h <= NArmonicos; ++h) {
      const double v = std::sqrt(MemVac->PotenciaArmonica(h));
      const double i = std::sqrt(MemIdc->PotenciaArmonica(h));
      EXPECT_TRUE(v >= vac[h].first - 0.02 && v <= vac[h].second + 0.02)
          << "Vac harmonic " << h << ": " << v << " not in " << vac[h].first << ".." << vac[h].second;
      EXPECT_TRUE(i >= idc[h].first - 0.02 && i <= idc[h].second + 0.02)
          << "Idc harmonic " << h << ": " << i << " not in " << idc[h].first << ".." << idc[h].second;
    }
  }

  // The waveform as simulated, integrated exactly over the sweep (between two calls Vac keeps
  // the value found at the later one), against the closed forms of the ideal
  // pattern: the fundamental of Vac is 200 (4/pi) u1 at the phase of -sin with no cosine part
  // (quarter-wave symmetry), and harmonics 3 .. 2n + 1 of an (n + 1)-angle pattern vanish; the
  // solve's tolerance allows 1 % of the fundamental on it and 1/h of that on harmonic h, the
  // shunts' drops kCaidas. The simulated wave takes the new level of an edge from the call
  // before its settle, up to the shortest step before the edge; what that adds to each
  // coefficient is taken back first. The mean of Idc is the power of the
  // simulated fundamental with the load current over the 200 V bus.
  static constexpr double kCaidas = 0.05;  // V, up to four 1 mOhm shunts carrying 10 A
  static void FormasCerradas(const Barrido& b, const Caso& k, const std::vector<double>& q) {
    constexpr double kT = referencia::kT;
    const int ultimo = 2 * k.mMenos1 + 1;  // the highest harmonic eliminated
    std::vector<double> cosenos(ultimo + 1, 0), senos(ultimo + 1, 0);
    const auto sumar = [&](double x, double t0, double t1) {  // x over [t0, t1]
      for (int h = 1; h <= ultimo; h += 2) {
        const double w = 2 * kPi * h / kT;
        cosenos[h] += x * (std::sin(w * t1) - std::sin(w * t0)) / w * 2 / kT;
        senos[h] += x * (std::cos(w * t0) - std::cos(w * t1)) / w * 2 / kT;
      }
    };
    double media = 0;  // by the trapezoid rule: Idc follows the load current between calls
    for (std::size_t j = 0; j < b.llamadas.size(); ++j) {
      const double t0 = j == 0 ? 0 : b.llamadas[j - 1].t;
      const double t1 = std::fmin(b.llamadas[j].t, kT);
      if (t1 <= t0) continue;
      sumar(b.medidas[j].vac, t0, t1);
      const double antes = j == 0 ? b.medidas[0].idc : b.medidas[j - 1].idc;
      media += (antes + b.medidas[j].idc) / 2 * (t1 - t0) / kT;
    }
    const double fi = k.fi * kPi / 180;
    EXPECT_NEAR(media, 5 * (-senos[1] * std::cos(fi) + cosenos[1] * std::sin(fi)) / 200, 0.01)
        << "mean of Idc";
    const std::vector<double> flancos = FlancosDelBarrido(q);
    for (std::size_t j = 1; j < b.llamadas.size(); ++j) {
      if (!b.llamadas[j].asentado) continue;
      const double fase = flancos[FlancoPrevio(flancos, b.llamadas[j].t)];
      sumar(referencia::Salto(k.modo, q, fase), fase * kT, b.llamadas[j - 1].t);
    }
    const double pico = 200 * 4 / kPi * k.u1;
    EXPECT_NEAR(-senos[1], pico, 0.01 * pico + kCaidas) << "fundamental of Vac";
    EXPECT_NEAR(cosenos[1], 0, kCaidas) << "cosine part of the fundamental";
    for (int h = 3; h <= ultimo; h += 2)
      EXPECT_LT(std::hypot(cosenos[h], senos[h]), 0.01 * pico / h + kCaidas) << "harmonic " << h;
  }

  // Runs the program with the case's values put on the panel at the first step, and checks
  // the third sweep, the first one made wholly with the pattern of those values: the second
  // opens with the settle of the edge at the first period's end, made before the sweep end
  // builds the new pattern.
  void ContraElModelo(const Caso& k) {
    Grabadora g;
    Arnes::Opciones op;
    op.barridos = 3;
    g.Conectar(op);
    op.cadaPaso = [&](const Arnes::Cuentas& c) {
      if (c.pasos == 1) Modo = k.modo, Mmenos1 = k.mMenos1, u1 = k.u1, Fi1 = k.fi;
      return g.Paso(c);
    };
    ASSERT_EQ(Arnes::Ejecutar(&ArranqueYPrograma, op).codigo, Arnes::kDetenido);
    EXPECT_EQ(ModoPatron, k.modo);
    const std::vector<double> q = PatronDelModelo(k);
    AsentamientosEnLosFlancos(g[2], q);
    NodosYMemoriasDelModelo(g[2], k, q);
    EspectrosDeLaOndaIdeal(k, q);
    FormasCerradas(g[2], k, q);
  }
};

// The first sweep at the start values (u1 0.6, M-1 10, MODO 2, Φ1 0): eleven angles, the
// model's solution; a two-level wave with one settle per edge; nodes, memories and spectra
// as the model replayed, and the spectra as the DFT of the ideal wave on the grid; the
// fundamental and its phase, harmonics 3..21 and the mean DC current by their closed forms.
// There is no state, so the first sweep is already the steady state.
TEST_F(Caso07Programa, FirstSweepFollowsTheSeparateModel) {
  Grabadora g;
  Arnes::Opciones op;
  g.Conectar(op);
  ASSERT_EQ(Arnes::Ejecutar(&ArranqueYPrograma, op).codigo, Arnes::kDetenido);
  const Caso k{2, 10, 0.6, 0};
  const std::vector<double> q = PatronDelModelo(k);
  AsentamientosEnLosFlancos(g[0], q);
  NodosYMemoriasDelModelo(g[0], k, q);
  EspectrosDeLaOndaIdeal(k, q);
  FormasCerradas(g[0], k, q);
  for (const Medida& m : g[0].medidas) ASSERT_NEAR(std::fabs(m.vac), 200, 0.05) << "two levels";
}

// Every mode, the fewest and the most angles, both ends of u1, the load current leading
// the voltage or returning power (Φ1 150: the mean DC current is negative); then every corner of
// the limits of MODO, M-1 and u1, with Φ1 at one end or the other.
TEST_F(Caso07Programa, EveryModeFollowsTheSeparateModel) {
  std::vector<Caso> casos = {{1, 10, 0.6, 0},  {3, 10, 0.6, 0},  {2, 1, 0.6, 0}, {2, 18, 0.75, 60},
                             {1, 5, 0.3, 150}, {3, 18, 0.1, 90}, {1, 1, 0.75, 30}};
  for (int modo = 1; modo <= 3; ++modo)
    for (int mMenos1 : {1, 18})
      for (double u : {0.1, 0.75}) casos.push_back({modo, mMenos1, u, casos.size() % 2 ? 180.0 : 0.0});
  for (const Caso& k : casos) {
    SCOPED_TRACE(::testing::Message() << "MODO " << k.modo << ", M-1 " << k.mMenos1 << ", u1 "
                                      << k.u1 << ", Φ1 " << k.fi);
    ContraElModelo(k);
    headless::Reset();
  }
}

// MODO, u1 and M-1 stepped early in the second sweep: the legs keep their laws and the pattern
// its angles to the end of that sweep (a two-level wave throughout); the end of the sweep
// builds the pattern of the new values, and the third sweep is three-level.
TEST_F(Caso07Programa, PatternEditsActAtTheSweepEnd) {
  std::vector<double> antes;
  bool visto = false;
  int ceros = 0;
  Arnes::Opciones op;
  op.barridos = 3;
  op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
    if (c.barridos == 1) {
      antes = AngulosDelPatron();
      Menos(9), Mas(7), Menos(8);
    }
    if (c.barridos == 2) {
      EXPECT_EQ(ModoPatron, 1);
      PatronDelModelo({1, 9, u1, 0});
    }
    return true;
  };
  op.cadaPaso = [&](const Arnes::Cuentas& c) {
    const double vac = Medir().vac;
    if (c.barridos == 1) {
      if (Modo == 1 && Mmenos1 == 9) visto = true;
      EXPECT_EQ(ModoPatron, 2);
      EXPECT_EQ(AngulosDelPatron(), antes);
      EXPECT_NEAR(std::fabs(vac), 200, 0.05) << "at " << DatosMotor::t;
    }
    if (c.barridos == 2) ceros += std::fabs(vac) < 0.05;
    return !::testing::Test::HasFailure();
  };
  ASSERT_EQ(Arnes::Ejecutar(&ArranqueYPrograma, op).codigo, Arnes::kDetenido);
  EXPECT_TRUE(visto);
  EXPECT_NEAR(u1, 0.65, 1e-12);
  EXPECT_GT(ceros, 100) << "steps at 0 V in the third sweep";
}

// "    Φ1" stepped three times at the start: every step's load current is that of the phase in
// force when the step was made, read at its end time (a settle's at its own time).
TEST_F(Caso07Programa, PhaseEditsActAtTheNextStep) {
  Mas(6), Mas(6), Mas(6);
  long cambios = 0;
  double fiAnt = 0;
  Arnes::Opciones op;
  op.cadaPaso = [&](const Arnes::Cuentas&) {
    const double t = DatosMotor::t;
    EXPECT_NEAR(Medir().iac, referencia::Iac(Fi1, t), 1e-6) << "at " << t;
    cambios += Fi1 != fiAnt;
    fiAnt = Fi1;
    return !::testing::Test::HasFailure();
  };
  ASSERT_EQ(Arnes::Ejecutar(&ArranqueYPrograma, op).codigo, Arnes::kDetenido);
  EXPECT_EQ(Fi1, 3);
  EXPECT_EQ(cambios, 3);
}

// The narrowest interval of a period, from the toggles of the model's edge list.
double AnchoMinimoDeFlancos(const std::vector<double>& q) {
  std::vector<double> f = referencia::Flancos(q);
  f.push_back(1);
  double m = 1;
  for (std::size_t i = 1; i < f.size(); ++i) m = std::fmin(m, f[i] - f[i - 1]);
  return m;
}

// At every sweep end the step ceiling is a third of the new pattern's narrowest interval, in
// seconds, and it holds until the next settle, which the first edge of the next sweep brings
// (the edge at the period's end settled before the sweep end) and which puts the sweep's 10 us
// back (these patterns' intervals are all wider than 30 us). The main body's ceiling is gone by
// the first settle.
TEST_F(Caso07Programa, StepCeilingIsAThirdOfTheNarrowestInterval) {
  long fin = -1;
  int vistos = 0;
  double techo = -1;  // s, the ceiling set at the last sweep end, until the next settle
  Arnes::Opciones op;
  op.barridos = 4;
  op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
    const double w = AnchoMinimoDeFlancos(AngulosDelPatron()) * 0.02;
    EXPECT_NEAR(DatosMotor::hMax, w / 3, 1e-15) << "sweep " << c.barridos;
    techo = DatosMotor::hMax;
    fin = c.pasos;
    if (c.barridos == 1) Menos(8), Menos(8);  // 8 harmonics: other angles, another width
    if (c.barridos == 2) Mas(9);
    return true;
  };
  long asentamientos = 0;
  op.cadaPaso = [&](const Arnes::Cuentas& c) {
    const bool asentado = c.asentamientos > asentamientos;
    if (c.pasos == 1) {
      EXPECT_TRUE(asentado) << "the first call follows a settle";
      EXPECT_EQ(DatosMotor::hMax, 1e-5);
    } else if (techo > 0 && c.pasos > fin) {
      if (asentado) {
        EXPECT_EQ(DatosMotor::hMax, 1e-5) << "call " << c.pasos;
        techo = -1;
        ++vistos;
      } else {
        EXPECT_EQ(DatosMotor::hMax, techo) << "call " << c.pasos;
      }
    }
    asentamientos = c.asentamientos;
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(&ArranqueYPrograma, op).codigo, Arnes::kDetenido);
  EXPECT_EQ(vistos, 3);
  EXPECT_EQ(Patron->n, 9);
  EXPECT_EQ(ModoPatron, 3);
}

// Regression: at MODO 1, M-1 18, u1 0.1 the pattern's narrowest interval (9.95 us) is shorter
// than the sweep's step (10 us). Had every settle put the ceiling back to that step, an
// interval lying between two step starts would be stepped over and its pulse lost (one sweep in
// forty). Sweep after sweep each edge of the period brings its settle (the one at the period's
// end settles at the end of its sweep), and the ceiling a settle sets stays within a third of
// the narrowest interval.
TEST_F(Caso07Programa, NarrowestIntervalIsNeverSteppedOver) {
  const Caso k{1, 18, 0.1, 0};
  double techo = 1;  // s, a third of the narrowest interval of the pattern in force
  long asentamientos = 0, alFin = 0;
  std::size_t flancos = 0;
  Arnes::Opciones op;
  op.barridos = 300;
  op.cadaPaso = [&](const Arnes::Cuentas& c) {
    if (c.pasos == 1) Modo = k.modo, Mmenos1 = k.mMenos1, u1 = k.u1, Fi1 = k.fi;
    if (c.asentamientos > asentamientos && c.barridos >= 1) {
      EXPECT_LE(DatosMotor::hMax, techo) << "ceiling after the settle at " << DatosMotor::t;
    }
    asentamientos = c.asentamientos;
    return !::testing::Test::HasFailure();
  };
  op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
    if (c.barridos >= 3) {  // the second sweep starts with a settle into the new pattern
      EXPECT_EQ(static_cast<std::size_t>(c.asentamientos - alFin), flancos)
          << "settles of sweep " << c.barridos;
    }
    alFin = c.asentamientos;
    const std::vector<double> q = AngulosDelPatron();
    flancos = referencia::Flancos(q).size();
    techo = AnchoMinimoDeFlancos(q) * 0.02 / 3;
    return !::testing::Test::HasFailure();
  };
  ASSERT_EQ(Arnes::Ejecutar(&ArranqueYPrograma, op).codigo, Arnes::kDetenido);
  PatronDelModelo(k);
  EXPECT_LT(techo, 1e-5 / 3) << "the pattern's narrowest interval is below the sweep's step";
}

// Screen x of a time of the sweep in the left column's plot areas (x 24..239).
int XDe(double t) { return 24 + static_cast<int>(215 * t / 0.02); }

// "    Φ1" stepped to 30 by clicks at the start: once the angle passes 120 degrees the white
// dimension line spans, at row 380, the columns of the last points before 91 and before 120
// degrees, with its extension lines (rows 379..450 at the start, 379..410 at the end) and the
// label "Φ1" to the left of a mark that short. At 4 degrees there is no marker; at 5 there is.
TEST_F(Caso07Programa, MarkerMeasuresPhi1OverTheLowerWindow) {
  const struct {
    int clics;
    bool marca;
  } casos[] = {{30, true}, {4, false}, {5, true}};
  for (const auto& k : casos) {
    SCOPED_TRACE(::testing::Message() << "Φ1 " << k.clics);
    for (int i = 0; i < k.clics; ++i) Mas(6);
    double tAnt = 0, antesInicio = -1, antesFin = -1;
    Arnes::Opciones op;
    op.barridos = 0;
    op.cadaPaso = [&](const Arnes::Cuentas&) {
      const double ang = 18000.00198478428 * DatosMotor::t;
      if (antesInicio < 0 && ang >= 91) antesInicio = tAnt;
      if (antesFin < 0 && ang >= 90 + k.clics) antesFin = tAnt;
      tAnt = DatosMotor::t;
      return ang < 135;
    };
    ASSERT_EQ(Arnes::Ejecutar(&ArranqueYPrograma, op).codigo, Arnes::kDetenido);
    ASSERT_EQ(Fi1, k.clics);
    if (!k.marca) {
      EXPECT_EQ(Cuenta(15, 24, 260, 239, 460), 0) << "white in the lower window";
      headless::Reset();
      continue;
    }
    const int x0 = XDe(antesInicio), x1 = XDe(antesFin);
    EXPECT_GE(Cuenta(15, x0, 379, x0, 450), 68) << "start extension at x " << x0;
    EXPECT_GE(Cuenta(15, x1, 379, x1, 410), 30) << "end extension at x " << x1;
    if (x1 > x0) {
      EXPECT_EQ(Cuenta(15, x1, 411, x1, 460), 0) << "end extension below row 410";
    }
    EXPECT_GE(Cuenta(15, x0, 380, x1, 380), x1 - x0) << "dimension line";
    const int xRotulo = x1 - x0 < 25 ? x0 + 1 - 10 : x0 + 1 + 5;
    EXPECT_TRUE(MuestraTexto(xRotulo, 367, 15, 3, xRotulo - 1, 365, xRotulo + 12, 377, "Φ1"))
        << "label at x " << xRotulo;
    EXPECT_EQ(Cuenta(15, 24, 260, x0 - 13, 460) + Cuenta(15, x1 + 6, 260, 239, 460), 0)
        << "white beyond the marker, its label and its arrow heads";
    headless::Reset();
  }
}

// Every text of the panel and of the windows where it stands, in its colour: the title's lines,
// the windows' titles and captions, the inputs' labels, limits, initial values in the user's
// colour, units and buttons, " PAUSA" and " SALIR".
TEST_F(Caso07Programa, ScreenShowsEveryTextOfItsPanelAndWindows) {
  ASSERT_EQ(Arnes::Ejecutar(&ArranqueYPrograma).codigo, Arnes::kDetenido);
  const std::string inferior = "   6  12 18  24 30  36  42 48  54 60";
  Verificar(Junto({{{500, 69, 14, 1, 497, 69, 625, 78, "Circuito: Caso07.cir"},
                    {500, 79, 14, 1, 497, 79, 625, 90, "--------------------"}},
                   PausaYSalir(),
                   TextosDeVentanas("Idc (Azul)  Ia1 (Rojo)  Ib1 (Negro)",
                                    "Vac (Azul) - Iac (Rojo)", "Espectro de Idc (Un)",
                                    "Espectro de Vac (Un/U1)", "8A/DIV", "50V/DIV  -  5A/DIV",
                                    inferior, inferior),
                   Entrada(6, "    Φ1", "   0", " 180", "   0.0", "º"),
                   Entrada(7, "    u1", "   0", "   1", "  0.60", "PU"),
                   Entrada(8, "   M-1", "   1", "  18", "    10", "U"),
                   Entrada(9, "   MODO", "   1", "   3", "     2", "")}));
  EXPECT_EQ(Cuenta(14, 497, 59, 625, 68), 0) << "the empty first line of the title";
  EXPECT_EQ(Cuenta(10, 570, Y0(9) + 15, 588, Y0(9) + 28), 0) << "MODO has no unit";
}

// Late in the first sweep (two-level wave, load current in phase): in window 0 (-24..56 A over
// rows 21..221) Ia1 + 16 in red and Ib1 + 40 in black stay in their bands (6..26 and 30..50 A)
// and sit at 16 and 40 while their leg is off; in window 1 (-250..250 over rows 260..460) Vac
// in blue holds +200 and -200 (rows 280 and 440) and 10 Iac in red stays within +-100 V.
// At every step each channel's pen stands at its quantity on its window's scale.
TEST_F(Caso07Programa, TracesSitOnTheirScalesInTheirColours) {
  Arnes::Opciones op;
  op.barridos = 0;
  op.cadaPaso = [](const Arnes::Cuentas&) {
    const Medida m = Medir();
    const struct {
      int canal;
      double y, abajo, arriba;
    } canales[] = {{0, m.idc - 8, -24, 56},  {4, m.ia1 + 16, -24, 56}, {5, m.ib1 + 40, -24, 56},
                   {1, m.vac, -250, 250},    {6, 10 * m.iac, -250, 250}};
    for (const auto& c : canales) {
      const Ventanas::TVentana& v = Ventanas::Ventana[c.canal];
      EXPECT_EQ(v.yMin, c.abajo);
      EXPECT_EQ(v.yMax, c.arriba);
      EXPECT_EQ(v.Abajo - v.Arriba, 200);
      EXPECT_EQ(v.UltY, static_cast<int>(200 * (c.arriba - c.y) / (c.arriba - c.abajo)))
          << "channel " << c.canal << " at " << DatosMotor::t;
      EXPECT_EQ(v.UltX, static_cast<int>(215 * DatosMotor::t / 0.02)) << "channel " << c.canal;
    }
    return DatosMotor::t < 0.0195 && !::testing::Test::HasFailure();
  };
  ASSERT_EQ(Arnes::Ejecutar(&ArranqueYPrograma, op).codigo, Arnes::kDetenido);
  EXPECT_EQ(Cuenta(4, 24, 21, 239, 95) + Cuenta(4, 24, 147, 239, 221), 0) << "Ia1 out of band";
  EXPECT_EQ(Cuenta(0, 24, 21, 239, 35) + Cuenta(0, 24, 87, 239, 221), 0) << "Ib1 out of band";
  EXPECT_GT(Cuenta(4, 24, 121, 239, 121), 60) << "Ia1 at 0 while leg A is off";
  EXPECT_GT(Cuenta(0, 24, 61, 239, 61), 60) << "Ib1 at 0 while leg B is off";
  EXPECT_GT(Cuenta(1, 24, 280, 239, 280), 60) << "Vac at +200";
  EXPECT_GT(Cuenta(1, 24, 440, 239, 440), 60) << "Vac at -200";
  EXPECT_EQ(Cuenta(4, 24, 260, 239, 319) + Cuenta(4, 24, 401, 239, 460), 0) << "10 Iac";
  int sinIac = 0;
  for (int x = 26; x < XDe(0.0195); ++x) sinIac += Cuenta(4, x, 320, x, 400) == 0;
  EXPECT_EQ(sinIac, 0) << "columns without the load current";
}

// A pixel of a drawn blue line: it lies in a horizontal or vertical run of three blue pixels,
// which the dashed graticule (one pixel in four) never makes.
bool Trazo(int x, int y) {
  const auto azul = [](int i, int j) { return ProgramaTest::Px(i, j) == 1; };
  if (!azul(x, y)) return false;
  for (int d = -2; d <= 0; ++d) {
    if (azul(x + d, y) && azul(x + d + 1, y) && azul(x + d + 2, y)) return true;
    if (azul(x, y + d) && azul(x, y + d + 1) && azul(x, y + d + 2)) return true;
  }
  return false;
}

int PixelesDeTrazo(int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += Trazo(x, y);
  return n;
}

// Height above the floor (row 459, inside the frame) of the highest line pixel over the
// columns x1..x2 of window 3.
int Altura(int x1, int x2) {
  for (int y = 261; y <= 459; ++y)
    for (int x = x1; x <= x2; ++x)
      if (Trazo(x, y)) return 459 - y;
  return 0;
}

// Amplitudes of harmonics 0..60 of a memory's samples by the DFT written in the test, per unit
// of the fundamental when asked.
std::vector<double> Amplitudes(const TMemoria& m, bool porUnidad) {
  std::vector<double> x;
  for (long s = 1; s <= m.n; ++s) x.push_back(m.Elem(s));
  std::vector<double> a;
  for (int h = 0; h <= NArmonicos; ++h) a.push_back(std::sqrt(referencia::Potencia(x, h)));
  const double a1 = a[1];
  if (porUnidad)
    for (double& v : a) v /= a1;
  return a;
}

// At the sweep end both line spectra are drawn over harmonics 0..60: window 2 in amperes, window
// 3 per unit of the fundamental, each y range holding the amplitudes of its memory's samples and
// no more than twice their spread (the 1-2-5 rounding moves each end outwards by less than a
// step). In the per-unit spectrum of Vac the fundamental's point stands at 1.0, the eliminated
// harmonics 3..21 lie along the floor and the 23rd stands about as high as the fundamental (as
// the DFT of the ideal wave on the grid has it); the trace windows restart.
TEST_F(Caso07Programa, SpectraAreDrawnAtTheSweepEnd) {
  ASSERT_EQ(Arnes::Ejecutar(&ArranqueYPrograma).codigo, Arnes::kDetenido);
  EXPECT_GT(PixelesDeTrazo(268, 22, 481, 220), 200) << "spectrum of Idc";
  EXPECT_GT(PixelesDeTrazo(268, 261, 481, 459), 200) << "spectrum of Vac";
  const struct {
    int ventana;
    std::vector<double> a;
  } espectros[] = {{2, Amplitudes(*MemIdc, false)}, {3, Amplitudes(*MemVac, true)}};
  for (const auto& e : espectros) {
    const double menor = *std::min_element(e.a.begin(), e.a.end());
    const double mayor = *std::max_element(e.a.begin(), e.a.end());
    const Ventanas::TVentana& v = Ventanas::Ventana[e.ventana];
    EXPECT_LE(v.yMin, menor) << "window " << e.ventana;
    EXPECT_GE(v.yMax, mayor) << "window " << e.ventana;
    EXPECT_LE(v.yMax - v.yMin, 2 * (mayor - menor)) << "window " << e.ventana;
  }
  const Ventanas::TVentana& v3 = Ventanas::Ventana[3];
  const int filaUno = v3.Arriba + static_cast<int>((v3.Abajo - v3.Arriba) * (v3.yMax - 1) /
                                                   (v3.yMax - v3.yMin));
  const auto x = [](double h) { return 267 + static_cast<int>(215 * h / 60); };
  const int alto1 = Altura(x(1) - 1, x(1) + 1), alto23 = Altura(x(23) - 1, x(23) + 1);
  EXPECT_NEAR(alto1, 459 - filaUno, 1) << "the fundamental at 1.0";
  EXPECT_GT(alto1, 60);
  // The 23rd against the fundamental as the 512-point DFT of the ideal wave gives it, the
  // samples at 0 and half the period (edges on the grid) at either level or between.
  double menor23 = INFINITY, mayor23 = 0;
  const std::vector<double> q = AngulosDelPatron();
  for (int c = 0; c < 25; ++c) {
    std::vector<double> x;
    for (int k = 1; k <= referencia::kMuestras; ++k) {
      const double tau = k * 0.02 / referencia::kMuestras;
      const double s = k == 256 ? c % 5 / 4.0 : k == 512 ? c / 5 / 4.0 : 0;
      x.push_back((1 - s) * referencia::Vac(ModoPatron, q, tau - 1e-9) +
                  s * referencia::Vac(ModoPatron, q, tau + 1e-9));
    }
    const double r = std::sqrt(referencia::Potencia(x, 23) / referencia::Potencia(x, 1));
    menor23 = std::fmin(menor23, r);
    mayor23 = std::fmax(mayor23, r);
  }
  EXPECT_GE(alto23, menor23 * alto1 - 2);
  EXPECT_LE(alto23, mayor23 * alto1 + 2);
  EXPECT_GT(mayor23, 0.9) << "as high as the fundamental";
  EXPECT_LT(Altura(x(4), x(20)), 0.1 * alto1) << "harmonics 3..21";
  EXPECT_EQ(Ventanas::NDivX, 10);
  EXPECT_EQ(Ventanas::NDivY, 10);
  EXPECT_EQ(Cuenta(4, 24, 21, 239, 221) + Cuenta(0, 24, 21, 239, 221), 0) << "window 0 cleared";
}

// Blue pixels of one row inside the left column's plot areas (x 25..238).
int AzulesEnFila(int y) { return ProgramaTest::Cuenta(1, 25, y, 238, y); }

// The trace windows after Preparar and after every sweep end. The zero axis, 49 ticks five rows
// high across the zero line, stands in window 1 (zero at row 360), where channel 6 restarts last
// with its axis; window 0 (zero at row 161) has none: Preparar gives it no axis, and at the sweep
// end channels 4 and 5 clear the area again after channel 0 has drawn its axis. Two rows above a
// zero line without an axis only the graticule's dashed columns are blue. Every channel restarts
// with its pen up: at the first point of the next sweep nothing stands right of the left edge
// (x 30..230), no red of channels 4 and 6, no black of 5, no run of blue of 0 and 1 off the
// axis's rows.
TEST_F(Caso07Programa, TraceWindowsRestartAtEverySweepEnd) {
  int ejes = 0, limpios = 0;
  const auto comprobarEjes = [&](const char* cuando) {
    EXPECT_LE(AzulesEnFila(159), 9) << cuando << ": window 0";
    EXPECT_GE(AzulesEnFila(358), 45) << cuando << ": window 1";
    ++ejes;
  };
  long fin = -1;
  Arnes::Opciones op;
  op.barridos = 3;
  op.cadaPaso = [&](const Arnes::Cuentas& c) {
    if (c.pasos == 1) comprobarEjes("start");
    if (c.pasos == fin + 1) {
      EXPECT_EQ(Cuenta(4, 30, 22, 230, 220) + Cuenta(0, 30, 22, 230, 220), 0) << "channels 4, 5";
      EXPECT_EQ(Cuenta(4, 30, 261, 230, 459), 0) << "channel 6";
      EXPECT_EQ(PixelesDeTrazo(30, 22, 230, 220), 0) << "channel 0";
      EXPECT_EQ(PixelesDeTrazo(30, 261, 230, 357) + PixelesDeTrazo(30, 363, 230, 459), 0)
          << "channel 1";
      ++limpios;
    }
    return true;
  };
  op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
    comprobarEjes("sweep end");
    fin = c.pasos;
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(&ArranqueYPrograma, op).codigo, Arnes::kDetenido);
  EXPECT_EQ(ejes, 4);
  EXPECT_EQ(limpios, 2);
}

TEST_F(Caso07Programa, SalirEndsWithExitCodeZeroAndTheGraphicsClosed) {
  SalirTermina(&ArranqueYPrograma);
}

// Sweep after sweep, a few random clicks on every input, " PAUSA" twice, the logo with its
// about box dismissed, random keys and random pointer states over the rows. Every input stays
// within its limits, each new pattern has its angles ascending within the quarter and meets its
// equations, the output voltage keeps its levels and the currents their bounds, and the heap
// in use at a sweep end does not grow. VOLMEK_BARRIDOS sets the number of sweeps (300).
TEST_F(Caso07Programa, RandomClicksForManySweepsStayWithinLimitsAndKeepTheHeap) {
  std::mt19937 azar(7);
  const Accion mas = [&] {
    for (int i = Entre(azar, 1, 4); i > 0; --i) Mas(Entre(azar, 6, 9));
  };
  const Accion menos = [&] {
    for (int i = Entre(azar, 1, 4); i > 0; --i) Menos(Entre(azar, 6, 9));
  };
  const std::vector<Accion> acciones = Acciones(azar, {}, {mas, mas, menos, menos, menos});
  Corrida k;
  k.cadaPaso = [](const Arnes::Cuentas&) {
    const Medida m = Medir();
    const double nivel = std::round(m.vac / 200);
    const bool bien = std::fabs(m.vac - 200 * nivel) < 0.1 && std::fabs(nivel) <= 1 &&
                      std::fabs(m.iac) <= 10 + 1e-6 && std::fabs(m.idc) <= 10 + 1e-6;
    if (!bien) ADD_FAILURE() << "Vac " << m.vac << ", Iac " << m.iac << " at " << DatosMotor::t;
    return bien;
  };
  k.revisar = [](long) {
    EXPECT_TRUE(Fi1 >= 0 && Fi1 <= 180 && u1 >= 0.1 - 1e-12 && u1 <= 0.75 + 1e-12);
    EXPECT_TRUE(Mmenos1 >= 1 && Mmenos1 <= 18 && Modo >= 1 && Modo <= 3);
    EXPECT_EQ(ModoPatron, std::lround(Modo));
    EXPECT_EQ(Patron->n, std::lround(Mmenos1) + 1);
    std::vector<double> rad;
    for (double x : AngulosDelPatron()) rad.push_back(x * 2 * kPi);
    EXPECT_TRUE(referencia::EnOrden(rad)) << "angles ascending within the quarter";
    EXPECT_LE(referencia::Norma(referencia::Residuo(ModoPatron, rad, u1)), 0.01 * u1);
    for (int h = 0; h <= NArmonicos; ++h)
      EXPECT_TRUE(std::isfinite(MemVac->PotenciaArmonica(h)) &&
                  std::isfinite(MemIdc->PotenciaArmonica(h)));
  };
  k.entrada = [&](long) { Sortear(azar, 6, acciones); };
  CorrerAlAzar(&ArranqueYPrograma, k);
}

}  // namespace
