// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Fonts.h"

#include <QFontDatabase>

#include <array>

namespace ui {

QStringList families(Face face)
{
    switch (face) {
    case Face::Meiryo:
        return {QStringLiteral("メイリオ"), QStringLiteral("Meiryo"), QStringLiteral("Noto Sans CJK JP")};
    case Face::MsGothic:
        // IPAGothic has MS Gothic's metrics: half-width cells exactly half a full-width cell.
        return {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic"),
                QStringLiteral("Noto Sans Mono CJK JP")};
    case Face::MsPGothic:
        return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                QStringLiteral("Noto Sans CJK JP")};
    case Face::HgMaruGothic:
        return {QStringLiteral("HG丸ｺﾞｼｯｸM-PRO"), QStringLiteral("HGMaruGothicMPRO"), QStringLiteral("MotoyaLMaru"),
                QStringLiteral("Noto Sans CJK JP")};
    }
    return {};
}

namespace {

// The list from its first installed family on. A family Qt does not have costs fontconfig
// matches and sorts in vain each time a font asks for it first; the list of installed
// families is already in memory once the first font is made. Qt would take the same
// family from the whole list.
QStringList fromFirstInstalled(const QStringList& wanted)
{
    const QStringList installed = QFontDatabase::families();
    for (qsizetype k = 0; k < wanted.size(); ++k) {
        if (installed.contains(wanted[k], Qt::CaseInsensitive))
            return wanted.mid(k);
    }
    return wanted;
}

} // namespace

const QStringList& familiesAskedFor(Face face)
{
    static const std::array<QStringList, 4> resolved{
        fromFirstInstalled(families(Face::Meiryo)), fromFirstInstalled(families(Face::MsGothic)),
        fromFirstInstalled(families(Face::MsPGothic)), fromFirstInstalled(families(Face::HgMaruGothic))};
    return resolved[static_cast<std::size_t>(face)];
}

QFont makeFont(const Geometry& geometry, const FontSpec& spec)
{
    QFont font;
    font.setFamilies(familiesAskedFor(spec.face));
    font.setPixelSize(geometry.fontPixels(spec.points));
    font.setWeight(static_cast<QFont::Weight>(spec.weight));
    if (spec.face == Face::MsGothic) {
        // Full hinting rounds each advance to whole pixels (10.5 becomes 11 at 21 pixels),
        // which breaks the 1:2 cells that columns of spaces rely on. Hinting only
        // vertically keeps the advances as designed.
        font.setHintingPreference(QFont::PreferVerticalHinting);
    }
    return font;
}

} // namespace ui
