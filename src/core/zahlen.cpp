// SPDX-License-Identifier: GPL-3.0-or-later
#include "zahlen.h"

#include <QLocale>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Text to and from long double. libstdc++ for MinGW-w64 converts a long double through the C
// runtime's double routines and so loses its last bits; there MinGW-w64's own routines serve,
// which convert with the full precision (the C locale holds: Qt sets no locale on Windows).
#if defined(__MINGW32__)
std::to_chars_result nach_text(char* anfang, char* ende, Real x, std::chars_format art, int stellen)
{
    // n is the length the full text needs without its terminating NUL. n >= capacity means the
    // text was cut, which is reported as to_chars does, with ptr at ende.
    const int n =
        __mingw_snprintf(anfang, std::size_t(ende - anfang),
                         art == std::chars_format::scientific ? "%.*Le" : "%.*Lf", stellen, x);
    if (n < 0 || n >= ende - anfang)
        return {ende, std::errc::value_too_large};
    return {anfang + n, std::errc()};
}

std::from_chars_result aus_text(const char* anfang, const char* ende, Real& x)
{
    // strtold needs a NUL-terminated string, so the range is copied and the end pointer is mapped
    // back into the caller's range.
    const std::string text(anfang, ende);
    char* gelesen = nullptr;
    errno = 0;
    const Real wert = __mingw_strtold(text.c_str(), &gelesen);
    const char* bis = anfang + (gelesen - text.c_str());
    // When no character was consumed, the result is invalid_argument with ptr at anfang and x left
    // unchanged, as from_chars does.
    if (bis == anfang)
        return {anfang, std::errc::invalid_argument};
    // As from_chars: out of range only where the value became 0 or infinite, not subnormal.
    if (errno == ERANGE && (wert == 0 || std::isinf(wert)))
        return {bis, std::errc::result_out_of_range};
    x = wert;
    return {bis, std::errc()};
}
#else
std::to_chars_result nach_text(char* anfang, char* ende, Real x, std::chars_format art, int stellen)
{
    return std::to_chars(anfang, ende, x, art, stellen);
}

std::from_chars_result aus_text(const char* anfang, const char* ende, Real& x)
{
    return std::from_chars(anfang, ende, x);
}
#endif

// 10^k for k = 0..27, each exact in a long double.
Real zehnerpotenz(int k)
{
    // Built once on first use. The shown callers pass k from 0 to 27 only, since std::array's
    // operator[] does not check the index.
    static const auto tabelle = [] {
        std::array<Real, 28> t{};
        t[0] = 1;
        for (int i = 1; i < 28; ++i)
            t[i] = t[i - 1] * 10;
        return t;
    }();
    return tabelle[std::size_t(k)];
}

bool ist_ziffer(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Digits and decimal exponent of x rounded to `stellen` significant digits (x != 0, finite).
struct Dezimal {
    bool negativ = false;
    std::string ziffern; // exactly `stellen` digits, the first one not 0
    int exponent = 0;    // x = 0.d1d2d3... * 10^(exponent + 1)
};

Dezimal zerlegen(Real x, int stellen)
{
    char puffer[128];
    // Example: x = -1234.5 with stellen 3 gives "-1.23e+03" at precision 2, so negativ is set,
    // ziffern is "123" and exponent is 3. stellen must be at least 1.
    auto r =
        nach_text(puffer, puffer + sizeof puffer, x, std::chars_format::scientific, stellen - 1);
    std::string s(puffer, r.ptr);
    Dezimal d;
    std::size_t i = 0;
    if (s[i] == '-') {
        d.negativ = true;
        ++i;
    }
    for (; i < s.size() && s[i] != 'e'; ++i)
        if (s[i] != '.')
            d.ziffern += s[i];
    d.exponent = std::stoi(s.substr(i + 1));
    return d;
}

// x * 10^n rounded to an integer, ties to even, from the exact product; false when it does
// not fit into 63 bits.
bool skaliert_runden(Real x, int n, long long& ganz)
{
    // y is the rounded product and rest is its exact error, so d is the true distance of x·10^n
    // from r. r moves by one when d passes a half, or equals a half with r odd. If x lies just
    // below 2.675 and the product rounds to 267.5, nearbyint gives 268, but d is slightly below
    // -0.5, so r becomes 267.
    const Real p = zehnerpotenz(n);
    const Real y = x * p;
    // This test also rejects NaN and infinity; the 4e18 bound keeps the result below 2^63 for
    // llrint.
    if (!(std::abs(y) < Real(4e18)))
        return false;
    const Real rest = std::fma(x, p, -y); // x * p == y + rest exactly
    Real r = std::nearbyint(y);
    const Real d = (y - r) + rest;
    if (d > 0.5L || (d == 0.5L && std::fmod(r, 2) != 0))
        r += 1;
    else if (d < -0.5L || (d == -0.5L && std::fmod(r, 2) != 0))
        r -= 1;
    ganz = std::llrint(r);
    return true;
}

QString fest(Real x, int n)
{
    long long ganz = 0;
    // Fast path through an exact integer. For x = -0.05 and n = 3: ganz is -50, "50" is padded to
    // "0050", pointed to "0.050" and signed "-0.050". A negative zero keeps its "-" here.
    if (n <= 18 && skaliert_runden(x, n, ganz)) {
        char puffer[40];
        auto r = std::to_chars(puffer, puffer + sizeof puffer, ganz < 0 ? -ganz : ganz);
        std::string z(puffer, r.ptr);
        if (int(z.size()) <= n)
            z.insert(0, std::size_t(n + 1 - z.size()), '0');
        if (n > 0)
            z.insert(z.size() - std::size_t(n), 1, '.');
        if (ganz < 0 || (ganz == 0 && std::signbit(x)))
            z.insert(0, 1, '-');
        return QString::fromLatin1(z.data(), qsizetype(z.size()));
    }
    char puffer[128];
    auto r = nach_text(puffer, puffer + sizeof puffer, x, std::chars_format::fixed, n);
    return QString::fromLatin1(puffer, int(r.ptr - puffer));
}

QString ohne_negative_null(QString s)
{
    // The sign is dropped only when every digit is 0: "-0.000" becomes "0.000", while "-0.001"
    // stays.
    if (s.startsWith(u'-')) {
        bool nur_null = true;
        for (QChar c : QStringView(s).mid(1))
            if (ist_ziffer(c) && c != u'0')
                nur_null = false;
        if (nur_null)
            s.remove(0, 1);
    }
    return s;
}

QString dezimaltrenner()
{
    return QLocale().decimalPoint();
}

} // namespace

// Accepted input is leading spaces, an optional sign, digits with an optional point, and an
// optional exponent with at least one digit. Anything after that, trailing spaces included, fails.
// v is written only on success.
bool Zahl_Parsen(QStringView text, Real& v)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto ziffern_lesen = [&](std::string& ziel) {
        while (i < n && ist_ziffer(text[i]))
            ziel += char(text[i++].unicode());
    };
    while (i < n && text[i] == u' ')
        ++i;
    bool negativ = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negativ = text[i++] == u'-';
    std::string ganz, bruch, exp;
    ziffern_lesen(ganz);
    bool punkt = false;
    if (i < n && text[i] == u'.') {
        punkt = true;
        ++i;
        ziffern_lesen(bruch);
    }
    if (ganz.empty() && !punkt)
        return false;
    bool exp_negativ = false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            exp_negativ = text[i++] == u'-';
        ziffern_lesen(exp);
        if (exp.empty())
            return false;
    }
    if (i != n)
        return false;

    // Up to 19 significant digits and a small exponent give the correctly rounded value from
    // one exact multiplication or division; everything else goes through from_chars.
    const std::string ziffern = ganz + bruch;
    const std::size_t erste = ziffern.find_first_not_of('0');
    if (erste == std::string::npos) {
        v = negativ ? -Real(0) : Real(0);
        return true;
    }
    if (ziffern.size() - erste <= 19 && exp.size() <= 4) {
        const int exponent =
            (exp.empty() ? 0 : std::stoi(exp)) * (exp_negativ ? -1 : 1) - int(bruch.size());
        if (std::abs(exponent) <= 27) {
            unsigned long long m = 0;
            for (std::size_t k = erste; k < ziffern.size(); ++k)
                m = m * 10 + unsigned(ziffern[k] - '0');
            Real wert = Real(m);
            wert = exponent >= 0 ? wert * zehnerpotenz(exponent) : wert / zehnerpotenz(-exponent);
            v = negativ ? -wert : wert;
            return true;
        }
    }
    // The text is rebuilt without leading spaces or "+", neither of which from_chars accepts.
    std::string norm = (negativ ? "-" : "") + (ganz.empty() ? std::string("0") : ganz);
    if (!bruch.empty())
        norm += "." + bruch;
    if (!exp.empty())
        norm += (exp_negativ ? "e-" : "e") + exp;
    Real wert = 0;
    auto r = aus_text(norm.data(), norm.data() + norm.size(), wert);
    if (r.ec == std::errc::result_out_of_range) {
        // Too small to be represented: zero. Too large: no number. The decimal exponent of
        // the first significant digit tells which.
        const long long e10 = (exp.size() > 18 ? 1000000 : (exp.empty() ? 0 : std::stoll(exp))) *
                                  (exp_negativ ? -1 : 1) +
                              (long long)(ganz.size()) - (long long)(erste);
        if (e10 > 0)
            return false;
        wert = 0;
    } else if (r.ec != std::errc() || r.ptr != norm.data() + norm.size() || !std::isfinite(wert)) {
        return false;
    }
    v = wert;
    return true;
}

bool Ganzzahl_Parsen(QStringView text, std::int32_t& v)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negativ = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negativ = text[i] == u'-';
        ++i;
    }
    int basis = 10;
    // "$" or "0x" after the sign selects hexadecimal, so "-$10" is -16; a prefix followed by no
    // digits fails.
    if (i < n && text[i] == u'$') {
        basis = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        basis = 16;
        i += 2;
    }
    if (i == n)
        return false;
    long long wert = 0;
    for (; i < n; ++i) {
        int z;
        QChar c = text[i];
        if (ist_ziffer(c))
            z = c.unicode() - u'0';
        else if (basis == 16 && c >= u'a' && c <= u'f')
            z = c.unicode() - u'a' + 10;
        else if (basis == 16 && c >= u'A' && c <= u'F')
            z = c.unicode() - u'A' + 10;
        else
            return false;
        wert = wert * basis + z;
        // Stopping above 2^32 keeps long long from overflowing on long digit strings. The int32
        // test below then rejects "$FFFFFFFF" and accepts "-$80000000" as INT32_MIN.
        if (wert > 0x100000000LL)
            return false;
    }
    if (negativ)
        wert = -wert;
    if (wert < INT32_MIN || wert > INT32_MAX)
        return false;
    v = static_cast<std::int32_t>(wert);
    return true;
}

bool Zahl_Lesen(const Projekt& P, QString& text, Real& v)
{
    // Only the first 29 characters count, and a comma is read as the point. On failure v keeps its
    // value, which is written back into text so the field shows the last valid number.
    const QString t = Komma_Zu_Punkt(text.left(29));
    if (Zahl_Parsen(t, v))
        return true;
    text = Zahl_Formatieren(v, P.Stellenzahl, P.Nachkommastellen);
    return false;
}

bool Ganzzahl_Lesen(const Projekt& P, QString& text, std::int32_t& v)
{
    const QString t = Komma_Zu_Punkt(text.left(29));
    if (Ganzzahl_Parsen(t, v))
        return true;
    text = Zahl_Formatieren(v, P.Stellenzahl, 0);
    return false;
}

QString Zahl_Formatieren(Real x, int m, int n)
{
    // At most 14 decimals, since the scientific form takes them from 15 significant digits.
    n = std::clamp(n, 0, 14);
    if (x == 0)
        return n == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(n, u'0');
    if (!std::isfinite(x))
        return QStringLiteral("0");

    const Real ganz = std::trunc(x);
    const QString g = ohne_negative_null(fest(ganz, 0));
    const qsizetype L = g.size();
    const Real skala = std::pow(Real(10), Real(n));
    const Real f = std::nearbyint((x - ganz) * skala) / skala;
    const Real t = ganz + f;

    // The scientific form is used when the integer part is wider than m or the value rounds to 0
    // at n decimals. x = 0.00001 with n = 4 gives t = 0, exponent -5 and " 1.0000E-0005"; positive
    // values start with a space.
    if (L > m || t == 0) {
        const Dezimal d = zerlegen(x, 15);
        QString s = d.negativ ? QStringLiteral("-") : QStringLiteral(" ");
        s += QChar(d.ziffern[0]);
        if (n > 0)
            s += u'.' + QString::fromLatin1(d.ziffern.substr(1, n).c_str());
        s += d.exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        s += QStringLiteral("%1").arg(std::abs(d.exponent), 4, 10, QChar(u'0'));
        return s;
    }
    QString s = fest(t, n);
    // Fixed results shorter than two characters are right-aligned, so 5 with n = 0 gives " 5".
    return s.size() < 2 ? s.rightJustified(2, u' ') : s;
}

QString Anzeigezahl(Real x, int n)
{
    if (!std::isfinite(x))
        x = 0;
    n = std::clamp(n, 0, 18);
    QString s;
    // From 1e18 on, the scientific form has n + 1 significant digits: 1.5e20 with n = 2 gives
    // "1.50E+20" before the locale separator is applied.
    if (std::abs(x) >= Real(1e18)) {
        const Dezimal d = zerlegen(x, n + 1);
        s = QStringLiteral("%1%2%3E%4")
                .arg(d.negativ ? QStringLiteral("-") : QString())
                .arg(QChar(d.ziffern[0]))
                .arg(n > 0 ? QStringLiteral(".") + QString::fromLatin1(d.ziffern.substr(1).c_str())
                           : QString())
                .arg(d.exponent >= 0 ? QStringLiteral("+%1").arg(d.exponent)
                                     : QString::number(d.exponent));
    } else {
        // At most 18 significant digits, then fixed with n decimals.
        Real gerundet = x;
        // From 10^(18 - n) on, fixed output with n decimals would show 19 or more significant
        // digits, so x is first rounded to 18 digits and read back. With n = 4 this starts at
        // 1e14.
        if (std::abs(x) >= zehnerpotenz(18 - n)) {
            const Dezimal d = zerlegen(x, 18);
            std::string t =
                (d.negativ ? "-0." : "0.") + d.ziffern + "e" + std::to_string(d.exponent + 1);
            aus_text(t.data(), t.data() + t.size(), gerundet);
        }
        s = ohne_negative_null(fest(gerundet, n));
    }
    // The separator is swapped only after formatting, so fest and ohne_negative_null always see
    // ".".
    s.replace(u'.', dezimaltrenner());
    return s;
}

QString Textzahl(Real x, int n, char format)
{
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    // The value is converted to double, so any extra precision of Real is lost here.
    return l.toString(static_cast<double>(x), format, n);
}

QString Tabellenzahl(double x, int n)
{
    // Values that round to zero at n decimals are passed as a plain 0.0; with n = 2, -0.004
    // becomes 0.
    return Textzahl(std::abs(x) < 0.5 * std::pow(10.0, -n) ? 0.0 : x, n);
}

void Strangtexte_Fuellen(Projekt& P, int s)
{
    // Every numeric field of strand s is formatted with Anzeigezahl into the single P.Strangtexte
    // record, which replaces its previous content. P.Straenge checks s.
    const StrangRecord& r = P.Straenge[s];
    Stringrecord& t = P.Strangtexte;
    const int n = P.Nachkommastellen;
    auto f = [n](Real x) { return Anzeigezahl(x, n); };
    t.QBetr = f(r.QBetr);
    t.QNorm = f(r.QNorm);
    t.QKg = f(r.QKg);
    t.k = f(r.k);
    t.Ad = f(r.Ad);
    t.D = f(r.D);
    t.Pabs = f(r.Pabs);
    t.Prel = f(r.Prel);
    t.Trel = f(r.Trel);
    t.Tabs = f(r.Tabs);
    t.DichteNorm = f(r.DichteNorm);
    t.DichteBetr = f(r.DichteBetr);
    t.VkinNorm = f(r.VkinNorm);
    t.VkinBetr = f(r.VkinBetr);
    t.VdynNorm = f(r.VdynNorm);
    t.VdynBetr = f(r.VdynBetr);
    t.La = f(r.La);
    t.Re = f(r.Re);
    t.W = f(r.W);
    t.dp = f(r.dp);
    t.dt = f(r.dt);
    t.Pende = f(r.Pende);
    t.Tende = f(r.Tende);
    t.Wanddicke = f(r.Wanddicke);
    t.Isolierdicke = f(r.Isolierdicke);
    t.Waermestrom = f(r.Waermestrom);
    t.dtJeMeter = f(r.dtJeMeter);
    t.waermeleitfaehigkeit_Isolierung = f(r.waermeleitfaehigkeit_Isolierung);
    t.waermeleitfaehigkeit_Rohr = f(r.waermeleitfaehigkeit_Rohr);
    t.wWind = f(r.wWind);
    t.Taussen = f(r.Taussen);
    t.cp = f(r.cp);
}

QString Pfad_Abschneiden(const QString& t)
{
    QString r = t;
    // Characters are removed from the end up to the last "\" or "/", which stays: "C:\Daten\a.med"
    // gives "C:\Daten\".
    while (r.size() >= 2 && !r.endsWith(u'\\') && !r.endsWith(u'/'))
        r.chop(1);
    return r;
}

QString Komma_Zu_Punkt(const QString& t)
{
    QString r = t;
    // Every comma is replaced, so "1,234,5" becomes "1.234.5" and then fails to parse.
    return r.replace(u',', u'.');
}

bool Dateizahl_Schreiben(Real x, QString& text)
{
    if (!std::isfinite(x))
        return false;
    if (x == 0) {
        text = QStringLiteral("0");
        return true;
    }
    // Up to 15 significant digits are kept, with trailing zeros dropped. Exponents from -5 to 14
    // give plain notation and all others the E form. 0.00125 gives "0.00125", 1500 gives "15"
    // padded to "1500", 12.5 gives "12", separator, "5", and 1.5e-7 gives "1", separator, "5E-7".
    Dezimal d = zerlegen(x, 15);
    while (d.ziffern.size() > 1 && d.ziffern.back() == '0')
        d.ziffern.pop_back();
    const QString trenner = dezimaltrenner();
    const QString ziffern = QString::fromLatin1(d.ziffern.c_str());
    QString s = d.negativ ? QStringLiteral("-") : QString();
    const int e = d.exponent;
    if (e < -5 || e >= 15) {
        s += ziffern.left(1);
        if (ziffern.size() > 1)
            s += trenner + ziffern.mid(1);
        s += QStringLiteral("E%1").arg(e);
    } else if (e < 0) {
        s += QStringLiteral("0") + trenner + QString(-e - 1, u'0') + ziffern;
    } else if (ziffern.size() <= e + 1) {
        s += ziffern + QString(e + 1 - ziffern.size(), u'0');
    } else {
        s += ziffern.left(e + 1) + trenner + ziffern.mid(e + 1);
    }
    text = s;
    return true;
}

bool Dateizahl_Lesen(QStringView text, Real& v)
{
    // Both "." and "," are taken as the decimal sign, so text written with either locale separator
    // reads back. The copy holds up to 64 characters without a heap allocation.
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return false;
    if (!t.contains(u','))
        return Zahl_Parsen(t, v);
    QVarLengthArray<QChar, 64> punkt(t.begin(), t.end());
    std::replace(punkt.begin(), punkt.end(), QChar(u','), QChar(u'.'));
    return Zahl_Parsen(QStringView(punkt.data(), punkt.size()), v);
}

QString Mediumname_Kurz(const QString& Mediumdatei)
{
    // Takes the text before the first "." and raises only an ASCII lowercase first letter, so
    // "wasser.med" gives "Wasser".
    QString s = Mediumdatei.section(u'.', 0, 0);
    if (!s.isEmpty() && s[0] >= u'a' && s[0] <= u'z')
        s[0] = s[0].toUpper();
    return s;
}

QString Hoehenfehler(int typ, Real laenge, Real dz)
{
    // Only pipes are checked, and a height change equal to the length is allowed: with length 5,
    // dz -6 gives the message and dz -5 gives nothing.
    if (typ == Typ_Rohr && (dz > laenge || -dz > laenge))
        return QStringLiteral("Die Höhenänderung %1 m ist größer als die Länge des Rohres (%2 m).")
            .arg(Textzahl(dz, 6, 'g'), Textzahl(laenge, 6, 'g'));
    return {};
}
