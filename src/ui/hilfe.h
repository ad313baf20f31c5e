// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "eimage.h"
#include "programmfenster.h"

#include <QWidget>

class QListWidget;
class QTextEdit;

// The help viewer: one rich-text page per topic from the data folder, beside the topic list.
// Each activation opens the topic of Hilfe_Thema.
class TF_Hilfe : public QWidget {
    Q_OBJECT
  public:
    TF_Hilfe(const QString& datenordner, QWidget* eltern = nullptr);

    // The topics in list order; the index is the topic number.
    static const QStringList& Themen();
    // The page file of a topic: data folder + topic text + ".RTF".
    QString Seitendatei(int thema) const;

    int Akt_Seite = 0;
    QTextEdit* RE_1;
    QListWidget* LB_Hilfe;
    TEImage* B_Ende;

  public Q_SLOTS:
    void FormActivate();
    void LB_HilfeClick();
    void B_EndeClick();

  protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

  private:
    bool seite_laden(int thema);
    QString datenordner_;
    Aktivierung aktivierung_;
    bool waehlt_ = false; // the viewer itself is choosing the topic
    int geladen_ = -1;    // the topic last loaded
};

// Sets the topic and shows the help viewer of the program (when there is one).
void Hilfe_Zeigen(int thema);
// The same for the topic of that name.
void Hilfe_Zeigen(const QString& thema);
void Hilfefenster_Setzen(TF_Hilfe* fenster);
