// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>
#include <string>

// An error no routine handles itself; its German text reaches the user through
// the program's general error display (or stderr in the command-line tool).
class Fehler : public std::exception {
  public:
    explicit Fehler(QString text) : text_(std::move(text)), utf8_(text_.toStdString()) {}
    const QString& text() const noexcept { return text_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

  private:
    QString text_;
    std::string utf8_;
};
