// SPDX-License-Identifier: GPL-3.0-or-later
#include "textfeld.h"

#include <QMimeData>

namespace {
bool leer(const QMimeData* quelle)
{
    // A null pointer and contents without any format both count as empty.
    return !quelle || quelle->formats().isEmpty();
}
} // namespace

bool Textfeld::canInsertFromMimeData(const QMimeData* quelle) const
{
    // Empty contents are refused here, so no paste is offered for them; otherwise Qt's own check
    // decides.
    return !leer(quelle) && QTextEdit::canInsertFromMimeData(quelle);
}

void Textfeld::insertFromMimeData(const QMimeData* quelle)
{
    if (!leer(quelle))
        QTextEdit::insertFromMimeData(quelle);
}
