// SPDX-License-Identifier: GPL-3.0-or-later
// Window tests run with a real QApplication on the offscreen platform.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's settings (recent projects, the folder used last) go to a folder of the run.
    QTemporaryDir einstellungen;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(einstellungen.path()));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
