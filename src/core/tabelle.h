// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fehler.h"

#include <array>

// A table indexed from 1 to N. Every access checks its index; an index outside
// the bounds throws and never touches memory outside the table.
template <typename T, int N> class Tabelle {
  public:
    static constexpr int Groesse = N;

    T& operator[](int i) { return a_[pruefen(i)]; }
    const T& operator[](int i) const { return a_[pruefen(i)]; }

    bool operator==(const Tabelle&) const = default;

    // Unchecked view of all N entries, for loops that cover the whole table.
    const T* begin() const { return a_.data(); }
    const T* end() const { return a_.data() + N; }

  private:
    static std::size_t pruefen(int i)
    {
        if (i < 1 || i > N)
            throw Fehler(
                QStringLiteral("Bereichsüberschreitung: Index %1 liegt außerhalb von 1..%2.")
                    .arg(i)
                    .arg(N));
        return static_cast<std::size_t>(i - 1);
    }
    std::array<T, N> a_{};
};
