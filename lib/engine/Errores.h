// The two fatal reports: ErrorFatal for the numbered network errors, whose texts come from
// "errores.msg" in the current directory, and Horror for internal errors and exhausted memory.
// Both close the graphics, write to the text screen and end the program with exit code 1.
#pragma once

#include <string>

#include "platform/checked.h"

[[noreturn]] void ErrorFatal(Word codigo);
[[noreturn]] void Horror(const std::string& mensaje);

void ErroresInit();
