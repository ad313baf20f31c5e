// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "eimage.h"
#include "pruefhilfen.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Face colour of the button pictures. flaechenpunkt looks for it, and its channels 128, 160 and
// 192 lead to the darkened (116, 145, 175) and to the bytes 192, 160, 128 checked further down.
const QColor Flaeche(128, 160, 192);

// Compares through rgb(), which always carries full alpha, so only the red, green and blue of the
// pixel decide.
bool ist_teal(const QImage& b, int x, int y)
{
    return b.pixelColor(x, y).rgb() == Teal.rgb();
}

// The first pixel of the button face, searched from the top left.
QPoint flaechenpunkt(const QImage& b)
{
    // Searches row by row, left to right, so the hit is the topmost, then leftmost pixel of
    // exactly that colour.
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixelColor(x, y) == Flaeche)
                return {x, y};
    // Callers assert x >= 0 on this result before they use it as a pixel position.
    return {-1, -1};
}

// Close to 1/1.1, so a press followed by a release comes back near the start: 200 × 0.909090909 =
// 181.82 is stored as 182, and 182 × 1.1 = 200.2 is stored as 200.
constexpr Real Dunkler = 0.909090909L;
constexpr Real Heller = 1.1L;

struct Helligkeitsfall {
    // The start byte, the byte after one darkening, and the byte after the brightening that
    // follows it.
    int start, gedrueckt, losgelassen;
};

class Helligkeit : public ::testing::TestWithParam<Helligkeitsfall> {};

TEST_P(Helligkeit, DunklerUndWiederHeller)
{
    const Helligkeitsfall f = GetParam();
    // Each channel on its own, so that a mix-up of red and blue would show.
    const QColor farben[] = {QColor(f.start, 10, 20), QColor(10, f.start, 20),
                             QColor(10, 20, f.start)};
    // Three bytes per pixel. The last check makes sure helligkeit_aendern keeps this format.
    QImage b(3, 1, QImage::Format_BGR888);
    for (int x = 0; x < 3; ++x)
        b.setPixelColor(x, 0, farben[x]);

    // The fixed channels follow the same rounding: 10 becomes 9 (9.09) and 20 becomes 18 (18.18).
    TEImage::helligkeit_aendern(b, Dunkler, Teal);
    EXPECT_EQ(b.pixelColor(0, 0), QColor(f.gedrueckt, 9, 18));
    EXPECT_EQ(b.pixelColor(1, 0), QColor(9, f.gedrueckt, 18));
    EXPECT_EQ(b.pixelColor(2, 0), QColor(9, 18, f.gedrueckt));

    // And back again: 9 × 1.1 = 9.9 gives 10, and 18 × 1.1 = 19.8 gives 20.
    TEImage::helligkeit_aendern(b, Heller, Teal);
    EXPECT_EQ(b.pixelColor(0, 0), QColor(f.losgelassen, 10, 20));
    EXPECT_EQ(b.pixelColor(1, 0), QColor(10, f.losgelassen, 20));
    EXPECT_EQ(b.pixelColor(2, 0), QColor(10, 20, f.losgelassen));
    EXPECT_EQ(b.format(), QImage::Format_BGR888);
}

// 255 goes to 232 (231.82) and back to 255 (255.2). 240 goes to 218 (218.18) and back to 240
// (239.8). 1 stays 1 both ways, because 0.91 and 1.1 both round to 1.
INSTANTIATE_TEST_SUITE_P(
    Bytes, Helligkeit,
    ::testing::Values(Helligkeitsfall{200, 182, 200}, Helligkeitsfall{255, 232, 255},
                      Helligkeitsfall{240, 218, 240}, Helligkeitsfall{0, 0, 0},
                      // 175 * 1.1 = 192.5 and 145 * 1.1 = 159.5: halves go to the even neighbour
                      Helligkeitsfall{192, 175, 192}, Helligkeitsfall{160, 145, 160},
                      Helligkeitsfall{1, 1, 1}));

// Two neighbours of the exception colour show that it is matched exactly, and that a channel
// clipped at the top returns to 255.
TEST(Ausnahmefarbe, TealBleibtDurchVieleDruecke)
{
    QImage b(3, 1, QImage::Format_BGR888);
    b.setPixelColor(0, 0, Teal);
    b.setPixelColor(1, 0, QColor(0, 128, 129)); // one unit off teal: an ordinary colour
    b.setPixelColor(2, 0, QColor(255, 255, 255));
    TEImage::helligkeit_aendern(b, Dunkler, Teal);
    // 128 × 0.909 = 116.36 and 129 × 0.909 = 117.27, so the near-teal pixel is darkened like any
    // other.
    EXPECT_EQ(b.pixelColor(1, 0), QColor(0, 116, 117)) << "only the exact teal is left out";
    TEImage::helligkeit_aendern(b, Heller, Teal);
    // Fifty more presses and releases, each one checked, so that the teal pixel cannot drift over
    // many rounds.
    for (int i = 0; i < 50; ++i) {
        TEImage::helligkeit_aendern(b, Dunkler, Teal);
        ASSERT_EQ(b.pixelColor(0, 0), QColor(Teal)) << i;
        TEImage::helligkeit_aendern(b, Heller, Teal);
        ASSERT_EQ(b.pixelColor(0, 0), QColor(Teal)) << i;
    }
    EXPECT_EQ(b.pixelColor(2, 0), QColor(255, 255, 255)) << "clipped at 255, back at 255";
}

// The third argument names the colour that is left untouched. Here grey is kept and teal is
// darkened to (0, 116, 116).
TEST(Ausnahmefarbe, AndereFarbe)
{
    QImage b(2, 1, QImage::Format_BGR888);
    b.setPixelColor(0, 0, QColor(200, 200, 200));
    b.setPixelColor(1, 0, Teal);
    TEImage::helligkeit_aendern(b, Dunkler, QColor(200, 200, 200));
    EXPECT_EQ(b.pixelColor(0, 0), QColor(200, 200, 200));
    EXPECT_EQ(b.pixelColor(1, 0), QColor(0, 116, 116));
}

class Knopfbild : public ::testing::TestWithParam<QSize> {};

TEST_P(Knopfbild, DreiBytesJePixelTealeEckenUndFlaeche)
{
    const QSize g = GetParam();
    // Wide sizes get a text and the disk symbol; the 50 × 50 size gets no text and the check mark.
    const QImage b =
        TEImage::Knopfbild(g, g.width() > 50 ? QStringLiteral("Projekt speichern") : QString(),
                           g.width() > 50 ? Symbol::Diskette : Symbol::Haken);
    ASSERT_EQ(b.size(), g);
    EXPECT_EQ(b.depth(), 24);
    EXPECT_EQ(b.format(), QImage::Format_BGR888);

    // All four corner pixels must be teal, while the middle of the top edge must not be.
    for (const QPoint& ecke : {QPoint(0, 0), QPoint(g.width() - 1, 0), QPoint(0, g.height() - 1),
                               QPoint(g.width() - 1, g.height() - 1)})
        EXPECT_TRUE(ist_teal(b, ecke.x(), ecke.y())) << ecke.x() << "," << ecke.y();
    EXPECT_FALSE(ist_teal(b, g.width() / 2, 0)) << "the edge between the corners is drawn";

    // Blue, green, red in each pixel's three bytes.
    const QPoint p = flaechenpunkt(b);
    ASSERT_GE(p.x(), 0) << "no pixel of the face colour";
    // Byte offset of the pixel within its row, three bytes per pixel, so the bytes are read in the
    // order they are stored.
    const uchar* pixel = b.constScanLine(p.y()) + 3 * p.x();
    EXPECT_EQ(pixel[0], 192);
    EXPECT_EQ(pixel[1], 160);
    EXPECT_EQ(pixel[2], 128);
}

INSTANTIATE_TEST_SUITE_P(Groessen, Knopfbild,
                         ::testing::Values(QSize(140, 50), QSize(210, 50), QSize(50, 50)));

// A release point and the number of clicked signals it must produce.
struct Loslassfall {
    const char* name;
    QPoint los;
    int klicks;
};

class Knopfdruck : public ::testing::TestWithParam<Loslassfall> {};

TEST_P(Knopfdruck, DunkelnUndWiederAufhellen)
{
    const Loslassfall f = GetParam();
    TEImage knopf(QStringLiteral("OK"), Symbol::Haken, {140, 50});
    knopf.show();
    const QImage vorher = knopf.Bild();
    const QPoint p = flaechenpunkt(vorher);
    ASSERT_GE(p.x(), 0);

    QSignalSpy klicks(&knopf, &TEImage::clicked);
    QColor beim_klick;
    // Records the face colour at the moment clicked fires, to see whether the picture is still
    // dark at that point.
    QObject::connect(&knopf, &TEImage::clicked, [&] { beim_klick = knopf.Bild().pixelColor(p); });

    // Centre of the 140 × 50 button.
    QTest::mousePress(&knopf, Qt::LeftButton, {}, QPoint(70, 25));
    // The face colour darkened: 128 → 116.36 → 116, 160 → 145.45 → 145, 192 → 174.55 → 175.
    EXPECT_EQ(knopf.Bild().pixelColor(p), QColor(116, 145, 175));
    EXPECT_TRUE(ist_teal(knopf.Bild(), 0, 0));
    // Pressing alone never emits clicked.
    EXPECT_EQ(klicks.count(), 0);

    QTest::mouseRelease(&knopf, Qt::LeftButton, {}, f.los);
    // A release at (300, 25) lies outside the 140 pixels of width and gives no click.
    EXPECT_EQ(klicks.count(), f.klicks);
    if (f.klicks) {
        EXPECT_EQ(beim_klick, QColor(116, 145, 175))
            << "the picture stays dark while the click acts";
    }

    // Down and up are not exact inverses: each byte ends at most one unit off.
    const QImage nachher = knopf.Bild();
    ASSERT_EQ(nachher.size(), vorher.size());
    for (int y = 0; y < vorher.height(); ++y)
        for (int x = 0; x < vorher.width(); ++x) {
            const QColor a = vorher.pixelColor(x, y), n = nachher.pixelColor(x, y);
            ASSERT_LE(std::abs(a.red() - n.red()), 1) << x << "," << y;
            ASSERT_LE(std::abs(a.green() - n.green()), 1) << x << "," << y;
            ASSERT_LE(std::abs(a.blue() - n.blue()), 1) << x << "," << y;
            if (ist_teal(vorher, x, y)) {
                ASSERT_TRUE(ist_teal(nachher, x, y)) << x << "," << y;
            }
        }
    // Brightened back: 116 × 1.1 = 127.6 → 128, 145 × 1.1 = 159.5 → 160, 175 × 1.1 = 192.5 → 192,
    // which is exactly the face colour again.
    EXPECT_EQ(nachher.pixelColor(p), Flaeche);
}

// The name lambda gives the two cases the readable names Innen and Aussen.
INSTANTIATE_TEST_SUITE_P(Loslassen, Knopfdruck,
                         ::testing::Values(Loslassfall{"Innen", QPoint(70, 25), 1},
                                           Loslassfall{"Aussen", QPoint(300, 25), 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
