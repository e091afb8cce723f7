// The shortcuts of plotting (trace points on or beside their channel's last pixel proven, lines
// written straight into the framebuffer): every program's screen after two sweeps is the same
// pixel for pixel with them and without them, after the same steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Caso01/Caso01.h"
#include "Caso02/Caso02.h"
#include "Caso03/Caso03.h"
#include "Caso04/Caso04.h"
#include "Caso05/Caso05.h"
#include "Caso06/Caso06.h"
#include "Caso07/Caso07.h"
#include "Caso08/Caso08.h"
#include "Caso09/Caso09.h"
#include "Caso10/Caso10.h"
#include "Caso11/Caso11.h"
#include "circuits/common/programa_fixture.h"
#include "engine/DatosMotor.h"
#include "platform/graph.h"
#include "plot/Ventanas.h"

namespace {

struct Pantalla {
  std::vector<std::uint8_t> pixeles;
  Float t;
  long pasos;
};

class TrazasRapidas : public ProgramaTest {
 protected:
  void TearDown() override {
    Ventanas::PuntoRepetidoRapido = true;
    graph::DirectLines = true;
    ProgramaTest::TearDown();
  }
  static Pantalla DosBarridos(void (*programa)(), bool atajo) {
    Ventanas::PuntoRepetidoRapido = atajo;
    graph::DirectLines = atajo;
    headless::Reset();
    Arnes::Opciones op;
    op.barridos = 2;
    const Arnes::Resultado r = Arnes::Ejecutar(programa, op);
    EXPECT_EQ(r.codigo, Arnes::kDetenido);
    return {std::vector<std::uint8_t>(fb::Pixels(), fb::Pixels() + fb::kWidth * fb::kHeight),
            DatosMotor::t, r.cuentas.pasos};
  }
};

TEST_F(TrazasRapidas, EveryProgramDrawsTheSameScreenWithAndWithoutTheShortcut) {
  const struct {
    const char* nombre;
    void (*programa)();
  } programas[] = {
      {"Caso01", &Caso01::Programa}, {"Caso02", &Caso02::Programa},
      {"Caso03", &Caso03::Programa}, {"Caso04", &Caso04::Programa},
      {"Caso05", &Caso05::Programa}, {"Caso06", &Caso06::Programa},
      {"Caso07", &Caso07::Programa}, {"Caso08", &Caso08::Programa},
      {"Caso09", &Caso09::Programa}, {"Caso10", &Caso10::Programa},
      {"Caso11", &Caso11::Programa},
  };
  for (const auto& p : programas) {
    const Pantalla con = DosBarridos(p.programa, true);
    const Pantalla sin = DosBarridos(p.programa, false);
    EXPECT_EQ(con.pasos, sin.pasos) << p.nombre;
    EXPECT_EQ(con.t, sin.t) << p.nombre;
    long distintos = 0, primero = -1;
    for (std::size_t i = 0; i < con.pixeles.size(); ++i) {
      if (con.pixeles[i] == sin.pixeles[i]) continue;
      if (primero < 0) primero = static_cast<long>(i);
      ++distintos;
    }
    EXPECT_EQ(distintos, 0) << p.nombre << ": first at (" << primero % fb::kWidth << ", "
                            << primero / fb::kWidth << ")";
  }
}

}  // namespace
