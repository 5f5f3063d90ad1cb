#pragma once

#include "RadicaleServer.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

// Tests against a real Radicale of their own, in a temporary home; skipped where radicale is missing.
class RadicaleTest : public NetworkTest {
protected:
    void SetUp() override {
        if (!RadicaleServer::available())
            GTEST_SKIP() << "radicale is not installed (apt-get install radicale): the sync tests need a real "
                            "CardDAV server";
        ASSERT_TRUE(server.start()) << qPrintable(server.error());
    }

    TestHome home;
    RadicaleServer server{home.path(QStringLiteral("radicale"))};
};
