// Caso05: the library's start-ups, then the program body.
#include "Caso05/Caso05.h"
#include "common/MarcoCircuito.h"
#include "platform/dos.h"

int main() {
  dos::SetProgramName("Caso05");
  MarcoCircuito::IniciarBiblioteca();
  Caso05::Programa();
}
