// SPDX-License-Identifier: GPL-3.0-or-later
#include "dateien.h"

#include "fehler.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace {

QString voller_pfad(const QString& pfad)
{
    return QDir::toNativeSeparators(pfad.isEmpty() ? pfad : QFileInfo(pfad).absoluteFilePath());
}

QString zu_gross()
{
    return QStringLiteral(
               "Die Datei ist größer als %1 MB; so große Dateien liest das Programm nicht")
        .arg(Hoechste_Dateigroesse / (1024 * 1024));
}

const QString Ordner = QStringLiteral("Ist ein Ordner");

} // namespace

QString Lesefehler_Text(const QString& pfad, const QString& ursache)
{
    return QStringLiteral("Die Datei „%1“ kann nicht gelesen werden: %2.")
        .arg(voller_pfad(pfad), ursache);
}

QString Schreibfehler_Text(const QString& pfad, const QString& ursache)
{
    return QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: %2.")
        .arg(voller_pfad(pfad), ursache);
}

#if defined(Q_OS_UNIX)

namespace {

// Our own texts rather than strerror(): the system's messages follow its language settings.
QString systemfehler(int nr, bool schreiben)
{
    switch (nr) {
    case ENOENT:
        return schreiben ? QStringLiteral("Der Ordner existiert nicht")
                         : QStringLiteral("Datei nicht gefunden");
    case EACCES:
    case EPERM: return QStringLiteral("Keine Berechtigung");
    case ENOSPC:
    case EFBIG:
#if defined(EDQUOT)
    case EDQUOT:
#endif
        return QStringLiteral("Der Datenträger ist voll oder die Datei zu groß");
    case EISDIR: return Ordner;
    case ENOTDIR: return QStringLiteral("Ein Teil des Pfades ist kein Ordner");
    case EROFS: return QStringLiteral("Der Datenträger ist schreibgeschützt");
    case ENAMETOOLONG: return QStringLiteral("Der Dateiname ist zu lang");
    case ELOOP: return QStringLiteral("Zu viele symbolische Verknüpfungen im Pfad");
    case EMFILE:
    case ENFILE: return QStringLiteral("Zu viele offene Dateien");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("Die Datei ist in Benutzung");
    case EIO: return QStringLiteral("Ein- oder Ausgabefehler des Datenträgers");
    case ENOMEM: return QStringLiteral("Nicht genug Arbeitsspeicher");
    default: return QStringLiteral("Systemfehler Nummer %1").arg(nr);
    }
}

// Why a file of this kind is not read or replaced; empty for a regular file.
QString keine_datei(mode_t art)
{
    if (S_ISREG(art))
        return {};
    if (S_ISDIR(art))
        return Ordner;
    if (S_ISFIFO(art))
        return QStringLiteral("Ist eine benannte Pipe (FIFO), keine gewöhnliche Datei");
    if (S_ISSOCK(art))
        return QStringLiteral("Ist ein Socket, keine gewöhnliche Datei");
    if (S_ISCHR(art) || S_ISBLK(art))
        return QStringLiteral("Ist ein Gerät, keine gewöhnliche Datei");
    return QStringLiteral("Ist keine gewöhnliche Datei");
}

class Deskriptor {
  public:
    explicit Deskriptor(int fd) : fd_(fd) {}
    ~Deskriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the error that a delayed write may only show here.
    int schliessen()
    {
        const int r = ::close(fd_);
        fd_ = -1;
        return r == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

} // namespace

bool Datei_Lesen(const QString& pfad, QByteArray& inhalt, QString& grund)
{
    auto fehler = [&](const QString& ursache) {
        grund = Lesefehler_Text(pfad, ursache);
        return false;
    };
    const QByteArray name = QFile::encodeName(pfad);
    struct stat st {};
    // Look before opening: opening a pipe would wait for a writer, and opening a device can
    // have effects of its own.
    if (::stat(name.constData(), &st) != 0)
        return fehler(systemfehler(errno, false));
    if (const QString art = keine_datei(st.st_mode); !art.isEmpty())
        return fehler(art);
    // Non-blocking, in case a pipe was put in the file's place since the look.
    Deskriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return fehler(systemfehler(errno, false));
    if (::fstat(fd.get(), &st) != 0)
        return fehler(systemfehler(errno, false));
    if (const QString art = keine_datei(st.st_mode); !art.isEmpty())
        return fehler(art);
    if (st.st_size > Hoechste_Dateigroesse)
        return fehler(zu_gross());

    // Read by the file's size; a file that grows meanwhile is read on up to the limit.
    QByteArray daten(static_cast<qsizetype>(st.st_size) + 1, Qt::Uninitialized);
    qsizetype gelesen = 0;
    for (;;) {
        if (gelesen == daten.size()) {
            if (daten.size() > Hoechste_Dateigroesse)
                return fehler(zu_gross());
            daten.resize(std::min<qsizetype>(daten.size() * 2, Hoechste_Dateigroesse + 1));
        }
        const ssize_t n =
            ::read(fd.get(), daten.data() + gelesen, static_cast<size_t>(daten.size() - gelesen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fehler(systemfehler(errno, false));
        if (n == 0)
            break;
        gelesen += n;
    }
    daten.truncate(gelesen);
    inhalt = std::move(daten);
    return true;
}

QString Schreibziel_Pruefen(const QString& pfad)
{
    if (pfad.isEmpty())
        return QStringLiteral("Der Dateiname ist leer.");
    struct stat st {};
    if (::stat(QFile::encodeName(pfad).constData(), &st) != 0)
        return {}; // a new file, or an error that the write itself reports
    const QString art = keine_datei(st.st_mode);
    return art.isEmpty() ? QString() : Schreibfehler_Text(pfad, art);
}

namespace {

// A save that was killed leaves its temporary file ".NAME.XXXXXXXX.neu" behind. The next save
// into that folder removes such files of ours once they are older than a minute (a younger one
// may belong to a save that is still running); nothing else is touched.
void Reste_Entfernen(const QString& ordner)
{
    static const QRegularExpression muster(QStringLiteral("^\\..+\\.[0-9a-f]{8}\\.neu$"));
    const QDir dir(ordner);
    const auto jetzt = QDateTime::currentDateTimeUtc();
    for (const QFileInfo& f : dir.entryInfoList({QStringLiteral(".*.neu")},
                                                QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!muster.match(f.fileName()).hasMatch() || f.ownerId() != ::geteuid())
            continue;
        if (f.lastModified().toUTC().secsTo(jetzt) > 60)
            QFile::remove(f.absoluteFilePath());
    }
}

} // namespace

void Datei_Schreiben(const QString& pfad, const QByteArray& inhalt)
{
    // A file-size limit must end the write with an error, not the program with a signal.
    static const bool signal_aus = (std::signal(SIGXFSZ, SIG_IGN), true);
    (void)signal_aus;

    if (const QString grund = Schreibziel_Pruefen(pfad); !grund.isEmpty())
        throw Fehler(grund);
    auto fehler = [&](int nr) { return Fehler(Schreibfehler_Text(pfad, systemfehler(nr, true))); };

    // A link is followed: its target is replaced, the link stays.
    QFileInfo info(pfad);
    QString ziel = info.absoluteFilePath();
    if (info.isSymLink())
        ziel = info.exists() ? info.canonicalFilePath() : info.symLinkTarget();
    const QByteArray zielname = QFile::encodeName(ziel);
    struct stat st {};
    const bool vorhanden = ::stat(zielname.constData(), &st) == 0;
    // The rename below needs only the folder's permission: a write-protected file is refused
    // as a plain write would refuse it, and stays as it is.
    if (vorhanden && ::faccessat(AT_FDCWD, zielname.constData(), W_OK, AT_EACCESS) != 0)
        throw fehler(errno);

    // The new contents go into a file of their own beside the target and replace it by a rename.
    const QFileInfo zielinfo(ziel);
    QByteArray temp;
    int fdnr = -1;
    for (int versuch = 0; fdnr < 0 && versuch < 100; ++versuch) {
        temp =
            QFile::encodeName(zielinfo.absolutePath() + QStringLiteral("/.") + zielinfo.fileName() +
                              QStringLiteral(".%1.neu").arg(QRandomGenerator::global()->generate(),
                                                            8, 16, QChar(u'0')));
        fdnr = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fdnr < 0 && errno != EEXIST)
            throw fehler(errno);
    }
    if (fdnr < 0)
        throw fehler(EEXIST);
    Deskriptor fd(fdnr);
    auto abbrechen = [&](int nr) {
        if (fd.get() >= 0)
            fd.schliessen();
        ::unlink(temp.constData());
        return fehler(nr);
    };
    if (vorhanden && ::fchmod(fd.get(), st.st_mode & 07777) != 0)
        throw abbrechen(errno);
    const char* p = inhalt.constData();
    qsizetype rest = inhalt.size();
    while (rest > 0) {
        const ssize_t n = ::write(fd.get(), p, static_cast<size_t>(rest));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw abbrechen(errno);
        if (n == 0)
            throw abbrechen(ENOSPC); // a write that takes nothing: the medium is full
        p += n;
        rest -= n;
    }
    if (::fsync(fd.get()) != 0 && errno != EINVAL)
        throw abbrechen(errno);
    if (const int nr = fd.schliessen(); nr != 0)
        throw abbrechen(nr);
    if (::rename(temp.constData(), zielname.constData()) != 0)
        throw abbrechen(errno);
    Reste_Entfernen(zielinfo.absolutePath());
}

#else

// Elsewhere Qt's own file classes do the work; their coarse error kinds are told in our words.
namespace {

QString qt_fehler(const QFileDevice& f, bool schreiben)
{
    switch (f.error()) {
    case QFileDevice::ResizeError:
    case QFileDevice::WriteError:
        return QStringLiteral("Der Datenträger ist voll oder die Datei zu groß");
    case QFileDevice::PermissionsError: return QStringLiteral("Keine Berechtigung");
    // The new contents are complete beside the file, but it cannot be replaced: on Windows
    // because another program holds it open, or because it is write-protected.
    case QFileDevice::RenameError:
        return QStringLiteral("Die Datei ist in Benutzung oder schreibgeschützt");
    case QFileDevice::OpenError:
        return schreiben ? QStringLiteral("Die Datei kann nicht angelegt werden")
                         : QStringLiteral("Datei nicht gefunden oder keine Berechtigung");
    default: return QStringLiteral("Ein- oder Ausgabefehler");
    }
}

// Why the folder of a path cannot take or give the file: a part of the path that is a file, or
// a folder that does not exist; empty when the folder is there. The same words as the system's
// errors tell elsewhere.
QString weg_grund(const QString& pfad, bool schreiben)
{
    QString ordner = QFileInfo(pfad).absolutePath();
    for (QFileInfo teil(ordner);; teil.setFile(ordner)) {
        if (teil.exists()) {
            if (!teil.isDir())
                return QStringLiteral("Ein Teil des Pfades ist kein Ordner");
            if (ordner == QFileInfo(pfad).absolutePath())
                return {};
            break;
        }
        const QString hoeher = teil.absolutePath();
        if (hoeher == ordner)
            break;
        ordner = hoeher;
    }
    return schreiben ? QStringLiteral("Der Ordner existiert nicht")
                     : QStringLiteral("Datei nicht gefunden");
}

QString keine_datei(const QFileInfo& info)
{
    if (info.isDir())
        return Ordner;
    if (info.exists() && !info.isFile())
        return QStringLiteral("Ist keine gewöhnliche Datei");
    return {};
}

} // namespace

bool Datei_Lesen(const QString& pfad, QByteArray& inhalt, QString& grund)
{
    const QFileInfo info(pfad);
    QString ursache = !info.exists() ? weg_grund(pfad, false) : keine_datei(info);
    if (!info.exists() && ursache.isEmpty())
        ursache = QStringLiteral("Datei nicht gefunden");
    if (ursache.isEmpty() && info.size() > Hoechste_Dateigroesse)
        ursache = zu_gross();
    QFile f(pfad);
    if (ursache.isEmpty() && !f.open(QIODevice::ReadOnly))
        ursache = qt_fehler(f, false);
    if (ursache.isEmpty()) {
        inhalt = f.read(Hoechste_Dateigroesse + 1);
        if (inhalt.size() > Hoechste_Dateigroesse)
            ursache = zu_gross();
    }
    if (!ursache.isEmpty())
        grund = Lesefehler_Text(pfad, ursache);
    return ursache.isEmpty();
}

QString Schreibziel_Pruefen(const QString& pfad)
{
    if (pfad.isEmpty())
        return QStringLiteral("Der Dateiname ist leer.");
    const QString art = keine_datei(QFileInfo(pfad));
    return art.isEmpty() ? QString() : Schreibfehler_Text(pfad, art);
}

void Datei_Schreiben(const QString& pfad, const QByteArray& inhalt)
{
    if (const QString grund = Schreibziel_Pruefen(pfad); !grund.isEmpty())
        throw Fehler(grund);
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(inhalt) != inhalt.size() ||
        !f.commit()) {
        const QString weg = weg_grund(pfad, true);
        throw Fehler(Schreibfehler_Text(pfad, weg.isEmpty() ? qt_fehler(f, true) : weg));
    }
}

#endif
