#pragma once
// The test programs' precompiled header: the libraries' one and the test framework.

#include "cmake/Precompiled.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
