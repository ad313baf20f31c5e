// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

#include <QString>

// Medium files in the data folder: liquids ".FLU", gases ".GAS", one value per line.
// `name` is a bare file name inside `ordner`. A read that fails reports why and leaves the
// record as it was.
bool Fluessigkeit_Lesen(const QString& ordner, const QString& name, MediumFrecord& M);
bool Fluessigkeit_Schreiben(const QString& ordner, const QString& name, const MediumFrecord& M);
bool Gas_Lesen(const QString& ordner, const QString& name, MediumGrecord& M);
bool Gas_Schreiben(const QString& ordner, const QString& name, const MediumGrecord& M);
