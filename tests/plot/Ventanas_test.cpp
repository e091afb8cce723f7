// Plot windows on the framebuffer: the grid layout, frames, titles and captions at their
// pixels, the graticule and zero axis, the pen clipped to the area, the run-time checks, and
// the graphics screen with its exit handler.
#include "plot/Ventanas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <utility>

#include "engine/Errores.h"
#include "platform/dos.h"
#include "plot/ventana_fixture.h"

namespace {

using namespace Ventanas;

class VentanasTest : public VentanaTest {
 protected:
  // Window 0 alone, upper left of a 2 x 2 grid: area 24..239 x 21..221, world 0..100 x 0..80.
  void Ventana0(Word color = graph::Red) {
    // The selection comes first because the two calls after it take no index and act on the
    // selected window. The area is 215 pixels wide for 100 units and 200 high for 80, so one unit
    // is 2.15 pixels in x and 2.5 in y; the pixel numbers in the tests below follow from this.
    SeleccionarVentana(0);
    DefinirVentana(2, 1, 2, 1, 0, 10, 0, 10, color);
    DibujarMarco();
  }
  // Compares field by field, since ViewPortType is used here without an equality of its own.
  static bool MismaVista(const graph::ViewPortType& a, const graph::ViewPortType& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.clip == b.clip;
  }
};

// ---- Layout ------------------------------------------------------------------------------------

TEST_F(VentanasTest, TwoByTwoGridLaysOutTheFourAreasAndCells) {
  struct Caso {
    Integer col, row;
    Caja area, celda;
  };
  // Neighbouring cells share an edge: column 1 ends at 243, where column 2 begins, and row 1 ends
  // at 239, where row 2 begins. The areas are the same size in all four.
  const Caso casos[] = {
      {1, 1, {24, 21, 239, 221}, {0, 0, 243, 239}},
      {1, 2, {24, 260, 239, 460}, {0, 239, 243, 478}},
      {2, 1, {267, 21, 482, 221}, {243, 0, 486, 239}},
      {2, 2, {267, 260, 482, 460}, {243, 239, 486, 478}},
  };
  for (const Caso& c : casos) {
    // Window 7 is used for every position, which shows that the place comes from the column and
    // row given and not from the window's index.
    SeleccionarVentana(7);
    DefinirVentana(2, c.col, 2, c.row, -5, 2, 10, 0.5, 12);
    const TVentana& v = Ventana[7];
    SCOPED_TRACE(testing::Message() << "col " << c.col << " row " << c.row);
    EXPECT_EQ(v.Izq, c.area.x1);
    EXPECT_EQ(v.Arriba, c.area.y1);
    EXPECT_EQ(v.Der, c.area.x2);
    EXPECT_EQ(v.Abajo, c.area.y2);
    EXPECT_EQ(v.CeldaIzq, c.celda.x1);
    EXPECT_EQ(v.CeldaArriba, c.celda.y1);
    EXPECT_EQ(v.CeldaDer, c.celda.x2);
    EXPECT_EQ(v.CeldaAbajo, c.celda.y2);
    EXPECT_EQ(v.xMin, -5);
    EXPECT_EQ(v.xMax, 15);  // NDivX = 10 divisions of 2
    EXPECT_EQ(v.yMin, 10);
    EXPECT_EQ(v.yMax, 14);  // NDivY = 8 divisions of 0.5
    EXPECT_EQ(v.Color, 12);
  }
}

TEST_F(VentanasTest, CrearVentanasNumbersDownTheColumnsAndFramesEachArea) {
  // The time range is set before the windows are created, because they take it as their x range.
  TMin = 0.02;
  TMax = 0.04;
  CrearVentanas(2, 2);
  // Numbers run down a column before moving right: window 1 is column 1, row 2, and window 2 is
  // column 2, row 1.
  EXPECT_EQ(Ventana[1].Arriba, 260);  // lower left
  EXPECT_EQ(Ventana[1].Izq, 24);
  EXPECT_EQ(Ventana[2].Arriba, 21);  // upper right
  EXPECT_EQ(Ventana[2].Izq, 267);
  // Adds up the light cyan pixels that the four bevels should leave, to be compared with the whole
  // screen.
  int bisel = 0;
  for (Integer w = 0; w < 4; ++w) {
    const Caja a = Area(w), c = Contorno(w);
    EXPECT_EQ(Cuenta(graph::Cyan, a), (a.x2 - a.x1 + 1) * (a.y2 - a.y1 + 1)) << w;
    EXPECT_EQ(Px((c.x1 + c.x2) / 2, c.y2), graph::LightCyan) << "bottom edge " << w;
    EXPECT_EQ(Px(c.x1, (c.y1 + c.y2) / 2), graph::LightCyan) << "left edge " << w;
    EXPECT_EQ(Px(c.x2, c.y2), graph::Black) << "the right edge is drawn last, in black";
    // The left and bottom edges share a corner, so together they have (x2 - x1) + (y2 - y1) + 1
    // pixels. Their two far ends are not light cyan in the end, which leaves 2 fewer.
    bisel += (c.x2 - c.x1) + (c.y2 - c.y1) - 1;
    EXPECT_DOUBLE_EQ(Ventana[w].xMin, 0.02);
    EXPECT_DOUBLE_EQ(Ventana[w].xMax, 0.04);
    EXPECT_EQ(Ventana[w].yMax, NDivY);
    EXPECT_EQ(Ventana[w].Color, ColorTraza);
  }
  // Counted over the whole screen, so a stray bevel pixel anywhere would show.
  EXPECT_EQ(Cuenta(graph::LightCyan, {0, 0, 639, 479}), bisel);
  // With false, Cuenta counts outside the box: all pixels beyond the 488 columns 0..487 must still
  // be black.
  EXPECT_EQ(Cuenta(graph::Black, {0, 0, 487, 479}, false), 640 * 480 - 488 * 480)
      << "the panel column right of x = 487 is left alone";
}

TEST_F(VentanasTest, LayoutOverflowAndIndexOutsideTheTableAreRunTimeErrors) {
  const int rango = dos::ExitCodeOf(dos::RunErrorKind::RangeCheck);
  // The table has indices 0..54, so 55 is the first one past its end.
  EXPECT_EQ(ExitCodeOf([] { SeleccionarVentana(55); }), rango);
  EXPECT_EQ(ExitCodeOf([] { LevantarPluma(-1); }), rango);
  EXPECT_EQ(ExitCodeOf([] { CopiarVentana(55, 0); }), rango);
  // 8 x 7 is 56 windows, one more than the table holds; the last would be number 55.
  EXPECT_EQ(ExitCodeOf([] { CrearVentanas(8, 7); }), rango) << "window 55";
  SeleccionarVentana(0);
  // Cells are 243 pixels wide here, so the edge of column 200 would lie beyond 48000, while a
  // 16-bit integer ends at 32767.
  EXPECT_EQ(ExitCodeOf([] { DefinirVentana(2, 200, 2, 1, 0, 1, 0, 1, 1); }), rango)
      << "a cell edge beyond 16 bits";
  // Zero columns stop at the division that finds the cell width.
  EXPECT_EQ(ExitCodeOf([] { DefinirVentana(0, 1, 2, 1, 0, 1, 0, 1, 1); }),
            dos::ExitCodeOf(dos::RunErrorKind::DivisionByZero));
}

// ---- Frames and texts --------------------------------------------------------------------------

TEST_F(VentanasTest, TitleClearsTheWholeWindowAndSitsAboveTheArea) {
  Ventana0();
  // An alignment other than the one the title needs, to see that TituloVentana gives the caller's
  // setting back.
  graph::SetTextJustify(graph::CenterText, graph::TopText);
  TituloVentana("Vac (Azul)");
  graph::TextSettingsType t;
  graph::GetTextSettings(t);
  EXPECT_EQ(t.horiz, graph::CenterText);
  EXPECT_EQ(t.vert, graph::TopText);
  EXPECT_EQ(graph::GetColor(), graph::Blue);

  // The corner is 4 pixels right of the area's left edge, 24, and 4 above its top edge, 21.
  const Caja titulo{28, 0, 239, 17};  // bottom-left corner at (28, 17)
  EXPECT_GT(Cuenta(graph::Yellow, titulo), 20);
  EXPECT_EQ(Cuenta(graph::Yellow, titulo, false), 0);
  EXPECT_GT(Cuenta(graph::Yellow, {28, 10, 239, 17}), 0) << "the text reaches its bottom line";
  const Caja c = Contorno(0), a = Area(0);
  // The area spans columns 24..239 and rows 21..221, both ends included: 216 x 201 pixels.
  EXPECT_EQ(Cuenta(graph::Cyan, a), 216 * 201);
  EXPECT_EQ(Px(c.x1 + 5, c.y2 - 5), graph::Blue) << "surround";
  EXPECT_EQ(Px(c.x1, c.y2 - 5), graph::LightCyan) << "bevel";
  // All pixels outside the window's outline are still black, so the clearing did not reach past
  // it.
  EXPECT_EQ(Cuenta(graph::Black, c, false), 640 * 480 - (c.x2 - c.x1 + 1) * (c.y2 - c.y1 + 1));
}

// The texts' ink, window by window: the title's bottom row 4 above the area, the lower
// caption just below it, both from 4 pixels right of the area's left edge (their V's ink
// as far right of that as the face sets it in its cell).
TEST_F(VentanasTest, TitleAndLowerCaptionSitAtTheirCornersInEveryWindow) {
  // Measures the letter itself: a V drawn at the origin shows how many blank columns the font
  // leaves before its ink. The positions expected below add this to the text's corner.
  graph::OutTextXY(0, 0, "V");
  int sangria = 20;
  for (int y = 0; y <= 10; ++y)
    for (int x = 0; x < 20; ++x)
      if (Px(x, y) != 0) sangria = std::min(sangria, x);
  // Redrawing the V in black removes it before the windows are drawn.
  graph::SetColor(graph::Black);
  graph::OutTextXY(0, 0, "V");
  TMin = 0;
  TMax = 100;
  CrearVentanas(2, 2);
  for (Integer w = 0; w < 4; ++w) {
    SCOPED_TRACE(testing::Message() << "window " << w);
    SeleccionarVentana(w);
    TituloVentana("Vac (Azul) j");  // j reaches the lowest row of the box
    RotuloInferior("Vsal");
    const TVentana& v = Ventana[w];
    // Start values outside any possible result, so a text that was not drawn fails the comparisons
    // instead of passing by chance. The names ending in i belong to the lower caption.
    int x1 = 640, y2 = -1, x1i = 640, y1i = 480, y2i = -1;
    for (int y = v.Arriba - 14; y <= v.Abajo + 13; ++y)
      for (int x = v.Izq - 18; x <= v.Der + 5; ++x) {
        // Only yellow pixels are text. Those above the area belong to the title and those below it
        // to the caption.
        if (Px(x, y) != graph::Yellow) continue;
        if (y < v.Arriba) x1 = std::min(x1, x), y2 = std::max(y2, y);
        if (y > v.Abajo) x1i = std::min(x1i, x), y1i = std::min(y1i, y), y2i = std::max(y2i, y);
      }
    EXPECT_EQ(x1, v.Izq + 4 + sangria);
    EXPECT_EQ(y2, v.Arriba - 4);
    EXPECT_EQ(x1i, v.Izq + 4 + sangria);
    EXPECT_GT(y1i, v.Abajo);
    EXPECT_LT(y2i, v.Abajo + 13) << "inside the bevel";
  }
  // Sums the text found inside each window's outline. If this equals the count over the whole
  // screen, no text has run out into the gaps between windows or beyond them.
  int dentro = 0;  // the four surrounds do not overlap
  for (Integer w = 0; w < 4; ++w) dentro += Cuenta(graph::Yellow, Contorno(w));
  EXPECT_EQ(Cuenta(graph::Yellow, {0, 0, 639, 479}), dentro);
}

TEST_F(VentanasTest, FrameClearsTheAreaAndKeepsTheTextsAround) {
  Ventana0();
  TituloVentana("Vac (Azul)");
  RotuloInferior(" 0  1  2");
  RotuloEscala("50V/DIV");
  // Taken with an empty area. The trace and the graticule drawn next stay inside the area, so
  // after the second frame the picture must be the same again, captions included.
  const std::vector<uint8_t> textos = Foto();
  LevantarPluma(0);
  TrazarHasta(0, 0, 0);
  TrazarHasta(0, 100, 80);
  DibujarGrilla();
  DibujarMarco();
  EXPECT_EQ(Foto(), textos);
}

TEST_F(VentanasTest, ScaleCaptionReadsUpwardsOverAClearedStripAndReplacesTheLastOne) {
  Ventana0();
  RotuloEscala("12");
  // The reference picture: a short caption that had no other before it.
  const std::vector<uint8_t> solo = Foto();
  Ventana0();
  graph::SetTextJustify(graph::CenterText, graph::TopText);
  // The long caption goes first, so that its ends would stick out beyond the short one if the
  // strip were not cleared.
  RotuloEscala("100V/DIV  -  5A/DIV");
  RotuloEscala("12");
  EXPECT_EQ(Foto(), solo) << "the second caption leaves no trace of the first";

  graph::TextSettingsType t;
  graph::GetTextSettings(t);
  // Drawing upwards needs another text direction. Afterwards the small font, horizontal at size 4,
  // must be back, and with it the alignment set by the caller above.
  EXPECT_EQ(t.font, graph::SmallFont);
  EXPECT_EQ(t.direction, graph::HorizDir);
  EXPECT_EQ(t.charSize, 4);
  EXPECT_EQ(t.horiz, graph::CenterText);
  EXPECT_EQ(t.vert, graph::TopText);

  Ventana0();
  RotuloEscala("50V/DIV");
  const int h = graph::TextHeight("50V/DIV");
  // The strip is h + 1 columns wide, from 22 - h to 22, and as tall as the area. Its pixels may be
  // only background or ink, so the two counts add up to its full size.
  EXPECT_EQ(Cuenta(graph::Blue, {24 - h - 2, 21, 22, 221}) +
                Cuenta(graph::LightCyan, {24 - h - 2, 21, 22, 221}),
            (h + 1) * 201)
      << "the strip";
  // Finds the box around the ink. The search stays within x 7..23 and y 8..233 because the bevel
  // has the same colour as the caption.
  int x1 = 640, x2 = -1, y1 = 480, y2 = -1;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (Px(x, y) == graph::LightCyan && Caja{7, 8, 23, 233}.Contiene(x, y))  // not the bevel
        x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
  // A horizontal text of seven letters would be wider than high, so this ratio tells the two
  // directions apart.
  EXPECT_GT(y2 - y1, 3 * (x2 - x1)) << "vertical";
  EXPECT_LE(x2, 24 - 2);
  EXPECT_LE(y2, 221 - 2);
  EXPECT_GE(x1, 24 - 14);

  // Digits have no descender: their baseline, the caption's right edge, is x = Izq - 6.
  Ventana0();
  RotuloEscala("12");
  x2 = -1;
  for (int y = 8; y <= 233; ++y)
    for (int x = 7; x <= 23; ++x)
      if (Px(x, y) == graph::LightCyan) x2 = std::max(x2, x);
  EXPECT_EQ(x2, 24 - 6);
}

TEST_F(VentanasTest, LowerCaptionSitsBelowTheAreaAndOverprints) {
  Ventana0();
  RotuloInferior(" 0  1  2");
  const std::vector<uint8_t> primero = Foto();
  // Starts one row below the area, whose last row is 221, and at the text's left edge 24 + 4.
  const Caja debajo{28, 222, 244, 234};
  EXPECT_GT(Cuenta(graph::Yellow, debajo), 20);
  EXPECT_EQ(Cuenta(graph::Yellow, debajo, false), 0);
  // The spaces put the 3 to the right of the labels already there. The rotulation can thus be
  // built up in several calls, provided that a later call erases nothing.
  RotuloInferior("        3");
  for (size_t i = 0; i < primero.size(); ++i) {
    // Checks only the pixels that were ink before; new ink beside them is expected.
    if (primero[i] == graph::Yellow) {
      ASSERT_EQ(fb::Pixels()[i], graph::Yellow) << i;
    }
  }
  EXPECT_EQ(graph::GetColor(), graph::Blue);
}

// ---- Graticule and zero axis ------------------------------------------------------------------

TEST_F(VentanasTest, GraticuleIsDashedOnePixelInFourInsideTheBorder) {
  Ventana0();
  // The thick line is set by the caller. The graticule itself is one pixel wide, and the thick
  // style must be back afterwards.
  graph::SetLineStyle(graph::SolidLn, 0, graph::ThickWidth);
  DibujarGrilla();
  graph::LineSettingsType l;
  graph::GetLineSettings(l);
  EXPECT_EQ(l.lineStyle, graph::SolidLn);
  EXPECT_EQ(l.thickness, graph::ThickWidth);

  // Ten divisions of 215 / 10 = 21.5 pixels need 9 inner lines, and eight of 200 / 8 = 25 need 7.
  // The borders get none.
  const int xs[] = {45, 67, 88, 110, 131, 153, 174, 196, 217};  // 24 + Trunc(i * 21.5)
  const int ys[] = {46, 71, 96, 121, 146, 171, 196};           // 21 + Trunc(i * 25)
  // The pattern counts from the area's edge, so column 45 is lit at rows 23, 27, 31 and so on. The
  // horizontal lines don't disturb this: 45 - 24 = 21 leaves 1 when divided by 4, so none of them
  // lights that column.
  for (int y = 21; y <= 221; ++y) EXPECT_EQ(Px(45, y) == graph::Blue, (y - 21) % 4 == 2) << y;
  for (int x = 24; x <= 239; ++x) EXPECT_EQ(Px(x, 46) == graph::Blue, (x - 24) % 4 == 2) << x;
  // Counts each pixel once even where two lines cross, which a sum of line lengths would not do.
  int esperados = 0;
  for (int y = 21; y <= 221; ++y)
    for (int x = 24; x <= 239; ++x) {
      bool enLinea = false;
      for (int gx : xs) enLinea |= x == gx && (y - 21) % 4 == 2;
      for (int gy : ys) enLinea |= y == gy && (x - 24) % 4 == 2;
      esperados += enLinea;
    }
  EXPECT_EQ(Cuenta(graph::Blue, Area(0)), esperados);
  EXPECT_EQ(Cuenta(graph::Blue, {0, 0, 639, 479}), esperados) << "nothing outside the area";

  Ventana0();
  // The number of lines depends on the divisions at the time of drawing, so one division in each
  // direction leaves nothing between the borders.
  NDivX = 1;
  NDivY = 1;
  DibujarGrilla();
  EXPECT_EQ(Cuenta(graph::Blue, Area(0)), 0) << "one division: no line";
}

TEST_F(VentanasTest, ZeroAxisTicksSitOnWorldZeroOnlyWhenItIsInRange) {
  Ventana0();  // y 0..80: zero on the bottom row
  // EjeCero draws in the current colour, so it must be set before the call.
  graph::SetColor(graph::Red);
  EjeCero();
  // 49 ticks at 215 / 50 = 4.3 pixels make five to a division. Each is 5 rows high around the zero
  // row 221, so here the lower two rows lie outside the area.
  for (int i = 1; i <= 49; ++i) {
    const int x = static_cast<int>(24 + i * 4.3);
    for (int y = 219; y <= 223; ++y) EXPECT_EQ(Px(x, y), graph::Red) << x << "," << y;
  }
  EXPECT_EQ(Cuenta(graph::Red, {0, 0, 639, 479}), 49 * 5);

  Ventana0();
  // The range becomes -40..40, which puts zero at row 121 and the ticks in rows 119..123.
  EscalaY(0, -40, 10);  // zero in the middle: yz = 200 * 40 / 80 + 21
  graph::SetColor(graph::Red);
  EjeCero();
  EXPECT_EQ(Cuenta(graph::Red, {0, 119, 639, 123}), 49 * 5);

  Ventana0();
  // With the range 10..90 zero lies below the area, and the call must leave the picture as it was.
  EscalaY(0, 10, 10);
  const std::vector<uint8_t> antes = Foto();
  EjeCero();
  EXPECT_EQ(Foto(), antes);
}

// ---- Pen ---------------------------------------------------------------------------------------

TEST_F(VentanasTest, FirstPointIsADotAndTheNextIsJoinedToIt) {
  Ventana0();
  // A viewport unlike that of the window, without clipping. It shows that the pen sets its own for
  // the drawing and then puts the caller's back.
  graph::SetViewPort(10, 10, 300, 300, false);
  graph::ViewPortType antes;
  graph::GetViewSettings(antes);
  LevantarPluma(0);
  TrazarHasta(0, 50, 40);  // fx = 107.5, fy = 100
  // After LevantarPluma there is no point to join to, so a single pixel is lit. Drawing it puts
  // the pen down.
  EXPECT_EQ(Cuenta(graph::Red, {0, 0, 639, 479}), 1);
  EXPECT_EQ(Px(24 + 107, 21 + 100), graph::Red);
  EXPECT_TRUE(Ventana[0].PlumaBaja);
  TrazarHasta(0, 100, 80);
  EXPECT_EQ(Px(239, 21), graph::Red);
  // The segment goes from (107, 100) to (215, 0) within the area. Its middle is (161, 50), on the
  // screen (185, 71).
  EXPECT_EQ(Px(185, 71), graph::Red) << "midway";
  EXPECT_EQ(Cuenta(graph::Red, Area(0), false), 0);
  // The x of the last point is counted from the area's left edge: 239 - 24 = 215.
  EXPECT_EQ(UltimoX(), 215);
  graph::ViewPortType despues;
  graph::GetViewSettings(despues);
  EXPECT_TRUE(MismaVista(antes, despues));
  EXPECT_EQ(graph::GraphResult(), graph::grOk);
}

TEST_F(VentanasTest, TrazarPuntoPlotsAtTTrazaAndPixelsAreCutTowardsZero) {
  Ventana0();
  LevantarPluma(0);
  // TrazarPunto takes only the window and y; its x is the global TTraza.
  TTraza = 50;
  TrazarPunto(0, 40);
  EXPECT_EQ(Px(24 + 107, 21 + 100), graph::Red);
  struct Caso {
    Float x, y;
    int px, py;  // screen pixel, or -1 when clipped away
  };
  // Cutting towards zero moves everything between -1 and 0 to pixel 0, so a point less than one
  // pixel outside the left or upper edge is still drawn on that edge. From -1 on it is clipped.
  const Caso casos[] = {
      {-0.4, 40, 24, 121},   // fx = -0.86: the first column
      {50, 80.3, 131, 21},   // fy = -0.75: the first row
      {-0.5, 40, -1, -1},    // fx = -1.075: one pixel out
      {99.9, 0.1, 238, 220}, // fx = 214.785, fy = 199.75
  };
  for (const Caso& c : casos) {
    // The frame clears the area, and the lifted pen makes each case a single dot with no line from
    // the one before.
    Ventana0();
    LevantarPluma(0);
    TrazarHasta(0, c.x, c.y);
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    if (c.px < 0) {
      EXPECT_EQ(Cuenta(graph::Red, {0, 0, 639, 479}), 0);
    } else {
      EXPECT_EQ(Cuenta(graph::Red, {0, 0, 639, 479}), 1);
      EXPECT_EQ(Px(c.px, c.py), graph::Red);
    }
  }
}

TEST_F(VentanasTest, PointAboveTheRangeIsClippedAndKeptAsTheLastPoint) {
  Ventana0();
  LevantarPluma(0);
  TrazarHasta(0, 0, 0);
  TrazarHasta(0, 100, 160);  // py = -200
  // 200 * (80 - 160) / 80 = -200. The record keeps this value as it is and does not cut it to the
  // area, so that the next line starts from the true position.
  EXPECT_EQ(Ventana[0].UltY, -200);
  EXPECT_EQ(Cuenta(graph::Red, Area(0), false), 0);
  EXPECT_GT(Cuenta(graph::Red, Area(0)), 100);
  // Counted before the next line, to show that the slanted line alone does not fill the right
  // column.
  const int antes = Cuenta(graph::Red, {239, 21, 239, 221});
  // Goes from pixel row -200 to 200 in column 215. All 201 visible rows are lit only if the line
  // begins above the area; a start cut to some other place would not prove this.
  TrazarHasta(0, 100, 0);  // straight down the right column from above the area
  EXPECT_LT(antes, 201);
  EXPECT_EQ(Cuenta(graph::Red, {239, 21, 239, 221}), 201);
  EXPECT_EQ(Cuenta(graph::Red, Area(0), false), 0);
}

TEST_F(VentanasTest, PixelOffsetsThatDoNotFitSixteenBitsAreRunTimeErrors) {
  struct Caso {
    Float x, y;
    dos::RunErrorKind error;
  };
  // Two limits are at work. A result that fits 32 bits but not 16 is a range error, while one
  // beyond 32 bits already fails in the conversion. For x = 1e6 the offset is 215 * 1e6 / 100 =
  // 2150000, the first kind.
  const Caso casos[] = {
      {1e6, 0, dos::RunErrorKind::RangeCheck},         // 2150000 pixels
      {50, -1e5, dos::RunErrorKind::RangeCheck},       // 250000 pixels
      {1e12, 0, dos::RunErrorKind::InvalidConversion}, // beyond 32 bits
      {50, 1e300, dos::RunErrorKind::InvalidConversion},
  };
  for (const Caso& c : casos) {
    Ventana0();
    const std::vector<uint8_t> antes = Foto();
    EXPECT_EQ(ExitCodeOf([&] { TrazarHasta(0, c.x, c.y); }), dos::ExitCodeOf(c.error))
        << c.x << "," << c.y;
    // The error comes before any drawing, so the picture is unchanged.
    EXPECT_EQ(Foto(), antes);
  }
  Ventana0();
  // A step of 0 makes yMax equal to yMin, and the height is the divisor in the mapping.
  EscalaY(0, 3, 0);
  EXPECT_EQ(ExitCodeOf([] { TrazarHasta(0, 1, 3); }),
            dos::ExitCodeOf(dos::RunErrorKind::DivisionByZero));
}

TEST_F(VentanasTest, CopiedChannelKeepsThePenAndDrawsInItsOwnColour) {
  Ventana0();
  LevantarPluma(0);
  TrazarHasta(0, 0, 40);
  TrazarHasta(0, 50, 40);
  // The copy takes over the pen and the last point as well as the layout. From here on the two
  // records are independent, so lifting window 0's pen does not lift that of window 5.
  CopiarVentana(5, 0);
  ColorDeTraza(5, graph::Yellow);
  LevantarPluma(0);
  EXPECT_TRUE(Ventana[5].PlumaBaja);
  EXPECT_EQ(Ventana[5].UltX, 107);
  TrazarHasta(5, 100, 40);  // joined to window 0's last point
  // The line starts on the last point of window 0, so that pixel, column 131, turns yellow. Column
  // 130 stays red.
  for (int x = 24 + 107; x <= 239; ++x) EXPECT_EQ(Px(x, 121), graph::Yellow) << x;
  EXPECT_EQ(Px(24 + 106, 121), graph::Red);
  EXPECT_EQ(Ventana[0].Color, graph::Red);
}

// A point on the channel's last pixel takes the short way only where the full line would
// change nothing: the screen, colour and viewport after it are the same either way, whatever
// another channel, the write mode or the line style did to that pixel before.
TEST_F(VentanasTest, APointOnTheLastPixelLeavesWhatTheFullLineWouldLeave) {
  // The cases in which the pixel is not already what the line would make it. In xor mode red over
  // red gives black, and with the pattern 0x7FFF the first pixel is not drawn, so the yellow from
  // the other channel stays.
  const struct {
    const char* caso;
    bool encima;  // a yellow copy of the channel draws over its last pixel first
    int modo, estilo, grosor;
    std::uint16_t patron;
    int color;  // of the last pixel afterwards
  } casos[] = {
      {"already in its colour", false, graph::CopyPut, graph::SolidLn, graph::NormWidth, 0, graph::Red},
      {"drawn over by another channel", true, graph::CopyPut, graph::SolidLn, graph::NormWidth, 0, graph::Red},
      {"xor mode", false, graph::XorPut, graph::SolidLn, graph::NormWidth, 0, graph::Black},
      {"thick line", true, graph::CopyPut, graph::SolidLn, graph::ThickWidth, 0, graph::Red},
      {"pattern skips the point", true, graph::CopyPut, graph::UserBitLn, graph::NormWidth, 0x7FFF, graph::Yellow},
  };
  for (const auto& c : casos) {
    std::vector<uint8_t> foto[2];
    int colores[2];
    graph::ViewPortType vistas[2];
    // Each case runs with the shortcut and without it; the flag itself, as 1 or 0, is the index of
    // the results.
    for (const bool atajo : {true, false}) {
      PuntoRepetidoRapido = atajo;
      // Puts back what the case before has changed, since write mode, line style and viewport
      // outlast a case.
      graph::SetWriteMode(graph::CopyPut);
      graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
      graph::SetViewPort(0, 0, 639, 479, true);
      Ventana0();
      LevantarPluma(0);
      TrazarHasta(0, 50, 40);  // pixel (131, 121)
      // Window 5 is a copy with the same layout, so its dot falls on the same pixel and covers the
      // red one.
      if (c.encima) {
        CopiarVentana(5, 0);
        ColorDeTraza(5, graph::Yellow);
        LevantarPluma(5);
        TrazarHasta(5, 50, 40);
      }
      graph::SetWriteMode(c.modo);
      graph::SetLineStyle(c.estilo, c.patron, c.grosor);
      graph::SetViewPort(10, 10, 300, 300, false);
      // x gives 215 * 50.01 / 100 = 107.52 and y gives 200 * 40.01 / 80 = 100.025, both cut to the
      // pixel (107, 100) of the point before.
      TrazarHasta(0, 50.01, 39.99);  // the same pixel again
      foto[atajo] = Foto();
      colores[atajo] = graph::GetColor();
      graph::GetViewSettings(vistas[atajo]);
    }
    // The flag is global, so it is restored before the checks.
    PuntoRepetidoRapido = true;
    EXPECT_TRUE(foto[0] == foto[1]) << c.caso;
    EXPECT_EQ(colores[0], colores[1]) << c.caso;
    EXPECT_TRUE(MismaVista(vistas[0], vistas[1])) << c.caso;
    // The two runs could agree and both be wrong; the colour of the pixel itself rules that out.
    EXPECT_EQ(foto[1][121 * fb::kWidth + 131], c.color) << c.caso;
  }
  graph::SetWriteMode(graph::CopyPut);
  graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
}

// What a point leaves behind: the screen, the window's record, the graphics state and the
// exit code of a run-time error (-1 when there was none).
struct Huella {
  // Everything a later point or a caller could notice is gathered here, so that two runs can be
  // compared in one step.
  std::vector<uint8_t> pantalla;
  TVentana ventana;
  Integer ultimoX, actual;
  int color, resultado, codigo;
  graph::ViewPortType vista;
  bool operator==(const Huella& o) const {
    return pantalla == o.pantalla && std::memcmp(&ventana, &o.ventana, sizeof ventana) == 0 &&
           ultimoX == o.ultimoX && actual == o.actual && color == o.color &&
           resultado == o.resultado && codigo == o.codigo && vista.x1 == o.vista.x1 &&
           vista.y1 == o.vista.y1 && vista.x2 == o.vista.x2 && vista.y2 == o.vista.y2 &&
           vista.clip == o.vista.clip;
  }
};

// Points on the last pixel and beside it, after anything a program may change between two
// points (the record's fields, the screen under the pixel, the graphics settings), and points
// that are run-time errors: the same picture, record, settings and error with the shortcuts as
// with the full path every time.
TEST_F(VentanasTest, ShortcutsSeeWhateverChangedSinceTheLastPoint) {
  // No expected pictures are listed: the full path, with both shortcuts off, supplies them. Most
  // changes touch a single thing that a remembered result could depend on, so a shortcut that
  // fails to notice it shows up under its name.
  const struct {
    const char* caso;
    void (*cambio)();
    Float x, y;  // the point after the change
    Integer win;
  } casos[] = {
      {"nothing", [] {}, 50.02, 39.98, 0},
      {"Izq", [] { ++Ventana[0].Izq; }, 50.02, 39.98, 0},
      {"Der", [] { Ventana[0].Der -= 30; }, 50.02, 39.98, 0},
      {"Arriba", [] { Ventana[0].Arriba += 2; }, 50.02, 39.98, 0},
      {"Abajo", [] { Ventana[0].Abajo -= 50; }, 50.5, 40.4, 0},
      {"xMin", [] { Ventana[0].xMin = 10; }, 50.5, 40.4, 0},
      {"xMax", [] { Ventana[0].xMax = 60; }, 50.5, 40.4, 0},
      {"yMin", [] { Ventana[0].yMin = 20; }, 50.5, 40.4, 0},
      {"yMax", [] { Ventana[0].yMax = 60; }, 50.5, 40.4, 0},
      {"UltX", [] { Ventana[0].UltX = 5; }, 50.5, 40.4, 0},
      {"UltY", [] { Ventana[0].UltY = 7; }, 50.02, 39.98, 0},
      {"pen up", [] { Ventana[0].PlumaBaja = false; }, 50.5, 40.4, 0},
      {"Color", [] { Ventana[0].Color = graph::Yellow; }, 50.02, 39.98, 0},
      {"Fija", [] { Ventana[0].Fija = true; }, 50.5, 40.4, 0},
      {"a copied record", [] { CopiarVentana(0, 9); }, 50.5, 40.4, 0},
      {"an area partly off the screen", [] { Ventana[0].Izq = 500, Ventana[0].Der = 715; }, 50.5, 40.4, 0},
      {"an area turned inside out", [] { Ventana[0].Der = 20; }, 50.5, 40.4, 0},
      {"the area cleared", [] { DibujarMarco(); }, 50.02, 39.98, 0},
      {"the pixel drawn over",
       [] { graph::PutPixel(131, 120, graph::Yellow); graph::PutPixel(132, 120, graph::Yellow); },
       50.02, 39.98, 0},
      {"xor mode", [] { graph::SetWriteMode(graph::XorPut); }, 50.5, 40.4, 0},
      {"thick lines", [] { graph::SetLineStyle(graph::SolidLn, 0, graph::ThickWidth); }, 50.5, 40.4, 0},
      {"a pattern", [] { graph::SetLineStyle(graph::UserBitLn, 0x4000, graph::NormWidth); }, 50.5, 40.4, 0},
      {"another viewport", [] { graph::SetViewPort(10, 10, 300, 300, false); }, 50.5, 40.4, 0},
      {"zero height", [] { Ventana[0].yMax = Ventana[0].yMin; }, 50.02, 39.98, 0},
      {"zero width", [] { Ventana[0].xMax = Ventana[0].xMin; }, 50.02, 39.98, 0},
      {"a pixel beyond 16 bits",
       [] { Ventana[0].xMin = 49.99999995, Ventana[0].xMax = 50.00000005; }, 50.5, 40.4, 0},
      {"a world x beyond 32 bits", [] {}, 1e300, 39.98, 0},
      {"no number", [] {}, 50.02, std::nan(""), 0},
      {"index 55", [] {}, 50.02, 39.98, 55},
      {"index -1", [] {}, 50.02, 39.98, -1},
  };
  for (const auto& c : casos) {
    Huella huellas[2];
    for (const bool atajo : {true, false}) {
      PuntoRepetidoRapido = atajo;
      // DirectLines is switched together with the other flag, so the run with false uses neither
      // shortcut.
      graph::DirectLines = atajo;
      graph::SetWriteMode(graph::CopyPut);
      graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
      graph::SetViewPort(0, 0, 639, 479, true);
      // Window 9 is laid out in another cell with another colour only for the case that copies its
      // record over window 0. Ventana0 then makes window 0 the selected one again.
      SeleccionarVentana(9);
      DefinirVentana(2, 2, 2, 2, 0, 10, 0, 10, graph::Blue);
      Ventana0();
      LevantarPluma(0);
      // These points prepare whatever the shortcuts remember: the same pixel twice, its neighbour,
      // and back again. Without them the change below would meet a fresh state and prove little.
      TrazarHasta(0, 50, 40);        // pixel (131, 121) of the screen
      TrazarHasta(0, 50.01, 39.99);  // the same pixel
      TrazarHasta(0, 50.5, 40.4);    // beside it: (132, 120)
      TrazarHasta(0, 50.02, 39.98);  // back, and on again, to pixels proven
      TrazarHasta(0, 50.51, 40.39);
      // Made after the last prepared point and before the next one, which is the moment when
      // remembered values can go stale.
      c.cambio();
      Huella& h = huellas[atajo];
      // All the points share one ExitCodeOf, so a run-time error ends the series at the point that
      // raises it. The record and the screen then show how far it came.
      h.codigo = ExitCodeOf([&] {
        // There and back by steps of about two thirds of a pixel, to pixels proven on the way.
        for (const Float d : {0.0, 0.001, 0.3, 0.6, 0.9, 0.6, 0.3, 0.0, 0.3, 0.6})
          TrazarHasta(c.win, c.x + d, c.y - d / 2);
      });
      h.pantalla = Foto();
      h.ventana = Ventana[0];
      h.ultimoX = UltimoX();
      // Errors with indices 55 and -1 must not disturb the selected window either, so it is part
      // of the comparison.
      h.actual = VentanaActual;
      h.color = graph::GetColor();
      h.resultado = graph::GraphResult();
      graph::GetViewSettings(h.vista);
    }
    // Both flags go back to true for the tests that follow.
    PuntoRepetidoRapido = true;
    graph::DirectLines = true;
    EXPECT_TRUE(huellas[0] == huellas[1]) << c.caso;
  }
  graph::SetWriteMode(graph::CopyPut);
  graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
}

// Points a few units of the last place either side of the edges between pixels, and on them,
// in any order and from two channels on the same axes, land where the mapping puts them, on
// world boxes of awkward steps, with world 0 on an edge, and so far from 0 that a unit of the
// last place is a good part of a pixel; the screen is the full path's.
TEST_F(VentanasTest, PointsAtPixelEdgesLandWhereTheMappingPutsThem) {
  // In the second box a unit is one pixel in x and 25 in y, so world 0 falls exactly on the edges
  // 43 and 100. Those edges lie within the seven tried from x0 = 40 and y0 = 97.
  const struct {
    Float xMin, xPorDiv, yMin, yPorDiv;
    int x0, y0;  // the first edges tried
  } cajas[] = {
      {0.1, 0.0613, -3.7, 0.93, 100, 90},
      {-43, 21.5, -4, 1, 40, 97},  // world 0 on edges 43 and 100
      {1e6, 1e-7, -1e6, 1e-7, 100, 90},
  };
  // The mapping written out a second time as the reference: multiply first, then divide, then cut.
  // Another order of operations could round to the other side of an edge.
  const auto mapa = [](const TVentana& v, Float x, Float y) {
    return std::make_pair(std::trunc((v.Der - v.Izq) * (x - v.xMin) / (v.xMax - v.xMin)),
                          std::trunc((v.Abajo - v.Arriba) * (v.yMax - y) / (v.yMax - v.yMin)));
  };
  for (const auto& c : cajas) {
    SCOPED_TRACE(testing::Message() << "world box from " << c.xMin << ", " << c.yMin);
    const auto caja = [&] {
      SeleccionarVentana(0);
      DefinirVentana(2, 1, 2, 1, c.xMin, c.xPorDiv, c.yMin, c.yPorDiv, graph::Red);
    };
    caja();
    // A copy, so the points are computed from one fixed box while the table entry goes on
    // changing.
    const TVentana v = Ventana[0];
    std::vector<std::pair<Float, Float>> puntos;
    std::mt19937 azar(11);
    for (int k = 0; k < 400; ++k) {
      // k runs through a block of 7 x 7 neighbouring edges again and again, so that pixels already
      // visited are met a second time.
      const int ex = c.x0 + k % 7, ey = c.y0 + k / 7 % 7;
      // The mapping turned round: the world value that belongs to the edge ex, as nearly as a
      // Float can hold it.
      Float x = v.xMin + ex * (v.xMax - v.xMin) / (v.Der - v.Izq);
      Float y = v.yMax - ey * (v.yMax - v.yMin) / (v.Abajo - v.Arriba);
      // Moves both coordinates by up to three neighbouring floating-point values up or down. With
      // u = 0 the point stays on the computed edge.
      for (int u = static_cast<int>(azar() % 7) - 3; u != 0; u += u > 0 ? -1 : 1) {
        x = std::nextafter(x, u > 0 ? 1e300 : -1e300);
        y = std::nextafter(y, u > 0 ? 1e300 : -1e300);
      }
      // About one coordinate in five is replaced by 0, whose sign and exact value deserve a trial
      // of their own next to an edge.
      puntos.push_back({azar() % 5 == 0 ? 0.0 : x, azar() % 5 == 0 ? 0.0 : y});
    }
    std::vector<uint8_t> fotos[2];
    for (const bool atajo : {true, false}) {
      PuntoRepetidoRapido = atajo;
      graph::DirectLines = atajo;
      VentanasInit();  // nothing proven yet
      Ventana0();
      // Needed again because Ventana0, which clears the area, has also put back its own world box.
      caja();
      CopiarVentana(6, 0);
      ColorDeTraza(6, graph::Yellow);
      for (std::size_t i = 0; i < puntos.size(); ++i) {
        // Every third point goes to the yellow copy. The channels share their axes but not their
        // last point, so what is known about one must not be used for the other.
        const Integer w = i % 3 == 0 ? 6 : 0;
        const auto [x, y] = puntos[i];
        const auto esperado = mapa(Ventana[w], x, y);
        // In the box around 1e6 world 0 lies far beyond 16 bits and would be a run-time error, so
        // such points are left out in both runs.
        if (esperado.first < -32768 || esperado.first > 32767) continue;  // the world 0 far off
        if (esperado.second < -32768 || esperado.second > 32767) continue;
        TrazarHasta(w, x, y);
        // Compares with the mapping itself, so an error common to both ways of drawing is noticed
        // too.
        ASSERT_EQ(Ventana[w].UltX, esperado.first) << i;
        ASSERT_EQ(Ventana[w].UltY, esperado.second) << i;
      }
      fotos[atajo] = Foto();
    }
    PuntoRepetidoRapido = true;
    graph::DirectLines = true;
    EXPECT_TRUE(fotos[0] == fotos[1]);
  }
}

TEST_F(VentanasTest, ScaleFlagAndPenSurviveLayoutAndAreClearedByReiniciar) {
  Ventana0();
  EXPECT_FALSE(EscalaFija(0));
  FijarEscala(0);
  // 54 is the last index in the table; the loop at the end shows that it is cleared as well.
  FijarEscala(54);
  // Lowers the pen, so the new layout that follows has both a scale flag and a pen to preserve.
  TrazarHasta(0, 1, 1);
  DefinirVentana(2, 1, 2, 1, 0, 10, 0, 10, 1);
  EXPECT_TRUE(EscalaFija(0));
  EXPECT_TRUE(Ventana[0].PlumaBaja);
  // The flag is part of the copied record. Window 3 keeps it when window 0 is released below.
  CopiarVentana(3, 0);
  EXPECT_TRUE(EscalaFija(3));
  LiberarEscala(0);
  EXPECT_FALSE(EscalaFija(0));
  ReiniciarVentanas();
  for (Integer w = 0; w < MaxVentanas; ++w) {
    EXPECT_FALSE(EscalaFija(w)) << w;
    EXPECT_FALSE(Ventana[w].PlumaBaja) << w;
  }
}

TEST_F(VentanasTest, AnAreaThatCannotBeAViewportDrawsNothing) {
  SeleccionarVentana(0);
  // Twenty columns make each cell so narrow that the margins leave no width: the left edge 24
  // falls to the right of the right edge 23.
  DefinirVentana(20, 1, 2, 1, 0, 10, 0, 10, graph::Red);  // Izq 24 > Der 23
  ASSERT_GT(Ventana[0].Izq, Ventana[0].Der);
  const std::vector<uint8_t> antes = Foto();
  TrazarHasta(0, 0, 0);
  // The second point would draw a line across the area if one could be set up.
  TrazarHasta(0, 100, 80);
  EXPECT_EQ(Foto(), antes);
  // The refused viewport must not stay behind as a graphics error for the next caller to find.
  EXPECT_EQ(graph::GraphResult(), graph::grOk);
}

// ---- Graphics screen ---------------------------------------------------------------------------

TEST_F(VentanasTest, OpeningSetsTheSystemTextStyleAndASecondOpenChangesNothing) {
  graph::TextSettingsType t;
  graph::GetTextSettings(t);
  EXPECT_EQ(t.font, graph::SmallFont);
  EXPECT_EQ(t.direction, graph::HorizDir);
  EXPECT_EQ(t.charSize, 4);
  EXPECT_EQ(graph::GetColor(), graph::Blue);
  EXPECT_TRUE(GraficosAbiertos);
  // A mark that a real second opening would wipe out with the rest of the screen.
  graph::PutPixel(5, 5, graph::Yellow);
  AbrirGraficos();
  EXPECT_EQ(Px(5, 5), graph::Yellow);
}

TEST_F(VentanasTest, ClosingTwiceClosesOnce) {
  CerrarGraficos();
  EXPECT_FALSE(graph::GraphOpen());
  EXPECT_FALSE(GraficosAbiertos);
  int driver = graph::Detect, mode = 0;
  // Opened directly, so GraficosAbiertos is still false. CerrarGraficos goes by that flag and
  // leaves alone a screen it did not open.
  graph::InitGraph(driver, mode, "");
  CerrarGraficos();
  EXPECT_TRUE(graph::GraphOpen()) << "not opened through the windows";
}

TEST_F(VentanasTest, FailedStartEndsWithExitCodeOneAndNoMessage) {
  CerrarGraficos();
  // Makes the start of the graphics fail. The program must then end with code 1, write nothing,
  // and not claim to have an open screen.
  headless::SetDisplayAvailable(false);
  EXPECT_EQ(ExitCodeOf([] { AbrirGraficos(); }), 1);
  EXPECT_EQ(Screen(), "");
  EXPECT_FALSE(GraficosAbiertos);
}

TEST_F(VentanasTest, ExitHandlerClosesTheScreenBeforeTheHandlersInstalledEarlier) {
  // Drops the handlers installed by the set-up, so that the order of installation below is the
  // only one in play.
  dos::ClearExitHandlers();
  CerrarGraficos();
  // Static because the handler is a lambda without captures. It begins as true, so the test passes
  // only if the handler really ran and found the screen closed.
  static bool abiertaAlCerrarLog;
  abiertaAlCerrarLog = true;
  dos::AddExitHandler([] { abiertaAlCerrarLog = graph::GraphOpen(); });
  // Installs the windows' handler after the one above. Handlers run from the last installed to the
  // first, so the screen is closed before the earlier handler looks.
  VentanasInit();
  AbrirGraficos();
  EXPECT_EQ(ExitCodeOf([] { dos::Halt(0); }), 0);
  EXPECT_FALSE(abiertaAlCerrarLog);
  EXPECT_FALSE(GraficosAbiertos);
}

TEST_F(VentanasTest, AfterAFatalReportTheExitHandlerFindsTheScreenClosed) {
  // The report closes the graphics itself to show its text. The windows' handler runs afterwards,
  // must accept a screen that is already closed, and still has to clear the flag.
  EXPECT_EQ(ExitCodeOf([] { Horror(" indice de armónica fuera de rango"); }), 1);
  EXPECT_EQ(Screen(), "Horror! $#@$#%^&*&^%\n\n indice de armónica fuera de rango\n");
  EXPECT_FALSE(graph::GraphOpen());
  EXPECT_FALSE(GraficosAbiertos);
  // No handler is left, so the halt went through the whole chain.
  EXPECT_EQ(dos::ExitHandlerCount(), 0u);
}

}  // namespace
