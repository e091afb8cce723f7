// The logic unit's start-up: nothing to prepare.
#include "engine/Logico.h"

void LogicoInit() {}
