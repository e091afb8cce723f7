// Caso10's netlist, filter design and switching law on the engine alone: one sweep from rest
// held to the separate model of the same circuit, the leg on its rails by the law, and the two
// branches tuned to 50 Hz with the filter's zero of impedance at nCr.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "Caso10/Caso10.h"
#include "circuits/Caso10/modelo_referencia.h"
#include "common/ModulacionPWM.h"
#include "engine/DatosMotor.h"
#include "engine/circuito_prueba.h"

namespace {

using namespace DatosMotor;

struct Punto {
  double t, v4, v7, isal;
};

class Caso10Red : public MotorTest {
 protected:
  void SetUp() override {
    MotorTest::SetUp();
    Caso10::ValoresDeArranque();
    circuito.cargar = &Caso10::CargarCircuito;
    circuito.conmutar = &Caso10::Conmutar;
    circuito.preparar = &Caso10::PrepararCircuito;
    circuito.enCadaPaso = &Caso10::EnCadaPaso;
    circuito.graficar = [this] {
      ModulacionPWM::AjustarPortadora(divisorPortadora);
      Caso10::CalcularFiltro();
      puntos.push_back({t, V[4], V[7], (V[4] - V[5]) / 0.001});
      hMayor = std::fmax(hMayor, hMax);
    };
  }

  // The recorded waveform at time ti, on the line between the accepted steps around it.
  double En(double ti, double Punto::*q) const {
    for (std::size_t k = 1; k < puntos.size(); ++k) {
      const Punto &a = puntos[k - 1], &b = puntos[k];
      if (b.t >= ti && b.t > a.t) return a.*q + (b.*q - a.*q) * (ti - a.t) / (b.t - a.t);
    }
    return NAN;
  }

  struct Errores {
    double v, i, pico;  // V, A, V: largest errors of Vcarga and Isalida, largest |Vcarga|
  };

  // One sweep from rest with hMax0 the carrier period over 'divisor' (the program's is 200),
  // against the model at the 512 grid times.
  Errores ContraElModelo(double divisor) {
    puntos.clear();
    divisorPortadora = divisor;
    motor2::run();
    const std::vector<double> tiempos = referencia::Rejilla(512);
    const referencia::Muestras ref = referencia::Simular(referencia::Parametros{}, tiempos);
    Errores e{0, 0, 0};
    for (std::size_t k = 0; k < tiempos.size(); ++k) {
      e.v = std::fmax(e.v, std::fabs(En(tiempos[k], &Punto::v7) - ref.vCarga[k]));
      e.i = std::fmax(e.i, std::fabs(En(tiempos[k], &Punto::isal) - ref.iSalida[k]));
      e.pico = std::fmax(e.pico, std::fabs(ref.vCarga[k]));
    }
    return e;
  }

  // The power of the fundamental of the recorded load voltage, and of the model's, on the
  // memories' grid (the ring's order, slot 1 the sample at 0.02 s).
  double P1DeLaCarga() const {
    std::vector<double> x;
    for (double ti : referencia::Rejilla(512)) x.push_back(En(ti, &Punto::v7));
    return referencia::Potencias(referencia::Anillo(x, 512))[1];
  }
  static double P1DelModelo() {
    const std::vector<double> v =
        referencia::Simular(referencia::Parametros{}, referencia::Rejilla(512)).vCarga;
    return referencia::Potencias(referencia::Anillo(v, 512))[1];
  }

  std::vector<Punto> puntos;
  double hMayor = 0;
  double divisorPortadora = 200;
};

// The load voltage and the output current of the first sweep from rest follow the model with
// errors of the order of Euler's, which shrink with the step as a first-order method's should.
// The whole search range of the step bound is stable here, so the step is half of hMax0. At
// t = 0 the reference equals the carrier and the leg leaves the positive rail at once: the
// engine switches it within the shortest step, as the model does at the law's instant.
TEST_F(Caso10Red, FirstSweepFollowsTheSeparateModelAndConvergesWithTheStep) {
  const Errores e = ContraElModelo(200);
  EXPECT_LE(puntos[1].t, 0.02 / 2000 / 2 / 1000);
  EXPECT_DOUBLE_EQ(hMayor, 0.02 / 9 / 200 / 2);
  EXPECT_GT(puntos.back().t, 0.02);
  EXPECT_GT(e.pico, 50);
  EXPECT_LT(e.v, 1.0) << "Vcarga against the separate model";
  EXPECT_LT(e.i, 1.0) << "Isalida against the separate model";
  const double p1 = P1DeLaCarga(), p1Modelo = P1DelModelo();
  const Errores fino = ContraElModelo(2000);
  const double p1Fino = P1DeLaCarga();
  EXPECT_LT(fino.v, e.v / 5);
  EXPECT_LT(fino.i, e.i / 5);
  // The power of the load voltage's fundamental on the memories' grid: Euler's error at the
  // program's step (0.6 %) falls with the step as a first-order method's should.
  EXPECT_NEAR(p1, p1Modelo, 0.007 * p1Modelo);
  EXPECT_LT(std::fabs(p1Fino - p1Modelo), std::fabs(p1 - p1Modelo) / 5);
}

// At every plotted point the leg output sits on a rail (the positive one behind the DC-side
// shunt, the negative one directly) and on the rail of the law, but for the points within the
// shortest step after a crossing; for the middle and both limits of the index and the carrier.
TEST_F(Caso10Red, LegSitsOnTheRailOfTheLaw) {
  const struct {
    double m;
    int n;
  } casos[] = {{0.6, 9}, {0.95, 3}, {0.3, 21}, {0.95, 21}};
  for (const auto& c : casos) {
    puntos.clear();
    hMayor = 0;
    Caso10::ValoresDeArranque();
    ModulacionPWM::IndMod = c.m;
    ModulacionPWM::FrecPul = c.n;
    motor2::run();
    referencia::Parametros p;
    p.m = c.m;
    p.N = c.n;
    const std::vector<double> cruces = referencia::Cruces(p);
    // The leg leaves the positive rail at once (the carrier rises faster than the reference),
    // then crosses twice per carrier period.
    ASSERT_EQ(cruces.size(), 2u * c.n + 1);
    EXPECT_LT(cruces[0], 1e-7);
    int arriba = 0;
    for (const Punto& q : puntos) {
      const bool on = q.v4 > 0;
      arriba += on;
      ASSERT_NEAR(q.v4, on ? 100 - 0.001 * q.isal : -100, 1e-9) << "t " << q.t;
      ASSERT_TRUE(referencia::SigueLaLey(p, cruces, q.t, on, hMayor / 1000))
          << "m " << c.m << " N " << c.n << " t " << q.t;
    }
    EXPECT_GT(arriba, 10);
    EXPECT_LT(arriba, static_cast<int>(puntos.size()) - 10);
  }
}

// Each element of the series branch has the reactance X at 50 Hz and each of the tank the
// susceptance Y, so at 50 Hz the branch is a short and the tank open; at nCr the branch and the
// tank (without the load) cancel. The values are the design's table: 1.618, 10.099, 1.105.
TEST_F(Caso10Red, FilterIsTunedTo50HzAndResonatesAtNCr) {
  const struct {
    double x, y, nCr;
  } casos[] = {{1, 1, 1.618}, {0.1, 0.1, 10.099}, {5, 5, 1.105}, {0.2, 5, 1.618}, {5, 0.2, 1.618}};
  const double w = 100 * referencia::kPi;
  for (const auto& c : casos) {
    Caso10::XSerie = c.x;
    Caso10::YParalelo = c.y;
    Caso10::CalcularFiltro();
    using Caso10::CParalelo, Caso10::CSerie, Caso10::LParalelo, Caso10::LSerie;
    EXPECT_NEAR(w * LSerie, c.x, 1e-12 * c.x);
    EXPECT_NEAR(1 / (w * CSerie), c.x, 1e-12 * c.x);
    EXPECT_NEAR(w * CParalelo, c.y, 1e-12 * c.y);
    EXPECT_NEAR(1 / (w * LParalelo), c.y, 1e-12 * c.y);
    EXPECT_NEAR(Caso10::nCr, c.nCr, 5e-4) << "X " << c.x << " Y " << c.y;
    const auto z = [&](double n) {
      const std::complex<double> jw(0, w * n);
      const std::complex<double> rama = jw * LSerie + 1.0 / (jw * CSerie);
      const std::complex<double> tanque = 1.0 / (jw * CParalelo + 1.0 / (jw * LParalelo));
      return std::pair{rama, tanque};
    };
    const auto [rama50, tanque50] = z(1);
    EXPECT_LT(std::abs(rama50), 1e-12 * c.x);
    EXPECT_GT(std::abs(tanque50), 1e9 / c.y);
    const auto [rama, tanque] = z(Caso10::nCr);
    EXPECT_GT(Caso10::nCr, 1);
    EXPECT_LT(std::abs(rama + tanque), 1e-9 * std::abs(rama)) << "X " << c.x << " Y " << c.y;
  }
}

}  // namespace
