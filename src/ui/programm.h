// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The help topic that the next opening of the help viewer shows.
inline int Hilfe_Thema = 0;
