// Fatal reports: the heading search of "errores.msg" and the internal-error banner.
#include "engine/Errores.h"

#include "platform/dos.h"
#include "platform/graph.h"

namespace {

constexpr const char* kArchivoMensajes = "errores.msg";

// The first '#' stands in columns 1 to 3.
bool EsTitulo(const std::string& linea) {
  std::size_t p = linea.find('#');
  return p != std::string::npos && p < 3;
}

// A title whose first occurrence of the code's text begins in columns 1 to 9.
bool EsTituloDe(const std::string& linea, const std::string& codigo) {
  std::size_t p = linea.find(codigo);
  return EsTitulo(linea) && p != std::string::npos && p < 9;
}

}  // namespace

void ErrorFatal(Word codigo) {
  graph::CloseGraph();
  dos::ClrScr();
  dos::WriteLn("{---------- ERROR --------------}");
  const std::string s = std::to_string(codigo);

  dos::TextFile archivo;
  archivo.Reset(kArchivoMensajes);
  std::string linea;
  bool encontrado = false;
  bool noEncontrado = false;
  do {
    archivo.ReadLn(linea);
    if (EsTituloDe(linea, s)) encontrado = true;
    if (archivo.Eof()) noEncontrado = true;  // a title on the last line does not count
  } while (!encontrado && !noEncontrado);

  if (noEncontrado) {
    dos::WriteLn("No pude encontrar el error código:" + s);
  } else {
    dos::WriteLn(linea);
    while (!archivo.Eof()) {
      archivo.ReadLn(linea);
      if (EsTitulo(linea)) break;
      dos::WriteLn(linea);
    }
  }
  dos::Halt(1);
}

void Horror(const std::string& mensaje) {
  graph::CloseGraph();
  dos::WriteLn("Horror! $#@$#%^&*&^%");
  dos::WriteLn();
  dos::WriteLn(mensaje.substr(0, 255));
  dos::Halt(1);
}

void ErroresInit() {}
