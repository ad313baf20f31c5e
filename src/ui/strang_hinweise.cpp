// SPDX-License-Identifier: GPL-3.0-or-later
#include "strang_hinweise.h"

#include "berichte.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// What a calculation leaves in a run: when any of it differs, the notes are not those of it.
std::vector<Real> ergebnisse(const Projekt& P, int s)
{
    const StrangRecord& r = P.Straenge[s];
    // The part count comes first, so appending or deleting a part changes the length of the vector
    // and the comparison in Von fails.
    std::vector<Real> e{Real(r.Anz_Teile), r.Pende, r.Tende, r.dp, r.dt};
    for (int i = 1; i <= r.Anz_Teile; ++i) {
        const TeilRecord& t = P.Teile[s][i];
        // Four values are added per part, counted from index 1; for example, a run with 2 parts
        // gives 5 + 8 = 13 values.
        e.insert(e.end(), {t.P_Anfang, t.T_Anfang, t.dp_Teil, t.dt_Teil});
    }
    return e;
}

} // namespace

void Strang_Hinweise::Setzen(const Projekt& P, int s, std::vector<Hinweis> hinweise)
{
    // The notes are sorted once when they are stored, so Von hands them back already in order.
    Hinweise_Ordnen(hinweise);
    // at() throws for a run number outside 0 to Max_Straenge; the results are captured now, as
    // this calculation left them.
    eintraege_.at(std::size_t(s)) = {ergebnisse(P, s), std::move(hinweise)};
}

std::vector<Hinweis> Strang_Hinweise::Von(const Projekt& P, int s) const
{
    // Unlike Setzen, an out-of-range run number, including 0, simply yields no notes.
    if (s < 1 || s > Max_Straenge)
        return {};
    const Eintrag& e = eintraege_[std::size_t(s)];
    // Any exact difference in a single stored value, or in the part count, drops every note of the
    // run.
    if (e.hinweise.empty() || e.ergebnisse != ergebnisse(P, s))
        return {};
    return e.hinweise;
}

QIcon Hinweissymbol(Hinweisstufe stufe)
{
    QIcon symbol;
    // Each size is drawn on its own pixmap; scaling by n/16 lets the one set of 16-unit
    // coordinates below serve both the 16 and the 32 pixel image.
    for (int n : {16, 32}) {
        QPixmap bild(n, n);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(n / 16.0, n / 16.0);
        QFont schrift(QStringLiteral("Arial"));
        schrift.setBold(true);
        schrift.setPixelSize(11);
        p.setFont(schrift);
        if (stufe == Hinweisstufe::Warnung) {
            QPainterPath dreieck;
            // The triangle's corners are given in the 16-unit space, with the apex at the top
            // middle.
            dreieck.moveTo(8, 1);
            dreieck.lineTo(15.2, 14.5);
            dreieck.lineTo(0.8, 14.5);
            dreieck.closeSubpath();
            p.setPen(QPen(QColor(120, 70, 0), 1));
            p.setBrush(QColor(255, 176, 0));
            p.drawPath(dreieck);
            p.setPen(Qt::black);
            p.drawText(QRectF(0, 3.5, 16, 11), Qt::AlignCenter, QStringLiteral("!"));
        } else {
            p.setPen(QPen(QColor(0, 50, 120), 1));
            p.setBrush(QColor(30, 110, 200));
            p.drawEllipse(QRectF(1, 1, 14, 14));
            p.setPen(Qt::white);
            p.drawText(QRectF(0, 0.5, 16, 15), Qt::AlignCenter, QStringLiteral("i"));
        }
        symbol.addPixmap(bild);
    }
    return symbol;
}

QColor Hinweisfarbe(Hinweisstufe stufe)
{
    return stufe == Hinweisstufe::Warnung ? QColor(255, 214, 190) : QColor(255, 243, 196);
}

std::optional<Hinweisstufe> Hoechste_Stufe(const std::vector<Hinweis>& hinweise, int teil)
{
    std::optional<Hinweisstufe> stufe;
    // The first note on the part sets the level, and only a warning can replace it; once a warning
    // is found, later notes no longer change the result.
    for (const Hinweis& h : hinweise)
        if (h.Teil == teil && (!stufe || h.Stufe == Hinweisstufe::Warnung))
            stufe = h.Stufe;
    return stufe;
}

QString Hinweise_Als_Text(const std::vector<Hinweis>& hinweise, int teil)
{
    QStringList zeilen;
    // Notes on other parts are skipped; with none left, the result is an empty string.
    for (const Hinweis& h : hinweise)
        if (h.Teil == teil)
            zeilen << QStringLiteral("%1 (%2): %3")
                          .arg(Hinweisstufe_Titel(h.Stufe), Hinweisart_Titel(h.Art), h.Text);
    return zeilen.join(u'\n');
}
