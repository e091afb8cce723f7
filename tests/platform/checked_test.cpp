#include "platform/checked.h"
#include <gtest/gtest.h>
TEST(Placeholder, Builds) {}
