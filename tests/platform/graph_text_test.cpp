// Text metrics held to the boxes the screens clear before they redraw, one box at a time,
// read back from the framebuffer: the small font's rows and number columns, the triplex
// logo, vertical scale captions, the bitmap font, justification and clipping.
#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/fonts.h"

#include "tests/platform/graph_fixture.h"

using namespace graph;

namespace {

// Every character the screens write, plus the Spanish letters and marks.
const char* const kScreenCharacters[] = {
    " !\"#$%&'()*+,-./0123456789:;<=>?@", "ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`",
    "abcdefghijklmnopqrstuvwxyz{|}~", "áéíóúÁÉÍÓÚñÑüÜ¿¡", "º°ΩΦα",
};

class TextTest : public GraphTest {
 protected:
  // The ink box of s written at (x, y) on a cleared screen.
  InkBox Written(int x, int y, const std::string& s) {
    Fill(0);
    OutTextXY(x, y, s);
    return Ink();
  }
  void Small() { SetTextStyle(SmallFont, HorizDir, 4); }
};

}  // namespace

TEST_F(TextTest, SmallFontKeepsItsInkInRowsOneToTenBelowItsTop) {
  Small();
  EXPECT_EQ(TextHeight("Hg"), 10);
  for (const char* line : kScreenCharacters) {
    const InkBox b = Written(20, 100, line);
    EXPECT_GE(b.y1, 101) << line;  // row 0 stays blank
    EXPECT_LE(b.y2, 110) << line;
  }
  const InkBox h = Written(20, 100, "H");
  EXPECT_EQ(h.y1, 103);  // capitals six rows high on the baseline row 8,
  EXPECT_EQ(h.y2, 108);
  EXPECT_EQ(Written(20, 100, "d").y1, 102);  // ascenders one higher,
  EXPECT_EQ(Written(20, 100, "j").y2, 110);  // the deepest descender on the bottom row
  EXPECT_EQ(Written(20, 100, "\xc3\x81").y1, 101);  // the accent of a capital on row 1
}

// The pixels of one glyph of the small font at size 4, drawn alone at the top-left corner.
std::set<std::pair<int, int>> GlyphPixels(const std::string& c) {
  std::fill(fb::Pixels(), fb::Pixels() + fb::kWidth * fb::kHeight, 0);
  OutTextXY(0, 0, c);
  std::set<std::pair<int, int>> on;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x)
      if (fb::Pixels()[y * fb::kWidth + x]) on.insert({x, y});
  return on;
}

int Differ(const std::set<std::pair<int, int>>& a, const std::set<std::pair<int, int>>& b) {
  std::vector<std::pair<int, int>> d;
  std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(d));
  return static_cast<int>(d.size());
}

TEST_F(TextTest, EverySmallFontGlyphHasPixelsOfItsOwnAndLookalikesDifferBySeveral) {
  Small();
  std::map<std::string, std::set<std::pair<int, int>>> glyphs;
  for (const char* line : kScreenCharacters)
    for (char32_t c : fonts::DecodeUtf8(line))
      if (c != U' ') {
        std::string s;  // back to UTF-8
        if (c < 0x80) s = std::string(1, static_cast<char>(c));
        else if (c < 0x800) s = {char(0xC0 | c >> 6), char(0x80 | (c & 0x3F))};
        glyphs[s] = GlyphPixels(s);
      }
  ASSERT_EQ(glyphs.size(), 94u + 16 + 5);
  for (auto a = glyphs.begin(); a != glyphs.end(); ++a) {
    EXPECT_FALSE(a->second.empty()) << a->first;
    for (auto b = std::next(a); b != glyphs.end(); ++b)
      EXPECT_GT(Differ(a->second, b->second), 0) << a->first << " " << b->first;
  }
  const char* const parecidos[][2] = {{"i", "l"}, {"l", "I"}, {"l", "1"}, {"I", "1"},
                                      {"a", "e"}, {"a", "s"}, {"a", "o"}, {"e", "s"},
                                      {"e", "o"}, {"s", "o"}, {"A", "4"}, {"O", "0"},
                                      {"°", "'"}, {"º", "°"}};
  for (const auto& p : parecidos)
    EXPECT_GE(Differ(glyphs.at(p[0]), glyphs.at(p[1])), 3) << p[0] << " " << p[1];
  // An accent or tilde in use: the letter's pixels and at least two more above its x-height.
  const char* const acentos[][2] = {{"ó", "o"}, {"ñ", "n"}};
  for (const auto& p : acentos) {
    const auto& con = glyphs.at(p[0]);
    const auto& sin = glyphs.at(p[1]);
    EXPECT_TRUE(std::includes(con.begin(), con.end(), sin.begin(), sin.end())) << p[0];
    int arriba = 0;
    for (auto [x, y] : con) arriba += y < 4;
    EXPECT_GE(arriba, 2) << p[0];
  }
  // The decimal point is one pixel on the baseline, the degree sign a ring around a hole.
  const auto punto = glyphs.at(".");
  ASSERT_EQ(punto.size(), 1u);
  EXPECT_EQ(punto.begin()->second, 8);
  EXPECT_GT(glyphs.at(",").rbegin()->second, 8) << "the comma's tail below the baseline";
  const auto grado = glyphs.at("°");
  int x1 = 20, x2 = -1, y1 = 20, y2 = -1;
  for (auto [x, y] : grado)
    x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
  EXPECT_EQ(grado.count({(x1 + x2) / 2, (y1 + y2) / 2}), 0u) << "a hole in the middle";
  EXPECT_GE(x2 - x1, 2);
  EXPECT_GE(y2 - y1, 2);
  EXPECT_LE(y2, 5) << "above the x-height";
}

TEST_F(TextTest, SmallFontLinesTenApartStayInTheCaptionBox) {
  Small();
  const int y0 = 38 * 3 + 60;
  Fill(0);
  SetColor(Yellow);
  OutTextXY(500, y0 - 1, "Inversor g¿Ñ");
  OutTextXY(500, y0 + 9, "Medio puente");
  OutTextXY(500, y0 + 19, "Carga (R-L)");
  const InkBox b = Ink();
  EXPECT_GE(b.y1, y0);
  EXPECT_LE(b.y2, y0 + 30);
  EXPECT_GE(b.x1, 497);
  EXPECT_LE(b.x2, 625);
}

TEST_F(TextTest, NumberCharactersShareOneAdvanceWithABlankColumnBetween) {
  Small();
  // Digits and the blank advance five; so do '-' and '.' before a digit, in a word their own.
  for (char c : std::string("0123456789 ")) {
    const std::string one(1, c);
    EXPECT_EQ(TextWidth(one + one + one), 15) << c;
    const InkBox b = Written(100, 50, one);
    if (c == ' ') {
      EXPECT_TRUE(b.Empty());
      continue;
    }
    // Inside columns 1..4 of its cell, so neighbours always keep a blank column between them.
    EXPECT_GE(b.x1, 101) << c;
    EXPECT_LE(b.x2, 104) << c;
  }
  for (const char* s : {"-8", ".8"}) {
    EXPECT_EQ(TextWidth(s), 10) << s;
    const InkBox b = Written(100, 50, s);
    EXPECT_GE(b.x1, 101) << s;
    EXPECT_LE(b.x2, 109) << s;
    EXPECT_EQ(Count(White, 100, 0, 100, 479) + Count(White, 105, 0, 105, 479), 0) << s;
  }
  EXPECT_LT(TextWidth("."), 5);
  EXPECT_LT(TextWidth("V-V"), TextWidth("V8V"));
  EXPECT_EQ(TextWidth("-88.88"), 30);
}

TEST_F(TextTest, ReadOutValuesFitTheirValueBoxes) {
  Small();
  const int y0 = 60;
  struct Box { int x, y, x1, y1, x2, y2; } boxes[] = {
      {560, y0 + 2, 550, y0 + 4, 600, y0 + 13},   // read-out value
      {560, y0 + 16, 550, y0 + 18, 600, y0 + 26}, // second read-out value
      {533, y0 + 15, 530, y0 + 17, 570, y0 + 26}, // numeric input value, cleared to 570
  };
  for (const Box& b : boxes)
    for (const char* value : {"-88.88", "888.88", "  -0.5", "1000.0"}) {
      const InkBox ink = Written(b.x, b.y, value);
      EXPECT_GE(ink.x1, b.x1) << value;
      EXPECT_LE(ink.x2, b.x2) << value;
      EXPECT_GE(ink.y1, b.y1) << value;
      EXPECT_LE(ink.y2, b.y2) << value;
    }
}

TEST_F(TextTest, TriplexLogoIsAbout105WideAndFitsTheButtonFace) {
  SetTextStyle(TriplexFont, HorizDir, 4);
  EXPECT_NEAR(TextWidth("Volmek"), 105, 3);
  const InkBox b = Written(198, 105, "Volmek");
  EXPECT_NEAR(b.Width(), 105, 5);
  EXPECT_LE(b.Height(), 35);
  EXPECT_LT(b.y2, 140);  // above the title's underline
  // The three layers of the logo on the raised face of the 120x42 button at (502, 14).
  Fill(0);
  OutTextXY(507, 15, "Volmek");
  OutTextXY(509, 13, "Volmek");
  OutTextXY(508, 14, "Volmek");
  const InkBox logo = Ink();
  EXPECT_GE(logo.x1, 501);
  EXPECT_LE(logo.x2, 619);
  EXPECT_GE(logo.y1, 16);
  EXPECT_LE(logo.y2, 53);
}

TEST_F(TextTest, VerticalCaptionStaysInTheStripClearedBesideThePlot) {
  const int izq = 24, arriba = 21, abajo = 221;
  SetTextStyle(SmallFont, VertDir, 4);
  SetTextJustify(RightText, BottomText);
  const int strip = izq - TextHeight("100V/DIV") - 2;
  EXPECT_EQ(TextHeight("x"), 10);
  for (const char* caption : {"100V/DIV", "5A/DIV", "Espectro (Un/U1) gjpqy", "20º Ω"}) {
    const InkBox b = Written(izq - 6, abajo - 2, caption);
    EXPECT_GE(b.x1, strip) << caption;
    EXPECT_LE(b.x2, izq - 2) << caption;
    EXPECT_GE(b.y1, arriba) << caption;
    EXPECT_LE(b.y2, abajo) << caption;
    EXPECT_GT(b.Height(), b.Width()) << caption;
  }
  // Capitals and digits end at x = Izq - 6; the caption starts at y = Abajo - 2 and reads upwards.
  const InkBox caps = Written(izq - 6, abajo - 2, "100V");
  EXPECT_EQ(caps.x2, izq - 6);
  EXPECT_LE(caps.y2, abajo - 2);
  EXPECT_GE(caps.y2, abajo - 4);
  Fill(0);
  OutTextXY(izq - 6, abajo - 2, "1");
  const InkBox one = Ink();
  OutTextXY(izq - 6, abajo - 2, "10");
  EXPECT_LT(Ink().y1, one.y1);  // the second character above the first
}

TEST_F(TextTest, BannerAndWindowTitleStayInTheirBoxes) {
  SetTextStyle(SmallFont, HorizDir, 2);
  SetTextJustify(LeftText, BottomText);
  const int y2 = 9, y1 = y2 - TextHeight("H");
  const InkBox banner = Written(520, y2, "Volmek JMG 1994-1996");
  EXPECT_GE(banner.y1, y1);
  EXPECT_LE(banner.y2, y2);
  EXPECT_LE(banner.x2, 520 + TextWidth("Volmek JMG 1994-1996"));
  SetTextStyle(SmallFont, HorizDir, 4);
  const InkBox title = Written(28, 17, "Tensión de salida gy");  // window 0: area top 21
  EXPECT_GT(title.y1, 7);
  EXPECT_LE(title.y2, 17);
}

TEST_F(TextTest, BitmapFontCellsAreEightBySizeAndVerticalReadsUpwards) {
  SetTextStyle(DefaultFont, HorizDir, 1);
  EXPECT_EQ(TextWidth("Contribuyeron:"), 8 * 14);
  EXPECT_EQ(TextHeight("x"), 8);
  for (const char* line : kScreenCharacters) {
    const InkBox b = Written(40, 40, line);
    EXPECT_GE(b.y1, 40);
    EXPECT_LE(b.y2, 47);
    EXPECT_GE(b.x1, 40);
    EXPECT_LT(b.x2, 40 + TextWidth(line));
  }
  SetTextStyle(DefaultFont, HorizDir, 0);  // size 0 is size 1
  EXPECT_EQ(TextHeight("x"), 8);
  SetTextStyle(DefaultFont, HorizDir, 2);
  EXPECT_EQ(TextHeight("x"), 16);
  EXPECT_EQ(Written(0, 0, "H").Height(), 14);
}

// Vertical text is the horizontal text turned a quarter turn counterclockwise: a pixel u
// along and v down from (x, y) goes to (X + v, Y - u).
TEST_F(TextTest, VerticalTextIsHorizontalTextTurnedAQuarter) {
  for (int font : {DefaultFont, SmallFont, TriplexFont}) {
    SetTextStyle(font, HorizDir, 4);
    Written(0, 0, "Volmek ÁÑ 12");
    std::vector<std::pair<int, int>> across;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (Px(x, y)) across.push_back({x, y});
    SetTextStyle(font, VertDir, 4);
    SetTextJustify(LeftText, BottomText);
    Written(200, 479, "Volmek ÁÑ 12");
    int n = 0;
    for (auto [u, v] : across) n += Px(200 + v, 479 - u) != 0;
    EXPECT_EQ(n, static_cast<int>(across.size())) << font;
    EXPECT_EQ(CountAll(White), static_cast<int>(across.size())) << font;
    SetTextJustify(LeftText, TopText);
  }
}

TEST_F(TextTest, JustificationPlacesTheTextBox) {
  Small();
  const int w = TextWidth("HHH");
  SetTextJustify(RightText, TopText);
  EXPECT_LT(Written(300, 100, "HHH").x2, 300);
  EXPECT_GE(Written(300, 100, "HHH").x1, 300 - w);
  SetTextJustify(CenterText, CenterText);
  const InkBox c = Written(300, 100, "HHH");
  EXPECT_NEAR((c.x1 + c.x2) / 2.0, 300, 2);
  EXPECT_NEAR((c.y1 + c.y2) / 2.0, 100, 2);
  SetTextJustify(LeftText, BottomText);
  EXPECT_EQ(Written(300, 100, "Hj").y2, 100);
}

TEST_F(TextTest, AccentsAndMarksAreDrawnAndMissingCharactersShowAsQuestionMarks) {
  Small();
  const InkBox n = Written(10, 10, "n"), tilde = Written(10, 10, "ñ");
  EXPECT_LT(tilde.y1, n.y1);
  Written(10, 10, "N");
  const int plain = CountAll(White);
  const InkBox capital = Written(10, 10, "Ñ");
  EXPECT_NE(CountAll(White), plain);
  EXPECT_GE(capital.y1, 11);  // the capital's tilde stays off the blank top row
  Written(10, 10, "?");
  const std::vector<uint8_t> question(fb::Pixels(), fb::Pixels() + 640 * 480);
  for (const char* missing : {"€", "\xff"}) {
    Written(10, 10, missing);
    EXPECT_TRUE(std::equal(question.begin(), question.end(), fb::Pixels())) << missing;
  }
  EXPECT_EQ(TextWidth("€"), TextWidth("?"));
}

TEST_F(TextTest, TextIsClippedToTheViewportInTheCurrentColour) {
  for (int font : {DefaultFont, SmallFont, TriplexFont})
    for (int dir : {HorizDir, VertDir}) {
      Fill(0);
      SetViewPort(100, 100, 140, 120, true);
      SetTextStyle(font, dir, 4);
      SetColor(LightGreen);
      SetTextJustify(CenterText, CenterText);
      OutTextXY(20, 10, "VolmekÁÑ123");
      OutTextXY(-2000000000, 2000000000, "lejos");
      EXPECT_GT(Count(LightGreen, 100, 100, 140, 120), 0) << font << dir;
      EXPECT_EQ(Count(LightGreen, 100, 100, 140, 120, false), 0) << font << dir;
      EXPECT_EQ(Count(0, 100, 100, 140, 120, false), 640 * 480 - 41 * 21);
    }
}
