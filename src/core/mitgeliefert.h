// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The shipped data files (media, help pages, examples, the verification set) in a data folder
// that is filled from them: the user's folder of an installed program, or the data folder of a
// build. A hidden record ".mitgeliefert" in that folder keeps for every shipped file the hash of
// the content last shipped and of the content as copied, so that
// - a file the user has not changed follows every new shipped content,
// - a file the user changed stays as it is (and is named once),
// - a new shipped file is added, and a shipped file the user deleted comes back only when its
//   shipped content changes.

// Brings the folder `nach` up to the shipped folder `von` by the rules above. Gives the files kept
// because the user changed them while their shipped content changed (paths relative to `nach`).
QStringList Mitgeliefert_Abgleichen(const QString& von, const QString& nach);

// The shipped files whose copy in `nach` differs from what is shipped now, or is missing.
QStringList Mitgeliefert_Abweichend(const QString& von, const QString& nach);

// Puts the shipped content of these files (relative paths) back into `nach`.
void Mitgeliefert_Wiederherstellen(const QString& von, const QString& nach,
                                   const QStringList& dateien);

// The shipped folder that `nach` was last brought up to; empty when it never was.
QString Mitgeliefert_Quelle(const QString& nach);

// The message that names the files kept because the user changed them, and where the new
// version lies; empty when none was kept.
QString Abgleich_Meldung(const QStringList& behalten, const QString& von);
