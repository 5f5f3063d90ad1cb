#pragma once

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdlib>

// Text documents need a GUI application for their fonts; a suite of tests over them starts one on the
// offscreen platform.
class GuiApplicationSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QCoreApplication::instance())
            return;
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "core_tests";
        static char* argv[] = {name, nullptr};
        app = new QGuiApplication(argc, argv);
    }
    static void TearDownTestSuite() {
        delete app;
        app = nullptr;
    }

    static inline QGuiApplication* app = nullptr;
};
