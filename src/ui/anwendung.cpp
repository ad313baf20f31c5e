// SPDX-License-Identifier: GPL-3.0-or-later
#include "anwendung.h"

#include "fehler.h"

#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <exception>

void Meldungsfenster::melden(const Meldung& m)
{
    QMessageBox box(QApplication::activeWindow());
    Meldungsbox_Fuellen(box, m);
    box.exec();
}

void Meldungsbox_Fuellen(QMessageBox& box, const Meldung& m)
{
    box.setWindowTitle(QStringLiteral("Flusszehrung"));
    QString text = m.text;
    box.setText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n'));
    // A long explanation (a list of failed runs) goes behind the details button, which scrolls.
    if (m.details.count(u'\n') >= 12)
        box.setDetailedText(m.details);
    else if (!m.details.isEmpty())
        box.setInformativeText(m.details);
    switch (m.art) {
    case Meldungsart::Hinweis: box.setIcon(QMessageBox::NoIcon); break;
    case Meldungsart::Information: box.setIcon(QMessageBox::Information); break;
    case Meldungsart::Warnung: box.setIcon(QMessageBox::Warning); break;
    case Meldungsart::Fehler: box.setIcon(QMessageBox::Critical); break;
    }
    box.setStandardButtons(QMessageBox::Ok);
}

void Meldungsfenster::piepen(Signalton)
{
    QApplication::beep();
}

Antwort Meldungsfenster::fragen(const QString& text, bool mit_abbrechen)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QStringLiteral("Flusszehrung"));
    box.setIcon(QMessageBox::Question);
    box.setText(text);
    QPushButton* ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    if (mit_abbrechen)
        box.setEscapeButton(box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole));
    else
        box.setEscapeButton(nein);
    box.exec();
    if (box.clickedButton() == ja)
        return Antwort::Ja;
    if (box.clickedButton() == nein)
        return Antwort::Nein;
    return mit_abbrechen ? Antwort::Abbrechen : Antwort::Nein;
}

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv) {}

bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis)
{
    QString text;
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (const Fehler& f) {
        text = f.text();
    } catch (const std::exception& e) {
        text = QString::fromLocal8Bit(e.what());
    }
    Meldung_Zeigen(text, Meldungsart::Fehler);
    return true;
}

QTranslator* Anwendung_Einrichten(QApplication& app)
{
    // No display name: Qt would append it to every window caption.
    QApplication::setApplicationName(QStringLiteral("Flusszehrung"));
    auto* uebersetzung = new QTranslator(&app);
    if (!uebersetzung->load(QStringLiteral("qtbase_de"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzung;
        return nullptr;
    }
    QApplication::installTranslator(uebersetzung);
    return uebersetzung;
}
