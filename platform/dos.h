// Our stand-in for the DOS run-time: the exit-handler chain and Halt, run-time errors,
// the text screen, DOS-style text files, the program's name and the heap query.
// Nothing of the simulator lives here; the engine and the panel call these services.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <iosfwd>
#include <string>

namespace dos {

// ---- Program end ------------------------------------------------------------------------------

// Installs a handler that Halt runs; handlers run in the reverse order of installation.
void AddExitHandler(std::function<void()> handler);
// Forgets every installed handler without running it (tests start from a clean chain).
void ClearExitHandlers();
// Number of installed handlers that have not run yet.
std::size_t ExitHandlerCount();

// What ends the process once the exit chain has run. A test installs one that throws.
using Terminator = void (*)(int code);
Terminator SetTerminator(Terminator terminator);  // returns the previous one
void DefaultTerminator(int code);                 // flushes the text output and exits

// Runs the exit chain, then the terminator. Never returns.
[[noreturn]] void Halt(int code);

// ---- Run-time errors --------------------------------------------------------------------------

// Each kind ends the program with its own exit code (never 0 or 1).
enum class RunErrorKind : int {
  FileNotFound = 2,        // I/O: a file to read does not exist
  FileAccessDenied = 5,    // I/O: a file exists but cannot be opened for reading
  DiskRead = 100,          // I/O: a read failed
  DiskWrite = 101,         // I/O: a write failed
  DivisionByZero = 200,
  RangeCheck = 201,        // an index outside its bounds
  HeapOverflow = 203,      // an allocation that the heap cannot serve
  InvalidConversion = 207, // a float that does not fit the integer it is turned into
  ArithmeticOverflow = 215,
};

int ExitCodeOf(RunErrorKind kind);
const char* RunErrorName(RunErrorKind kind);

// Writes "Runtime error N: <kind> (<detail>)" on standard error, then Halt(N).
[[noreturn]] void RunError(RunErrorKind kind, const std::string& detail = std::string());

// ---- Text screen ------------------------------------------------------------------------------

// The text screen is standard output unless a test redirects it to a stream of its own.
void SetTextOutput(std::ostream* out);  // nullptr: back to standard output
void Write(const std::string& text);
void WriteLn(const std::string& text = std::string());
// Clears the screen when the text output is a terminal; otherwise writes nothing.
void ClrScr();
// How many times ClrScr has been called since start or since the last reset (for tests).
int ClrScrCount();
void ResetClrScrCount();

// ---- Text files -------------------------------------------------------------------------------

// A text file read line by line as DOS reads it: a line ends at LF or CR LF, longer lines are
// cut at 255 characters (the rest of the line is skipped), and Eof is true as soon as nothing
// follows the last line read.
class TextFile {
 public:
  static constexpr std::size_t kMaxLine = 255;

  TextFile() = default;
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Opens for reading; a file that cannot be opened is a run-time I/O error.
  void Reset(const std::string& path);
  bool IsOpen() const { return file_ != nullptr; }
  void ReadLn(std::string& line);  // reading past the end gives an empty line
  bool Eof();
  void Close();

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
};

// ---- Program name -----------------------------------------------------------------------------

// The running program's name ("Caso07"), set by its main; empty until then. A window shows it.
void SetProgramName(const std::string& name);
const std::string& ProgramName();

// ---- Heap -------------------------------------------------------------------------------------

// The largest block the heap can give, in bytes. Tests may inject their own figure.
using HeapQuery = std::uint32_t (*)();
HeapQuery SetHeapQuery(HeapQuery query);  // nullptr: back to the default; returns the previous
std::uint32_t MaxAvail();

}  // namespace dos
