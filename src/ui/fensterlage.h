// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;
class QSize;

// Shows a window; one that is not shown yet goes over the middle of the window it belongs to
// (its parent's, else the active one's, else its screen's).
void Mittig_Zeigen(QWidget* fenster);

// Gives a window the wished size, but no larger than the free area of its screen.
void Groesse_Begrenzen(QWidget* fenster, const QSize& wunsch);
