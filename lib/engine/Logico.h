// Start-up of the logic unit, which has no routine of its own.
#pragma once

void LogicoInit();
