// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextEdit>

// The program's multi-line text field. Qt 6.4's text control dereferences clipboard contents
// that hold no data at all (an empty clipboard under X11); such a paste is ignored here.
class Textfeld : public QTextEdit {
  public:
    using QTextEdit::QTextEdit;

  protected:
    bool canInsertFromMimeData(const QMimeData* quelle) const override;
    void insertFromMimeData(const QMimeData* quelle) override;
};
