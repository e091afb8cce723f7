// Caso08: the library's start-ups, then the program body.
#include "Caso08/Caso08.h"
#include "common/MarcoCircuito.h"
#include "platform/dos.h"

int main() {
  dos::SetProgramName("Caso08");
  MarcoCircuito::IniciarBiblioteca();
  Caso08::Programa();
}
