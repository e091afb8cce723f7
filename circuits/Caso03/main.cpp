// Caso03: the library's start-ups, then the program body.
#include "Caso03/Caso03.h"
#include "common/MarcoCircuito.h"
#include "platform/dos.h"

int main() {
  dos::SetProgramName("Caso03");
  MarcoCircuito::IniciarBiblioteca();
  Caso03::Programa();
}
