// Caso01: the library's start-ups, then the program body.
#include "Caso01/Caso01.h"
#include "common/MarcoCircuito.h"
#include "platform/dos.h"

int main() {
  dos::SetProgramName("Caso01");
  MarcoCircuito::IniciarBiblioteca();
  Caso01::Programa();
}
