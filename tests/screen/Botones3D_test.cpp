// Buttons, bevels, desktop, about box and interval marker, checked on the framebuffer.
#include "screen/Botones3D.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "screen/Raton.h"
#include "support/panel_fixture.h"

using namespace Botones3D;

namespace {

class Botones3DTest : public PanelPantallaTest {
 protected:
  void SetUp() override {
    PanelPantallaTest::SetUp();
    Botones3DInit();
  }
};

TEST_F(Botones3DTest, BevelPaintsBottomLeftFirstThenTopRight) {
  Bisel(100, 50, 200, 120, graph::White, graph::DarkGray);
  struct {
    int x, y, color;
  } casos[] = {
      {150, 120, graph::DarkGray}, {100, 80, graph::DarkGray},  // bottom, left
      {150, 50, graph::White},     {200, 80, graph::White},     // top, right
      {100, 120, graph::DarkGray},                              // bottom-left corner
      {100, 50, graph::White},     {200, 120, graph::White},    // corners drawn over
      {200, 50, graph::White},     {150, 80, graph::Black},     // inside untouched
  };
  for (const auto& c : casos) EXPECT_EQ(Px(c.x, c.y), c.color) << c.x << "," << c.y;
  EXPECT_EQ(graph::GetColor(), graph::White);
}

TEST_F(Botones3DTest, RaisedFaceDependsOnItsHeight) {
  const int x = 100, y = 100, w = 60;
  struct {
    int h;
    bool segundaLuz;  // second highlight line at y+2
    int tintaArriba;  // first row of caption ink
  } casos[] = {{15, false, y + 3}, {22, false, y + 6}, {30, true, y + 6}};
  for (const auto& c : casos) {
    Llenar(graph::Cyan);
    BotonArriba(x, y, "Ab", w, c.h);
    SCOPED_TRACE(c.h);
    EXPECT_EQ(Px(x - 4, y + c.h / 2), graph::Black);      // left edge
    EXPECT_EQ(Px(x + w, y + c.h / 2), graph::Black);      // right edge
    EXPECT_EQ(Px(x + 10, y), graph::Black);               // top edge
    EXPECT_EQ(Px(x + 10, y + c.h), graph::Black);         // bottom edge
    EXPECT_EQ(Px(x + 10, y + 1), graph::White);           // highlight
    EXPECT_EQ(Px(x + w - 1, y + c.h / 2), graph::White);  // lit right side
    EXPECT_EQ(Px(x - 2, y + c.h / 2), graph::DarkGray);   // shaded left side
    EXPECT_EQ(Px(x + w - 10, y + 2), c.segundaLuz ? graph::White : graph::LightGray);
    EXPECT_EQ(Px(x + w - 3, y + c.h - 3), graph::White);
    // Nothing outside the button's span.
    EXPECT_EQ(Cuenta(graph::Cyan, 0, 0, fb::kWidth - 1, fb::kHeight - 1) +
                  (w + 5) * (c.h + 1) - Cuenta(graph::Cyan, x - 4, y, x + w, y + c.h),
              fb::kWidth * fb::kHeight);
    const Caja texto = Tinta(graph::Black, x - 1, y + 2, x + w - 5, y + c.h - 3);
    ASSERT_FALSE(texto.Vacia());
    EXPECT_EQ(texto.y1, c.tintaArriba);
    EXPECT_GE(texto.x1, x + 3);
  }
}

TEST_F(Botones3DTest, PressedCaptionMovesTwoLeftAndTwoDown) {
  const int x = 100, y = 100, w = 60, h = 22;
  BotonArriba(x, y, "88", w, h);
  const Caja arriba = Tinta(graph::Black, x, y + 5, x + w - 6, y + h - 4);
  BotonAbajo(x, y, "88", w, h);
  const Caja abajo = Tinta(graph::Black, x - 2, y + 5, x + w - 6, y + h - 2);
  ASSERT_FALSE(arriba.Vacia());
  EXPECT_EQ(abajo.x1, arriba.x1 - 2);
  EXPECT_EQ(abajo.y1, arriba.y1 + 2);
  EXPECT_EQ(abajo.y2, arriba.y2 + 2);
  // The pressed face is dark at the top and lit nowhere.
  EXPECT_EQ(Px(x + 10, y + 1), graph::Black);
  EXPECT_EQ(Px(x + 10, y + 2), graph::DarkGray);
  EXPECT_EQ(Cuenta(graph::White, x - 4, y, x + w, y + h), 0);
  EXPECT_EQ(graph::GetColor(), graph::Black);
}

TEST_F(Botones3DTest, TallButtonShowsTheProductNameInsteadOfItsCaption) {
  const int x = 497, y = 15, w = 124, h = 42;  // the panel's logo button
  BotonArriba(x, y, "ignored", w, h);
  const Caja rojo = Tinta(graph::Red, 0, 0, fb::kWidth - 1, fb::kHeight - 1);
  ASSERT_FALSE(rojo.Vacia());
  EXPECT_GE(rojo.x1, x);
  EXPECT_LE(rojo.x2, x + w - 4);
  EXPECT_GE(rojo.y1, y);
  EXPECT_LE(rojo.y2, y + h);
  BotonAbajo(x, y, "ignored", w, h);
  const Caja rojoAbajo = Tinta(graph::Red, 0, 0, fb::kWidth - 1, fb::kHeight - 1);
  EXPECT_EQ(rojoAbajo.x1, rojo.x1 - 2);
  EXPECT_EQ(rojoAbajo.y1, rojo.y1 + 2);
}

TEST_F(Botones3DTest, ButtonsKeepTheCallersLineAndTextSettings) {
  graph::SetLineStyle(graph::UserBitLn, 0xF0F0, graph::NormWidth);
  graph::SetTextStyle(graph::DefaultFont, graph::VertDir, 1);
  graph::SetTextJustify(graph::CenterText, graph::TopText);
  BotonArriba(100, 100, "A", 40, 22);
  BotonAbajo(100, 200, "A", 40, 22);
  graph::LineSettingsType l;
  graph::GetLineSettings(l);
  EXPECT_EQ(l.lineStyle, graph::UserBitLn);
  EXPECT_EQ(l.pattern, 0xF0F0);
  graph::TextSettingsType t;
  graph::GetTextSettings(t);
  EXPECT_EQ(t.font, graph::DefaultFont);
  EXPECT_EQ(t.direction, graph::VertDir);
  EXPECT_EQ(t.horiz, graph::CenterText);
}

TEST_F(Botones3DTest, DesktopIsBrownWithABlueBevelledPanelColumn) {
  Escritorio();
  struct {
    int x, y, color;
  } casos[] = {
      {0, 0, graph::Black},        {1, 1, graph::Brown},         {639, 479, graph::Brown},
      {300, 200, graph::Brown},    {560, 200, graph::Blue},      {493, 11, graph::Blue},
      {628, 467, graph::Blue},     {489, 200, graph::Black},     {632, 200, graph::Yellow},
      {560, 6, graph::Yellow},     {560, 473, graph::Black},     {490, 200, graph::Brown},
      {492, 200, graph::LightCyan}, {560, 9, graph::Black},      {560, 470, graph::LightCyan},
  };
  for (const auto& c : casos) EXPECT_EQ(Px(c.x, c.y), c.color) << c.x << "," << c.y;
}

class AcercaDeTest : public Botones3DTest {
 protected:
  void SetUp() override {
    Botones3DTest::SetUp();
    Escritorio();
    Raton::RatonInit();
    Raton::MostrarRaton();
    antes_ = Pantalla();
  }
  std::vector<std::uint8_t> antes_;
};

TEST_F(AcercaDeTest, AClickClosesItAndTheScreenComesBackExactly) {
  headless::PushMouse(300, 300, 0);
  headless::PushMouse(300, 300, mouse::kLeft);
  headless::PushMouse(300, 300, mouse::kLeft);
  headless::PushMouse(300, 300, 0);
  AcercaDe();
  EXPECT_EQ(headless::ScriptLeft(), 0u);  // press and release consumed
  EXPECT_TRUE(Pantalla() == antes_);
  EXPECT_TRUE(mouse::Visible());
  EXPECT_FALSE(keyboard::KeyPressed());
}

TEST_F(AcercaDeTest, ARightClickClosesItToo) {
  headless::PushMouse(300, 300, mouse::kRight);
  headless::PushMouse(300, 300, 0);
  AcercaDe();
  EXPECT_EQ(headless::ScriptLeft(), 0u);
  EXPECT_TRUE(Pantalla() == antes_);
}

TEST_F(AcercaDeTest, AKeyClosesItAndStaysInTheBuffer) {
  headless::PushKey('x');
  AcercaDe();
  EXPECT_TRUE(Pantalla() == antes_);
  ASSERT_TRUE(keyboard::KeyPressed());
  EXPECT_EQ(keyboard::ReadKey(), 'x');
}

TEST_F(AcercaDeTest, AButtonHeldAtTheStartClosesItOnRelease) {
  mouse::HostButtons(mouse::kLeft);
  headless::PushMouse(300, 300, mouse::kLeft);
  headless::PushMouse(300, 300, 0);
  AcercaDe();
  EXPECT_EQ(headless::ScriptLeft(), 0u);
  EXPECT_TRUE(Pantalla() == antes_);
}

TEST_F(AcercaDeTest, TheMiddleButtonDoesNotCloseIt) {
  headless::PushMouse(300, 300, mouse::kMiddle);
  headless::PushMouse(300, 300, 0);
  headless::SetReadLimit(50);
  EXPECT_EQ(ExitCodeOf([] { AcercaDe(); }), headless::kScriptExhausted);
  // Still showing: shadow, face, page, title and its underline.
  EXPECT_EQ(Px(49, 400), graph::Black);
  EXPECT_EQ(Px(449, 80), graph::White);
  EXPECT_EQ(Px(59, 390), graph::Black);
  EXPECT_EQ(Px(100, 370), graph::White);
  EXPECT_EQ(Px(250, 140), graph::Red);
  EXPECT_EQ(Px(250, 141), graph::Red);
  EXPECT_GT(Cuenta(graph::Red, 198, 100, 310, 139), 100);
  EXPECT_GT(Cuenta(graph::Blue, 69, 145, 439, 370), 100);  // the credit and the texts
  EXPECT_EQ(Px(202 + 6, 154), graph::Blue);               // the credit's circle
}

TEST_F(AcercaDeTest, KeepsTheCallersSettings) {
  graph::SetLineStyle(graph::UserBitLn, 0x1234, graph::NormWidth);
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 4);
  graph::SetTextJustify(graph::CenterText, graph::TopText);
  headless::PushKey(' ');
  AcercaDe();
  graph::LineSettingsType l;
  graph::GetLineSettings(l);
  EXPECT_EQ(l.lineStyle, graph::UserBitLn);
  EXPECT_EQ(l.pattern, 0x1234);
  graph::TextSettingsType t;
  graph::GetTextSettings(t);
  EXPECT_EQ(t.font, graph::SmallFont);
  EXPECT_EQ(t.charSize, 4);
  EXPECT_EQ(t.horiz, graph::CenterText);
}

TEST_F(AcercaDeTest, AShortHeapIsAHeapOverflow) {
  auto anterior = dos::SetHeapQuery([]() -> std::uint32_t { return 1000; });
  headless::PushKey(' ');
  EXPECT_EQ(ExitCodeOf([] { AcercaDe(); }), 203);
  dos::SetHeapQuery(anterior);
  EXPECT_TRUE(Pantalla() == antes_);
}

// ---- Interval marker ------------------------------------------------------------------------

struct Llamada {
  Float t;
  int x;
};

class MarcadorTest : public Botones3DTest {
 protected:
  static constexpr int kLinea = 200, kIni1 = 150, kIni2 = 210, kFin1 = 180, kFin2 = 210;
  void Recorrer(int k, const std::vector<Llamada>& llamadas, const char* rotulo = "a1") {
    for (const auto& c : llamadas)
      MarcarIntervalo(k, 10, 20, c.t, c.x, kLinea, kIni1, kIni2, kFin1, kFin2, rotulo);
  }
  static int Blancos() { return Cuenta(graph::White, 0, 0, fb::kWidth - 1, fb::kHeight - 1); }
};

TEST_F(MarcadorTest, DrawsOnceFromEntryToTheFirstPointPastTheInterval) {
  Recorrer(1, {{5, 100}, {10, 110}, {15, 150}});
  EXPECT_EQ(Blancos(), 0);
  EXPECT_FALSE(Armado[1]);
  EXPECT_EQ(InicioX[1], 110);
  Recorrer(1, {{20, 190}});
  EXPECT_TRUE(Armado[1]);
  EXPECT_EQ(graph::GetColor(), graph::White);
  struct {
    int x, y;
  } blancos[] = {{109, kIni1}, {109, kIni2}, {150, kLinea}, {189, kFin1}, {189, kFin2},
                 {186, kLinea - 2}, {186, kLinea + 2}, {113, kLinea - 2}, {113, kLinea + 2}};
  for (const auto& p : blancos) EXPECT_EQ(Px(p.x, p.y), graph::White) << p.x << "," << p.y;
  EXPECT_EQ(Px(109, kIni1 - 1), 0);
  EXPECT_EQ(Px(189, kFin1 - 1), 0);
  EXPECT_EQ(Px(190, kLinea), 0);
  // A long mark writes its label right of its start.
  const Caja rotulo = Tinta(graph::White, 111, kLinea - 13, 185, kLinea - 3);
  ASSERT_FALSE(rotulo.Vacia());
  EXPECT_GE(rotulo.x1, 115);
  const int dibujados = Blancos();
  Recorrer(1, {{25, 200}});  // armed again, past the interval: nothing new
  EXPECT_EQ(Blancos(), dibujados);
}

TEST_F(MarcadorTest, AShortMarkPutsItsLabelLeftOfItsStart) {
  Recorrer(2, {{12, 300}, {21, 320}});
  const Caja rotulo = Tinta(graph::White, 0, kLinea - 13, 297, kLinea - 3);
  ASSERT_FALSE(rotulo.Vacia());
  EXPECT_GE(rotulo.x1, 290);
  EXPECT_LT(rotulo.x1, 299);
}

TEST_F(MarcadorTest, TheIntervalIsClosedAtAAndOpenAtB) {
  struct {
    std::vector<Llamada> llamadas;
    bool dibuja;
  } casos[] = {
      {{{5, 100}, {25, 200}}, false},            // jumps over the interval
      {{{20, 100}, {25, 200}}, false},           // B itself does not arm
      {{{10, 100}, {19.999, 150}}, false},       // still inside
      {{{10, 100}, {20, 200}}, true},            // A arms, B ends
  };
  for (const auto& c : casos) {
    Llenar(graph::Black);
    Botones3DInit();
    Recorrer(3, c.llamadas);
    EXPECT_EQ(Blancos() > 0, c.dibuja);
  }
}

TEST_F(MarcadorTest, ASweepRestartWhileMeasuringKeepsTheEarlierStart) {
  Recorrer(4, {{15, 200}, {2, 10}, {12, 40}, {22, 60}});
  EXPECT_EQ(Px(199, kIni1), graph::White);  // start extension line from the first sweep
  EXPECT_EQ(Px(39, kIni1), 0);
  EXPECT_TRUE(Armado[4]);
}

TEST_F(MarcadorTest, MarkersAreIndependentAndNumberedOneToThirty) {
  Recorrer(1, {{12, 100}});
  Recorrer(30, {{12, 300}});
  EXPECT_EQ(InicioX[1], 100);
  EXPECT_EQ(InicioX[30], 300);
  for (int k : {0, 31})
    EXPECT_EQ(ExitCodeOf([&] { Recorrer(k, {{12, 100}}); }), 201) << k;
}

}  // namespace
