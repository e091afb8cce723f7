// The DOS-like run-time: the exit chain and Halt, run-time errors, the text screen and
// line reading of text files.
#include "platform/dos.h"

#include <gtest/gtest.h>

#include <iostream>
#include <vector>

#include "support/halt_capture.h"
#include "support/temp_dir.h"

namespace {

using HaltTest = HaltCapture;

TEST_F(HaltTest, RunsTheExitHandlersInReverseOrderOnce) {
  std::vector<int> order;
  dos::AddExitHandler([&] { order.push_back(1); });
  dos::AddExitHandler([&] { order.push_back(2); });
  dos::AddExitHandler([&] { order.push_back(3); });
  EXPECT_EQ(ExitCodeOf([] { dos::Halt(7); }), 7);
  EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(dos::ExitHandlerCount(), 0u);
}

TEST_F(HaltTest, AHandlerThatHaltsLetsTheRestOfTheChainRun) {
  std::vector<int> order;
  dos::AddExitHandler([&] { order.push_back(1); });
  dos::AddExitHandler([&] {
    order.push_back(2);
    dos::Halt(9);
  });
  EXPECT_EQ(ExitCodeOf([] { dos::Halt(0); }), 9);
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

TEST_F(HaltTest, ARunErrorRunsTheChainAndEndsWithItsOwnCode) {
  struct Case {
    dos::RunErrorKind kind;
    int code;
  } cases[] = {
      {dos::RunErrorKind::FileNotFound, 2},        {dos::RunErrorKind::FileAccessDenied, 5},
      {dos::RunErrorKind::DiskRead, 100},          {dos::RunErrorKind::DiskWrite, 101},
      {dos::RunErrorKind::DivisionByZero, 200},    {dos::RunErrorKind::RangeCheck, 201},
      {dos::RunErrorKind::HeapOverflow, 203},      {dos::RunErrorKind::InvalidConversion, 207},
      {dos::RunErrorKind::ArithmeticOverflow, 215},
  };
  for (const Case& c : cases) {
    int ran = 0;
    dos::AddExitHandler([&] { ++ran; });
    EXPECT_EQ(ExitCodeOf([&] { dos::RunError(c.kind); }), c.code);
    EXPECT_EQ(ran, 1);
  }
}

TEST(HaltDeathTest, TheDefaultTerminatorEndsTheProcessAfterTheChain) {
  EXPECT_EXIT(
      {
        dos::AddExitHandler([] { std::cerr << "log closed;"; });
        dos::AddExitHandler([] { std::cerr << "graphics closed;"; });
        dos::Halt(3);
      },
      ::testing::ExitedWithCode(3), "graphics closed;log closed;");
  EXPECT_EXIT(dos::RunError(dos::RunErrorKind::DivisionByZero, "Pulso"), ::testing::ExitedWithCode(200),
              "Runtime error 200: division by zero \\(Pulso\\)");
}

using TextScreenTest = HaltCapture;

TEST_F(TextScreenTest, WritesLinesToTheSinkAndNeverClearsIt) {
  dos::Write("t: ");
  dos::WriteLn("0.5");
  dos::WriteLn();
  dos::ClrScr();
  EXPECT_EQ(Screen(), "t: 0.5\n\n");
  EXPECT_EQ(dos::ClrScrCount(), 1);
}

TEST_F(TextScreenTest, AFailedWriteIsAnIOError) {
  std::ostream broken(nullptr);
  dos::SetTextOutput(&broken);
  EXPECT_EQ(ExitCodeOf([] { dos::WriteLn("x"); }), 101);
}

class TextFileTest : public HaltCapture {
 protected:
  // Every line of the file, read as a program reads it: ReadLn until Eof.
  std::vector<std::string> Lines(const std::string& bytes) {
    dir_.Write("f.txt", bytes);
    dos::TextFile f;
    f.Reset("f.txt");
    std::vector<std::string> lines;
    std::string line;
    while (!f.Eof()) {
      f.ReadLn(line);
      lines.push_back(line);
    }
    return lines;
  }
  TempDir dir_;
};

TEST_F(TextFileTest, ReadsLinesAsDosDoes) {
  using V = std::vector<std::string>;
  const std::string longLine(300, 'a');
  struct Case {
    const char* name;
    std::string bytes;
    V lines;
  } cases[] = {
      {"empty file", "", V{}},
      {"final line end", "uno\ndos\n", V{"uno", "dos"}},
      {"no final line end", "uno\ndos", V{"uno", "dos"}},
      {"CR LF", "uno\r\ndos\r\n", V{"uno", "dos"}},
      {"empty lines", "\n\nx\n", V{"", "", "x"}},
      {"a CR inside a line stays", "a\rb\n", V{"a\rb"}},
      {"long lines are cut at 255", longLine + "\nb\n", V{longLine.substr(0, 255), "b"}},
      {"exactly 255", std::string(255, 'c') + "\r\n", V{std::string(255, 'c')}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.bytes), c.lines) << c.name;
}

TEST_F(TextFileTest, ReadingPastTheEndGivesEmptyLines) {
  dir_.Write("f.txt", "x");
  dos::TextFile f;
  f.Reset("f.txt");
  std::string line;
  f.ReadLn(line);
  EXPECT_TRUE(f.Eof());
  f.ReadLn(line);
  EXPECT_EQ(line, "");
  EXPECT_TRUE(f.Eof());
}

TEST_F(TextFileTest, OpeningFailuresAreIOErrors) {
  dos::TextFile f;
  EXPECT_EQ(ExitCodeOf([&] { f.Reset("missing.txt"); }), 2);
  EXPECT_EQ(ExitCodeOf([&] { f.Reset("missing/dir.txt"); }), 2);
  EXPECT_EQ(ExitCodeOf([&] { f.Reset("."); }), 5);
  EXPECT_FALSE(f.IsOpen());
}

TEST(HeapQuery, CanBeInjectedAndRestored) {
  const dos::HeapQuery previous = dos::SetHeapQuery([]() -> std::uint32_t { return 1000; });
  EXPECT_EQ(dos::MaxAvail(), 1000u);
  dos::SetHeapQuery(previous);
  EXPECT_GT(dos::MaxAvail(), 65535u);
}

}  // namespace
