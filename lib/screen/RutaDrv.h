// The driver-path file "pathDrvs.cfg" at the fixed path "d:\zvt\lib\pathDrvs.cfg": its first
// line is the directory the graphics start is given, its second line is kept and unused.
#pragma once

#include <cstddef>
#include <string>

namespace RutaDrv {

constexpr std::size_t kLargoRuta = 72;  // characters kept of each line

extern std::string RutaDrivers;  // line 1: the driver directory; empty: the current one
extern std::string RutaAux;      // line 2

// Reads both lines; a file that cannot be opened (missing, not a regular readable file)
// leaves them as they are and reports nothing.
void LeerRutas();
// Unit start-up: both texts empty, then LeerRutas.
void RutaDrvInit();

// The directory that stands for "d:\zvt\lib" here, set at build time; tests point it elsewhere.
void FijarDirectorio(const std::string& directorio);
std::string Directorio();
std::string Archivo();  // the file LeerRutas reads

}  // namespace RutaDrv
