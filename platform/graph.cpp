// Open state of the graphics screen.
#include "platform/graph.h"

namespace graph {

namespace {
bool open = false;
}  // namespace

bool GraphOpen() { return open; }

void CloseGraph() { open = false; }

}  // namespace graph
