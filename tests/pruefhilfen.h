// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/resource.h>
#endif

// Readable failure output for Qt texts in GoogleTest.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

#if defined(Q_OS_UNIX)
// Caps the size of files this process may write, so that a write breaks off half-way
// the way a full disk would break it. Restores the old limit when it goes.
class Dateigroesse_Begrenzen {
  public:
    explicit Dateigroesse_Begrenzen(rlim_t grenze)
    {
        getrlimit(RLIMIT_FSIZE, &alt_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = alt_;
        neu.rlim_cur = grenze;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Dateigroesse_Begrenzen()
    {
        setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, signal_);
    }
    Dateigroesse_Begrenzen(const Dateigroesse_Begrenzen&) = delete;
    Dateigroesse_Begrenzen& operator=(const Dateigroesse_Begrenzen&) = delete;

  private:
    rlimit alt_{};
    void (*signal_)(int) = nullptr;
};
#endif
