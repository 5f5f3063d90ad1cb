// The widget tests' common headers, parsed once for all of them.
#pragma once

#include "UiPrecompiled.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtTest>
