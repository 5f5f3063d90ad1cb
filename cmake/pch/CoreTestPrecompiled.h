// The core tests' common headers, parsed once for all of them.
#pragma once

#include "CorePrecompiled.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
