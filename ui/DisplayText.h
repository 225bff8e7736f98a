// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What is drawn for text that comes from outside the program (a data file's line, a file
// name, a failure message that names one): characters that would act instead of being
// seen are turned into marks, and right-to-left letters are kept from reordering what
// stands around them. Nothing here reads the text's meaning or changes a printable
// character.
//
//   C0 controls U+0000-U+001F  the control pictures U+2400-U+241F (NUL ␀, ESC ␛, ...)
//   DEL U+007F                 U+2421 ␡
//   C1 controls U+0080-U+009F, the bidirectional controls (U+061C, U+200E, U+200F,
//   U+202A-U+202E, U+2066-U+2069) and the line and paragraph separators U+2028, U+2029
//                              U+FFFD, the mark of a character that cannot be shown
//   a run of right-to-left letters  wrapped in RLI ... PDI (U+2067, U+2069), so that it
//                              reads right to left within itself and moves nothing else
//
// In a printed line a tab advances to the next multiple of 8 half-width cells from the
// line's start (a full-width character takes two), filled with spaces, so that
// tab-separated columns line up with the panel's fixed pitch.
#pragma once

#include <QString>
#include <QStringView>

class QFontMetricsF;

namespace ui {

inline constexpr int kTabCells = 8;

// A name or a message as it is shown (a tab is a mark here too).
QString displayText(QStringView text);

// A data file's line as the panel draws it in the font of `metrics`.
QString displayLine(QStringView text, const QFontMetricsF& metrics);

} // namespace ui
