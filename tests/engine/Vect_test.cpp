// The untyped vectors and matrices: allocation against the free heap, element addresses and
// their checks, byte copies, the stream image and the report line.
#include "engine/Vect.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/halt_capture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Gives byte access to an element. The index starts at 1 and goes through the check in PElem.
unsigned char* At(TVect& v, long i) { return static_cast<unsigned char*>(v.PElem(i)); }

// Element k of v := k * 16 + byte, for every byte of every element.
void Fill(TVect& v, int base = 0) {
  // Values above 255 wrap to a byte: with base 300, element 1 starts with 316 - 256 = 60.
  for (long i = 1; i <= v.n; ++i)
    for (int b = 0; b < v.tam; ++b) At(v, i)[b] = static_cast<unsigned char>(base + i * 16 + b);
}

// Joins the bytes of all elements in order, so vectors of different shapes can be compared by what
// they store.
Bytes Contents(TVect& v) {
  Bytes out;
  for (long i = 1; i <= v.n; ++i) out.insert(out.end(), At(v, i), At(v, i) + v.tam);
  return out;
}

// A matrix of any element size (the engine itself only builds Float matrices).
class TMatBytes : public TMat {
 public:
  TMatBytes(Word filas, Word columnas, Word tam) : TMat(filas, columnas, tam) {}
};

// ---- The free heap ----------------------------------------------------------------------------

std::uint32_t heapFijo = 0;
// Always reports the same free block, whatever has been allocated, so each request is judged
// against heapFijo alone.
std::uint32_t HeapFijo() { return heapFijo; }

class HeapTest : public HaltCapture {
 protected:
  // The heap query outlives a test, so the one in force is kept and put back in TearDown;
  // otherwise later tests would run with the fixed heap.
  void SetUp() override {
    HaltCapture::SetUp();
    previousHeap_ = dos::SetHeapQuery(&HeapFijo);
  }
  void TearDown() override {
    dos::SetHeapQuery(previousHeap_);
    HaltCapture::TearDown();
  }
  dos::HeapQuery previousHeap_ = nullptr;
};

const std::string kSinMemoria = "Horror! $#@$#%^&*&^%\n\nNo hay suficiente memoria\n";

// A request must be strictly smaller than the free block: with 100 bytes free, 11 x 9 = 99 is
// served and 10 x 10 = 100 is fatal. The rule holds for empty vectors too, so 0 bytes are refused
// when 0 are free.
TEST_F(HeapTest, ARequestOfTheWholeFreeBlockIsFatalAndOneByteLessIsServed) {
  struct Case {
    std::uint32_t heap;
    Word n, tam;
    bool fatal;
  } cases[] = {{100, 10, 10, true}, {100, 11, 9, false}, {100, 99, 1, false},
               {100, 1, 100, true}, {100, 0, 7, false},  {0, 0, 7, true},
               {50, 10, 10, true}};
  for (const Case& c : cases) {
    heapFijo = c.heap;
    // The screen keeps the text of earlier cases, so each case compares against what was there
    // before it.
    const std::string before = Screen();
    const int code = ExitCodeOf([&] { TVect v(c.n, c.tam); });
    // ExitCodeOf gives -1 when the code returns without ending the program.
    EXPECT_EQ(code, c.fatal ? 1 : -1) << c.heap << " " << c.n << "x" << c.tam;
    EXPECT_EQ(Screen(), before + (c.fatal ? kSinMemoria : "")) << c.heap << " " << c.n << "x" << c.tam;
  }
}

// Storage whose owner tests the heap itself: no query, served whatever the free block says.
std::uint32_t consultas = 0;
std::uint32_t HeapContado() {
  ++consultas;
  return 0;
}

TEST_F(HeapTest, WithoutTheHeapTestAVectorAsksNothingAndIsServed) {
  // This query reports no free memory at all, so a vector that asked would be refused. The count
  // shows directly whether it asked.
  dos::SetHeapQuery(&HeapContado);
  consultas = 0;
  EXPECT_EQ(ExitCodeOf([] { TVect v(10, 10, TVect::SinPruebaDeHeap{}); }), -1);
  EXPECT_EQ(consultas, 0u);
  EXPECT_EQ(Screen(), "");
  // The same vector without the tag asks once, gets 0 and ends the program.
  EXPECT_EQ(ExitCodeOf([] { TVect v(10, 10); }), 1);
  EXPECT_EQ(consultas, 1u);
}

TEST_F(HeapTest, EveryRowOfAMatrixHasTheCheck) {
  // The row vector (3 row objects) fits; a row of 10 elements of 8 bytes fits only the larger heap.
  ASSERT_LT(3 * sizeof(TVect), 80u);
  // Each row needs 10 x 8 = 80 bytes, so 81 free bytes are enough and 80 are not. The row objects
  // take less than 80, so the second failure can only come from a row.
  heapFijo = 81;
  EXPECT_EQ(ExitCodeOf([] { TMatBytes m(3, 10, 8); }), -1);
  heapFijo = 80;
  EXPECT_EQ(ExitCodeOf([] { TMatBytes m(3, 10, 8); }), 1);
  EXPECT_EQ(Screen(), kSinMemoria);
}

TEST_F(HeapTest, ARowVectorTooLargeForTheHeapIsFatal) {
  // The free block is exactly the size of the two row objects, so the request for them is already
  // refused. The rows themselves need only one byte each.
  heapFijo = 2 * sizeof(TVect);
  EXPECT_EQ(ExitCodeOf([] { TMatBytes m(2, 1, 1); }), 1);
  EXPECT_EQ(Screen(), kSinMemoria);
}

using TVectDeathTest = ::testing::Test;

TEST(TVectDeathTest, AStorageSizeAboveAWordIsAnArithmeticOverflow) {
  // 65535 bytes is the largest size a Word can hold. 256 x 256 = 65536 is one more, and is refused
  // although both factors fit.
  TVect largest(65535, 1);
  EXPECT_EQ(largest.n, 65535);
  EXPECT_EXIT(TVect(256, 256), ::testing::ExitedWithCode(215), "arithmetic overflow error");
  EXPECT_EXIT(TVect(65535, 2), ::testing::ExitedWithCode(215), "arithmetic overflow error");
}

// ---- Elements ---------------------------------------------------------------------------------

TEST(TVect, ElementsLieTamBytesApartFromElementOne) {
  TVect v(5, 3);
  EXPECT_EQ(v.n, 5);
  EXPECT_EQ(v.tam, 3);
  for (long i = 1; i <= 5; ++i) EXPECT_EQ(At(v, i), At(v, 1) + (i - 1) * 3) << i;
  // Siguiente moves the pointer one element on without being told an index. The walk ends at
  // element 5, so it never leaves the storage.
  void* p = v.PElem(1);
  for (long i = 2; i <= 5; ++i) {
    v.Siguiente(p);
    EXPECT_EQ(p, v.PElem(i)) << i;
  }
  Fill(v);
  EXPECT_EQ(At(v, 4)[2], 4 * 16 + 2);
}

TEST(TVect, EachVectorOwnsItsStorage) {
  TVect a(4, 2), b(4, 2);
  Fill(a, 1);
  Fill(b, 2);
  // Reading a after b was filled shows that the second fill did not reach it: element 1 holds 1 +
  // 16 = 17 in a and 2 + 16 = 18 in b.
  EXPECT_EQ(At(a, 1)[0], 17);
  EXPECT_EQ(At(b, 1)[0], 18);
}

TEST(TVectDeathTest, AnIndexOutsideOneToNEndsTheProgram) {
  TVect v(4, 2);
  TVect empty(0, 2);
  EXPECT_EQ(empty.n, 0);
  EXPECT_EXIT(v.PElem(5), ::testing::ExitedWithCode(201), "range check error \\(index 5 outside 1\\.\\.4\\)");
  EXPECT_EXIT(v.PElem(-1), ::testing::ExitedWithCode(201), "range check error");
  // Index 0 has its own exit code, 215, apart from the range error of the other indices.
  EXPECT_EXIT(v.PElem(0), ::testing::ExitedWithCode(215), "arithmetic overflow error");
  EXPECT_EXIT(empty.PElem(1), ::testing::ExitedWithCode(201), "range check error");
}

// ---- Copies -----------------------------------------------------------------------------------

TEST(TVect, CopiarTakesTheByteCountFromTheDestination) {
  TVect origen(3, 4);  // 12 bytes
  Fill(origen, 5);
  const Bytes all = Contents(origen);

  // Only the total n x tam of the destination counts, not its shape: 6 x 2 takes all 12 bytes, and
  // 5 x 2 takes the first 10.
  TVect same(3, 4), otherShape(6, 2), shorter(5, 2);
  same.Copiar(origen);
  otherShape.Copiar(origen);
  shorter.Copiar(origen);
  EXPECT_EQ(Contents(same), all);
  EXPECT_EQ(Contents(otherShape), all);
  EXPECT_EQ(Contents(shorter), Bytes(all.begin(), all.begin() + 10));
  TVect empty(0, 4);
  // An empty destination copies nothing, and copying a vector onto itself must leave it as it was.
  empty.Copiar(origen);
  origen.Copiar(origen);
  EXPECT_EQ(Contents(origen), all);
}

TEST(TVectDeathTest, CopiarFromASmallerOriginIsARangeError) {
  TVect origen(3, 4);
  // 13 bytes are wanted and the origin has 12, so one byte too many is enough for the error.
  TVect destino(13, 1);
  EXPECT_EXIT(destino.Copiar(origen), ::testing::ExitedWithCode(201), "range check error");
}

// ---- Stream image and report ------------------------------------------------------------------

TEST(TVect, StoreWritesNAndTamLittleEndianThenTheBytes) {
  TVect v(2, 3);
  Fill(v);
  objects::TMemoryStream s;
  v.Store(s);
  // Count 2 and size 3 take two bytes each, low byte first. Then come the elements, 16 to 18 and
  // 32 to 34.
  EXPECT_EQ(s.bytes, (Bytes{2, 0, 3, 0, 16, 17, 18, 32, 33, 34}));

  // A count above 255 shows the byte order: 0x0102 is written as 02 01. The elements were never
  // filled, so only the header and the total length are compared.
  TVect wide(0x0102, 1);
  objects::TMemoryStream w;
  wide.Store(w);
  ASSERT_EQ(w.bytes.size(), 4u + 0x0102);
  EXPECT_EQ(Bytes(w.bytes.begin(), w.bytes.begin() + 4), (Bytes{0x02, 0x01, 0x01, 0x00}));
}

class TVectPrint : public HaltCapture {};

TEST_F(TVectPrint, WritesCountAndSizeOnOneLine) {
  TVect(3, 8).print();
  TVect(0, 65535).print();
  EXPECT_EQ(Screen(), "TVect /n= 3  /tam= 8\nTVect /n= 0  /tam= 65535\n");
}

// ---- Matrices ---------------------------------------------------------------------------------

TEST(TMat, IsAVectorOfRowObjectsEachOwningItsElements) {
  TMatBytes m(3, 4, 2);
  EXPECT_EQ(m.filas, 3);
  EXPECT_EQ(m.columnas, 4);
  EXPECT_EQ(m.n, 3);
  EXPECT_EQ(m.tam, sizeof(TVect));
  for (long i = 1; i <= 3; ++i) {
    TVect* fila = m.PFila(i);
    // PElem is qualified because the version in TMat, with row and column, hides the one with a
    // single index.
    EXPECT_EQ(static_cast<void*>(fila), m.TVect::PElem(i)) << i;
    EXPECT_EQ(fila->n, 4);
    EXPECT_EQ(fila->tam, 2);
    for (long j = 1; j <= 4; ++j) EXPECT_EQ(m.PElem(i, j), fila->PElem(j)) << i << "," << j;
  }
  // All rows are written before any is read, so rows that shared storage would show the value of a
  // later one.
  for (long i = 1; i <= 3; ++i) *static_cast<unsigned char*>(m.PElem(i, 3)) = static_cast<unsigned char>(40 + i);
  for (long i = 1; i <= 3; ++i) EXPECT_EQ(*At(*m.PFila(i), 3), 40 + i) << i;
}

// A step is one element of 5 bytes. The walk stays inside row 2, since each row has storage of its
// own.
TEST(TMat, SiguienteElemWalksAlongARow) {
  TMatBytes m(2, 3, 5);
  void* p = m.PElem(2, 1);
  m.SiguienteElem(p);
  EXPECT_EQ(p, m.PElem(2, 2));
  m.SiguienteElem(p);
  EXPECT_EQ(p, m.PElem(2, 3));
}

TEST(TMat, ColumnaValidaIsOneToColumnas) {
  TMatBytes m(2, 3, 1);
  const struct {
    // A Word has no negative values; 65535 is what -1 would become.
    Word j;
    bool valid;
  } cases[] = {{0, false}, {1, true}, {3, true}, {4, false}, {65535, false}};
  for (const auto& c : cases) EXPECT_EQ(m.ColumnaValida(c.j), c.valid) << c.j;
}

TEST(TMatDeathTest, RowAndColumnIndicesAreChecked) {
  TMatBytes m(2, 3, 1);
  EXPECT_EXIT(m.PFila(-1), ::testing::ExitedWithCode(201), "range check error");
  EXPECT_EXIT(m.PFila(3), ::testing::ExitedWithCode(201), "range check error");
  EXPECT_EXIT(m.PElem(3, 1), ::testing::ExitedWithCode(201), "range check error");
  EXPECT_EXIT(m.PElem(1, 4), ::testing::ExitedWithCode(201), "range check error");
  EXPECT_EXIT(m.PElem(-2, 1), ::testing::ExitedWithCode(201), "range check error");
  EXPECT_EXIT(m.PElem(1, 0), ::testing::ExitedWithCode(215), "arithmetic overflow error");
}

TEST(TMat, CopiarCopiesEveryRowOfTheDestination) {
  TMatBytes origen(3, 4, 2);
  // The rows start from bases 100, 200 and 300, so a row copied from the wrong place would differ.
  for (long i = 1; i <= 3; ++i) Fill(*origen.PFila(i), static_cast<int>(i) * 100);
  TMatBytes same(3, 4, 2), fewer(2, 3, 2);
  same.Copiar(origen);
  fewer.Copiar(origen);
  for (long i = 1; i <= 3; ++i) EXPECT_EQ(Contents(*same.PFila(i)), Contents(*origen.PFila(i)));
  for (long i = 1; i <= 2; ++i) {
    const Bytes row = Contents(*origen.PFila(i));
    // The smaller destination takes 3 x 2 = 6 bytes of each of its two rows; the fourth column and
    // the third row are left out.
    EXPECT_EQ(Contents(*fewer.PFila(i)), Bytes(row.begin(), row.begin() + 6));
  }
}

TEST(TMatDeathTest, CopiarFromASmallerMatrixIsARangeError) {
  TMatBytes origen(2, 3, 2);
  // Each of these exceeds the origin in one way: a third row, rows of 8 bytes against 6, or rows
  // of 12 against 6.
  TMatBytes moreRows(3, 3, 2), moreColumns(2, 4, 2), widerElements(2, 3, 4);
  EXPECT_EXIT(moreRows.Copiar(origen), ::testing::ExitedWithCode(201), "range check error");
  EXPECT_EXIT(moreColumns.Copiar(origen), ::testing::ExitedWithCode(201), "range check error");
  EXPECT_EXIT(widerElements.Copiar(origen), ::testing::ExitedWithCode(201), "range check error");
}

TEST(TMat, StoreWritesTheShapeThenEveryRow) {
  TMatBytes m(2, 3, 1);
  Fill(*m.PFila(1), 0);
  Fill(*m.PFila(2), 100);
  objects::TMemoryStream s;
  m.Store(s);
  // The image starts with the rows and columns, and each row then follows as a vector with its own
  // count and element size. The second row begins with 100 + 16 = 116.
  EXPECT_EQ(s.bytes, (Bytes{2, 0, 3, 0,                //
                            3, 0, 1, 0, 16, 32, 48,    // row 1
                            3, 0, 1, 0, 116, 132, 148}));
}

}  // namespace
