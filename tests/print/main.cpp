// SPDX-License-Identifier: GPL-3.0-or-later
// Report tests need fonts and paint devices, so they run with a QGuiApplication offscreen.
#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
