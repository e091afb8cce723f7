// The driver-path file: both lines, their 72-character cut, and every file that cannot be
// opened or holds less than two lines, all read silently.
#include "screen/RutaDrv.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "support/halt_capture.h"
#include "support/temp_dir.h"

namespace {

using namespace RutaDrv;

class RutaDrvTest : public HaltCapture {
 protected:
  void SetUp() override {
    HaltCapture::SetUp();
    previo_ = Directorio();
    FijarDirectorio(dir_.Path().string());
  }
  void TearDown() override {
    FijarDirectorio(previo_);
    HaltCapture::TearDown();
  }
  // Starts the unit over a stale state and checks it ended silently.
  void Leer() {
    RutaDrivers = "viejo";
    RutaAux = "viejo";
    EXPECT_EQ(ExitCodeOf([] { RutaDrvInit(); }), -1);
    EXPECT_EQ(Screen(), "");
  }
  TempDir dir_;
  std::string previo_;
};

const std::string k80 = std::string(40, 'a') + std::string(40, 'b');
const std::string kBinario("\x00\x01\xFF\x7F\x00garbage\x1B\x9B", 15);

struct Caso {
  const char* nombre;
  std::optional<std::string> contenido;  // none: no file at all
  std::string drivers, aux;
};

TEST_F(RutaDrvTest, ReadsTwoLinesCutTo72Characters) {
  const Caso casos[] = {
      {"no file", std::nullopt, "", ""},
      {"empty file", "", "", ""},
      {"one line without its end", "c:\\bgi", "c:\\bgi", ""},
      {"one line", "c:\\bgi\r\n", "c:\\bgi", ""},
      {"two lines, CR LF", "c:\\bgi\r\nc:\\aux\r\n", "c:\\bgi", "c:\\aux"},
      {"two lines, LF", "c:\\bgi\nc:\\aux\n", "c:\\bgi", "c:\\aux"},
      {"an empty first line", "\r\nc:\\aux\r\n", "", "c:\\aux"},
      {"later lines ignored", "uno\r\ndos\r\ntres\r\n", "uno", "dos"},
      {"an 80-character first line", k80 + "\r\nsegunda\r\n", k80.substr(0, 72), "segunda"},
      {"an overlong second line", "x\r\n" + std::string(300, 'y') + "\r\n", "x",
       std::string(72, 'y')},
      {"72 characters exactly", std::string(72, 'z') + "\r\n", std::string(72, 'z'), ""},
      {"binary bytes", kBinario + "\nsigue", kBinario, "sigue"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::filesystem::remove(Archivo());
    if (c.contenido) dir_.Write("pathDrvs.cfg", *c.contenido);
    Leer();
    EXPECT_EQ(RutaDrivers, c.drivers);
    EXPECT_EQ(RutaAux, c.aux);
  }
}

TEST_F(RutaDrvTest, WhatIsNotARegularFileCountsAsMissing) {
  std::filesystem::create_directory(Archivo());
  Leer();
  EXPECT_EQ(RutaDrivers, "");
  std::filesystem::remove(Archivo());

  ASSERT_EQ(mkfifo(Archivo().c_str(), 0600), 0);  // opening it would wait for a writer
  Leer();
  EXPECT_EQ(RutaDrivers, "");
  EXPECT_EQ(RutaAux, "");
  std::filesystem::remove(Archivo());

  FijarDirectorio((dir_.Path() / "no-such-dir").string());
  Leer();
  EXPECT_EQ(RutaDrivers, "");
}

TEST_F(RutaDrvTest, AnUnreadableFileCountsAsMissing) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  dir_.Write("pathDrvs.cfg", "c:\\bgi\r\n");
  chmod(Archivo().c_str(), 0);
  Leer();
  EXPECT_EQ(RutaDrivers, "");
}

TEST_F(RutaDrvTest, TheShippedExampleNamesADriverDirectory) {
  FijarDirectorio(VOLMEK_DATA_DIR);
  Leer();
  EXPECT_EQ(RutaDrivers, "d:\\zvt\\bgi");
  EXPECT_EQ(RutaAux, "d:\\zvt\\lib");
}

}  // namespace
