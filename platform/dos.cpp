// The DOS-like run-time: exit chain, Halt, run-time errors, text screen, text files, program name,
// heap query.
#include "platform/dos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace dos {

namespace {

std::vector<std::function<void()>>& ExitChain() {
  static std::vector<std::function<void()>> chain;
  return chain;
}

Terminator terminator = &DefaultTerminator;
std::ostream* textOutput = nullptr;  // nullptr: standard output
int clrScrCount = 0;
HeapQuery heapQuery = nullptr;
std::string programName;

std::ostream& Out() { return textOutput ? *textOutput : std::cout; }

void CheckOutput() {
  if (!Out()) {
    Out().clear();
    RunError(RunErrorKind::DiskWrite, "text screen");
  }
}

}  // namespace

// ---- Program end ------------------------------------------------------------------------------

void AddExitHandler(std::function<void()> handler) { ExitChain().push_back(std::move(handler)); }

void ClearExitHandlers() { ExitChain().clear(); }

std::size_t ExitHandlerCount() { return ExitChain().size(); }

Terminator SetTerminator(Terminator t) {
  Terminator previous = terminator;
  terminator = t ? t : &DefaultTerminator;
  return previous;
}

void DefaultTerminator(int code) {
  std::cout.flush();
  std::fflush(nullptr);
  std::_Exit(code);
}

void Halt(int code) {
  // Each handler leaves the chain before it runs, so one that halts again goes on with the rest.
  auto& chain = ExitChain();
  while (!chain.empty()) {
    std::function<void()> handler = std::move(chain.back());
    chain.pop_back();
    handler();
  }
  terminator(code);
  std::abort();  // a terminator must not return
}

// ---- Run-time errors --------------------------------------------------------------------------

int ExitCodeOf(RunErrorKind kind) { return static_cast<int>(kind); }

const char* RunErrorName(RunErrorKind kind) {
  switch (kind) {
    case RunErrorKind::FileNotFound: return "I/O error, file not found";
    case RunErrorKind::FileAccessDenied: return "I/O error, file access denied";
    case RunErrorKind::DiskRead: return "I/O error, disk read error";
    case RunErrorKind::DiskWrite: return "I/O error, disk write error";
    case RunErrorKind::DivisionByZero: return "division by zero";
    case RunErrorKind::RangeCheck: return "range check error";
    case RunErrorKind::HeapOverflow: return "heap overflow error";
    case RunErrorKind::InvalidConversion: return "invalid floating point operation";
    case RunErrorKind::ArithmeticOverflow: return "arithmetic overflow error";
  }
  return "unknown error";
}

void RunError(RunErrorKind kind, const std::string& detail) {
  std::cout.flush();
  std::cerr << "Runtime error " << ExitCodeOf(kind) << ": " << RunErrorName(kind);
  if (!detail.empty()) std::cerr << " (" << detail << ")";
  std::cerr << std::endl;
  Halt(ExitCodeOf(kind));
}

// ---- Text screen ------------------------------------------------------------------------------

void SetTextOutput(std::ostream* out) { textOutput = out; }

void Write(const std::string& text) {
  Out() << text;
  CheckOutput();
}

void WriteLn(const std::string& text) {
  Out() << text << '\n';
  Out().flush();
  CheckOutput();
}

void ClrScr() {
  ++clrScrCount;
  if (textOutput == nullptr && isatty(STDOUT_FILENO)) {
    std::cout << "\x1b[2J\x1b[H";
    std::cout.flush();
    CheckOutput();
  }
}

int ClrScrCount() { return clrScrCount; }

void ResetClrScrCount() { clrScrCount = 0; }

// ---- Text files -------------------------------------------------------------------------------

TextFile::~TextFile() { Close(); }

void TextFile::Reset(const std::string& path) {
  Close();
  path_ = path;
  auto openError = [&path] {
    RunError(errno == ENOENT || errno == ENOTDIR ? RunErrorKind::FileNotFound
                                                 : RunErrorKind::FileAccessDenied,
             path);
  };
  // Only a regular file is read: a pipe or a device is refused before it is opened, whose open
  // or reads could block. The open does not wait either, should the name change in between.
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) openError();
  if (!S_ISREG(info.st_mode)) RunError(RunErrorKind::FileAccessDenied, path);
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) openError();
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      (file_ = fdopen(fd, "rb")) == nullptr) {
    close(fd);
    RunError(RunErrorKind::FileAccessDenied, path);
  }
}

void TextFile::ReadLn(std::string& line) {
  if (file_ == nullptr) RunError(RunErrorKind::DiskRead, "file not open");
  line.clear();
  int c;
  while ((c = std::fgetc(file_)) != EOF && c != '\n') {
    if (c == '\r') {
      int next = std::fgetc(file_);
      if (next == '\n' || next == EOF) break;
      std::ungetc(next, file_);
    }
    if (line.size() < kMaxLine) line.push_back(static_cast<char>(c));
  }
  if (std::ferror(file_)) RunError(RunErrorKind::DiskRead, path_);
}

bool TextFile::Eof() {
  if (file_ == nullptr) RunError(RunErrorKind::DiskRead, "file not open");
  int c = std::fgetc(file_);
  if (c == EOF) {
    if (std::ferror(file_)) RunError(RunErrorKind::DiskRead, path_);
    return true;
  }
  std::ungetc(c, file_);
  return false;
}

void TextFile::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

// ---- Program name -----------------------------------------------------------------------------

void SetProgramName(const std::string& name) { programName = name; }

const std::string& ProgramName() { return programName; }

// ---- Heap -------------------------------------------------------------------------------------

HeapQuery SetHeapQuery(HeapQuery query) {
  HeapQuery previous = heapQuery;
  heapQuery = query;
  return previous;
}

std::uint32_t MaxAvail() {
  // The simulator's largest block is 64 KiB; the real heap is far larger than any request.
  return heapQuery ? heapQuery() : 0x7FFFFFFFu;
}

}  // namespace dos
