// Sample memory: resampling onto the grid, the spectrum through the shared FFT plan, harmonic
// powers, distortion and the stream image.
#include "plot/Memorias.h"

#include <cmath>
#include <string>

#include "engine/Errores.h"
#include "engine/Ganchos.h"
#include "platform/dos.h"

namespace {

// A memory of more samples than the coefficient arrays and the plan hold, or of none, would
// write past its storage.
Word Muestras(Integer n) {
  if (n < 1 || n > TMemoria::kMaxMuestras) {
    dos::RunError(dos::RunErrorKind::RangeCheck, "memory of " + std::to_string(n) + " samples");
  }
  return static_cast<Word>(n);
}

void EscribirFloat(objects::TStream& s, Float x) { s.Write(&x, sizeof x); }

// The n div 2 amplitudes of one array; absent arrays read as zeros.
void EscribirCoef(objects::TStream& s, const std::unique_ptr<TVectR>& c, Word m) {
  const TVectR ceros(c ? 0 : m, TVect::SinPruebaDeHeap{});
  const TVectR& fuente = c ? *c : ceros;
  s.Write(fuente.Datos(), static_cast<Word>(m * sizeof(Float)));
}

}  // namespace

TMemoria::TMemoria(Float dt, Integer n, Float t0, Float x0)
    : TVectR(Muestras(n)),
      tUltimo(t0),
      xUltimo(x0),
      dt(dt),
      tProx(t0 + dt),
      indice(n == 1 ? 1 : 2),
      Periodo(n * dt) {
  Anular();
  PonerElem(1, x0);
}

TMemoria::~TMemoria() {
  if (ConEspectro) LiberarEspectro();
}

void TMemoria::Muestrear(Float t, Float x) {
  while (tProx <= t) {
    const Float v = Ganchos::EsCero(t - tUltimo)
                        ? xUltimo
                        : (x - xUltimo) / (t - tUltimo) * (tProx - tUltimo) + xUltimo;
    PonerElem(indice, v);
    tUltimo = tProx;
    xUltimo = v;
    tProx = tProx + dt;
    indice = indice == n ? 1 : indice + 1;
  }
}

void TMemoria::CalcularEspectro() {
  if (!ConEspectro) EspectroDePotencia();
  PlanFFT::PrepararFFT(n);
  PlanFFT::EZFFTF(*this, Media, *CoefCos, *CoefSen);
}

// Unlike a vector's allocation, a request of exactly the largest free block is served.
std::unique_ptr<TVectR> TMemoria::Reservar() const {
  const std::uint32_t size = (n / 2) * sizeof(Float);
  if (size > dos::MaxAvail()) Horror("Insuficiente memoria, TMemoria.EspectroDePotencia");
  return std::make_unique<TVectR>(n / 2, SinPruebaDeHeap{});
}

void TMemoria::EspectroDePotencia() {
  CoefCos = Reservar();
  CoefSen = Reservar();
  ConEspectro = true;
}

void TMemoria::LiberarEspectro() {
  CoefSen.reset();
  CoefCos.reset();
  ConEspectro = false;
}

Float TMemoria::PotenciaArmonica(Integer h) const {
  if (h < 0 || h > n / 2) Horror(" indice de armónica fuera de rango");
  if (h == 0) return Media * Media;
  if (!ConEspectro) return 0;  // no period has been transformed yet
  const Float a = CoefCos->Elem(h), b = CoefSen->Elem(h);
  return (a * a + b * b) / 2;
}

Float TMemoria::DistorsionArmonica() const {
  Integer H = n / 2;
  if (H > 25) H = 25;
  Float s = 0;
  for (Integer h = 2; h <= H; ++h) s = PotenciaArmonica(h) + s;
  const Float total = s + PotenciaArmonica(1);
  if (total == 0) return 0;  // a period without power in harmonics 1..25
  return std::sqrt(s / total);
}

Float TMemoria::ValorMedio() const { return Media; }

void TMemoria::DesplazarTiempo(Float d) {
  tProx = tProx - d;
  tUltimo = tUltimo - d;
}

void TMemoria::FijarVentana(Float t0, Float t1) {
  tUltimo = t1;
  Periodo = t1 - t0;
  dt = Periodo / n;
}

void TMemoria::Store(objects::TStream& s) const {
  TVectR::Store(s);
  EscribirFloat(s, tUltimo);
  EscribirFloat(s, xUltimo);
  EscribirFloat(s, dt);
  EscribirFloat(s, tProx);
  StoreWord(s, static_cast<Word>(indice));
  EscribirFloat(s, Periodo);
  const unsigned char con = ConEspectro ? 1 : 0;
  s.Write(&con, 1);
  if (ConEspectro) StoreEspectro(s);
}

void TMemoria::StoreEspectro(objects::TStream& s) const {
  EscribirFloat(s, Media);
  EscribirCoef(s, CoefCos, n / 2);
  EscribirCoef(s, CoefSen, n / 2);
}

// Into the existing arrays; a memory without them gets them first.
void TMemoria::LoadEspectro(TStreamLectura& s) {
  if (!ConEspectro) EspectroDePotencia();
  const Word bytes = static_cast<Word>((n / 2) * sizeof(Float));
  s.Read(&Media, sizeof Media);
  s.Read(CoefCos->Datos(), bytes);
  s.Read(CoefSen->Datos(), bytes);
}
