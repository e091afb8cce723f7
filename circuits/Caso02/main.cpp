// Caso02: the library's start-ups, then the program body.
#include "Caso02/Caso02.h"
#include "common/MarcoCircuito.h"
#include "platform/dos.h"

int main() {
  dos::SetProgramName("Caso02");
  MarcoCircuito::IniciarBiblioteca();
  Caso02::Programa();
}
