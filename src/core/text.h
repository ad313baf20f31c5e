// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A text with a maximum length: whatever is stored is cut to its first N characters.
template <int N> class Text {
  public:
    Text() = default;
    Text(const QString& s) : s_(s.left(N)) {}
    Text(const char* s) : s_(QString::fromUtf8(s).left(N)) {}
    Text& operator=(const QString& s)
    {
        s_ = s.left(N);
        return *this;
    }
    operator const QString&() const { return s_; }
    const QString& str() const { return s_; }
    bool operator==(const Text&) const = default;
    bool operator==(const QString& s) const { return s_ == s; }
    bool operator==(const char* s) const { return s_ == QString::fromUtf8(s); }

  private:
    QString s_;
};
