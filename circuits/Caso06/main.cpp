// Caso06: the library's start-ups, then the program body.
#include "Caso06/Caso06.h"
#include "common/MarcoCircuito.h"
#include "platform/dos.h"

int main() {
  dos::SetProgramName("Caso06");
  MarcoCircuito::IniciarBiblioteca();
  Caso06::Programa();
}
