#include "ui/Fonts.h"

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
        return {QStringLiteral("HG丸ｺﾞｼｯｸM-PRO"), QStringLiteral("HGMaruGothicMPRO"),
                QStringLiteral("MotoyaLMaru"), QStringLiteral("Noto Sans CJK JP")};
    }
    return {};
}

QFont makeFont(const Geometry& geometry, const FontSpec& spec)
{
    QFont font;
    font.setFamilies(families(spec.face));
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
