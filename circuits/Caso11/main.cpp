// Caso11: the library's start-ups, then the program body.
#include "Caso11/Caso11.h"
#include "common/MarcoCircuito.h"
#include "platform/dos.h"

int main() {
  dos::SetProgramName("Caso11");
  MarcoCircuito::IniciarBiblioteca();
  Caso11::Programa();
}
