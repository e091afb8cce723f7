// Caso09: the library's start-ups, then the program body.
#include "Caso09/Caso09.h"
#include "common/MarcoCircuito.h"
#include "platform/dos.h"

int main() {
  dos::SetProgramName("Caso09");
  MarcoCircuito::IniciarBiblioteca();
  Caso09::Programa();
}
