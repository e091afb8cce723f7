// Byte streams of the object library: an abstract stream that takes counted blocks of bytes,
// and a stream that keeps what it is given in memory.
#pragma once

#include <vector>

#include "platform/checked.h"

namespace objects {

class TStream {
 public:
  virtual ~TStream() = default;
  // Writes count bytes from buf.
  virtual void Write(const void* buf, Word count) = 0;
};

// Appends every block written to it to bytes.
class TMemoryStream : public TStream {
 public:
  void Write(const void* buf, Word count) override {
    const unsigned char* p = static_cast<const unsigned char*>(buf);
    bytes.insert(bytes.end(), p, p + count);
  }

  std::vector<unsigned char> bytes;
};

}  // namespace objects
