// Caso04: the library's start-ups, then the program body.
#include "Caso04/Caso04.h"
#include "common/MarcoCircuito.h"
#include "platform/dos.h"

int main() {
  dos::SetProgramName("Caso04");
  MarcoCircuito::IniciarBiblioteca();
  Caso04::Programa();
}
