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
    case Face::HgMaruGothic: {
        QStringList wanted{QStringLiteral("HG丸ｺﾞｼｯｸM-PRO"), QStringLiteral("HGMaruGothicMPRO"),
                           QStringLiteral("MotoyaLMaru"), QStringLiteral("Noto Sans CJK JP")};
#ifdef Q_OS_WIN
        // HG丸ｺﾞｼｯｸM-PRO comes with Office rather than with Windows; a Windows without it
        // has no rounded gothic, and gets the window font's family, which it always has.
        wanted << QStringLiteral("Meiryo");
#endif
        return wanted;
    }
    }
    return {};
}

namespace {

// hasFamily knows a family by each of its names, whereas families() lists only the one in
// the user's language ("IPAゴシック" in a Japanese locale). One family, not a list: Qt has
// fontconfig sort every font for a font whose list has a second entry.
QString firstInstalled(const QStringList& wanted)
{
    for (const QString& family : wanted) {
        if (QFontDatabase::hasFamily(family))
            return family;
    }
    return wanted.front();
}

} // namespace

const QString& familyAskedFor(Face face)
{
    static const std::array<QString, 4> resolved{
        firstInstalled(families(Face::Meiryo)), firstInstalled(families(Face::MsGothic)),
        firstInstalled(families(Face::MsPGothic)), firstInstalled(families(Face::HgMaruGothic))};
    return resolved[static_cast<std::size_t>(face)];
}

QFont makeFont(const Geometry& geometry, const FontSpec& spec)
{
    QFont font;
    font.setFamily(familyAskedFor(spec.face));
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
