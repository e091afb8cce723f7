// Caso07: the library's start-ups, then the solver's and the program body.
#include "Caso07/Caso07.h"
#include "common/MarcoCircuito.h"
#include "platform/dos.h"

int main() {
  dos::SetProgramName("Caso07");
  MarcoCircuito::IniciarBiblioteca();
  Caso07::ArranqueYPrograma();
}
