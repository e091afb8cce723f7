// The mouse unit: the start-up check and pointer set-up, the end without a driver, and the
// services as the panel sees them through the register block.
#include "screen/Raton.h"

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/mouse.h"
#include "support/headless_fixture.h"

namespace {

using namespace Raton;

class RatonTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    RatonInit();
  }
  struct Leido {
    Integer x, y;
    bool izq, med, der;
  };
  static Leido Estado() {
    Leido l{};
    EstadoRaton(l.x, l.y, l.izq, l.med, l.der);
    return l;
  }
};

TEST_F(RatonTest, StartUpPutsTheHiddenPointerOverSalirWithinThePanelColumn) {
  MostrarRaton();
  IniciarRaton();
  EXPECT_FALSE(mouse::Visible()) << "the check resets the driver, which hides the pointer";
  Leido l = Estado();
  EXPECT_EQ(l.x, 610);
  EXPECT_EQ(l.y, 447);
  headless::PushMouse(0, 0, 0);
  headless::PushMouse(639, 479, 0);
  l = Estado();
  EXPECT_EQ(l.x, 490);
  EXPECT_EQ(l.y, 7);
  l = Estado();
  EXPECT_EQ(l.x, 632);
  EXPECT_EQ(l.y, 473);
  MostrarRaton();
  EXPECT_TRUE(mouse::Visible());
}

TEST_F(RatonTest, WithoutADriverTheMessageIsWrittenThenTheExitChainRuns) {
  const std::string mensaje = "ERROR: No se detecta controlador de RATON. Volver al DOS.";
  std::string vistoAlCerrar = "(the exit chain did not run)";
  dos::AddExitHandler([&] { vistoAlCerrar = Screen(); });
  mouse::SetInstalled(false);
  EXPECT_EQ(ExitCodeOf([] { IniciarRaton(); }), 1);
  EXPECT_EQ(Screen(), mensaje) << "no line end";
  EXPECT_EQ(vistoAlCerrar, mensaje);
  EXPECT_FALSE(HayRaton());
}

TEST_F(RatonTest, ButtonBitsBecomeLeftMiddleAndRight) {
  struct Caso {
    unsigned bits;
    bool izq, med, der;
  };
  const Caso casos[] = {
      {0, false, false, false},       {mouse::kLeft, true, false, false},
      {mouse::kRight, false, false, true}, {mouse::kMiddle, false, true, false},
      {mouse::kLeft | mouse::kRight, true, false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.bits);
    headless::PushMouse(300, 200, c.bits);
    Leido l = Estado();
    EXPECT_EQ(l.izq, c.izq);
    EXPECT_EQ(l.med, c.med);
    EXPECT_EQ(l.der, c.der);
    EXPECT_EQ(l.x, 300);
  }
}

TEST_F(RatonTest, RangesInEitherOrderHoldThePointerAlike) {
  for (bool alReves : {false, true}) {
    SCOPED_TRACE(alReves);
    RatonInit();
    alReves ? RangoXRaton(632, 490) : RangoXRaton(490, 632);
    alReves ? RangoYRaton(465, 7) : RangoYRaton(7, 465);
    headless::PushMouse(-40, 600, 0);
    headless::PushMouse(900, -3, 0);
    Leido l = Estado();
    EXPECT_EQ(l.x, 490);
    EXPECT_EQ(l.y, 465);
    l = Estado();
    EXPECT_EQ(l.x, 632);
    EXPECT_EQ(l.y, 7);
  }
}

TEST_F(RatonTest, PositionsTravelAsSignedWords) {
  RangoXRaton(-20, 639);
  PosicionarRaton(-7, 100);
  Leido l = Estado();
  EXPECT_EQ(l.x, -7);
  EXPECT_EQ(Regs.cx, 0xFFF9);
}

TEST_F(RatonTest, AServiceThatSetsOnlyAxLeavesTheOtherRegistersOfTheLastCall) {
  PosicionarRaton(550, 300);
  Estado();
  const Registros antes = Regs;
  OcultarRaton();
  EXPECT_EQ(Regs.ax, 2);
  EXPECT_EQ(Regs.bx, antes.bx);
  EXPECT_EQ(Regs.cx, 550);
  EXPECT_EQ(Regs.dx, 300);
}

}  // namespace
