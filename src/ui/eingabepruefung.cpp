// SPDX-License-Identifier: GPL-3.0-or-later
#include "eingabepruefung.h"

#include "meldungen.h"
#include "zahlen.h"

#include <QLineEdit>
#include <QStatusBar>
#include <QVariant>

namespace {
// The refusal a marked field shows in the status bar, kept with the field.
constexpr char Abweisung[] = "fz_abweisung";
} // namespace

QString Eingabepruefung::Eingabefehler(const QString& text, Real& v, bool nichtnegativ) const
{
    QString gelesen = text;
    Real neu = 0;
    if (!::Zahl_Lesen(P, gelesen, neu))
        return text.trimmed().isEmpty() ? QStringLiteral("Das Feld ist leer")
                                        : QStringLiteral("„%1“ ist keine Zahl").arg(text);
    if (nichtnegativ && neu < 0)
        return QStringLiteral("„%1“ ist negativ").arg(text);
    v = neu;
    return {};
}

void Eingabepruefung::Eingabe_Abweisen(QWidget* feld, const QString& meldung) const
{
    leiste_->showMessage(meldung);
    if (!feld)
        return;
    feld->setStyleSheet(QStringLiteral("background: #ffd0d0;"));
    feld->setProperty(Abweisung, meldung);
    // The mark and its message stay until the user changes the entry or it is read as valid.
    if (auto* zeile = qobject_cast<QLineEdit*>(feld))
        QObject::connect(
            zeile, &QLineEdit::textEdited, zeile,
            [pruefung = *this, zeile] { pruefung.Abweisung_Aufheben(zeile); },
            Qt::SingleShotConnection);
}

void Eingabepruefung::Abweisung_Aufheben(QWidget* feld) const
{
    feld->setStyleSheet(QString());
    const QString meldung = feld->property(Abweisung).toString();
    if (!meldung.isEmpty() && leiste_->currentMessage() == meldung)
        leiste_->clearMessage();
    feld->setProperty(Abweisung, QVariant());
}

bool Eingabepruefung::Zahl_Lesen(QLineEdit* feld, Real& v, bool nichtnegativ) const
{
    const QString text = feld->text();
    const QString grund = Eingabefehler(text, v, nichtnegativ);
    if (grund.isEmpty()) {
        Abweisung_Aufheben(feld);
        return true;
    }
    feld->setText(Zahl_Formatieren(v, P.Stellenzahl, P.Nachkommastellen));
    if (grund.endsWith(QStringLiteral("ist negativ")))
        Signal_Geben(Signalton::Warnung);
    Eingabe_Abweisen(feld, QStringLiteral("%1 – der bisherige Wert %2 bleibt.")
                               .arg(grund, Anzeigezahl(v, P.Nachkommastellen)));
    return false;
}
