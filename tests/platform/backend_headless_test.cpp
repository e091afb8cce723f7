// The headless backend: the order in which scripted input reaches the reads, the limit that
// ends a program waiting for input that never comes, the start without a display, and the
// PNG dump read back with libpng.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "support/headless_fixture.h"
#include "support/temp_dir.h"

namespace {

TEST_F(HeadlessTest, AMouseReadTakesTheKeysBeforeItsStateAKeyboardTestOnlyLeadingKeys) {
  headless::PushKey('a');
  headless::PushMouse(500, 20, mouse::kLeft);
  headless::PushKey('b');
  headless::PushMouse(510, 30, 0);

  EXPECT_TRUE(keyboard::KeyPressed());  // takes 'a' only
  EXPECT_EQ(headless::ScriptLeft(), 3u);
  EXPECT_EQ(mouse::Peek().buttons, 0u);
  mouse::Status s = mouse::GetStatus();
  EXPECT_EQ(s.x, 500);
  EXPECT_EQ(s.buttons, mouse::kLeft);
  EXPECT_EQ(keyboard::ReadKey(), 'a');
  EXPECT_FALSE(keyboard::Pending());
  s = mouse::GetStatus();  // 'b', then the second state
  EXPECT_EQ(s.y, 30);
  EXPECT_EQ(s.buttons, 0u);
  EXPECT_EQ(keyboard::ReadKey(), 'b');
  EXPECT_EQ(headless::ScriptLeft(), 0u);
}

TEST_F(HeadlessTest, IdleReadsPastTheLimitEndTheProgramThroughTheExitChain) {
  bool chainRan = false;
  dos::AddExitHandler([&] { chainRan = true; });
  headless::SetReadLimit(10);
  for (int i = 0; i < 5; ++i) {  // ten idle reads are tolerated, of either kind
    mouse::GetStatus();
    keyboard::KeyPressed();
  }
  EXPECT_FALSE(chainRan);
  EXPECT_EQ(ExitCodeOf([] { keyboard::KeyPressed(); }), headless::kScriptExhausted);
  EXPECT_TRUE(chainRan);
}

TEST_F(HeadlessTest, AReadThatTakesInputStartsTheIdleCountAgain) {
  headless::SetReadLimit(1);
  // Poll passes of a panel: a keyboard test that finds nothing, then a status read.
  for (int pass = 0; pass < 20; ++pass) headless::PushMouse(500 + pass, 100, 0);
  for (int pass = 0; pass < 20; ++pass) {
    keyboard::KeyPressed();
    EXPECT_EQ(mouse::GetStatus().x, 500 + pass);
  }
  keyboard::KeyPressed();
  EXPECT_EQ(ExitCodeOf([] { mouse::GetStatus(); }), headless::kScriptExhausted);
}

// With the script empty, reads pass without looking at it (backend::detail::quietReads); input
// pushed meanwhile still reaches the very next read, and every read still counts as idle.
TEST_F(HeadlessTest, InputPushedAfterIdleReadsReachesTheNextRead) {
  headless::SetReadLimit(10);
  for (int i = 0; i < 4; ++i) mouse::GetStatus();
  headless::PushMouse(520, 40, mouse::kLeft);
  EXPECT_EQ(mouse::GetStatus().buttons, mouse::kLeft);
  for (int i = 0; i < 6; ++i) keyboard::KeyPressed();
  headless::PushKey('q');
  EXPECT_TRUE(keyboard::KeyPressed());
  EXPECT_EQ(keyboard::ReadKey(), 'q');
  for (int i = 0; i < 10; ++i) mouse::GetStatus();  // the ten idle reads tolerated
  EXPECT_EQ(ExitCodeOf([] { mouse::GetStatus(); }), headless::kScriptExhausted);
  headless::SetReadLimit(3);  // a new limit counts afresh
  for (int i = 0; i < 3; ++i) keyboard::KeyPressed();
  EXPECT_EQ(ExitCodeOf([] { keyboard::KeyPressed(); }), headless::kScriptExhausted);
}

TEST_F(HeadlessTest, StartFailsWithoutADisplay) {
  headless::SetDisplayAvailable(false);
  EXPECT_FALSE(backend::Start());
  EXPECT_FALSE(backend::Started());
  backend::Present();
  EXPECT_EQ(headless::PresentCount(), 0);
  headless::SetDisplayAvailable(true);
  EXPECT_TRUE(backend::Start());
  backend::Present();
  EXPECT_EQ(headless::PresentCount(), 1);
  backend::Stop();
  backend::Stop();
  EXPECT_FALSE(backend::Started());
}

// The image as libpng reads it back: indices, palette and size.
struct Png {
  png_uint_32 width = 0, height = 0;
  int depth = 0, type = 0;
  std::vector<png_color> palette;
  std::vector<uint8_t> pixels;
};

Png ReadPng(const std::string& path) {
  Png out;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return out;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, f);
    png_read_info(png, info);
    int interlace, compression, filter;
    png_get_IHDR(png, info, &out.width, &out.height, &out.depth, &out.type, &interlace,
                 &compression, &filter);
    png_colorp colours = nullptr;
    int count = 0;
    if (png_get_PLTE(png, info, &colours, &count)) out.palette.assign(colours, colours + count);
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    for (png_uint_32 y = 0; y < out.height; ++y) {
      png_read_row(png, &out.pixels[y * out.width], nullptr);
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return out;
}

TEST_F(HeadlessTest, APngDumpReadsBackAsTheFramebuffer) {
  uint8_t* p = fb::Pixels();
  for (int y = 0; y < fb::kHeight; ++y) {
    for (int x = 0; x < fb::kWidth; ++x) {
      p[y * fb::kWidth + x] = static_cast<uint8_t>((x / 3 + y * 7) % 16);
    }
  }
  TempDir dir;
  const std::string path = (dir.Path() / "screen.png").string();
  ASSERT_TRUE(headless::DumpPng(path));
  Png png = ReadPng(path);
  EXPECT_EQ(png.width, 640u);
  EXPECT_EQ(png.height, 480u);
  EXPECT_EQ(png.type, PNG_COLOR_TYPE_PALETTE);
  ASSERT_EQ(png.palette.size(), 16u);
  EXPECT_EQ(png.palette[6].red, 0xAA);  // brown
  EXPECT_EQ(png.palette[6].green, 0x55);
  EXPECT_EQ(png.palette[6].blue, 0x00);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(png.palette[i].green, fb::kPalette[i].g);
  EXPECT_TRUE(png.pixels == std::vector<uint8_t>(p, p + fb::kWidth * fb::kHeight));
  EXPECT_FALSE(headless::DumpPng((dir.Path() / "no-such-dir" / "screen.png").string()));
}

}  // namespace
