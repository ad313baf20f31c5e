// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>

// A property that does not hold is a finding: say which and stop, so that libFuzzer keeps the
// input.
inline void pruefen(bool gilt, const char* was, const QString& einzelheit = {})
{
    if (gilt)
        return;
    std::fprintf(stderr, "Befund: %s\n%s\n", was, einzelheit.toLocal8Bit().constData());
    std::abort();
}

inline QByteArray eingabe(const uint8_t* daten, size_t groesse)
{
    return QByteArray(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
}
