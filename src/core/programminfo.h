// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The version of Flusszehrung, as set in the build ("0.1").
QString Programmversion();

// Copyright and licence in the words of --version and the About box, several lines.
QString Lizenzhinweis();
