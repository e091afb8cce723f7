// Runs code that ends the program inside a test: Halt throws Halted with the exit code
// instead of ending the process, and the text screen goes to a string the test reads.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/dos.h"

struct Halted {
  int code;
};

inline void ThrowHalted(int code) { throw Halted{code}; }

class HaltCapture : public ::testing::Test {
 protected:
  void SetUp() override {
    dos::ClearExitHandlers();
    previous_ = dos::SetTerminator(&ThrowHalted);
    dos::SetTextOutput(&screen_);
    dos::ResetClrScrCount();
  }
  void TearDown() override {
    dos::SetTextOutput(nullptr);
    dos::SetTerminator(previous_);
    dos::ClearExitHandlers();
  }

  // Runs f, which must halt; returns its exit code (-1 when it returned instead).
  template <typename F>
  int ExitCodeOf(F&& f) {
    try {
      f();
    } catch (const Halted& h) {
      return h.code;
    }
    return -1;
  }

  std::string Screen() const { return screen_.str(); }
  // Forgets what the screen showed and how often it was cleared (between cases of a table).
  void ResetScreen() {
    screen_.str(std::string());
    dos::ResetClrScrCount();
  }

 private:
  std::ostringstream screen_;
  dos::Terminator previous_ = nullptr;
};
