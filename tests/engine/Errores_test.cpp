// The fatal reports: the heading search of the message file, its texts, and the banner of Horror.
#include "engine/Errores.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <utility>

#include "support/halt_capture.h"
#include "support/temp_dir.h"

namespace {

const std::string kBanner = "{---------- ERROR --------------}\n";

std::string NotFound(int code) { return "No pude encontrar el error código:" + std::to_string(code) + "\n"; }

class ErrorFatalTest : public HaltCapture {
 protected:
  // Writes the message file, raises the code and returns what the screen shows.
  std::string Report(const std::string& file, Word code) {
    dir_.Write("errores.msg", file);
    EXPECT_EQ(ExitCodeOf([&] { ErrorFatal(code); }), 1);
    EXPECT_EQ(dos::ClrScrCount(), 1);
    return Screen();
  }
  TempDir dir_;
};

const std::string kFiveCodes = "#1\nuno\n#3\ntres\n#4\ncuatro\n#5\ncinco\n#7\nsiete\n";

struct ScanCase {
  const char* name;
  std::string file;
  Word code;
  std::string shown;  // after the banner
};

TEST_F(ErrorFatalTest, ScansTheMessageFileForTheHeadingOfTheCode) {
  const std::string longText(300, 'x');
  const std::string longHeading = "#7 " + std::string(297, 'h');
  const ScanCase cases[] = {
      {"each code finds its own text", kFiveCodes, 7, "#7\nsiete\n"},
      {"text stops at the next heading", kFiveCodes, 3, "#3\ntres\n"},
      {"the first matching heading wins", "#10\ndiez\n#1\nuno\n", 1, "#10\ndiez\n"},
      {"a heading on the last line is not found", "#1\nuno\n#3", 3, NotFound(3)},
      {"a heading on the last line with its line end", "#1\nuno\n#3\n", 3, NotFound(3)},
      {"an absent code", "#1\nuno\n#4\ncuatro\n", 3, NotFound(3)},
      {"an empty file", "", 5, NotFound(5)},
      {"CR LF line ends", "#1\r\nuno\r\ndos\r\n#3\r\ntres\r\n", 1, "#1\nuno\ndos\n"},
      {"text to the end of a file without a final line end", "#1\nuno\nfin", 1, "#1\nuno\nfin\n"},
      {"overlong lines are cut at 255", longHeading + "\n" + longText + "\n#1\n", 7,
       longHeading.substr(0, 255) + "\n" + longText.substr(0, 255) + "\n"},
      {"'#' in column 4 is no heading", "   #1\nx\n#1\nuno\n   #3 sigue\n#3\n", 1,
       "#1\nuno\n   #3 sigue\n"},
      {"'#' in column 3 is a heading", "  #1\nuno\n", 1, "  #1\nuno\n"},
      {"the number beginning in column 10 is no heading", "#        1\nx\n#1\nuno\n", 1, "#1\nuno\n"},
      {"the number beginning in column 9 is a heading", "#       1\nuno\n", 1, "#       1\nuno\n"},
      {"only the first occurrence of the number counts", "#  2     1 x\ny\n#1\nuno\n", 2,
       "#  2     1 x\ny\n"},
      {"a first occurrence past column 9 hides a later match", "#         7 7\nx\n#7\nsiete\n", 7,
       "#7\nsiete\n"},
  };
  for (const ScanCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetScreen();
    EXPECT_EQ(Report(c.file, c.code), kBanner + c.shown);
  }
}

TEST_F(ErrorFatalTest, TheShippedMessageFileHasATextForEveryCode) {
  std::ifstream shipped(VOLMEK_DATA_DIR "/errores.msg", std::ios::binary);
  std::stringstream bytes;
  bytes << shipped.rdbuf();
  ASSERT_FALSE(bytes.str().empty());
  for (Word code : {1, 3, 4, 5, 7}) {
    SCOPED_TRACE(code);
    ResetScreen();
    std::istringstream shown(Report(bytes.str(), code));
    std::string banner, heading, text;
    std::getline(shown, banner);
    std::getline(shown, heading);
    std::getline(shown, text);
    EXPECT_EQ(heading.rfind("### " + std::to_string(code) + " ", 0), 0u) << heading;
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(Screen().find("###", kBanner.size() + heading.size()), std::string::npos);
  }
  ResetScreen();
  EXPECT_EQ(Report(bytes.str(), 2), kBanner + NotFound(2));
}

TEST_F(ErrorFatalTest, AMissingFileIsAnIOErrorAfterTheBanner) {
  EXPECT_EQ(ExitCodeOf([] { ErrorFatal(1); }), 2);
  EXPECT_EQ(Screen(), kBanner);
}

// A named pipe without a writer would block an open for reading for ever.
TEST_F(ErrorFatalTest, AMessageFileThatIsNoRegularFileIsAnAccessErrorAfterTheBanner) {
  const std::filesystem::path file = dir_.Path() / "errores.msg";
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a directory", [&] { std::filesystem::create_directory(file); }},
      {"a named pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    ResetScreen();
    std::filesystem::remove(file);
    make();
    EXPECT_EQ(ExitCodeOf([] { ErrorFatal(1); }), 5);
    EXPECT_EQ(Screen(), kBanner);
  }
}

TEST_F(ErrorFatalTest, RunsTheExitChainBeforeItEnds) {
  dir_.Write("errores.msg", kFiveCodes);
  bool closed = false;
  dos::AddExitHandler([&] { closed = true; });
  EXPECT_EQ(ExitCodeOf([] { ErrorFatal(4); }), 1);
  EXPECT_TRUE(closed);
}

using HorrorTest = HaltCapture;

TEST_F(HorrorTest, WritesBannerEmptyLineAndMessageWithoutClearing) {
  EXPECT_EQ(ExitCodeOf([] { Horror("No hay suficiente memoria"); }), 1);
  EXPECT_EQ(Screen(), "Horror! $#@$#%^&*&^%\n\nNo hay suficiente memoria\n");
  EXPECT_EQ(dos::ClrScrCount(), 0);
}

TEST(FatalReportDeathTest, EndsTheProcessWithExitCodeOne) {
  TempDir dir;
  dir.Write("errores.msg", kFiveCodes);
  EXPECT_EXIT(ErrorFatal(5), ::testing::ExitedWithCode(1), "");
  EXPECT_EXIT(Horror("x"), ::testing::ExitedWithCode(1), "");
}

}  // namespace
