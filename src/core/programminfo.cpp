// SPDX-License-Identifier: GPL-3.0-or-later
#include "programminfo.h"

// FZ_VERSION comes from the build's definitions and must expand to a string literal, because
// QStringLiteral accepts only literals.
QString Programmversion()
{
    return QStringLiteral(FZ_VERSION);
}

QString Lizenzhinweis()
{
    return QStringLiteral(
        "Copyright © 2026 Die Entwickler von Flusszehrung\n"
        "Lizenz GPLv3+: GNU General Public License, Version 3 oder (nach Ihrer Wahl) jede spätere\n"
        "Version <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
        "Dies ist freie Software: Sie dürfen sie ändern und weitergeben.\n"
        "Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.");
}
