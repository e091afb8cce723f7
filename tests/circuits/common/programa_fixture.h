// Whole circuit programs in a test: a fresh directory holding the shipped errores.msg, the
// headless backend as at power-on, scripted clicks, readers of the screen the run left (a
// pixel, the count of a colour in a box, whether a text is shown exactly), the end through
// " SALIR", and long runs of random input that keep the heap.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <malloc.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/Arnes.h"
#include "engine/DatosMotor.h"
#include "platform/framebuffer.h"
#include "platform/graph.h"
#include "support/headless_fixture.h"
#include "support/temp_dir.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // the sanitizer runtime's
#endif

// Bytes of the heap in use (from the sanitizer's allocator when there is one), less the
// headless backend's log of tones, which grows by design. The first call keeps glibc from
// mapping large blocks of their own, whose page rounding would hide that log's true size (and
// once the log is mapped, its size would no longer be in the in-use count at all).
inline long long EnUso() {
#if defined(__SANITIZE_ADDRESS__)
  const long long total = static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
  static const bool sinMapas = mallopt(M_MMAP_THRESHOLD, 1 << 30) == 1;
  (void)sinMapas;
  const struct mallinfo2 m = mallinfo2();
  const long long total = static_cast<long long>(m.uordblks + m.hblkhd);
#endif
  return total - static_cast<long long>(headless::Tones().capacity() * sizeof(headless::ToneEvent));
}

// A draw from a..b, each value as likely.
inline int Entre(std::mt19937& azar, int a, int b) {
  return std::uniform_int_distribution<int>(a, b)(azar);
}

class ProgramaTest : public HeadlessTest {
 public:
  void SetUp() override {
    HeadlessTest::SetUp();
    std::ifstream msg(VOLMEK_DATA_DIR "/errores.msg", std::ios::binary);
    std::stringstream texto;
    texto << msg.rdbuf();
    dir_.Write("errores.msg", texto.str());
  }

  // A click of the left button at (x, y): the pointer comes there, the button goes down, then
  // up; each state is seen by one poll pass.
  static void Clic(int x, int y) {
    headless::PushMouse(x, y, 0);
    headless::PushMouse(x, y, 1);
    headless::PushMouse(x, y, 0);
  }

  static int Px(int x, int y) { return fb::Pixels()[y * fb::kWidth + x]; }

  // Pixels of colour c in the box (inclusive).
  static int Cuenta(int c, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += Px(x, y) == c;
    return n;
  }

  // True when the screen shows exactly the text s at (x, y) in colour c, over the background
  // colour fondo in the box x1..x2, y1..y2 around it: drawing s there again in c changes no
  // pixel of the screen, and drawing it in fondo leaves no pixel of colour c in the box.
  // The screen is left as the run left it.
  static bool MuestraTexto(int x, int y, int c, int fondo, int x1, int y1, int x2, int y2,
                           const std::string& s, int direccion = graph::HorizDir,
                           int horiz = graph::LeftText, int vert = graph::TopText) {
    const std::vector<std::uint8_t> antes(fb::Pixels(), fb::Pixels() + fb::kWidth * fb::kHeight);
    int driver = graph::Detect, modo = 0;
    graph::InitGraph(driver, modo, "");  // clears the screen: the run's picture is put back
    std::copy(antes.begin(), antes.end(), fb::Pixels());
    graph::SetTextStyle(graph::SmallFont, direccion, 4);
    graph::SetTextJustify(horiz, vert);
    graph::SetColor(c);
    graph::OutTextXY(x, y, s);
    const bool igual = std::equal(antes.begin(), antes.end(), fb::Pixels());
    graph::SetColor(fondo);
    graph::OutTextXY(x, y, s);
    const bool solo = Cuenta(c, x1, y1, x2, y2) == 0;
    std::copy(antes.begin(), antes.end(), fb::Pixels());
    graph::CloseGraph();
    return igual && solo;
  }

  // Where a text stands, in which colour, over which background in its box, and how it is set.
  struct Texto {
    int x, y, color, fondo, x1, y1, x2, y2;
    std::string s;
    int direccion = graph::HorizDir, horiz = graph::LeftText, vert = graph::TopText;
  };

  static void Verificar(const std::vector<Texto>& textos) {
    for (const Texto& t : textos) {
      EXPECT_TRUE(MuestraTexto(t.x, t.y, t.color, t.fondo, t.x1, t.y1, t.x2, t.y2, t.s,
                               t.direccion, t.horiz, t.vert))
          << "\"" << t.s << "\" at (" << t.x << ", " << t.y << ")";
    }
  }

  static std::vector<Texto> Junto(std::initializer_list<std::vector<Texto>> partes) {
    std::vector<Texto> r;
    for (const std::vector<Texto>& p : partes) r.insert(r.end(), p.begin(), p.end());
    return r;
  }

  // Top row of panel row fila.
  static int Y0(int fila) { return 38 * fila + 60; }

  static std::vector<Texto> PausaYSalir() {
    return {{505, 444, 0, 7, 503, 442, 550, 459, " PAUSA"},
            {570, 444, 0, 7, 568, 442, 617, 459, " SALIR"}};
  }

  // Window titles above the four windows, the trace windows' vertical scale captions and the
  // spectrum windows' lower captions.
  static std::vector<Texto> TextosDeVentanas(const std::string& t0, const std::string& t1,
                                             const std::string& t2, const std::string& t3,
                                             const std::string& escala0,
                                             const std::string& escala1,
                                             const std::string& inferior2,
                                             const std::string& inferior3) {
    const int h = graph::HorizDir, v = graph::VertDir;
    return {{28, 17, 14, 1, 7, 8, 243, 20, t0, h, graph::LeftText, graph::BottomText},
            {28, 256, 14, 1, 7, 247, 243, 259, t1, h, graph::LeftText, graph::BottomText},
            {271, 17, 14, 1, 250, 8, 486, 20, t2, h, graph::LeftText, graph::BottomText},
            {271, 256, 14, 1, 250, 247, 486, 259, t3, h, graph::LeftText, graph::BottomText},
            {18, 219, 11, 1, 7, 21, 22, 221, escala0, v, graph::RightText, graph::BottomText},
            {18, 458, 11, 1, 7, 260, 22, 460, escala1, v, graph::RightText, graph::BottomText},
            {271, 222, 14, 1, 250, 222, 486, 233, inferior2},
            {271, 461, 14, 1, 250, 461, 486, 472, inferior3}};
  }

  // A numeric input of row fila: label, limits, value (in colour cValor) and unit (none when
  // empty), buttons.
  static std::vector<Texto> Entrada(int fila, const std::string& rotulo, const std::string& min,
                                    const std::string& max, const std::string& valor,
                                    const std::string& unidad, int cValor = 10) {
    const int y0 = Y0(fila);
    std::vector<Texto> r = {{533, y0 + 2, 0, 7, 530, y0 + 3, 588, y0 + 12, rotulo},
                            {499, y0 + 1, 1, 7, 499, y0 + 1, 528, y0 + 13, min},
                            {595, y0 + 1, 1, 7, 595, y0 + 1, 621, y0 + 13, max},
                            {533, y0 + 15, cValor, 0, 530, y0 + 17, 572, y0 + 26, valor}};
    if (!unidad.empty()) r.push_back({575, y0 + 15, cValor, 0, 574, y0 + 17, 588, y0 + 26, unidad});
    r.push_back({505, y0 + 15, 0, 7, 501, y0 + 16, 521, y0 + 26, "<<"});
    r.push_back({601, y0 + 15, 0, 7, 597, y0 + 16, 617, y0 + 26, ">>"});
    return r;
  }

  // One line (0 upper, 1 lower) of the read-out row fila of the sine-triangle programs: label
  // and unit in black on cyan, the value (left out when empty) in yellow on black.
  static std::vector<Texto> LineaDeLectura(int fila, int linea, const std::string& rotulo,
                                           const std::string& unidad, const std::string& valor) {
    const int y0 = Y0(fila);
    std::vector<Texto> r;
    if (linea == 0) {
      r = {{500, y0 + 1, 0, 3, 498, y0 + 1, 548, y0 + 14, rotulo},
           {605, y0 + 1, 0, 3, 602, y0 + 1, 624, y0 + 14, unidad},
           {560, y0 + 2, 14, 0, 550, y0 + 4, 600, y0 + 13, valor}};
    } else {
      r = {{500, y0 + 16, 0, 3, 498, y0 + 15, 548, y0 + 29, rotulo},
           {605, y0 + 16, 0, 3, 602, y0 + 15, 624, y0 + 29, unidad},
           {560, y0 + 16, 14, 0, 550, y0 + 18, 600, y0 + 26, valor}};
    }
    if (valor.empty()) r.pop_back();
    return r;
  }

  // " SALIR" ends the program with exit code 0 and the graphics closed, before any sweep ends.
  static void SalirTermina(void (*programa)()) {
    Clic(594, 451);
    const Arnes::Resultado r = Arnes::Ejecutar(programa);
    EXPECT_EQ(r.codigo, 0);
    EXPECT_EQ(r.cuentas.barridos, 0);
    EXPECT_FALSE(graph::GraphOpen());
    EXPECT_EQ(headless::ScriptLeft(), 0u);
  }

  // A click on " PAUSA" stops simulated time: the poll keeps reading the pointer (every state
  // queued up to and through the second click is read before the next step), and the second
  // click lets the program go on from the same time, at most one step of paso s later. Each
  // click sounds 1000 Hz.
  static void PausaRetiene(void (*programa)(), double paso) {
    Clic(528, 451);
    for (int k = 0; k < 20; ++k) headless::PushMouse(520 + k % 5, 451, 0);
    Clic(528, 451);
    std::vector<std::size_t> restos;
    std::vector<double> tiempos;
    Arnes::Opciones op;
    op.cadaPaso = [&](const Arnes::Cuentas& c) {
      restos.push_back(headless::ScriptLeft());
      tiempos.push_back(DatosMotor::t);
      return c.pasos < 40;
    };
    ASSERT_EQ(Arnes::Ejecutar(programa, op).codigo, Arnes::kDetenido);
    // Steps 1 and 2 read the pointer's arrival and the press; the release in the poll after
    // step 3 pauses, and that poll returns only after the second click's release.
    ASSERT_GE(restos.size(), 5u);
    EXPECT_EQ(restos[2], 24u);
    EXPECT_EQ(restos[3], 0u);
    EXPECT_GT(tiempos[3], tiempos[2]);
    EXPECT_LE(tiempos[3] - tiempos[2], paso + 1e-12) << "one step across the pause";
    int tonos = 0;
    for (const headless::ToneEvent& e : headless::Tones()) tonos += e.hz == 1000;
    EXPECT_EQ(tonos, 2);
  }

  // Random input every panel takes: " PAUSA" twice, the logo with its about box dismissed, a
  // key, an extended key (function keys to Del), a pointer state over the panel.
  using Accion = std::function<void()>;
  static void PausaDosVeces() { Clic(528, 451), Clic(528, 451); }
  static void AcercaDe() { Clic(560, 35), Clic(560, 200); }
  static void TeclaAlAzar(std::mt19937& azar) {
    headless::PushKey(static_cast<char>(Entre(azar, 1, 255)));
  }
  static void TeclaExtendidaAlAzar(std::mt19937& azar) {
    headless::PushExtendedKey(static_cast<std::uint8_t>(Entre(azar, 59, 83)));
  }
  static void PunteroAlAzar(std::mt19937& azar) {
    headless::PushMouse(Entre(azar, 480, 639), Entre(azar, 60, 430), Entre(azar, 0, 3));
  }

  // antes, the actions above, then despues.
  static std::vector<Accion> Acciones(std::mt19937& azar, std::vector<Accion> antes,
                                      const std::vector<Accion>& despues) {
    antes.insert(antes.end(), {PausaDosVeces, AcercaDe, [&azar] { TeclaAlAzar(azar); },
                               [&azar] { TeclaExtendidaAlAzar(azar); },
                               [&azar] { PunteroAlAzar(azar); }});
    antes.insert(antes.end(), despues.begin(), despues.end());
    return antes;
  }

  // One to hasta actions, each drawn from acciones (one listed twice comes twice as often).
  static void Sortear(std::mt19937& azar, int hasta, const std::vector<Accion>& acciones) {
    const int ultima = static_cast<int>(acciones.size()) - 1;
    for (int k = Entre(azar, 1, hasta); k > 0; --k) acciones[Entre(azar, 0, ultima)]();
  }

  // A long run: barridos sweeps (VOLMEK_BARRIDOS when set), cadaPaso (when given) at every
  // step; at every sweep end revisar (when given), then the heap in use is read, then entrada.
  // The run stops at the first failure (the first fatal one with soloFatales); the heap in use
  // at a sweep end must not grow from the 20th sweep on by more than holgura bytes.
  struct Corrida {
    long barridos = 300;
    std::function<bool(const Arnes::Cuentas&)> cadaPaso;
    std::function<void(long barrido)> revisar, entrada;
    bool soloFatales = false;
    long long holgura = 4096;
    const char* crecio = "bytes in use, sweep 20 to the end";
  };
  static void CorrerAlAzar(void (*programa)(), const Corrida& k) {
    const char* n = std::getenv("VOLMEK_BARRIDOS");
    const long barridos = n != nullptr ? std::atol(n) : k.barridos;
    long long heapTemprano = 0, heapFinal = 0;
    Arnes::Opciones op;
    op.barridos = barridos;
    op.cadaPaso = k.cadaPaso;
    op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
      if (k.revisar) k.revisar(c.barridos);
      heapFinal = EnUso();
      if (c.barridos == 20) heapTemprano = heapFinal;
      if (k.entrada) k.entrada(c.barridos);
      return k.soloFatales ? !::testing::Test::HasFatalFailure() : !::testing::Test::HasFailure();
    };
    const Arnes::Resultado r = Arnes::Ejecutar(programa, op);
    ASSERT_EQ(r.codigo, Arnes::kDetenido);
    EXPECT_EQ(r.cuentas.barridos, barridos);
    if (barridos > 20) {
      EXPECT_LE(heapFinal, heapTemprano + k.holgura) << k.crecio;
    }
  }

  // The 32 corners of five inputs' limits, one after another: at sweep end k + 1 (k = 0..31)
  // fijar(k) puts input b at its upper limit where bit b of k is set; the run ends at sweep
  // end barridos. cadaPaso at every step, revisar at every sweep end before the corner is set;
  // the run stops at the first fatal failure.
  static void Esquinas(void (*programa)(), long barridos,
                       const std::function<bool(const Arnes::Cuentas&)>& cadaPaso,
                       const std::function<void(long barrido)>& revisar,
                       const std::function<void(long k)>& fijar) {
    Arnes::Opciones op;
    op.barridos = barridos;
    op.cadaPaso = cadaPaso;
    op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
      revisar(c.barridos);
      const long k = c.barridos - 1;
      if (k < 32) fijar(k);
      return !::testing::Test::HasFatalFailure();
    };
    ASSERT_EQ(Arnes::Ejecutar(programa, op).codigo, Arnes::kDetenido);
  }

  TempDir dir_;
};
