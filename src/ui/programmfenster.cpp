// SPDX-License-Identifier: GPL-3.0-or-later
#include "programmfenster.h"

#include "meldungen.h"
#include "textdatei.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QValidator>

void Programmfenster_Einrichten(QWidget* fenster, const QString& titel, const QColor& hintergrund)
{
    // The main window runs its activation steps when the user comes back from such a window.
    fenster->setProperty("programmfenster", true);
    fenster->setWindowTitle(titel);
    QPalette farben = fenster->palette();
    farben.setColor(QPalette::Window, hintergrund);
    farben.setColor(QPalette::WindowText, Qt::white);
    fenster->setPalette(farben);
    fenster->setAutoFillBackground(true);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setBold(true);
    schrift.setPointSize(9);
    fenster->setFont(schrift);
}

bool Aktivierung::pruefen(const QWidget* fenster)
{
    if (!fenster->isActiveWindow()) {
        weg_zu_ = QApplication::activeWindow();
        return false;
    }
    const bool laufen = erste_ || (weg_zu_ && weg_zu_->property("programmfenster").toBool());
    erste_ = false;
    return laufen;
}

QTabWidget* Seitenreiter_Bauen(QWidget* eltern)
{
    auto* reiter = new QTabWidget(eltern);
    reiter->setDocumentMode(true);
    reiter->tabBar()->setFocusPolicy(Qt::StrongFocus);
    QPalette farben = reiter->tabBar()->palette();
    farben.setColor(QPalette::WindowText, Qt::black);
    reiter->tabBar()->setPalette(farben);
    return reiter;
}

namespace {

class Dateizeichen : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& text, int&) const override
    {
        const qsizetype stelle = Fremdzeichen_Stelle(text);
        abgelehnt = stelle < 0 ? QString() : Zeichen_Beschreiben(text, stelle);
        return stelle < 0 ? Acceptable : Invalid;
    }
    mutable QString abgelehnt; // the character of the last refused input
};

} // namespace

void Nur_Dateizeichen(QLineEdit* feld)
{
    auto* pruefer = new Dateizeichen(feld);
    feld->setValidator(pruefer);
    QObject::connect(feld, &QLineEdit::inputRejected, feld, [feld, pruefer] {
        if (pruefer->abgelehnt.isEmpty())
            return;
        Signal_Geben(Signalton::Warnung);
        QToolTip::showText(
            feld->mapToGlobal(QPoint(0, feld->height())),
            QStringLiteral("Das Zeichen %1 kann in den Dateien des Programms nicht gespeichert "
                           "werden (nur Zeichen aus Windows-1252).")
                .arg(pruefer->abgelehnt),
            feld);
    });
}
