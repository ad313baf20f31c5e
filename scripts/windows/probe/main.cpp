// SPDX-License-Identifier: GPL-3.0-or-later
// Tries the Windows build of Qt: shows a window and, once it is on the screen, writes a PDF
// through QPdfWriter with a line of text and a picture of the window.
// Aufruf: probe.exe DATEI.pdf
// Exit codes: 0 written, 2 wrong call, 3 window not shown, 4 PDF not written.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <cstdio>

namespace {

void melden(const QString& text)
{
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

bool pdfSchreiben(const QString& pfad, QWidget& fenster)
{
    QPdfWriter pdf(pfad);
    pdf.setTitle(QStringLiteral("Flusszehrung-Probe"));
    pdf.setCreator(QStringLiteral("Flusszehrung"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    QPainter maler;
    if (!maler.begin(&pdf)) {
        return false;
    }
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPointSizeF(14);
    maler.setFont(schrift);
    maler.drawText(QPointF(300, 400),
                   QStringLiteral("Probe für Windows: Druckverlust Δp in bar, Größe ÄÖÜ äöü ß"));
    maler.drawText(QPointF(300, 500),
                   QStringLiteral("Qt %1, Plattform %2")
                       .arg(QString::fromLatin1(qVersion()), QGuiApplication::platformName()));
    maler.translate(300, 700);
    maler.scale(2.0, 2.0);
    fenster.render(&maler);
    return maler.end();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList argumente = QCoreApplication::arguments();
    if (argumente.size() != 2) {
        std::fprintf(stderr, "Aufruf: probe.exe DATEI.pdf\n");
        return 2;
    }
    const QString pfad = argumente.at(1);
    QFile::remove(pfad);

    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Flusszehrung – Probe"));
    auto* mitte = new QWidget(&fenster);
    auto* anordnung = new QVBoxLayout(mitte);
    anordnung->addWidget(
        new QLabel(QStringLiteral("Druckverlust der Teilstrecke: 0,42 bar"), mitte));
    anordnung->addWidget(new QPushButton(QStringLiteral("Strang berechnen"), mitte));
    fenster.setCentralWidget(mitte);
    fenster.resize(420, 160);
    fenster.show();

    melden(QStringLiteral("Qt %1, Plattform %2, Stil %3, %4 Drucker")
               .arg(QString::fromLatin1(qVersion()), QGuiApplication::platformName(),
                    QApplication::style()->name())
               .arg(QPrinterInfo::availablePrinterNames().size()));

    int ergebnis = 3;
    QElapsedTimer uhr;
    uhr.start();
    QTimer warten;
    QObject::connect(&warten, &QTimer::timeout, [&] {
        QWindow* fensterGriff = fenster.windowHandle();
        if (fensterGriff != nullptr && fensterGriff->isExposed()) {
            warten.stop();
            melden(QStringLiteral("Fenster gezeigt: %1 x %2")
                       .arg(fenster.width())
                       .arg(fenster.height()));
            if (pdfSchreiben(pfad, fenster)) {
                melden(QStringLiteral("PDF geschrieben: %1").arg(pfad));
                ergebnis = 0;
            } else {
                melden(QStringLiteral("PDF nicht geschrieben: %1").arg(pfad));
                ergebnis = 4;
            }
            QCoreApplication::quit();
        } else if (uhr.elapsed() > 60000) {
            warten.stop();
            melden(QStringLiteral("Das Fenster erscheint nicht."));
            QCoreApplication::quit();
        }
    });
    warten.start(100);
    app.exec();
    return ergebnis;
}
