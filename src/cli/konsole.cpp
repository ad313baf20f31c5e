// SPDX-License-Identifier: GPL-3.0-or-later
// The console of flusszehrung-cli. Its output is UTF-8 with bare line feeds everywhere, so that a
// result reads the same on every system; on Windows the console is told so for the run (and set
// back at the end), and the arguments are taken from the wide command line, since argv holds
// them only in the ANSI code page.
#include "cli.h"

#if defined(_WIN32)
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

namespace {

UINT alte_seite = 0;

void zuruecksetzen()
{
    if (alte_seite != 0)
        SetConsoleOutputCP(alte_seite);
}

} // namespace

QStringList Konsole_Einrichten(int argc, char* argv[])
{
    (void)argc;
    (void)argv;
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    alte_seite = GetConsoleOutputCP();
    if (alte_seite != 0 && alte_seite != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        std::atexit(zuruecksetzen);
    QStringList args;
    int anzahl = 0;
    if (wchar_t** w = CommandLineToArgvW(GetCommandLineW(), &anzahl)) {
        for (int i = 0; i < anzahl; ++i)
            args << QString::fromWCharArray(w[i]);
        LocalFree(w);
    }
    return args;
}

#else

QStringList Konsole_Einrichten(int argc, char* argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

#endif
