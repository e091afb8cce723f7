// Build-time reader of the small font's pixel faces: X11 bitmap fonts (PCF, gzipped or not)
// read through FreeType, one face per size class, written out as C++ tables.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace pixelfaces {

struct Source {
  std::string main;   // the face's letters, digits and signs
  std::string greek;  // a face for the code points main lacks, set on main's baseline
  std::string what;   // one line naming both, written above the face's tables
};

// Writes kPixelFaces (one PixelFace per source, in order) and their glyph and row tables
// for the given code points; fails when a face lacks one of them or its glyph leaves the cell.
void Emit(std::ostream& out, const std::vector<Source>& sources,
          const std::vector<unsigned>& codes);

}  // namespace pixelfaces
