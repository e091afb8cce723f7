// Reading the driver-path file.
#include "screen/RutaDrv.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/dos.h"

#ifndef VOLMEK_DRIVER_DIR
// Loads two lines of text from a configuration file into RutaDrivers and RutaAux. Archivo builds
// the path from the current directory setting, so a change through FijarDirectorio takes effect at
// the next LeerRutas.
#define VOLMEK_DRIVER_DIR "."
#endif

namespace RutaDrv {

std::string RutaDrivers;
std::string RutaAux;

namespace {

std::string directorio = VOLMEK_DRIVER_DIR;

// What DOS would open: a regular file that may be read.
bool SePuedeAbrir(const std::string& ruta) {
  struct stat info {};
  // The regular-file test is needed because access also succeeds on a readable directory.
  return stat(ruta.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(ruta.c_str(), R_OK) == 0;
}

}  // namespace

void LeerRutas() {
  const std::string ruta = Archivo();
  if (!SePuedeAbrir(ruta)) return;
  dos::TextFile archivo;
  archivo.Reset(ruta);
  std::string linea;
  archivo.ReadLn(linea);
  RutaDrivers = linea.substr(0, kLargoRuta);
  archivo.ReadLn(linea);
  RutaAux = linea.substr(0, kLargoRuta);
  archivo.Close();
}

void RutaDrvInit() {
  // Cleared first because LeerRutas keeps the old texts when the file cannot be opened.
  RutaDrivers.clear();
  RutaAux.clear();
  LeerRutas();
}

void FijarDirectorio(const std::string& d) { directorio = d; }

std::string Directorio() { return directorio; }

std::string Archivo() { return directorio + "/pathDrvs.cfg"; }

}  // namespace RutaDrv
