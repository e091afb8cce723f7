// What the tests of the square-wave bridge programs share: a first sweep with inputs written
// behind the panel, a run into the second sweep, clicks on a numeric input's buttons, the texts
// of their panels, the trace windows' scales and the band of the load current's trace, the zero
// axes and the time moved back at a sweep end, edits of "    Φ1" reaching the load current, a
// follower of one dimension mark and the "Φ1" mark, the columns of a spectrum window's bars and
// the extent of a bar drawn there, and random input over the panel for many sweeps.
#pragma once

#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "circuits/Caso01/referencia_cuadrada.h"
#include "circuits/common/programa_fixture.h"
#include "engine/DatosMotor.h"
#include "panel/ElementosPanel.h"
#include "plot/Memorias.h"
#include "plot/Ventanas.h"
#include "screen/Botones3D.h"

class CuadradaTest : public ProgramaTest {
 protected:
  // One sweep of the program, fijar run at the first plotted point (inputs written there act
  // on the whole sweep but its first step).
  static void PrimerBarrido(void (*programa)(), const std::function<void()>& fijar) {
    Arnes::Opciones op;
    op.cadaPaso = [&](const Arnes::Cuentas& c) {
      if (c.pasos == 1) fijar();
      return true;
    };
    ASSERT_EQ(Arnes::Ejecutar(programa, op).codigo, Arnes::kDetenido);
  }

  // Runs programa until half way through its second sweep: temprano (when given) at the 200th
  // step of the first sweep, alTerminar (when given) at every sweep end.
  static void HastaElSegundoBarrido(void (*programa)(), const std::function<void()>& temprano = {},
                                    const std::function<void()>& alTerminar = {}) {
    Arnes::Opciones op;
    op.barridos = 0;
    op.cadaPaso = [&](const Arnes::Cuentas& c) {
      if (temprano && c.barridos == 0 && c.pasos == 200) temprano();
      return !(c.barridos == 1 && DatosMotor::t > 0.03);
    };
    if (alTerminar) {
      op.alTerminarBarrido = [&](const Arnes::Cuentas&) {
        alTerminar();
        return true;
      };
    }
    ASSERT_EQ(Arnes::Ejecutar(programa, op).codigo, Arnes::kDetenido);
  }

  // The trace windows' world ranges.
  static void VerEscalas(double min0, double max0, double min1, double max1) {
    using Ventanas::Ventana;
    EXPECT_EQ(Ventana[0].yMin, min0);
    EXPECT_EQ(Ventana[0].yMax, max0);
    EXPECT_EQ(Ventana[1].yMin, min1);
    EXPECT_EQ(Ventana[1].yMax, max1);
  }

  // Channel ch drawn over trace window w in colour color: on the window's rows and range.
  struct Canal {
    int ch, w, color;
  };
  static void VerCanales(std::initializer_list<Canal> canales) {
    using Ventanas::Ventana;
    for (const Canal& k : canales) {
      EXPECT_EQ(Ventana[k.ch].Color, k.color) << "channel " << k.ch;
      EXPECT_EQ(Ventana[k.ch].Arriba, Ventana[k.w].Arriba) << "channel " << k.ch;
      EXPECT_EQ(Ventana[k.ch].yMin, Ventana[k.w].yMin) << "channel " << k.ch;
    }
  }

  // The load current's trace in red over window 1 (rows 260..460) in the first half of a sweep:
  // on the three rows about arriba and about abajo (its peaks) within columns 26..130, no red
  // above arriba - 2 or below abajo + 2, and none right of the pen (column 132 on).
  static void VerBandaRoja(int arriba, int abajo, const std::string& traza) {
    EXPECT_GT(Cuenta(4, 26, arriba - 1, 130, arriba + 1), 5) << traza << " at its top";
    EXPECT_GT(Cuenta(4, 26, abajo - 1, 130, abajo + 1), 5) << traza << " at its bottom";
    EXPECT_EQ(Cuenta(4, 24, 260, 239, arriba - 3) + Cuenta(4, 24, abajo + 3, 239, 460), 0)
        << "red beyond the band of " << traza;
    EXPECT_EQ(Cuenta(4, 132, 260, 239, 460), 0) << "red beyond the pen";
  }

  // Two sweeps of programa. Rows conEje carry a zero axis (more than 35 blue pixels of its ticks
  // over columns 60..239) and rows sinEje none (at most 9), after Preparar, once the traces have
  // run 5 ms into each sweep, and after each sweep end, which clears the windows. The sweep end
  // moves time back by exactly one sweep, so the overshoot of the step that crossed 0.06 s
  // carries over, and the memories' times move with it.
  static void EjesYTiempoAtras(void (*programa)(),
                               std::initializer_list<const std::optional<TMemoria>*> memorias,
                               const std::vector<int>& conEje, const std::vector<int>& sinEje) {
    const auto ejes = [&](const std::string& cuando) {
      for (int y : conEje) EXPECT_GT(Cuenta(1, 60, y, 239, y), 35) << cuando << ": row " << y;
      for (int y : sinEje) EXPECT_LE(Cuenta(1, 60, y, 239, y), 9) << cuando << ": row " << y;
    };
    bool vistoInicio = false;
    long vistos = 0;  // sweeps whose axes were looked at 5 ms in
    long finales = 0;
    Arnes::Opciones op;
    op.barridos = 2;
    op.cadaPaso = [&](const Arnes::Cuentas& c) {
      if (c.pasos == 1) ejes("after Preparar"), vistoInicio = true;
      if (DatosMotor::t >= 0.005 && vistos == c.barridos) {
        ejes("sweep " + std::to_string(c.barridos) + " at 5 ms");
        ++vistos;
      }
      return true;
    };
    op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
      ejes("sweep end " + std::to_string(c.barridos));
      ++finales;
      EXPECT_GT(DatosMotor::t, 0);
      EXPECT_LE(DatosMotor::t, 3.01e-5);
      for (const std::optional<TMemoria>* m : memorias) EXPECT_EQ((*m)->tUltimo, DatosMotor::t);
      return true;
    };
    ASSERT_EQ(Arnes::Ejecutar(programa, op).codigo, Arnes::kDetenido);
    EXPECT_TRUE(vistoInicio);
    EXPECT_EQ(vistos, 2);
    EXPECT_EQ(finales, 2);
  }

  // Four clicks on ">>" and one on "<<" of "    Φ1" (row 8, from 1 degree) during the first
  // sweep: at every step the load current's input is the cosine at the step's end with the
  // value Fi1 holds then (a settle's at the settle's time), so each edit acts from the next step
  // on; the sweep ends with Fi1 = 4.
  static void EditarFi1(void (*programa)(), const Float& fi1) {
    for (int i = 0; i < 4; ++i) Mas(8);
    Menos(8);
    double fiAntes = 1;
    int cambios = 0, malos = 0;
    Arnes::Opciones op;
    op.cadaPaso = [&](const Arnes::Cuentas&) {
      using DatosMotor::t;
      using DatosMotor::U;
      const auto u = [&](double ti) {
        return std::cos(2 * cuadrada::kPi * ti / 0.02 - fi1 * cuadrada::kPi / 180);
      };
      if (std::fabs(U[1] - u(t)) > 1e-12) ++malos;
      cambios += fi1 != fiAntes;
      fiAntes = fi1;
      return true;
    };
    ASSERT_EQ(Arnes::Ejecutar(programa, op).codigo, Arnes::kDetenido);
    EXPECT_EQ(cambios, 5);
    EXPECT_EQ(malos, 0);
    EXPECT_EQ(fi1, 4);
  }

  // Follows dimension mark k through the plotted points of a run: it must arm at the first
  // point at or past desde (s) and draw at the first at or past hasta, its ends dx pixels right
  // of the area-relative x of the point before. Call Paso from the step callback; it returns
  // false once the mark is drawn.
  struct SeguidorMarca {
    int k;
    double desde, hasta;
    int dx;
    int inicio = -1, fin = -1;  // screen x of the mark's ends, once seen
    int xAntes = 0;
    double tAntes = 0;

    bool Paso() {
      const double t = DatosMotor::t;
      if (inicio < 0 && !Botones3D::Armado[k]) {
        inicio = Botones3D::InicioX[k];
        EXPECT_EQ(inicio, xAntes + dx) << "mark " << k;
        EXPECT_TRUE(tAntes < desde && t >= desde) << "mark " << k << " armed at " << t;
      }
      if (inicio >= 0 && fin < 0 && Botones3D::Armado[k]) {
        fin = xAntes + dx;
        EXPECT_TRUE(tAntes < hasta && t >= hasta) << "mark " << k << " drawn at " << t;
      }
      xAntes = Ventanas::UltimoX();
      tAntes = t;
      return fin < 0;
    }
  };

  // The white mark between its ends: extension lines over rows y1..y2 at both ends, the
  // dimension line on row yLinea, and the label 13 rows above it at dxRotulo from the start.
  static void VerMarca(const SeguidorMarca& m, int yLinea, int y1, int y2, int dxRotulo,
                       const std::string& rotulo, int anchoRotulo) {
    ASSERT_GE(m.fin, 0) << "mark " << m.k << " not drawn";
    EXPECT_EQ(Cuenta(15, m.inicio - 1, y1, m.inicio - 1, y2), y2 - y1 + 1) << "start line";
    EXPECT_EQ(Cuenta(15, m.inicio - 1, yLinea, m.fin - 1, yLinea), m.fin - m.inicio + 1)
        << "dimension line";
    EXPECT_EQ(Cuenta(15, m.fin - 1, y1, m.fin - 1, y2), y2 - y1 + 1) << "end line";
    const int x = m.inicio + dxRotulo, y = yLinea - 13;
    EXPECT_TRUE(MuestraTexto(x, y, 15, 3, x - 1, y, x + anchoRotulo, y + 10, rotulo)) << rotulo;
  }

  // The "Φ1" mark over the traces, for each case with Fi1 written at the first plotted point:
  // from 180 to 179 + Fi1 degrees of the first period (18000.00198478428 degrees per second),
  // drawn in white at the first plotted point whose angle reaches the end, its ends 43 pixels
  // right of the area-relative x of the point before, its dimension line on row 275 and its
  // extension lines over rows 274..450; where it is not drawn, nothing white over window 1.
  struct CasoFi1 {
    double fi;
    bool marca;
    int dxRotulo;  // label's x from the mark's start
  };
  static void MarcaFi1(void (*programa)(), Float& fi1, std::initializer_list<CasoFi1> casos) {
    for (const CasoFi1& k : casos) {
      SCOPED_TRACE("Fi1 " + std::to_string(k.fi));
      SeguidorMarca m{1, 180 / 18000.00198478428, (179 + k.fi) / 18000.00198478428, 43};
      Arnes::Opciones op;
      op.barridos = 0;
      op.cadaPaso = [&](const Arnes::Cuentas& c) {
        if (c.pasos == 1) fi1 = k.fi;
        return m.Paso() && DatosMotor::t < m.hasta + 1e-3;
      };
      ASSERT_EQ(Arnes::Ejecutar(programa, op).codigo, Arnes::kDetenido);
      if (k.marca) {
        VerMarca(m, 275, 274, 450, k.dxRotulo, "Φ1", 14);
      } else {
        EXPECT_EQ(m.inicio, -1);
        EXPECT_EQ(Cuenta(15, 24, 260, 239, 460), 0);
      }
    }
  }

  // Fills the backend's input queue with n pointer states that do nothing (the pointer resting
  // between the windows), read one per step in the first sweep: the queue then holds its
  // largest size from the start, and no later burst of random input makes the heap grow.
  static void ColaAmplia(int n = 1500) {
    for (int i = 0; i < n; ++i) headless::PushMouse(244, 240, 0);
  }

  // VOLMEK_BARRIDOS sweeps of the program (200), with revisar and then one to eight random
  // inputs after every sweep end (cadaPaso, when given, at every step): those every panel
  // takes, or up to clics clicks on ">>" or "<<" of a numeric input in rows filaMin..filaMax.
  // The heap in use at a sweep end must not grow from the 20th sweep on by more than holgura
  // bytes.
  static void MuchosBarridos(void (*programa)(), unsigned semilla, int filaMin, int filaMax,
                             int clics, const std::function<void(long barrido)>& revisar,
                             const std::function<bool(const Arnes::Cuentas&)>& cadaPaso = {},
                             long long holgura = 0) {
    std::mt19937 azar(semilla);
    ColaAmplia();
    const Accion mas = [&] {
      for (int i = Entre(azar, 1, clics); i > 0; --i) Mas(Entre(azar, filaMin, filaMax));
    };
    const Accion menos = [&] {
      for (int i = Entre(azar, 1, clics); i > 0; --i) Menos(Entre(azar, filaMin, filaMax));
    };
    const std::vector<Accion> acciones = Acciones(azar, {}, {mas, mas, menos, menos});
    Corrida k;
    k.barridos = 200;
    k.cadaPaso = cadaPaso;
    k.entrada = [&](long barrido) {
      revisar(barrido);
      Sortear(azar, 8, acciones);
    };
    k.holgura = holgura;
    k.crecio = "heap in use grew, sweep 20 to the end";
    CorrerAlAzar(programa, k);
  }

  static void Mas(int fila) { Clic(607, Y0(fila) + 21); }
  static void Menos(int fila) { Clic(512, Y0(fila) + 21); }

  // Read-outs before the first sweep end: the value boxes of both lines of each row in filas,
  // and of the upper line of row soloArriba (when not -1), still empty.
  static void SinValores(std::initializer_list<int> filas, int soloArriba = -1) {
    for (int fila : filas) {
      EXPECT_EQ(Cuenta(14, 550, Y0(fila) + 4, 600, Y0(fila) + 27), 0)
          << "values of row " << fila << " before the first end";
    }
    if (soloArriba >= 0) {
      EXPECT_EQ(Cuenta(14, 550, Y0(soloArriba) + 4, 600, Y0(soloArriba) + 13), 0)
          << "values of row " << soloArriba << " before the first end";
    }
  }

  // The program's circuit file in the caption box, and the two buttons.
  static std::vector<Texto> Marco(const std::string& caso) {
    return Junto({Titulo("", "Circuito: " + caso + ".cir", "--------------------"),
                  PausaYSalir()});
  }

  // The harmonic numbers under a spectrum window of ten cells.
  static constexpr char kDiezArmonicos[] = " 0  1   2   3  4   5  6   7   8  9";
  static_assert(sizeof(kDiezArmonicos) == 35, "34 characters");

  // The spectrum windows' vertical scale captions.
  static std::vector<Texto> EscalasEspectro(const std::string& s2, const std::string& s3) {
    return {{261, 219, 11, 1, 250, 21, 265, 221, s2, graph::VertDir, graph::RightText,
             graph::BottomText},
            {261, 458, 11, 1, 250, 260, 265, 460, s3, graph::VertDir, graph::RightText,
             graph::BottomText}};
  }

  // The three lines of the caption box in row 0, yellow on blue.
  static std::vector<Texto> Titulo(const std::string& l1, const std::string& l2,
                                   const std::string& l3) {
    return {{500, 59, 14, 1, 497, 60, 625, 68, l1},
            {500, 69, 14, 1, 497, 69, 625, 78, l2},
            {500, 79, 14, 1, 497, 79, 625, 90, l3}};
  }

  // A read-out's line (0 upper, 1 lower) of row fila: label and unit in black on cyan, the
  // value in yellow; an empty text leaves the value out.
  static std::vector<Texto> Lectura(int fila, int linea, const std::string& rotulo,
                                    const std::string& unidad, const std::string& valor) {
    const int y = Y0(fila) + 1 + 15 * linea;
    std::vector<Texto> r = {{500, y, 0, 3, 498, y, 548, y + 13, rotulo},
                            {605, y, 0, 3, 602, y, 624, y + 13, unidad}};
    if (!valor.empty()) {
      const int yv = Y0(fila) + (linea == 0 ? 2 : 16), ya = Y0(fila) + (linea == 0 ? 4 : 18);
      r.push_back({560, yv, 14, 0, 550, ya, 600, ya + 9, valor});
    }
    return r;
  }

  // " <Idc>" and "Pot. Ent." in row fila, "Pot. Sal." on the upper line of the next.
  static std::vector<Texto> Potencias(int fila, double idc, double potEnt, double potSal) {
    using ElementosPanel::Fijo;
    return Junto({Lectura(fila, 0, " <Idc>", "A", Fijo(idc, 6, 1)),
                  Lectura(fila, 1, "Pot. Ent.", "W", Fijo(potEnt, 6, 1)),
                  Lectura(fila + 1, 0, "Pot. Sal.", "W", Fijo(potSal, 6, 1))});
  }

  // "Dst. Arm." and the ratios U3/U1 .. U11/U1, two to a row in rows 4..6.
  static std::vector<Texto> Armonicas(double dst, double u3, double u5, double u7, double u9,
                                      double u11) {
    using ElementosPanel::Fijo;
    return Junto({Lectura(4, 0, "Dst. Arm.", "pu", Fijo(dst, 6, 3)),
                  Lectura(4, 1, "U3/U1", "pu", Fijo(u3, 6, 3)),
                  Lectura(5, 0, "U5/U1", "pu", Fijo(u5, 6, 3)),
                  Lectura(5, 1, "U7/U1", "pu", Fijo(u7, 6, 3)),
                  Lectura(6, 0, "U9/U1", "pu", Fijo(u9, 6, 3)),
                  Lectura(6, 1, "U11/U1", "pu", Fijo(u11, 6, 3))});
  }

  // Rows of the spectrum windows' plot areas: window 2 above, window 3 below.
  static constexpr int kArriba2 = 21, kAbajo2 = 221, kArriba3 = 260, kAbajo3 = 460;

  // Inner columns of the bar of harmonic h in a spectrum window of the given number of cells
  // over the 215 pixels from x 267: the bar takes the middle half of its cell.
  static int BarraDesde(int h, int celdas) {
    return static_cast<int>(std::ceil(267 + 215.0 * (h + 0.35) / celdas));
  }
  static int BarraHasta(int h, int celdas) {
    return static_cast<int>(std::floor(267 + 215.0 * (h + 0.65) / celdas));
  }

  // Rows of colour c within the bar of harmonic h of the spectrum window whose area spans
  // rows arriba..abajo: 0 when none.
  static int AltoBarra(int c, int h, int celdas, int arriba, int abajo) {
    const int x1 = BarraDesde(h, celdas), x2 = BarraHasta(h, celdas);
    int primera = -1, ultima = -1;
    for (int y = arriba; y <= abajo; ++y) {
      if (Cuenta(c, x1, y, x2, y) < x2 - x1 + 1) continue;
      if (primera < 0) primera = y;
      ultima = y;
    }
    return primera < 0 ? 0 : ultima - primera + 1;
  }
};
