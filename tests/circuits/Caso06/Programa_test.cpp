// Caso06 as a whole program on the headless backend: its memories and read-outs against the
// bridge's model and the notched wave's Fourier series in closed form, its panel and window
// texts, its traces on their scales, the angle marks, the spectra against a DFT of the model, the
// windows restarted at the sweep end, edits reaching the switches and the load at the next step,
// the undoing of out-of-order angles, " Valores iniciales", " SALIR", and long runs of random
// clicks that keep every input within its limits, the angles in order and the heap steady.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Caso06/Caso06.h"
#include "circuits/Caso06/serie_referencia.h"
#include "circuits/common/programa_fixture.h"
#include "circuits/common/rango_bordes.h"
#include "engine/DatosMotor.h"
#include "panel/ElementosPanel.h"
#include "plot/Ventanas.h"

namespace {

using namespace Caso06;
using ElementosPanel::Fijo;
using serie::Angulos;

serie::Lecturas Leidas() { return {P1, DstArm, U3U1, U5U1, U7U1, U9U1, U11U1}; }

void FijarAngulos(const Angulos& a) {
  Alfa1 = a.a1;
  Alfa2 = a.a2;
  Alfa3 = a.a3;
}

// The edges of a period with those at 180 and 360 degrees.
std::vector<double> TodosLosFlancos(const Angulos& a) {
  std::vector<double> flancos = serie::Flancos(a);
  flancos.push_back(180);
  flancos.push_back(360);
  return flancos;
}

// The wave settles within the shortest step (1e-5 s / 1000, 1.8e-4 degrees) after an edge, and
// the memory interpolates from the last point before it: a sample that close to an edge may hold
// either level or a blend.
bool CercaDeUnFlanco(const Angulos& a, double g) {
  for (double f : TodosLosFlancos(a))
    if (std::fabs(g - f) <= 2e-4) return true;
  return false;
}

// The range of the read-outs of the bridge's Vac sampled on the memories' grid (k * 360/512
// degrees, k = 1..512) through the DFT written in the test, a sample on an edge at the level
// before it, after it or between.
referencia::RangoLecturas LecturasDelModelo(const Angulos& a, double fi) {
  std::vector<double> antes, despues;
  for (int k = 1; k <= 512; ++k) {
    const double g = k * 360.0 / 512;
    const double iac = serie::Iac(g * serie::kT / 360, fi);
    const double d = CercaDeUnFlanco(a, g) ? 1e-6 : 0;
    antes.push_back(serie::EnElPuente(serie::Onda(a, g - d), iac).vac);
    despues.push_back(serie::EnElPuente(serie::Onda(a, g + d), iac).vac);
  }
  return referencia::RangoDeLecturas(antes, despues);
}

class Caso06Programa : public ProgramaTest {
 protected:
  static void Mas(int fila) { Clic(607, Y0(fila) + 21); }
  static void Menos(int fila) { Clic(512, Y0(fila) + 21); }
  static void Pausa() { Clic(528, 451); }
  static void Iniciales() { Clic(560, 270); }

  // The value of an input row as the screen shows it, in colour c.
  static bool MuestraValor(int fila, const std::string& v, int c) {
    const int y0 = Y0(fila);
    return MuestraTexto(533, y0 + 15, c, 0, 530, y0 + 17, 572, y0 + 26, v);
  }
};

// The grid of the memories: 512 samples per period, 0.703125 degrees apart.
constexpr double kPasoGrilla = 360.0 / 512;

// A sweep holds no transient (the network has no states), so the first one already shows the
// notched wave, and a later sweep the angles and phase set before it (at the sweep end before
// it, as a panel edit lands there): the memories moved with the time. The memories hold the wave
// on their grid, as the bridge's model gives it, with its edges at their angles. The read-outs
// follow the DFT of the model's samples (with the shunts' drops) within 0.02 V rms and 0.001,
// the samples on the edges at 180 and 360 degrees at either level or between (the other angles
// lie off the grid, a quarter of a grid step after a grid point, or as they come). The
// fundamental follows the closed-form series within 3 V at the initial angles, where the grid
// moves each of the 14 edges by up to 0.70 degrees; the mean of Idc is the power of the
// fundamental over the bus voltage.
TEST_F(Caso06Programa, SweepsHoldTheNotchedWaveAndItsSeries) {
  const auto trasLaGrilla = [](int a1, int a2, int a3) {
    return Angulos{(a1 + 0.25) * kPasoGrilla, (a2 + 0.25) * kPasoGrilla, (a3 + 0.25) * kPasoGrilla};
  };
  const struct {
    Angulos a;
    double fi;
    int barrido;     // the sweep read: 1 with the values set at its first step, 2 before it
    double voltios;  // V, the fundamental against the series; 0: not compared
  } casos[] = {{{8.93, 26.78, 39.08}, 0, 1, 3},
               {trasLaGrilla(13, 38, 56), 0, 1, 0},
               {trasLaGrilla(29, 64, 100), 60, 1, 0},
               {trasLaGrilla(15, 17, 20), 90, 1, 0},
               {trasLaGrilla(113, 120, 126), 180, 1, 0},
               {trasLaGrilla(40, 70, 90), 120, 2, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.a.a1 << " " << c.a.a2 << " " << c.a.a3 << " fi "
                                      << c.fi << " sweep " << c.barrido);
    headless::Reset();
    Arnes::Opciones op;
    op.barridos = c.barrido;
    op.cadaPaso = [&](const Arnes::Cuentas& k) {
      if (c.barrido == 1 && k.pasos == 1) FijarAngulos(c.a), Fi1 = c.fi;
      return true;
    };
    op.alTerminarBarrido = [&](const Arnes::Cuentas& k) {
      if (c.barrido == 2 && k.barridos == 1) FijarAngulos(c.a), Fi1 = c.fi;
      return true;
    };
    ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
    ASSERT_EQ(Alfa1, c.a.a1);
    ASSERT_EQ(Alfa3, c.a.a3);
    int vistas = 0;
    for (int k = 1; k <= 512; ++k) {
      const double g = k == 1 ? 360 : (k - 1) * kPasoGrilla;  // slot 1: the sample at 0.02 s
      if (CercaDeUnFlanco(c.a, g)) continue;
      ++vistas;
      const double iac = serie::Iac(g * serie::kT / 360, c.fi);
      const serie::Puente m = serie::EnElPuente(serie::Onda(c.a, g), iac);
      ASSERT_NEAR(MemVac->Elem(k), m.vac, 0.01) << "slot " << k;
      // The memory interpolates the load current linearly over steps of 1e-5 s.
      const double w = 2 * serie::kPi / serie::kT;
      ASSERT_NEAR(MemIdc->Elem(k), m.idc, 10 * w * w * 1e-10 / 8 + 1e-6) << "slot " << k;
    }
    EXPECT_GT(vistas, 500);
    const serie::Lecturas l = Leidas();
    referencia::VerLecturasEnRango({l.p1, l.dst, l.u3, l.u5, l.u7, l.u9, l.u11},
                                   LecturasDelModelo(c.a, c.fi), 0.02, 0.001);
    if (c.voltios > 0) {
      EXPECT_NEAR(std::sqrt(2 * l.p1), std::sqrt(2 * serie::LecturasDeLaSerie(c.a).p1), c.voltios);
    }
    EXPECT_NEAR(MemIdc->ValorMedio(), serie::IdcMedia(c.a, c.fi), 0.05) << "mean of Idc";
  }
}

// Every text of the panel and of the windows, where it stands, in its colour: the caption box,
// the read-outs of the first sweep (shown by the refreshes of the second), the button, the
// inputs' labels, limits and initial values in the user's colour, the windows' titles and
// captions.
TEST_F(Caso06Programa, ScreenShowsEveryTextOfItsPanelAndWindows) {
  serie::Lecturas primero{};
  Arnes::Opciones op;
  op.barridos = 2;
  op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
    if (c.barridos == 1) primero = Leidas();
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  const auto pu = [](int fila, int linea, const std::string& rotulo, double v) {
    return LineaDeLectura(fila, linea, rotulo, "pu", Fijo(v, 6, 3));
  };
  Verificar(Junto(
      {{{500, 69, 14, 1, 497, 69, 625, 78, "Circuito: Caso06.cir"},
        {500, 79, 14, 1, 497, 79, 625, 88, "--------------------"},
        {501, 264, 0, 7, 499, 262, 620, 277, " Valores iniciales"}},
       PausaYSalir(),
       TextosDeVentanas("Idc (Azul)  Ia1 (Rojo)  Ib1 (Negro)", "Vac (Azul) - Iac (Rojo)",
                        "Espectro de Idc (Un)", "Espectro de Vac (Un/U1)", "8A/DIV",
                        "50V/DIV  -  5A/DIV", "0          10          20",
                        "0          10          20"),
       pu(2, 0, "Dst. Arm.", primero.dst), pu(2, 1, "U3/U1", primero.u3),
       pu(3, 0, "U5/U1", primero.u5), pu(3, 1, "U7/U1", primero.u7),
       pu(4, 0, "U9/U1", primero.u9), pu(4, 1, "U11/U1", primero.u11),
       Entrada(6, "    Φ1", "   0", " 180", "   0.0", "º"),
       Entrada(7, " Alfa 1", "  10", "  80", "  8.93", "º"),
       Entrada(8, " Alfa 2", "  12", "  85", " 26.78", "º"),
       Entrada(9, " Alfa 3", "  14", "  89", " 39.08", "º")}));
  EXPECT_EQ(Fijo(primero.dst, 6, 3), " 0.708");  // the DFT of the grid's samples of the wave
}

// A trace window's rows of world y: the plot area's top row, its 200 rows over yMin..yMax.
struct Escala {
  int arriba;
  double yMin, yMax;
  int Fila(double y) const { return arriba + static_cast<int>(200 * (yMax - y) / (yMax - yMin)); }
};
constexpr Escala kVentana0{21, -24, 56}, kVentana1{260, -250, 250};

// Late in the first sweep, at every column of the trace windows (x 24 + 215 t / 0.02): each
// trace in its colour where the bridge's model puts it, on its window's scale with its factor
// and offset; columns where the wave changes are left out for the traces that jump there. The
// red and the black of each window lie only within the bands their traces can reach.
TEST_F(Caso06Programa, TracesSitOnTheirScalesInTheirColours) {
  const Angulos a{8.93, 26.78, 39.08};
  Arnes::Opciones op;
  op.barridos = 0;
  op.cadaPaso = [](const Arnes::Cuentas&) { return DatosMotor::t < 0.0195; };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  using serie::Puente;
  const struct {
    const char* que;
    int color;
    Escala escala;
    double (*valor)(const Puente&, double iac);
    bool salta;
  } trazas[] = {
      {"Idc - 8", 1, kVentana0, [](const Puente& p, double) { return p.idc - 8; }, true},
      {"Ia1 + 16", 4, kVentana0, [](const Puente& p, double) { return p.ia1 + 16; }, true},
      {"Ib1 + 40", 0, kVentana0, [](const Puente& p, double) { return p.ib1 + 40; }, true},
      {"Vac", 1, kVentana1, [](const Puente& p, double) { return p.vac; }, true},
      {"10 Iac", 4, kVentana1, [](const Puente&, double iac) { return 10 * iac; }, false}};
  const int hasta = 24 + static_cast<int>(215 * 0.0195 / serie::kT);
  for (const auto& tr : trazas) {
    int vistas = 0, faltan = 0;
    for (int x = 26; x < hasta - 1; ++x) {
      // Points of this column and the links to its neighbours; the input lags one step.
      const double t1 = (x - 25) * serie::kT / 215 - 1e-5, t2 = (x - 22) * serie::kT / 215;
      double lo = 1e9, hi = -1e9;
      bool cambia = false;
      const int s0 = serie::Onda(a, t1 * 360 / serie::kT);
      for (int k = 0; k <= 40; ++k) {
        const double ti = t1 + (t2 - t1) * k / 40;
        const int s = serie::Onda(a, ti * 360 / serie::kT);
        cambia = cambia || s != s0;
        const double iac = serie::Iac(ti, 0);
        const double y = tr.valor(serie::EnElPuente(s, iac), iac);
        lo = std::min(lo, y), hi = std::max(hi, y);
      }
      if (cambia && tr.salta) continue;
      ++vistas;
      faltan += Cuenta(tr.color, x, tr.escala.Fila(hi) - 1, x, tr.escala.Fila(lo) + 1) == 0;
    }
    EXPECT_GT(vistas, 150) << tr.que;
    EXPECT_EQ(faltan, 0) << tr.que << ": columns without the trace where the model puts it";
  }
  const auto fuera = [](int c, const Escala& e, double yAlto, double yBajo) {
    return Cuenta(c, 24, e.arriba, 239, e.Fila(yAlto) - 2) +
           Cuenta(c, 24, e.Fila(yBajo) + 2, 239, e.arriba + 200);
  };
  EXPECT_EQ(fuera(4, kVentana0, 26, 6), 0) << "red of window 0 outside Ia1 + 16";
  EXPECT_EQ(fuera(0, kVentana0, 50, 30), 0) << "black of window 0 outside Ib1 + 40";
  EXPECT_EQ(fuera(4, kVentana1, 100, -100), 0) << "red of window 1 outside 10 Iac";
}

// The first call after the sweep end shows the trace windows as the first call of the run did,
// right of the first point: the traces and the angle marks cleared, the graticule of both, the
// zero axis (49 ticks across row 360, world 0) in window 1 only: row 159, two above window 0's
// zero, holds the graticule's dots alone, as row 139 does two above the line at 141. The pens
// were raised: no line joins the first point to the last of the sweep. Time went back by one
// sweep with the overshoot of the last step kept.
TEST_F(Caso06Programa, SweepEndRestartsTheTraceWindowsAsPrepared) {
  std::vector<std::uint8_t> primero;
  long alFin = -1;
  const auto foto = [] {
    return std::vector<std::uint8_t>(fb::Pixels(), fb::Pixels() + fb::kWidth * fb::kHeight);
  };
  Arnes::Opciones op;
  op.barridos = 0;
  op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
    alFin = c.pasos;
    EXPECT_GE(DatosMotor::tSig, 0.02);  // the end of the step that ended the sweep
    EXPECT_EQ(DatosMotor::t, DatosMotor::tSig - 0.02) << "time back by one sweep";
    return true;
  };
  op.cadaPaso = [&](const Arnes::Cuentas& c) {
    if (c.pasos == 1) primero = foto();
    return c.pasos != alFin + 1;
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  int distintos = 0;
  for (int y : {21, 260})
    for (int fila = y; fila <= y + 200; ++fila)
      for (int x = 25; x <= 239; ++x) distintos += Px(x, fila) != primero[fila * fb::kWidth + x];
  EXPECT_EQ(distintos, 0) << "pixels of the trace areas unlike the first call's";
  EXPECT_EQ(Cuenta(1, 24, 358, 239, 358), 49) << "zero axis of window 1";
  EXPECT_EQ(Cuenta(1, 24, 159, 239, 159), Cuenta(1, 24, 139, 239, 139)) << "window 0";
  EXPECT_EQ(Cuenta(3, 24, 159, 239, 159), Cuenta(3, 24, 139, 239, 139)) << "window 0";
}

// Screen column of the trace at a degrees of the sweep: the plot area starts at x 24 and spans
// 215 pixels.
int Columna(double grados) { return 24 + static_cast<int>(215 * grados / 360); }

// Late in the first sweep, over window 1: each notch mark is a white line on its row from 181
// degrees to 180 plus its angle, the load phase's mark on row 380 from 91 degrees to 90 + Fi1
// only when Fi1 exceeds 4. A mark starts one column right of the point plotted last before its
// angle enters the interval and ends one column right of the one plotted last before the angle
// reaches the end; its line runs from the column left of its start to the column left of its
// end (that last column may lie under the edge of Vac drawn after it). Its label stands 13 rows
// above its line, 10 columns left of its start when the mark is shorter than 25 columns, else 5
// right of it. Nothing else in the window is white.
TEST_F(Caso06Programa, AngleMarksSpanTheirIntervalsOverTheOutputVoltage) {
  const struct {
    double fi;
    bool marca;
  } casos[] = {{0, false}, {4, false}, {5, true}, {30, true}, {60, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(::testing::Message() << "fi " << c.fi);
    headless::Reset();
    struct Marca {
      int fila;
      double desde, hasta;
      std::string rotulo;
      int inicio = -1, fin = -1;  // screen columns, from the times of the calls
    } marcas[] = {{275, 181, 180 + 8.93, "α1"},
                  {300, 181, 180 + 26.78, "α2"},
                  {325, 181, 180 + 39.08, "α3"},
                  {380, 91, 90 + c.fi, "Φ1"}};
    double tAnterior = 0;
    Arnes::Opciones op;
    op.barridos = 0;
    op.cadaPaso = [&](const Arnes::Cuentas& k) {
      if (k.pasos == 1) Fi1 = c.fi;
      const double grados = DatosMotor::t * 360 / serie::kT;
      const int x = Columna(tAnterior * 360 / serie::kT) + 1;
      for (Marca& m : marcas) {
        if (m.inicio < 0 && grados >= m.desde && grados < m.hasta) m.inicio = x;
        if (m.inicio >= 0 && m.fin < 0 && grados >= m.hasta) m.fin = x;
      }
      tAnterior = DatosMotor::t;
      return DatosMotor::t < 0.0195;
    };
    ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
    for (const Marca& m : marcas) {
      SCOPED_TRACE(m.rotulo);
      if (m.fila == 380 && !c.marca) {
        EXPECT_EQ(Cuenta(15, 24, 380, 239, 380), 0) << "no Φ1 mark";
        continue;
      }
      ASSERT_GE(m.fin, 0);
      EXPECT_NEAR(m.inicio, Columna(m.desde) + 1, 1);
      EXPECT_NEAR(m.fin, Columna(m.hasta) + 1, 1);
      EXPECT_GE(Cuenta(15, m.inicio - 1, m.fila, m.fin - 1, m.fila), m.fin - m.inicio);
      EXPECT_NE(Px(m.inicio - 2, m.fila), 15);
      EXPECT_NE(Px(m.fin, m.fila), 15);
      EXPECT_EQ(Cuenta(15, m.inicio - 1, m.fila - 1, m.inicio - 1, m.fila + 5), 7)
          << "start line from the row above the line";
      EXPECT_NE(Px(m.inicio - 1, m.fila - 2), 15) << "start line from the row above the line";
      if (m.fila == 380) {  // no edge of Vac at its end: the end line, 379 to 410, shows (but
                            // where the current's trace drawn after it crosses)
        EXPECT_GE(Cuenta(15, m.fin - 1, 379, m.fin - 1, 410), 31) << "end line";
        EXPECT_EQ(Cuenta(15, m.fin - 1, 370, m.fin - 1, 378) +
                      Cuenta(15, m.fin - 1, 411, m.fin - 1, 420), 0) << "end line";
      }
      const int x = m.fin - m.inicio < 25 ? m.inicio - 10 : m.inicio + 5;
      EXPECT_TRUE(MuestraTexto(x, m.fila - 13, 15, 3, x - 3, m.fila - 13, x + 12, m.fila - 4,
                               m.rotulo))
          << "label at " << x;
    }
    EXPECT_EQ(Cuenta(15, 24, 260, 239, 460),
              Cuenta(15, 24, 260, 239, 335) + Cuenta(15, 24, 365, 239, 455))
        << "white outside the marks";
  }
}

// Left x of the bar of harmonic h in a spectrum window of harmonics 0..30.
int Barra(int h) { return 267 + static_cast<int>(215 * (h + 0.25) / 30); }

// Rms amplitudes of harmonics 0..hasta of one period of samples, by a DFT (harmonic 0: the
// magnitude of the mean).
std::vector<double> Amplitudes(const std::vector<double>& x, int hasta) {
  const int n = static_cast<int>(x.size());
  std::vector<double> a;
  for (int h = 0; h <= hasta; ++h) {
    double c = 0, s = 0;
    for (int k = 0; k < n; ++k) {
      c += x[k] * std::cos(2 * serie::kPi * h * k / n);
      s += x[k] * std::sin(2 * serie::kPi * h * k / n);
    }
    a.push_back(h == 0 ? std::fabs(c / n) : std::hypot(c, s) * 2 / n / std::sqrt(2.0));
  }
  return a;
}

// Rows of colour c in the middle column of the bar of harmonic h of a spectrum window.
int Alto(int c, int h, int arriba) {
  return ProgramaTest::Cuenta(c, Barra(h) + 1, arriba, Barra(h) + 1, arriba + 200);
}

// At the sweep end, with angles a quarter of a grid step after the memories' grid points:
// window 2 holds the bars of Idc (the mean in black, even harmonics in red, odd ones in light
// red), window 3 those of Vac per unit (odd harmonics in light blue, no even ones). Each bar's
// height against the tallest one's follows the DFT, written here, of the bridge's model sampled
// on the memories' grid.
TEST_F(Caso06Programa, SpectraAreDrawnAtTheSweepEnd) {
  const Angulos a{13.25 * kPasoGrilla, 38.25 * kPasoGrilla, 56.25 * kPasoGrilla};
  Arnes::Opciones op;
  op.cadaPaso = [&](const Arnes::Cuentas& k) {
    if (k.pasos == 1) FijarAngulos(a), Fi1 = 30;
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  // The samples at 180 and 360 degrees stand on edges: each at the level before it, after it or
  // between (s1, s2 in steps of 1/4); the bars' heights lie within what that gives.
  std::vector<double> aIdcMin(30, INFINITY), aIdcMax(30, 0), aVacMin(30, INFINITY), aVacMax(30, 0);
  double maxIdc = 0, maxVac = 0;
  for (int c = 0; c < 25; ++c) {
    const double s1 = c % 5 / 4.0, s2 = c / 5 / 4.0;
    std::vector<double> idc, vac;
    for (int k = 0; k < 512; ++k) {
      const double g = k * kPasoGrilla, iac = serie::Iac(g * serie::kT / 360, 30);
      const double s = k == 0 ? s2 : k == 256 ? s1 : 1;
      const serie::Puente m0 = serie::EnElPuente(serie::Onda(a, g - 1e-6), iac);
      const serie::Puente m1 = serie::EnElPuente(serie::Onda(a, g + 1e-6), iac);
      idc.push_back((1 - s) * m0.idc + s * m1.idc);
      vac.push_back((1 - s) * m0.vac + s * m1.vac);
    }
    const std::vector<double> aIdc = Amplitudes(idc, 29), aVac = Amplitudes(vac, 29);
    for (int h = 0; h <= 29; ++h) {
      aIdcMin[h] = std::fmin(aIdcMin[h], aIdc[h]);
      aIdcMax[h] = std::fmax(aIdcMax[h], aIdc[h]);
      aVacMin[h] = std::fmin(aVacMin[h], aVac[h]);
      aVacMax[h] = std::fmax(aVacMax[h], aVac[h]);
    }
    if (c == 0) {
      maxIdc = *std::max_element(aIdc.begin(), aIdc.end());
      maxVac = *std::max_element(aVac.begin() + 1, aVac.end());
    }
  }
  int altoIdc = 0, altoVac = 0;
  for (int h = 0; h <= 29; ++h) {
    altoIdc = std::max(altoIdc, Alto(h == 0 ? 0 : h % 2 == 0 ? 4 : 12, h, 21));
    if (h % 2 == 1) altoVac = std::max(altoVac, Alto(9, h, 260));
  }
  ASSERT_GT(altoIdc, 100);
  ASSERT_GT(altoVac, 100);
  // A bar of zero height still shows two rows.
  const auto alto = [](int mayor, double v, double vMayor) { return 2 + (mayor - 2) * v / vMayor; };
  for (int h = 0; h <= 29; ++h) {
    const int color = h == 0 ? 0 : h % 2 == 0 ? 4 : 12;
    const int altoIdcH = Alto(color, h, 21);
    EXPECT_GE(altoIdcH, alto(altoIdc, aIdcMin[h], maxIdc) - 1.5) << "Idc, harmonic " << h;
    EXPECT_LE(altoIdcH, alto(altoIdc, aIdcMax[h], maxIdc) + 1.5) << "Idc, harmonic " << h;
    if (h % 2 == 1) {
      const int altoVacH = Alto(9, h, 260);
      EXPECT_GE(altoVacH, alto(altoVac, aVacMin[h], maxVac) - 1.5) << "Vac, harmonic " << h;
      EXPECT_LE(altoVacH, alto(altoVac, aVacMax[h], maxVac) + 1.5) << "Vac, harmonic " << h;
    } else {
      EXPECT_EQ(Cuenta(9, Barra(h), 260, Barra(h) + 3, 460), 0) << "Vac, harmonic " << h;
    }
  }
  // The scale per division by the 1-2-5 rule on 8 wanted divisions from 0: 1 A for Idc's
  // amplitudes, which reach 4 to 8 A, 0.2 for the per-unit ones of Vac, which reach 1 (the
  // fundamental the largest).
  EXPECT_GT(maxIdc, 4);
  EXPECT_LT(maxIdc, 8);
  EXPECT_EQ(std::max_element(aVacMax.begin() + 1, aVacMax.end()) - aVacMax.begin(), 1);
  EXPECT_TRUE(MuestraTexto(261, 219, 11, 1, 250, 21, 265, 221, " 1.0E+0000/DIV", graph::VertDir,
                           graph::RightText, graph::BottomText));
  EXPECT_TRUE(MuestraTexto(261, 458, 11, 1, 250, 260, 265, 460, " 2.0E-0001/DIV", graph::VertDir,
                           graph::RightText, graph::BottomText));
  EXPECT_EQ(Ventanas::NDivX, 10);
  EXPECT_EQ(Ventanas::NDivY, 10);
}

// Presses that bring a notch angle onto or past a neighbour are undone at the next step: the
// variable and the input come back to the last accepted value, shown as a value the program
// set. After every step the angles are strictly increasing.
TEST_F(Caso06Programa, PressesPastANeighbourAreUndone) {
  const struct {
    const char* que;
    int previos;        // ">>" presses on " Alfa 1" first
    int fila, pulsos;   // then these presses on this row
    bool sube;
    double aceptado;    // its variable at the end
    std::string visto;  // and its input
  } casos[] = {{"Alfa 1 up to Alfa 2", 0, 7, 18, true, 25.93, " 25.93"},
               {"Alfa 2 up to Alfa 3", 0, 8, 13, true, 38.78, " 38.78"},
               {"Alfa 2 down to Alfa 1", 3, 8, 15, false, 12.78, " 12.78"},
               {"Alfa 3 down to Alfa 2", 0, 9, 13, false, 27.08, " 27.08"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    headless::Reset();
    Arnes::Opciones op;
    op.barridos = 2;
    op.alTerminarBarrido = [&](const Arnes::Cuentas& k) {
      if (k.barridos != 1) return true;
      for (int i = 0; i < c.previos; ++i) Mas(7);
      for (int i = 0; i < c.pulsos; ++i) c.sube ? Mas(c.fila) : Menos(c.fila);
      return true;
    };
    op.cadaPaso = [](const Arnes::Cuentas&) {
      EXPECT_TRUE(Alfa1 < Alfa2 && Alfa2 < Alfa3) << Alfa1 << " " << Alfa2 << " " << Alfa3;
      return !::testing::Test::HasFailure();
    };
    ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
    ASSERT_EQ(headless::ScriptLeft(), 0u);
    Float* const variable[] = {&Alfa1, &Alfa2, &Alfa3};
    Float* const aceptado[] = {&Alfa1Ant, &Alfa2Ant, &Alfa3Ant};
    EXPECT_NEAR(*variable[c.fila - 7], c.aceptado, 1e-9);
    EXPECT_EQ(*aceptado[c.fila - 7], *variable[c.fila - 7]);
    EXPECT_TRUE(MuestraValor(c.fila, c.visto, 7));
  }
}

// Two edits in one pause: " Alfa 2" past " Alfa 3", then " Alfa 1" past where " Alfa 2" stood
// but below its edit. Undoing the edit of Alfa 2 leaves Alfa 1 above it, so Alfa 1 goes back
// too, and the wave keeps its order.
TEST_F(Caso06Programa, TwoEditsInOnePauseLeaveTheAnglesInOrder) {
  Arnes::Opciones op;
  op.barridos = 2;
  op.alTerminarBarrido = [](const Arnes::Cuentas& k) {
    if (k.barridos != 1) return true;
    Pausa();
    for (int i = 0; i < 14; ++i) Mas(8);
    for (int i = 0; i < 20; ++i) Mas(7);
    Pausa();
    return true;
  };
  bool pausaVista = false;
  op.cadaPaso = [&](const Arnes::Cuentas&) {
    if (Alfa2 > 40) pausaVista = true;  // the edits, before the next step
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  EXPECT_FALSE(pausaVista);
  EXPECT_EQ(Alfa1, 8.93);
  EXPECT_EQ(Alfa2, 26.78);
  EXPECT_EQ(Alfa3, 39.08);
  EXPECT_TRUE(MuestraValor(7, "  8.93", 7));
  EXPECT_TRUE(MuestraValor(8, " 26.78", 7));
}

// " Alfa 1" starts at 8.93, below its lower limit 9.93: a ">>" press steps onto the limit, a
// "<<" press is cut to it with the low tone.
TEST_F(Caso06Programa, AlfaOneBelowItsLimitGoesToTheLimitEitherWay) {
  for (const bool sube : {true, false}) {
    SCOPED_TRACE(sube ? ">>" : "<<");
    headless::Reset();
    sube ? Mas(7) : Menos(7);
    ASSERT_EQ(Arnes::Ejecutar(&Programa).codigo, Arnes::kDetenido);
    EXPECT_NEAR(Alfa1, 9.93, 1e-12);
    EXPECT_EQ(Alfa1Ant, Alfa1);
    int bajos = 0;
    for (const headless::ToneEvent& e : headless::Tones()) bajos += e.hz == 100;
    EXPECT_EQ(bajos, sube ? 0 : 1);
    EXPECT_TRUE(MuestraValor(7, "  9.93", 10));
  }
}

// " Valores iniciales" puts all four inputs back at once from angles far from them; the angles
// are accepted and every input shows its initial value as set by the program.
TEST_F(Caso06Programa, ValoresInicialesPutsTheFourInputsBack) {
  Arnes::Opciones op;
  op.barridos = 3;
  op.alTerminarBarrido = [](const Arnes::Cuentas& k) {
    if (k.barridos == 1) {
      FijarAngulos({50, 60, 70});
      Mas(6), Mas(6);
    } else if (k.barridos == 2) {
      EXPECT_EQ(Alfa1Ant, 50);
      EXPECT_EQ(Alfa3Ant, 70);
      EXPECT_EQ(Fi1, 2);
      Iniciales();
    }
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  EXPECT_EQ(Fi1, 0);
  const struct {
    int fila;
    Float valor, aceptado;
    std::string visto;
  } filas[] = {{6, Fi1, 0, "   0.0"},
               {7, Alfa1, Alfa1Ant, "  8.93"},
               {8, Alfa2, Alfa2Ant, " 26.78"},
               {9, Alfa3, Alfa3Ant, " 39.08"}};
  const double iniciales[] = {0, 8.93, 26.78, 39.08};
  for (const auto& f : filas) {
    EXPECT_EQ(f.valor, iniciales[f.fila - 6]) << "row " << f.fila;
    EXPECT_EQ(f.aceptado, f.valor) << "row " << f.fila;
    EXPECT_TRUE(MuestraValor(f.fila, f.visto, 7)) << "row " << f.fila;
  }
}

// A press on "    Φ1" reaches the load current at the very next step: the source takes the new
// phase for that step's end (at its own time after a settle).
TEST_F(Caso06Programa, LoadPhaseEditReachesTheNextStep) {
  const double w = 2 * serie::kPi / serie::kT;
  bool visto = false;
  Arnes::Opciones op;
  op.barridos = 2;
  op.alTerminarBarrido = [](const Arnes::Cuentas& k) {
    if (k.barridos == 1) Mas(6);
    return true;
  };
  op.cadaPaso = [&](const Arnes::Cuentas&) {
    using DatosMotor::V;
    if (Fi1 == 1 && !visto) {
      visto = true;
      const double iac = (V[4] - V[5]) / 0.001;
      const auto i = [&](double ti, double fi) {
        return -10 * std::sin(w * ti - fi * serie::kPi / 180);
      };
      EXPECT_NEAR(iac, i(DatosMotor::t, 1), 1e-6) << "at t = " << DatosMotor::t;
      EXPECT_GT(std::fabs(iac - i(DatosMotor::t, 0)), 0.1);
    }
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  EXPECT_TRUE(visto);
}

// A press on a notch angle reaches the switches at the very next step. Each press is released
// while the wave runs between the old and the new angle, so the two laws differ there: at the
// next call the legs stand as the new law has them at the step's end.
TEST_F(Caso06Programa, AngleEditsReachTheSwitchesAtTheNextStep) {
  const struct {
    const char* que;
    int fila;
    bool sube;
    double disparo;  // degrees of the sweep at which the press starts
    Angulos antes, despues;
  } casos[] = {{"Alfa 3 down into its notch", 9, false, 38.2, {8.93, 26.78, 39.08},
                {8.93, 26.78, 38.08}},
               {"Alfa 1 up past the edge just taken", 7, true, 9.15, {8.93, 26.78, 39.08},
                {9.93, 26.78, 39.08}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    headless::Reset();
    Float* const variable[] = {&Alfa1, &Alfa2, &Alfa3};
    const double antes[] = {c.antes.a1, c.antes.a2, c.antes.a3};
    Float* const angulo = variable[c.fila - 7];
    const double inicial = antes[c.fila - 7];
    bool pulsado = false, visto = false;
    Arnes::Opciones op;
    op.cadaPaso = [&](const Arnes::Cuentas&) {
      const double grados = DatosMotor::t * 360 / serie::kT;
      if (!pulsado && grados >= c.disparo) {
        pulsado = true;
        c.sube ? Mas(c.fila) : Menos(c.fila);
      }
      if (!visto && *angulo != inicial) {
        visto = true;
        const double g = grados;
        EXPECT_NE(serie::Onda(c.despues, g), serie::Onda(c.antes, g)) << "released at " << g;
        EXPECT_EQ(DatosMotor::L[1], serie::Onda(c.despues, g) > 0) << "leg A at " << g;
        EXPECT_EQ(DatosMotor::L[2], serie::Onda(c.despues, g) > 0) << "leg B at " << g;
      }
      return true;
    };
    ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
    EXPECT_TRUE(visto);
    EXPECT_NEAR(Alfa1, c.despues.a1, 1e-9);
    EXPECT_NEAR(Alfa3, c.despues.a3, 1e-9);
  }
}

TEST_F(Caso06Programa, SalirEndsWithExitCodeZeroAndTheGraphicsClosed) { SalirTermina(&Programa); }

// Sweep after sweep, random presses on every input (some within a pause, some in the middle of
// a sweep), " Valores iniciales", the logo with its about box dismissed, random keys and pointer
// states over the panel. After every step each input lies within its limits (" Alfa 1" may also
// hold its initial 8.93), the angles are strictly increasing and every plotted quantity is
// finite and within what the bridge can give; every read-out stays finite, and the heap in use
// at a sweep end does not grow. VOLMEK_BARRIDOS sets the number of sweeps (1000).
TEST_F(Caso06Programa, RandomClicksKeepTheInputsWithinLimitsAndInOrder) {
  std::mt19937 azar(6);
  const auto pulsar = [&] {
    Entre(azar, 0, 1) ? Mas(Entre(azar, 6, 9)) : Menos(Entre(azar, 6, 9));
  };
  const Accion pulsos = [&] {
    for (int i = Entre(azar, 1, 12); i > 0; --i) pulsar();
  };
  const std::vector<Accion> acciones = {
      Iniciales,
      [&] {
        Pausa();
        for (int i = Entre(azar, 1, 30); i > 0; --i) pulsar();
        Pausa();
      },
      AcercaDe,
      [&] { TeclaAlAzar(azar); },
      [&] { PunteroAlAzar(azar); },
      pulsos, pulsos, pulsos, pulsos, pulsos};
  Corrida k;
  k.barridos = 1000;
  k.cadaPaso = [&](const Arnes::Cuentas&) {
    using DatosMotor::V;
    constexpr double e = 1e-9;
    const bool bien = Alfa1 < Alfa2 && Alfa2 < Alfa3 && Fi1 >= -e && Fi1 <= 180 + e &&
                      (Alfa1 == 8.93 || (Alfa1 >= 9.93 - e && Alfa1 <= 79.93 + e)) &&
                      Alfa2 >= 11.78 - e && Alfa2 <= 84.78 + e && Alfa3 >= 14.08 - e &&
                      Alfa3 <= 89.08 + e;
    EXPECT_TRUE(bien) << Fi1 << " " << Alfa1 << " " << Alfa2 << " " << Alfa3;
    const double vac = V[5] - V[6];
    bool acotado = std::fabs(vac) <= 200.04;
    for (const auto& [a, b] : {std::pair{1, 2}, {2, 3}, {2, 8}, {4, 5}}) {
      acotado = acotado && std::fabs((V[a] - V[b]) / 0.001) <= 10 + 1e-6;
    }
    EXPECT_TRUE(acotado) << "at t = " << DatosMotor::t;
    if (Entre(azar, 0, 299) == 0) pulsar();
    return bien && acotado;
  };
  k.revisar = [](long barrido) {
    for (double r : {U3U1, U5U1, U7U1, U9U1, U11U1}) {
      EXPECT_TRUE(std::isfinite(r) && r >= 0) << "sweep " << barrido;
    }
    EXPECT_TRUE(DstArm >= 0 && DstArm <= 1 && std::isfinite(P1) && P1 > 0)
        << "sweep " << barrido;
  };
  k.entrada = [&](long) { Sortear(azar, 8, acciones); };
  CorrerAlAzar(&Programa, k);
}

}  // namespace
