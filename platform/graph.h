// The graphics screen as the rest of the system sees it. For now only its open state and
// CloseGraph, which the fatal reports call before they write to the text screen.
#pragma once

namespace graph {

bool GraphOpen();
// Leaves graphics mode; does nothing when graphics are not open.
void CloseGraph();

}  // namespace graph
