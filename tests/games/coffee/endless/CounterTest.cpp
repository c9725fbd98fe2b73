#include <gtest/gtest.h>

#include "CounterPlay.h"
