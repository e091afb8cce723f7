// A square-wave bridge program's netlist and laws on the engine alone: one sweep with the
// program's own hooks; at every call of the step hook a checker gets the time at which the
// engine read the switching laws and the input for the state it shows (the end of the step just
// accepted, or the settle's time: the engine's t in both), and the legs' changes are recorded.
#pragma once

#include <functional>

#include "circuits/Caso01/referencia_cuadrada.h"
#include "engine/DatosMotor.h"
#include "engine/circuito_prueba.h"

class CuadradaRed : public MotorTest {
 protected:
  struct Programa {
    void (*cargar)();
    void (*conmutar)();
    void (*enCadaPaso)(Float);
    void (*preparar)();
  };

  void Correr(const Programa& p, const std::function<void(double tLey)>& revisar) {
    flancos = cuadrada::Flancos{};
    circuito.cargar = p.cargar;
    circuito.conmutar = p.conmutar;
    circuito.enCadaPaso = p.enCadaPaso;
    circuito.preparar = p.preparar;
    circuito.graficar = [&] {
      revisar(DatosMotor::t);
      flancos.Paso();
    };
    motor2::run();
    circuito = CircuitoPrueba{};
  }

  // The same with bien(tLey) saying at every call whether the state shown is right (the first
  // four that are not are reported): the network has nodos nodes and llaves switches, and the
  // sweep more than 2000 such calls, all right.
  void Correr(const Programa& p, int nodos, int llaves,
              const std::function<bool(double tLey)>& bien) {
    long pasos = 0, malos = 0;
    Correr(p, [&](double tLey) {
      ++pasos;
      if (!bien(tLey) && ++malos < 5) {
        ADD_FAILURE() << "at t " << DatosMotor::t << ", laws read at " << tLey;
      }
    });
    EXPECT_EQ(DatosMotor::NNodos, nodos);
    EXPECT_EQ(DatosMotor::NL, llaves);
    EXPECT_GT(pasos, 2000);
    EXPECT_EQ(malos, 0);
  }

  cuadrada::Flancos flancos;
};
