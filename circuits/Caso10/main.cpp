// Caso10: the library's start-ups, then the program body.
#include "Caso10/Caso10.h"
#include "common/MarcoCircuito.h"
#include "platform/dos.h"

int main() {
  dos::SetProgramName("Caso10");
  MarcoCircuito::IniciarBiblioteca();
  Caso10::Programa();
}
