// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CP932 (Shift-JIS as Windows extends it) as glibc 2.36's iconv "CP932" converts it,
// for every single byte and every lead and trail byte pair: the data the program decodes
// data files and file names by, the same on every system. Generated, not edited: made
// again, when glibc's table is to be taken anew, by
//   cmake --build build/dev --target cp932codes
//   build/dev/tools/cp932codes/cp932codes > core/Cp932Codes.h
// and the core's tests compare it with glibc's converter code by code.
#pragma once

#include <array>
#include <string_view>

namespace core {

// What each byte 0x00 to 0xFF decodes to on its own: U+FFFD for a byte that is no
// character, U+FFFF for a lead byte (its characters are in kCp932Pairs).
inline constexpr std::u16string_view kCp932SingleBytes = std::u16string_view(
    u"\u0000\u0001\u0002\u0003\u0004\u0005\u0006\u0007\u0008\u0009\u000A\u000B\u000C\u000D\u000E\u000F"
    u"\u0010\u0011\u0012\u0013\u0014\u0015\u0016\u0017\u0018\u0019\u001A\u001B\u001C\u001D\u001E\u001F"
    u"\u0020\u0021\u0022\u0023\u0024\u0025\u0026\u0027\u0028\u0029\u002A\u002B\u002C\u002D\u002E\u002F"
    u"\u0030\u0031\u0032\u0033\u0034\u0035\u0036\u0037\u0038\u0039\u003A\u003B\u003C\u003D\u003E\u003F"
    u"\u0040\u0041\u0042\u0043\u0044\u0045\u0046\u0047\u0048\u0049\u004A\u004B\u004C\u004D\u004E\u004F"
    u"\u0050\u0051\u0052\u0053\u0054\u0055\u0056\u0057\u0058\u0059\u005A\u005B\u005C\u005D\u005E\u005F"
    u"\u0060\u0061\u0062\u0063\u0064\u0065\u0066\u0067\u0068\u0069\u006A\u006B\u006C\u006D\u006E\u006F"
    u"\u0070\u0071\u0072\u0073\u0074\u0075\u0076\u0077\u0078\u0079\u007A\u007B\u007C\u007D\u007E\u007F"
    u"\uFFFD\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF"
    u"\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF"
    u"\uFFFD\uFF61\uFF62\uFF63\uFF64\uFF65\uFF66\uFF67\uFF68\uFF69\uFF6A\uFF6B\uFF6C\uFF6D\uFF6E\uFF6F"
    u"\uFF70\uFF71\uFF72\uFF73\uFF74\uFF75\uFF76\uFF77\uFF78\uFF79\uFF7A\uFF7B\uFF7C\uFF7D\uFF7E\uFF7F"
    u"\uFF80\uFF81\uFF82\uFF83\uFF84\uFF85\uFF86\uFF87\uFF88\uFF89\uFF8A\uFF8B\uFF8C\uFF8D\uFF8E\uFF8F"
    u"\uFF90\uFF91\uFF92\uFF93\uFF94\uFF95\uFF96\uFF97\uFF98\uFF99\uFF9A\uFF9B\uFF9C\uFF9D\uFF9E\uFF9F"
    u"\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF"
    u"\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFD\uFFFD\uFFFD",
    256);

// The lead bytes 0x81 to 0x9F and 0xE0 to 0xFC in order, each with what it decodes to
// followed by each trail byte 0x40 to 0xFC (0x7F, which is none, included): U+FFFD for
// a pair that is no character.
inline constexpr std::array<std::u16string_view, 60> kCp932Pairs = {
    // 0x81
    u"\u3000、。，．・：；？！゛゜´｀¨＾"
    u"￣＿ヽヾゝゞ〃仝々〆〇ー―‐／＼"
    u"～∥｜…‥‘’“”（）〔〕［］｛"
    u"｝〈〉《》「」『』【】＋－±×\uFFFD"
    u"÷＝≠＜＞≦≧∞∴♂♀°′″℃￥"
    u"＄￠￡％＃＆＊＠§☆★○●◎◇◆"
    u"□■△▲▽▼※〒→←↑↓〓\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD∈∋⊆⊇⊂⊃∪∩"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD∧∨￢⇒⇔∀∃\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD∠⊥⌒∂∇≡"
    u"≒≪≫√∽∝∵∫∬\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"Å‰♯♭♪†‡¶\uFFFD\uFFFD\uFFFD\uFFFD◯",
    // 0x82
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD０"
    u"１２３４５６７８９\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰ"
    u"ＱＲＳＴＵＶＷＸＹＺ\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFDａｂｃｄｅｆｇｈｉｊｋｌｍｎｏ"
    u"ｐｑｒｓｔｕｖｗｘｙｚ\uFFFD\uFFFD\uFFFD\uFFFDぁ"
    u"あぃいぅうぇえぉおかがきぎくぐけ"
    u"げこごさざしじすずせぜそぞただち"
    u"ぢっつづてでとどなにぬねのはばぱ"
    u"ひびぴふぶぷへべぺほぼぽまみむめ"
    u"もゃやゅゆょよらりるれろゎわゐゑ"
    u"をん\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD",
    // 0x83
    u"ァアィイゥウェエォオカガキギクグ"
    u"ケゲコゴサザシジスズセゼソゾタダ"
    u"チヂッツヅテデトドナニヌネノハバ"
    u"パヒビピフブプヘベペホボポマミ\uFFFD"
    u"ムメモャヤュユョヨラリルレロヮワ"
    u"ヰヱヲンヴヵヶ\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDΑ"
    u"ΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡ"
    u"ΣΤΥΦΧΨΩ\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDα"
    u"βγδεζηθικλμνξοπρ"
    u"στυφχψω\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD",
    // 0x84
    u"АБВГДЕЁЖЗИЙКЛМНО"
    u"ПРСТУФХЦЧШЩЪЫЬЭЮ"
    u"Я\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"абвгдеёжзийклмн\uFFFD"
    u"опрстуфхцчшщъыьэ"
    u"юя\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD─"
    u"│┌┐┘└├┬┤┴┼━┃┏┓┛┗"
    u"┣┳┫┻╋┠┯┨┷┿┝┰┥┸╂\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD",
    // 0x85
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD",
    // 0x86
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD",
    // 0x87
    u"①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮⑯"
    u"⑰⑱⑲⑳ⅠⅡⅢⅣⅤⅥⅦⅧⅨⅩ\uFFFD㍉"
    u"㌔㌢㍍㌘㌧㌃㌶㍑㍗㌍㌦㌣㌫㍊㌻㎜"
    u"㎝㎞㎎㎏㏄㎡\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD㍻\uFFFD"
    u"〝〟№㏍℡㊤㊥㊦㊧㊨㈱㈲㈹㍾㍽㍼"
    u"≒≡∫∮∑√⊥∠∟⊿∵∩∪\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD",
    // 0x88
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD亜"
    u"唖娃阿哀愛挨姶逢葵茜穐悪握渥旭葦"
    u"芦鯵梓圧斡扱宛姐虻飴絢綾鮎或粟袷"
    u"安庵按暗案闇鞍杏以伊位依偉囲夷委"
    u"威尉惟意慰易椅為畏異移維緯胃萎衣"
    u"謂違遺医井亥域育郁磯一壱溢逸稲茨"
    u"芋鰯允印咽員因姻引飲淫胤蔭",
    // 0x89
    u"院陰隠韻吋右宇烏羽迂雨卯鵜窺丑碓"
    u"臼渦嘘唄欝蔚鰻姥厩浦瓜閏噂云運雲"
    u"荏餌叡営嬰影映曳栄永泳洩瑛盈穎頴"
    u"英衛詠鋭液疫益駅悦謁越閲榎厭円\uFFFD"
    u"園堰奄宴延怨掩援沿演炎焔煙燕猿縁"
    u"艶苑薗遠鉛鴛塩於汚甥凹央奥往応押"
    u"旺横欧殴王翁襖鴬鴎黄岡沖荻億屋憶"
    u"臆桶牡乙俺卸恩温穏音下化仮何伽価"
    u"佳加可嘉夏嫁家寡科暇果架歌河火珂"
    u"禍禾稼箇花苛茄荷華菓蝦課嘩貨迦過"
    u"霞蚊俄峨我牙画臥芽蛾賀雅餓駕介会"
    u"解回塊壊廻快怪悔恢懐戒拐改",
    // 0x8A
    u"魁晦械海灰界皆絵芥蟹開階貝凱劾外"
    u"咳害崖慨概涯碍蓋街該鎧骸浬馨蛙垣"
    u"柿蛎鈎劃嚇各廓拡撹格核殻獲確穫覚"
    u"角赫較郭閣隔革学岳楽額顎掛笠樫\uFFFD"
    u"橿梶鰍潟割喝恰括活渇滑葛褐轄且鰹"
    u"叶椛樺鞄株兜竃蒲釜鎌噛鴨栢茅萱粥"
    u"刈苅瓦乾侃冠寒刊勘勧巻喚堪姦完官"
    u"寛干幹患感慣憾換敢柑桓棺款歓汗漢"
    u"澗潅環甘監看竿管簡緩缶翰肝艦莞観"
    u"諌貫還鑑間閑関陥韓館舘丸含岸巌玩"
    u"癌眼岩翫贋雁頑顔願企伎危喜器基奇"
    u"嬉寄岐希幾忌揮机旗既期棋棄",
    // 0x8B
    u"機帰毅気汽畿祈季稀紀徽規記貴起軌"
    u"輝飢騎鬼亀偽儀妓宜戯技擬欺犠疑祇"
    u"義蟻誼議掬菊鞠吉吃喫桔橘詰砧杵黍"
    u"却客脚虐逆丘久仇休及吸宮弓急救\uFFFD"
    u"朽求汲泣灸球究窮笈級糾給旧牛去居"
    u"巨拒拠挙渠虚許距鋸漁禦魚亨享京供"
    u"侠僑兇競共凶協匡卿叫喬境峡強彊怯"
    u"恐恭挟教橋況狂狭矯胸脅興蕎郷鏡響"
    u"饗驚仰凝尭暁業局曲極玉桐粁僅勤均"
    u"巾錦斤欣欽琴禁禽筋緊芹菌衿襟謹近"
    u"金吟銀九倶句区狗玖矩苦躯駆駈駒具"
    u"愚虞喰空偶寓遇隅串櫛釧屑屈",
    // 0x8C
    u"掘窟沓靴轡窪熊隈粂栗繰桑鍬勲君薫"
    u"訓群軍郡卦袈祁係傾刑兄啓圭珪型契"
    u"形径恵慶慧憩掲携敬景桂渓畦稽系経"
    u"継繋罫茎荊蛍計詣警軽頚鶏芸迎鯨\uFFFD"
    u"劇戟撃激隙桁傑欠決潔穴結血訣月件"
    u"倹倦健兼券剣喧圏堅嫌建憲懸拳捲検"
    u"権牽犬献研硯絹県肩見謙賢軒遣鍵険"
    u"顕験鹸元原厳幻弦減源玄現絃舷言諺"
    u"限乎個古呼固姑孤己庫弧戸故枯湖狐"
    u"糊袴股胡菰虎誇跨鈷雇顧鼓五互伍午"
    u"呉吾娯後御悟梧檎瑚碁語誤護醐乞鯉"
    u"交佼侯候倖光公功効勾厚口向",
    // 0x8D
    u"后喉坑垢好孔孝宏工巧巷幸広庚康弘"
    u"恒慌抗拘控攻昂晃更杭校梗構江洪浩"
    u"港溝甲皇硬稿糠紅紘絞綱耕考肯肱腔"
    u"膏航荒行衡講貢購郊酵鉱砿鋼閤降\uFFFD"
    u"項香高鴻剛劫号合壕拷濠豪轟麹克刻"
    u"告国穀酷鵠黒獄漉腰甑忽惚骨狛込此"
    u"頃今困坤墾婚恨懇昏昆根梱混痕紺艮"
    u"魂些佐叉唆嵯左差査沙瑳砂詐鎖裟坐"
    u"座挫債催再最哉塞妻宰彩才採栽歳済"
    u"災采犀砕砦祭斎細菜裁載際剤在材罪"
    u"財冴坂阪堺榊肴咲崎埼碕鷺作削咋搾"
    u"昨朔柵窄策索錯桜鮭笹匙冊刷",
    // 0x8E
    u"察拶撮擦札殺薩雑皐鯖捌錆鮫皿晒三"
    u"傘参山惨撒散桟燦珊産算纂蚕讃賛酸"
    u"餐斬暫残仕仔伺使刺司史嗣四士始姉"
    u"姿子屍市師志思指支孜斯施旨枝止\uFFFD"
    u"死氏獅祉私糸紙紫肢脂至視詞詩試誌"
    u"諮資賜雌飼歯事似侍児字寺慈持時次"
    u"滋治爾璽痔磁示而耳自蒔辞汐鹿式識"
    u"鴫竺軸宍雫七叱執失嫉室悉湿漆疾質"
    u"実蔀篠偲柴芝屡蕊縞舎写射捨赦斜煮"
    u"社紗者謝車遮蛇邪借勺尺杓灼爵酌釈"
    u"錫若寂弱惹主取守手朱殊狩珠種腫趣"
    u"酒首儒受呪寿授樹綬需囚収周",
    // 0x8F
    u"宗就州修愁拾洲秀秋終繍習臭舟蒐衆"
    u"襲讐蹴輯週酋酬集醜什住充十従戎柔"
    u"汁渋獣縦重銃叔夙宿淑祝縮粛塾熟出"
    u"術述俊峻春瞬竣舜駿准循旬楯殉淳\uFFFD"
    u"準潤盾純巡遵醇順処初所暑曙渚庶緒"
    u"署書薯藷諸助叙女序徐恕鋤除傷償勝"
    u"匠升召哨商唱嘗奨妾娼宵将小少尚庄"
    u"床廠彰承抄招掌捷昇昌昭晶松梢樟樵"
    u"沼消渉湘焼焦照症省硝礁祥称章笑粧"
    u"紹肖菖蒋蕉衝裳訟証詔詳象賞醤鉦鍾"
    u"鐘障鞘上丈丞乗冗剰城場壌嬢常情擾"
    u"条杖浄状畳穣蒸譲醸錠嘱埴飾",
    // 0x90
    u"拭植殖燭織職色触食蝕辱尻伸信侵唇"
    u"娠寝審心慎振新晋森榛浸深申疹真神"
    u"秦紳臣芯薪親診身辛進針震人仁刃塵"
    u"壬尋甚尽腎訊迅陣靭笥諏須酢図厨\uFFFD"
    u"逗吹垂帥推水炊睡粋翠衰遂酔錐錘随"
    u"瑞髄崇嵩数枢趨雛据杉椙菅頗雀裾澄"
    u"摺寸世瀬畝是凄制勢姓征性成政整星"
    u"晴棲栖正清牲生盛精聖声製西誠誓請"
    u"逝醒青静斉税脆隻席惜戚斥昔析石積"
    u"籍績脊責赤跡蹟碩切拙接摂折設窃節"
    u"説雪絶舌蝉仙先千占宣専尖川戦扇撰"
    u"栓栴泉浅洗染潜煎煽旋穿箭線",
    // 0x91
    u"繊羨腺舛船薦詮賎践選遷銭銑閃鮮前"
    u"善漸然全禅繕膳糎噌塑岨措曾曽楚狙"
    u"疏疎礎祖租粗素組蘇訴阻遡鼠僧創双"
    u"叢倉喪壮奏爽宋層匝惣想捜掃挿掻\uFFFD"
    u"操早曹巣槍槽漕燥争痩相窓糟総綜聡"
    u"草荘葬蒼藻装走送遭鎗霜騒像増憎臓"
    u"蔵贈造促側則即息捉束測足速俗属賊"
    u"族続卒袖其揃存孫尊損村遜他多太汰"
    u"詑唾堕妥惰打柁舵楕陀駄騨体堆対耐"
    u"岱帯待怠態戴替泰滞胎腿苔袋貸退逮"
    u"隊黛鯛代台大第醍題鷹滝瀧卓啄宅托"
    u"択拓沢濯琢託鐸濁諾茸凧蛸只",
    // 0x92
    u"叩但達辰奪脱巽竪辿棚谷狸鱈樽誰丹"
    u"単嘆坦担探旦歎淡湛炭短端箪綻耽胆"
    u"蛋誕鍛団壇弾断暖檀段男談値知地弛"
    u"恥智池痴稚置致蜘遅馳築畜竹筑蓄\uFFFD"
    u"逐秩窒茶嫡着中仲宙忠抽昼柱注虫衷"
    u"註酎鋳駐樗瀦猪苧著貯丁兆凋喋寵帖"
    u"帳庁弔張彫徴懲挑暢朝潮牒町眺聴脹"
    u"腸蝶調諜超跳銚長頂鳥勅捗直朕沈珍"
    u"賃鎮陳津墜椎槌追鎚痛通塚栂掴槻佃"
    u"漬柘辻蔦綴鍔椿潰坪壷嬬紬爪吊釣鶴"
    u"亭低停偵剃貞呈堤定帝底庭廷弟悌抵"
    u"挺提梯汀碇禎程締艇訂諦蹄逓",
    // 0x93
    u"邸鄭釘鼎泥摘擢敵滴的笛適鏑溺哲徹"
    u"撤轍迭鉄典填天展店添纏甜貼転顛点"
    u"伝殿澱田電兎吐堵塗妬屠徒斗杜渡登"
    u"菟賭途都鍍砥砺努度土奴怒倒党冬\uFFFD"
    u"凍刀唐塔塘套宕島嶋悼投搭東桃梼棟"
    u"盗淘湯涛灯燈当痘祷等答筒糖統到董"
    u"蕩藤討謄豆踏逃透鐙陶頭騰闘働動同"
    u"堂導憧撞洞瞳童胴萄道銅峠鴇匿得徳"
    u"涜特督禿篤毒独読栃橡凸突椴届鳶苫"
    u"寅酉瀞噸屯惇敦沌豚遁頓呑曇鈍奈那"
    u"内乍凪薙謎灘捺鍋楢馴縄畷南楠軟難"
    u"汝二尼弐迩匂賑肉虹廿日乳入",
    // 0x94
    u"如尿韮任妊忍認濡禰祢寧葱猫熱年念"
    u"捻撚燃粘乃廼之埜嚢悩濃納能脳膿農"
    u"覗蚤巴把播覇杷波派琶破婆罵芭馬俳"
    u"廃拝排敗杯盃牌背肺輩配倍培媒梅\uFFFD"
    u"楳煤狽買売賠陪這蝿秤矧萩伯剥博拍"
    u"柏泊白箔粕舶薄迫曝漠爆縛莫駁麦函"
    u"箱硲箸肇筈櫨幡肌畑畠八鉢溌発醗髪"
    u"伐罰抜筏閥鳩噺塙蛤隼伴判半反叛帆"
    u"搬斑板氾汎版犯班畔繁般藩販範釆煩"
    u"頒飯挽晩番盤磐蕃蛮匪卑否妃庇彼悲"
    u"扉批披斐比泌疲皮碑秘緋罷肥被誹費"
    u"避非飛樋簸備尾微枇毘琵眉美",
    // 0x95
    u"鼻柊稗匹疋髭彦膝菱肘弼必畢筆逼桧"
    u"姫媛紐百謬俵彪標氷漂瓢票表評豹廟"
    u"描病秒苗錨鋲蒜蛭鰭品彬斌浜瀕貧賓"
    u"頻敏瓶不付埠夫婦富冨布府怖扶敷\uFFFD"
    u"斧普浮父符腐膚芙譜負賦赴阜附侮撫"
    u"武舞葡蕪部封楓風葺蕗伏副復幅服福"
    u"腹複覆淵弗払沸仏物鮒分吻噴墳憤扮"
    u"焚奮粉糞紛雰文聞丙併兵塀幣平弊柄"
    u"並蔽閉陛米頁僻壁癖碧別瞥蔑箆偏変"
    u"片篇編辺返遍便勉娩弁鞭保舗鋪圃捕"
    u"歩甫補輔穂募墓慕戊暮母簿菩倣俸包"
    u"呆報奉宝峰峯崩庖抱捧放方朋",
    // 0x96
    u"法泡烹砲縫胞芳萌蓬蜂褒訪豊邦鋒飽"
    u"鳳鵬乏亡傍剖坊妨帽忘忙房暴望某棒"
    u"冒紡肪膨謀貌貿鉾防吠頬北僕卜墨撲"
    u"朴牧睦穆釦勃没殆堀幌奔本翻凡盆\uFFFD"
    u"摩磨魔麻埋妹昧枚毎哩槙幕膜枕鮪柾"
    u"鱒桝亦俣又抹末沫迄侭繭麿万慢満漫"
    u"蔓味未魅巳箕岬密蜜湊蓑稔脈妙粍民"
    u"眠務夢無牟矛霧鵡椋婿娘冥名命明盟"
    u"迷銘鳴姪牝滅免棉綿緬面麺摸模茂妄"
    u"孟毛猛盲網耗蒙儲木黙目杢勿餅尤戻"
    u"籾貰問悶紋門匁也冶夜爺耶野弥矢厄"
    u"役約薬訳躍靖柳薮鑓愉愈油癒",
    // 0x97
    u"諭輸唯佑優勇友宥幽悠憂揖有柚湧涌"
    u"猶猷由祐裕誘遊邑郵雄融夕予余与誉"
    u"輿預傭幼妖容庸揚揺擁曜楊様洋溶熔"
    u"用窯羊耀葉蓉要謡踊遥陽養慾抑欲\uFFFD"
    u"沃浴翌翼淀羅螺裸来莱頼雷洛絡落酪"
    u"乱卵嵐欄濫藍蘭覧利吏履李梨理璃痢"
    u"裏裡里離陸律率立葎掠略劉流溜琉留"
    u"硫粒隆竜龍侶慮旅虜了亮僚両凌寮料"
    u"梁涼猟療瞭稜糧良諒遼量陵領力緑倫"
    u"厘林淋燐琳臨輪隣鱗麟瑠塁涙累類令"
    u"伶例冷励嶺怜玲礼苓鈴隷零霊麗齢暦"
    u"歴列劣烈裂廉恋憐漣煉簾練聯",
    // 0x98
    u"蓮連錬呂魯櫓炉賂路露労婁廊弄朗楼"
    u"榔浪漏牢狼篭老聾蝋郎六麓禄肋録論"
    u"倭和話歪賄脇惑枠鷲亙亘鰐詫藁蕨椀"
    u"湾碗腕\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD弌"
    u"丐丕个丱丶丼丿乂乖乘亂亅豫亊舒弍"
    u"于亞亟亠亢亰亳亶从仍仄仆仂仗仞仭"
    u"仟价伉佚估佛佝佗佇佶侈侏侘佻佩佰"
    u"侑佯來侖儘俔俟俎俘俛俑俚俐俤俥倚"
    u"倨倔倪倥倅伜俶倡倩倬俾俯們倆偃假"
    u"會偕偐偈做偖偬偸傀傚傅傴傲",
    // 0x99
    u"僉僊傳僂僖僞僥僭僣僮價僵儉儁儂儖"
    u"儕儔儚儡儺儷儼儻儿兀兒兌兔兢竸兩"
    u"兪兮冀冂囘册冉冏冑冓冕冖冤冦冢冩"
    u"冪冫决冱冲冰况冽凅凉凛几處凩凭\uFFFD"
    u"凰凵凾刄刋刔刎刧刪刮刳刹剏剄剋剌"
    u"剞剔剪剴剩剳剿剽劍劔劒剱劈劑辨辧"
    u"劬劭劼劵勁勍勗勞勣勦飭勠勳勵勸勹"
    u"匆匈甸匍匐匏匕匚匣匯匱匳匸區卆卅"
    u"丗卉卍凖卞卩卮夘卻卷厂厖厠厦厥厮"
    u"厰厶參簒雙叟曼燮叮叨叭叺吁吽呀听"
    u"吭吼吮吶吩吝呎咏呵咎呟呱呷呰咒呻"
    u"咀呶咄咐咆哇咢咸咥咬哄哈咨",
    // 0x9A
    u"咫哂咤咾咼哘哥哦唏唔哽哮哭哺哢唹"
    u"啀啣啌售啜啅啖啗唸唳啝喙喀咯喊喟"
    u"啻啾喘喞單啼喃喩喇喨嗚嗅嗟嗄嗜嗤"
    u"嗔嘔嗷嘖嗾嗽嘛嗹噎噐營嘴嘶嘲嘸\uFFFD"
    u"噫噤嘯噬噪嚆嚀嚊嚠嚔嚏嚥嚮嚶嚴囂"
    u"嚼囁囃囀囈囎囑囓囗囮囹圀囿圄圉圈"
    u"國圍圓團圖嗇圜圦圷圸坎圻址坏坩埀"
    u"垈坡坿垉垓垠垳垤垪垰埃埆埔埒埓堊"
    u"埖埣堋堙堝塲堡塢塋塰毀塒堽塹墅墹"
    u"墟墫墺壞墻墸墮壅壓壑壗壙壘壥壜壤"
    u"壟壯壺壹壻壼壽夂夊夐夛梦夥夬夭夲"
    u"夸夾竒奕奐奎奚奘奢奠奧奬奩",
    // 0x9B
    u"奸妁妝佞侫妣妲姆姨姜妍姙姚娥娟娑"
    u"娜娉娚婀婬婉娵娶婢婪媚媼媾嫋嫂媽"
    u"嫣嫗嫦嫩嫖嫺嫻嬌嬋嬖嬲嫐嬪嬶嬾孃"
    u"孅孀孑孕孚孛孥孩孰孳孵學斈孺宀\uFFFD"
    u"它宦宸寃寇寉寔寐寤實寢寞寥寫寰寶"
    u"寳尅將專對尓尠尢尨尸尹屁屆屎屓屐"
    u"屏孱屬屮乢屶屹岌岑岔妛岫岻岶岼岷"
    u"峅岾峇峙峩峽峺峭嶌峪崋崕崗嵜崟崛"
    u"崑崔崢崚崙崘嵌嵒嵎嵋嵬嵳嵶嶇嶄嶂"
    u"嶢嶝嶬嶮嶽嶐嶷嶼巉巍巓巒巖巛巫已"
    u"巵帋帚帙帑帛帶帷幄幃幀幎幗幔幟幢"
    u"幤幇幵并幺麼广庠廁廂廈廐廏",
    // 0x9C
    u"廖廣廝廚廛廢廡廨廩廬廱廳廰廴廸廾"
    u"弃弉彝彜弋弑弖弩弭弸彁彈彌彎弯彑"
    u"彖彗彙彡彭彳彷徃徂彿徊很徑徇從徙"
    u"徘徠徨徭徼忖忻忤忸忱忝悳忿怡恠\uFFFD"
    u"怙怐怩怎怱怛怕怫怦怏怺恚恁恪恷恟"
    u"恊恆恍恣恃恤恂恬恫恙悁悍惧悃悚悄"
    u"悛悖悗悒悧悋惡悸惠惓悴忰悽惆悵惘"
    u"慍愕愆惶惷愀惴惺愃愡惻惱愍愎慇愾"
    u"愨愧慊愿愼愬愴愽慂慄慳慷慘慙慚慫"
    u"慴慯慥慱慟慝慓慵憙憖憇憬憔憚憊憑"
    u"憫憮懌懊應懷懈懃懆憺懋罹懍懦懣懶"
    u"懺懴懿懽懼懾戀戈戉戍戌戔戛",
    // 0x9D
    u"戞戡截戮戰戲戳扁扎扞扣扛扠扨扼抂"
    u"抉找抒抓抖拔抃抔拗拑抻拏拿拆擔拈"
    u"拜拌拊拂拇抛拉挌拮拱挧挂挈拯拵捐"
    u"挾捍搜捏掖掎掀掫捶掣掏掉掟掵捫\uFFFD"
    u"捩掾揩揀揆揣揉插揶揄搖搴搆搓搦搶"
    u"攝搗搨搏摧摯摶摎攪撕撓撥撩撈撼據"
    u"擒擅擇撻擘擂擱擧舉擠擡抬擣擯攬擶"
    u"擴擲擺攀擽攘攜攅攤攣攫攴攵攷收攸"
    u"畋效敖敕敍敘敞敝敲數斂斃變斛斟斫"
    u"斷旃旆旁旄旌旒旛旙无旡旱杲昊昃旻"
    u"杳昵昶昴昜晏晄晉晁晞晝晤晧晨晟晢"
    u"晰暃暈暎暉暄暘暝曁暹曉暾暼",
    // 0x9E
    u"曄暸曖曚曠昿曦曩曰曵曷朏朖朞朦朧"
    u"霸朮朿朶杁朸朷杆杞杠杙杣杤枉杰枩"
    u"杼杪枌枋枦枡枅枷柯枴柬枳柩枸柤柞"
    u"柝柢柮枹柎柆柧檜栞框栩桀桍栲桎\uFFFD"
    u"梳栫桙档桷桿梟梏梭梔條梛梃檮梹桴"
    u"梵梠梺椏梍桾椁棊椈棘椢椦棡椌棍棔"
    u"棧棕椶椒椄棗棣椥棹棠棯椨椪椚椣椡"
    u"棆楹楷楜楸楫楔楾楮椹楴椽楙椰楡楞"
    u"楝榁楪榲榮槐榿槁槓榾槎寨槊槝榻槃"
    u"榧樮榑榠榜榕榴槞槨樂樛槿權槹槲槧"
    u"樅榱樞槭樔槫樊樒櫁樣樓橄樌橲樶橸"
    u"橇橢橙橦橈樸樢檐檍檠檄檢檣",
    // 0x9F
    u"檗蘗檻櫃櫂檸檳檬櫞櫑櫟檪櫚櫪櫻欅"
    u"蘖櫺欒欖鬱欟欸欷盜欹飮歇歃歉歐歙"
    u"歔歛歟歡歸歹歿殀殄殃殍殘殕殞殤殪"
    u"殫殯殲殱殳殷殼毆毋毓毟毬毫毳毯\uFFFD"
    u"麾氈氓气氛氤氣汞汕汢汪沂沍沚沁沛"
    u"汾汨汳沒沐泄泱泓沽泗泅泝沮沱沾沺"
    u"泛泯泙泪洟衍洶洫洽洸洙洵洳洒洌浣"
    u"涓浤浚浹浙涎涕濤涅淹渕渊涵淇淦涸"
    u"淆淬淞淌淨淒淅淺淙淤淕淪淮渭湮渮"
    u"渙湲湟渾渣湫渫湶湍渟湃渺湎渤滿渝"
    u"游溂溪溘滉溷滓溽溯滄溲滔滕溏溥滂"
    u"溟潁漑灌滬滸滾漿滲漱滯漲滌",
    // 0xE0
    u"漾漓滷澆潺潸澁澀潯潛濳潭澂潼潘澎"
    u"澑濂潦澳澣澡澤澹濆澪濟濕濬濔濘濱"
    u"濮濛瀉瀋濺瀑瀁瀏濾瀛瀚潴瀝瀘瀟瀰"
    u"瀾瀲灑灣炙炒炯烱炬炸炳炮烟烋烝\uFFFD"
    u"烙焉烽焜焙煥煕熈煦煢煌煖煬熏燻熄"
    u"熕熨熬燗熹熾燒燉燔燎燠燬燧燵燼燹"
    u"燿爍爐爛爨爭爬爰爲爻爼爿牀牆牋牘"
    u"牴牾犂犁犇犒犖犢犧犹犲狃狆狄狎狒"
    u"狢狠狡狹狷倏猗猊猜猖猝猴猯猩猥猾"
    u"獎獏默獗獪獨獰獸獵獻獺珈玳珎玻珀"
    u"珥珮珞璢琅瑯琥珸琲琺瑕琿瑟瑙瑁瑜"
    u"瑩瑰瑣瑪瑶瑾璋璞璧瓊瓏瓔珱",
    // 0xE1
    u"瓠瓣瓧瓩瓮瓲瓰瓱瓸瓷甄甃甅甌甎甍"
    u"甕甓甞甦甬甼畄畍畊畉畛畆畚畩畤畧"
    u"畫畭畸當疆疇畴疊疉疂疔疚疝疥疣痂"
    u"疳痃疵疽疸疼疱痍痊痒痙痣痞痾痿\uFFFD"
    u"痼瘁痰痺痲痳瘋瘍瘉瘟瘧瘠瘡瘢瘤瘴"
    u"瘰瘻癇癈癆癜癘癡癢癨癩癪癧癬癰癲"
    u"癶癸發皀皃皈皋皎皖皓皙皚皰皴皸皹"
    u"皺盂盍盖盒盞盡盥盧盪蘯盻眈眇眄眩"
    u"眤眞眥眦眛眷眸睇睚睨睫睛睥睿睾睹"
    u"瞎瞋瞑瞠瞞瞰瞶瞹瞿瞼瞽瞻矇矍矗矚"
    u"矜矣矮矼砌砒礦砠礪硅碎硴碆硼碚碌"
    u"碣碵碪碯磑磆磋磔碾碼磅磊磬",
    // 0xE2
    u"磧磚磽磴礇礒礑礙礬礫祀祠祗祟祚祕"
    u"祓祺祿禊禝禧齋禪禮禳禹禺秉秕秧秬"
    u"秡秣稈稍稘稙稠稟禀稱稻稾稷穃穗穉"
    u"穡穢穩龝穰穹穽窈窗窕窘窖窩竈窰\uFFFD"
    u"窶竅竄窿邃竇竊竍竏竕竓站竚竝竡竢"
    u"竦竭竰笂笏笊笆笳笘笙笞笵笨笶筐筺"
    u"笄筍笋筌筅筵筥筴筧筰筱筬筮箝箘箟"
    u"箍箜箚箋箒箏筝箙篋篁篌篏箴篆篝篩"
    u"簑簔篦篥籠簀簇簓篳篷簗簍篶簣簧簪"
    u"簟簷簫簽籌籃籔籏籀籐籘籟籤籖籥籬"
    u"籵粃粐粤粭粢粫粡粨粳粲粱粮粹粽糀"
    u"糅糂糘糒糜糢鬻糯糲糴糶糺紆",
    // 0xE3
    u"紂紜紕紊絅絋紮紲紿紵絆絳絖絎絲絨"
    u"絮絏絣經綉絛綏絽綛綺綮綣綵緇綽綫"
    u"總綢綯緜綸綟綰緘緝緤緞緻緲緡縅縊"
    u"縣縡縒縱縟縉縋縢繆繦縻縵縹繃縷\uFFFD"
    u"縲縺繧繝繖繞繙繚繹繪繩繼繻纃緕繽"
    u"辮繿纈纉續纒纐纓纔纖纎纛纜缸缺罅"
    u"罌罍罎罐网罕罔罘罟罠罨罩罧罸羂羆"
    u"羃羈羇羌羔羞羝羚羣羯羲羹羮羶羸譱"
    u"翅翆翊翕翔翡翦翩翳翹飜耆耄耋耒耘"
    u"耙耜耡耨耿耻聊聆聒聘聚聟聢聨聳聲"
    u"聰聶聹聽聿肄肆肅肛肓肚肭冐肬胛胥"
    u"胙胝胄胚胖脉胯胱脛脩脣脯腋",
    // 0xE4
    u"隋腆脾腓腑胼腱腮腥腦腴膃膈膊膀膂"
    u"膠膕膤膣腟膓膩膰膵膾膸膽臀臂膺臉"
    u"臍臑臙臘臈臚臟臠臧臺臻臾舁舂舅與"
    u"舊舍舐舖舩舫舸舳艀艙艘艝艚艟艤\uFFFD"
    u"艢艨艪艫舮艱艷艸艾芍芒芫芟芻芬苡"
    u"苣苟苒苴苳苺莓范苻苹苞茆苜茉苙茵"
    u"茴茖茲茱荀茹荐荅茯茫茗茘莅莚莪莟"
    u"莢莖茣莎莇莊荼莵荳荵莠莉莨菴萓菫"
    u"菎菽萃菘萋菁菷萇菠菲萍萢萠莽萸蔆"
    u"菻葭萪萼蕚蒄葷葫蒭葮蒂葩葆萬葯葹"
    u"萵蓊葢蒹蒿蒟蓙蓍蒻蓚蓐蓁蓆蓖蒡蔡"
    u"蓿蓴蔗蔘蔬蔟蔕蔔蓼蕀蕣蕘蕈",
    // 0xE5
    u"蕁蘂蕋蕕薀薤薈薑薊薨蕭薔薛藪薇薜"
    u"蕷蕾薐藉薺藏薹藐藕藝藥藜藹蘊蘓蘋"
    u"藾藺蘆蘢蘚蘰蘿虍乕虔號虧虱蚓蚣蚩"
    u"蚪蚋蚌蚶蚯蛄蛆蚰蛉蠣蚫蛔蛞蛩蛬\uFFFD"
    u"蛟蛛蛯蜒蜆蜈蜀蜃蛻蜑蜉蜍蛹蜊蜴蜿"
    u"蜷蜻蜥蜩蜚蝠蝟蝸蝌蝎蝴蝗蝨蝮蝙蝓"
    u"蝣蝪蠅螢螟螂螯蟋螽蟀蟐雖螫蟄螳蟇"
    u"蟆螻蟯蟲蟠蠏蠍蟾蟶蟷蠎蟒蠑蠖蠕蠢"
    u"蠡蠱蠶蠹蠧蠻衄衂衒衙衞衢衫袁衾袞"
    u"衵衽袵衲袂袗袒袮袙袢袍袤袰袿袱裃"
    u"裄裔裘裙裝裹褂裼裴裨裲褄褌褊褓襃"
    u"褞褥褪褫襁襄褻褶褸襌褝襠襞",
    // 0xE6
    u"襦襤襭襪襯襴襷襾覃覈覊覓覘覡覩覦"
    u"覬覯覲覺覽覿觀觚觜觝觧觴觸訃訖訐"
    u"訌訛訝訥訶詁詛詒詆詈詼詭詬詢誅誂"
    u"誄誨誡誑誥誦誚誣諄諍諂諚諫諳諧\uFFFD"
    u"諤諱謔諠諢諷諞諛謌謇謚諡謖謐謗謠"
    u"謳鞫謦謫謾謨譁譌譏譎證譖譛譚譫譟"
    u"譬譯譴譽讀讌讎讒讓讖讙讚谺豁谿豈"
    u"豌豎豐豕豢豬豸豺貂貉貅貊貍貎貔豼"
    u"貘戝貭貪貽貲貳貮貶賈賁賤賣賚賽賺"
    u"賻贄贅贊贇贏贍贐齎贓賍贔贖赧赭赱"
    u"赳趁趙跂趾趺跏跚跖跌跛跋跪跫跟跣"
    u"跼踈踉跿踝踞踐踟蹂踵踰踴蹊",
    // 0xE7
    u"蹇蹉蹌蹐蹈蹙蹤蹠踪蹣蹕蹶蹲蹼躁躇"
    u"躅躄躋躊躓躑躔躙躪躡躬躰軆躱躾軅"
    u"軈軋軛軣軼軻軫軾輊輅輕輒輙輓輜輟"
    u"輛輌輦輳輻輹轅轂輾轌轉轆轎轗轜\uFFFD"
    u"轢轣轤辜辟辣辭辯辷迚迥迢迪迯邇迴"
    u"逅迹迺逑逕逡逍逞逖逋逧逶逵逹迸遏"
    u"遐遑遒逎遉逾遖遘遞遨遯遶隨遲邂遽"
    u"邁邀邊邉邏邨邯邱邵郢郤扈郛鄂鄒鄙"
    u"鄲鄰酊酖酘酣酥酩酳酲醋醉醂醢醫醯"
    u"醪醵醴醺釀釁釉釋釐釖釟釡釛釼釵釶"
    u"鈞釿鈔鈬鈕鈑鉞鉗鉅鉉鉤鉈銕鈿鉋鉐"
    u"銜銖銓銛鉚鋏銹銷鋩錏鋺鍄錮",
    // 0xE8
    u"錙錢錚錣錺錵錻鍜鍠鍼鍮鍖鎰鎬鎭鎔"
    u"鎹鏖鏗鏨鏥鏘鏃鏝鏐鏈鏤鐚鐔鐓鐃鐇"
    u"鐐鐶鐫鐵鐡鐺鑁鑒鑄鑛鑠鑢鑞鑪鈩鑰"
    u"鑵鑷鑽鑚鑼鑾钁鑿閂閇閊閔閖閘閙\uFFFD"
    u"閠閨閧閭閼閻閹閾闊濶闃闍闌闕闔闖"
    u"關闡闥闢阡阨阮阯陂陌陏陋陷陜陞陝"
    u"陟陦陲陬隍隘隕隗險隧隱隲隰隴隶隸"
    u"隹雎雋雉雍襍雜霍雕雹霄霆霈霓霎霑"
    u"霏霖霙霤霪霰霹霽霾靄靆靈靂靉靜靠"
    u"靤靦靨勒靫靱靹鞅靼鞁靺鞆鞋鞏鞐鞜"
    u"鞨鞦鞣鞳鞴韃韆韈韋韜韭齏韲竟韶韵"
    u"頏頌頸頤頡頷頽顆顏顋顫顯顰",
    // 0xE9
    u"顱顴顳颪颯颱颶飄飃飆飩飫餃餉餒餔"
    u"餘餡餝餞餤餠餬餮餽餾饂饉饅饐饋饑"
    u"饒饌饕馗馘馥馭馮馼駟駛駝駘駑駭駮"
    u"駱駲駻駸騁騏騅駢騙騫騷驅驂驀驃\uFFFD"
    u"騾驕驍驛驗驟驢驥驤驩驫驪骭骰骼髀"
    u"髏髑髓體髞髟髢髣髦髯髫髮髴髱髷髻"
    u"鬆鬘鬚鬟鬢鬣鬥鬧鬨鬩鬪鬮鬯鬲魄魃"
    u"魏魍魎魑魘魴鮓鮃鮑鮖鮗鮟鮠鮨鮴鯀"
    u"鯊鮹鯆鯏鯑鯒鯣鯢鯤鯔鯡鰺鯲鯱鯰鰕"
    u"鰔鰉鰓鰌鰆鰈鰒鰊鰄鰮鰛鰥鰤鰡鰰鱇"
    u"鰲鱆鰾鱚鱠鱧鱶鱸鳧鳬鳰鴉鴈鳫鴃鴆"
    u"鴪鴦鶯鴣鴟鵄鴕鴒鵁鴿鴾鵆鵈",
    // 0xEA
    u"鵝鵞鵤鵑鵐鵙鵲鶉鶇鶫鵯鵺鶚鶤鶩鶲"
    u"鷄鷁鶻鶸鶺鷆鷏鷂鷙鷓鷸鷦鷭鷯鷽鸚"
    u"鸛鸞鹵鹹鹽麁麈麋麌麒麕麑麝麥麩麸"
    u"麪麭靡黌黎黏黐黔黜點黝黠黥黨黯\uFFFD"
    u"黴黶黷黹黻黼黽鼇鼈皷鼕鼡鼬鼾齊齒"
    u"齔齣齟齠齡齦齧齬齪齷齲齶龕龜龠堯"
    u"槇遙瑤凜熙\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD",
    // 0xEB
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD",
    // 0xEC
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD",
    // 0xED
    u"纊褜鍈銈蓜俉炻昱棈鋹曻彅丨仡仼伀"
    u"伃伹佖侒侊侚侔俍偀倢俿倞偆偰偂傔"
    u"僴僘兊兤冝冾凬刕劜劦勀勛匀匇匤卲"
    u"厓厲叝﨎咜咊咩哿喆坙坥垬埈埇﨏\uFFFD"
    u"塚增墲夋奓奛奝奣妤妺孖寀甯寘寬尞"
    u"岦岺峵崧嵓﨑嵂嵭嶸嶹巐弡弴彧德忞"
    u"恝悅悊惞惕愠惲愑愷愰憘戓抦揵摠撝"
    u"擎敎昀昕昻昉昮昞昤晥晗晙晴晳暙暠"
    u"暲暿曺朎朗杦枻桒柀栁桄棏﨓楨﨔榘"
    u"槢樰橫橆橳橾櫢櫤毖氿汜沆汯泚洄涇"
    u"浯涖涬淏淸淲淼渹湜渧渼溿澈澵濵瀅"
    u"瀇瀨炅炫焏焄煜煆煇凞燁燾犱",
    // 0xEE
    u"犾猤猪獷玽珉珖珣珒琇珵琦琪琩琮瑢"
    u"璉璟甁畯皂皜皞皛皦益睆劯砡硎硤硺"
    u"礰礼神祥禔福禛竑竧靖竫箞精絈絜綷"
    u"綠緖繒罇羡羽茁荢荿菇菶葈蒴蕓蕙\uFFFD"
    u"蕫﨟薰蘒﨡蠇裵訒訷詹誧誾諟諸諶譓"
    u"譿賰賴贒赶﨣軏﨤逸遧郞都鄕鄧釚釗"
    u"釞釭釮釤釥鈆鈐鈊鈺鉀鈼鉎鉙鉑鈹鉧"
    u"銧鉷鉸鋧鋗鋙鋐﨧鋕鋠鋓錥錡鋻﨨錞"
    u"鋿錝錂鍰鍗鎤鏆鏞鏸鐱鑅鑈閒隆﨩隝"
    u"隯霳霻靃靍靏靑靕顗顥飯飼餧館馞驎"
    u"髙髜魵魲鮏鮱鮻鰀鵰鵫鶴鸙黑\uFFFD\uFFFDⅰ"
    u"ⅱⅲⅳⅴⅵⅶⅷⅸⅹ￢￤＇＂",
    // 0xEF
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD",
    // 0xF0
    u"\uE000\uE001\uE002\uE003\uE004\uE005\uE006\uE007\uE008\uE009\uE00A\uE00B\uE00C\uE00D\uE00E\uE00F"
    u"\uE010\uE011\uE012\uE013\uE014\uE015\uE016\uE017\uE018\uE019\uE01A\uE01B\uE01C\uE01D\uE01E\uE01F"
    u"\uE020\uE021\uE022\uE023\uE024\uE025\uE026\uE027\uE028\uE029\uE02A\uE02B\uE02C\uE02D\uE02E\uE02F"
    u"\uE030\uE031\uE032\uE033\uE034\uE035\uE036\uE037\uE038\uE039\uE03A\uE03B\uE03C\uE03D\uE03E\uFFFD"
    u"\uE03F\uE040\uE041\uE042\uE043\uE044\uE045\uE046\uE047\uE048\uE049\uE04A\uE04B\uE04C\uE04D\uE04E"
    u"\uE04F\uE050\uE051\uE052\uE053\uE054\uE055\uE056\uE057\uE058\uE059\uE05A\uE05B\uE05C\uE05D\uE05E"
    u"\uE05F\uE060\uE061\uE062\uE063\uE064\uE065\uE066\uE067\uE068\uE069\uE06A\uE06B\uE06C\uE06D\uE06E"
    u"\uE06F\uE070\uE071\uE072\uE073\uE074\uE075\uE076\uE077\uE078\uE079\uE07A\uE07B\uE07C\uE07D\uE07E"
    u"\uE07F\uE080\uE081\uE082\uE083\uE084\uE085\uE086\uE087\uE088\uE089\uE08A\uE08B\uE08C\uE08D\uE08E"
    u"\uE08F\uE090\uE091\uE092\uE093\uE094\uE095\uE096\uE097\uE098\uE099\uE09A\uE09B\uE09C\uE09D\uE09E"
    u"\uE09F\uE0A0\uE0A1\uE0A2\uE0A3\uE0A4\uE0A5\uE0A6\uE0A7\uE0A8\uE0A9\uE0AA\uE0AB\uE0AC\uE0AD\uE0AE"
    u"\uE0AF\uE0B0\uE0B1\uE0B2\uE0B3\uE0B4\uE0B5\uE0B6\uE0B7\uE0B8\uE0B9\uE0BA\uE0BB",
    // 0xF1
    u"\uE0BC\uE0BD\uE0BE\uE0BF\uE0C0\uE0C1\uE0C2\uE0C3\uE0C4\uE0C5\uE0C6\uE0C7\uE0C8\uE0C9\uE0CA\uE0CB"
    u"\uE0CC\uE0CD\uE0CE\uE0CF\uE0D0\uE0D1\uE0D2\uE0D3\uE0D4\uE0D5\uE0D6\uE0D7\uE0D8\uE0D9\uE0DA\uE0DB"
    u"\uE0DC\uE0DD\uE0DE\uE0DF\uE0E0\uE0E1\uE0E2\uE0E3\uE0E4\uE0E5\uE0E6\uE0E7\uE0E8\uE0E9\uE0EA\uE0EB"
    u"\uE0EC\uE0ED\uE0EE\uE0EF\uE0F0\uE0F1\uE0F2\uE0F3\uE0F4\uE0F5\uE0F6\uE0F7\uE0F8\uE0F9\uE0FA\uFFFD"
    u"\uE0FB\uE0FC\uE0FD\uE0FE\uE0FF\uE100\uE101\uE102\uE103\uE104\uE105\uE106\uE107\uE108\uE109\uE10A"
    u"\uE10B\uE10C\uE10D\uE10E\uE10F\uE110\uE111\uE112\uE113\uE114\uE115\uE116\uE117\uE118\uE119\uE11A"
    u"\uE11B\uE11C\uE11D\uE11E\uE11F\uE120\uE121\uE122\uE123\uE124\uE125\uE126\uE127\uE128\uE129\uE12A"
    u"\uE12B\uE12C\uE12D\uE12E\uE12F\uE130\uE131\uE132\uE133\uE134\uE135\uE136\uE137\uE138\uE139\uE13A"
    u"\uE13B\uE13C\uE13D\uE13E\uE13F\uE140\uE141\uE142\uE143\uE144\uE145\uE146\uE147\uE148\uE149\uE14A"
    u"\uE14B\uE14C\uE14D\uE14E\uE14F\uE150\uE151\uE152\uE153\uE154\uE155\uE156\uE157\uE158\uE159\uE15A"
    u"\uE15B\uE15C\uE15D\uE15E\uE15F\uE160\uE161\uE162\uE163\uE164\uE165\uE166\uE167\uE168\uE169\uE16A"
    u"\uE16B\uE16C\uE16D\uE16E\uE16F\uE170\uE171\uE172\uE173\uE174\uE175\uE176\uE177",
    // 0xF2
    u"\uE178\uE179\uE17A\uE17B\uE17C\uE17D\uE17E\uE17F\uE180\uE181\uE182\uE183\uE184\uE185\uE186\uE187"
    u"\uE188\uE189\uE18A\uE18B\uE18C\uE18D\uE18E\uE18F\uE190\uE191\uE192\uE193\uE194\uE195\uE196\uE197"
    u"\uE198\uE199\uE19A\uE19B\uE19C\uE19D\uE19E\uE19F\uE1A0\uE1A1\uE1A2\uE1A3\uE1A4\uE1A5\uE1A6\uE1A7"
    u"\uE1A8\uE1A9\uE1AA\uE1AB\uE1AC\uE1AD\uE1AE\uE1AF\uE1B0\uE1B1\uE1B2\uE1B3\uE1B4\uE1B5\uE1B6\uFFFD"
    u"\uE1B7\uE1B8\uE1B9\uE1BA\uE1BB\uE1BC\uE1BD\uE1BE\uE1BF\uE1C0\uE1C1\uE1C2\uE1C3\uE1C4\uE1C5\uE1C6"
    u"\uE1C7\uE1C8\uE1C9\uE1CA\uE1CB\uE1CC\uE1CD\uE1CE\uE1CF\uE1D0\uE1D1\uE1D2\uE1D3\uE1D4\uE1D5\uE1D6"
    u"\uE1D7\uE1D8\uE1D9\uE1DA\uE1DB\uE1DC\uE1DD\uE1DE\uE1DF\uE1E0\uE1E1\uE1E2\uE1E3\uE1E4\uE1E5\uE1E6"
    u"\uE1E7\uE1E8\uE1E9\uE1EA\uE1EB\uE1EC\uE1ED\uE1EE\uE1EF\uE1F0\uE1F1\uE1F2\uE1F3\uE1F4\uE1F5\uE1F6"
    u"\uE1F7\uE1F8\uE1F9\uE1FA\uE1FB\uE1FC\uE1FD\uE1FE\uE1FF\uE200\uE201\uE202\uE203\uE204\uE205\uE206"
    u"\uE207\uE208\uE209\uE20A\uE20B\uE20C\uE20D\uE20E\uE20F\uE210\uE211\uE212\uE213\uE214\uE215\uE216"
    u"\uE217\uE218\uE219\uE21A\uE21B\uE21C\uE21D\uE21E\uE21F\uE220\uE221\uE222\uE223\uE224\uE225\uE226"
    u"\uE227\uE228\uE229\uE22A\uE22B\uE22C\uE22D\uE22E\uE22F\uE230\uE231\uE232\uE233",
    // 0xF3
    u"\uE234\uE235\uE236\uE237\uE238\uE239\uE23A\uE23B\uE23C\uE23D\uE23E\uE23F\uE240\uE241\uE242\uE243"
    u"\uE244\uE245\uE246\uE247\uE248\uE249\uE24A\uE24B\uE24C\uE24D\uE24E\uE24F\uE250\uE251\uE252\uE253"
    u"\uE254\uE255\uE256\uE257\uE258\uE259\uE25A\uE25B\uE25C\uE25D\uE25E\uE25F\uE260\uE261\uE262\uE263"
    u"\uE264\uE265\uE266\uE267\uE268\uE269\uE26A\uE26B\uE26C\uE26D\uE26E\uE26F\uE270\uE271\uE272\uFFFD"
    u"\uE273\uE274\uE275\uE276\uE277\uE278\uE279\uE27A\uE27B\uE27C\uE27D\uE27E\uE27F\uE280\uE281\uE282"
    u"\uE283\uE284\uE285\uE286\uE287\uE288\uE289\uE28A\uE28B\uE28C\uE28D\uE28E\uE28F\uE290\uE291\uE292"
    u"\uE293\uE294\uE295\uE296\uE297\uE298\uE299\uE29A\uE29B\uE29C\uE29D\uE29E\uE29F\uE2A0\uE2A1\uE2A2"
    u"\uE2A3\uE2A4\uE2A5\uE2A6\uE2A7\uE2A8\uE2A9\uE2AA\uE2AB\uE2AC\uE2AD\uE2AE\uE2AF\uE2B0\uE2B1\uE2B2"
    u"\uE2B3\uE2B4\uE2B5\uE2B6\uE2B7\uE2B8\uE2B9\uE2BA\uE2BB\uE2BC\uE2BD\uE2BE\uE2BF\uE2C0\uE2C1\uE2C2"
    u"\uE2C3\uE2C4\uE2C5\uE2C6\uE2C7\uE2C8\uE2C9\uE2CA\uE2CB\uE2CC\uE2CD\uE2CE\uE2CF\uE2D0\uE2D1\uE2D2"
    u"\uE2D3\uE2D4\uE2D5\uE2D6\uE2D7\uE2D8\uE2D9\uE2DA\uE2DB\uE2DC\uE2DD\uE2DE\uE2DF\uE2E0\uE2E1\uE2E2"
    u"\uE2E3\uE2E4\uE2E5\uE2E6\uE2E7\uE2E8\uE2E9\uE2EA\uE2EB\uE2EC\uE2ED\uE2EE\uE2EF",
    // 0xF4
    u"\uE2F0\uE2F1\uE2F2\uE2F3\uE2F4\uE2F5\uE2F6\uE2F7\uE2F8\uE2F9\uE2FA\uE2FB\uE2FC\uE2FD\uE2FE\uE2FF"
    u"\uE300\uE301\uE302\uE303\uE304\uE305\uE306\uE307\uE308\uE309\uE30A\uE30B\uE30C\uE30D\uE30E\uE30F"
    u"\uE310\uE311\uE312\uE313\uE314\uE315\uE316\uE317\uE318\uE319\uE31A\uE31B\uE31C\uE31D\uE31E\uE31F"
    u"\uE320\uE321\uE322\uE323\uE324\uE325\uE326\uE327\uE328\uE329\uE32A\uE32B\uE32C\uE32D\uE32E\uFFFD"
    u"\uE32F\uE330\uE331\uE332\uE333\uE334\uE335\uE336\uE337\uE338\uE339\uE33A\uE33B\uE33C\uE33D\uE33E"
    u"\uE33F\uE340\uE341\uE342\uE343\uE344\uE345\uE346\uE347\uE348\uE349\uE34A\uE34B\uE34C\uE34D\uE34E"
    u"\uE34F\uE350\uE351\uE352\uE353\uE354\uE355\uE356\uE357\uE358\uE359\uE35A\uE35B\uE35C\uE35D\uE35E"
    u"\uE35F\uE360\uE361\uE362\uE363\uE364\uE365\uE366\uE367\uE368\uE369\uE36A\uE36B\uE36C\uE36D\uE36E"
    u"\uE36F\uE370\uE371\uE372\uE373\uE374\uE375\uE376\uE377\uE378\uE379\uE37A\uE37B\uE37C\uE37D\uE37E"
    u"\uE37F\uE380\uE381\uE382\uE383\uE384\uE385\uE386\uE387\uE388\uE389\uE38A\uE38B\uE38C\uE38D\uE38E"
    u"\uE38F\uE390\uE391\uE392\uE393\uE394\uE395\uE396\uE397\uE398\uE399\uE39A\uE39B\uE39C\uE39D\uE39E"
    u"\uE39F\uE3A0\uE3A1\uE3A2\uE3A3\uE3A4\uE3A5\uE3A6\uE3A7\uE3A8\uE3A9\uE3AA\uE3AB",
    // 0xF5
    u"\uE3AC\uE3AD\uE3AE\uE3AF\uE3B0\uE3B1\uE3B2\uE3B3\uE3B4\uE3B5\uE3B6\uE3B7\uE3B8\uE3B9\uE3BA\uE3BB"
    u"\uE3BC\uE3BD\uE3BE\uE3BF\uE3C0\uE3C1\uE3C2\uE3C3\uE3C4\uE3C5\uE3C6\uE3C7\uE3C8\uE3C9\uE3CA\uE3CB"
    u"\uE3CC\uE3CD\uE3CE\uE3CF\uE3D0\uE3D1\uE3D2\uE3D3\uE3D4\uE3D5\uE3D6\uE3D7\uE3D8\uE3D9\uE3DA\uE3DB"
    u"\uE3DC\uE3DD\uE3DE\uE3DF\uE3E0\uE3E1\uE3E2\uE3E3\uE3E4\uE3E5\uE3E6\uE3E7\uE3E8\uE3E9\uE3EA\uFFFD"
    u"\uE3EB\uE3EC\uE3ED\uE3EE\uE3EF\uE3F0\uE3F1\uE3F2\uE3F3\uE3F4\uE3F5\uE3F6\uE3F7\uE3F8\uE3F9\uE3FA"
    u"\uE3FB\uE3FC\uE3FD\uE3FE\uE3FF\uE400\uE401\uE402\uE403\uE404\uE405\uE406\uE407\uE408\uE409\uE40A"
    u"\uE40B\uE40C\uE40D\uE40E\uE40F\uE410\uE411\uE412\uE413\uE414\uE415\uE416\uE417\uE418\uE419\uE41A"
    u"\uE41B\uE41C\uE41D\uE41E\uE41F\uE420\uE421\uE422\uE423\uE424\uE425\uE426\uE427\uE428\uE429\uE42A"
    u"\uE42B\uE42C\uE42D\uE42E\uE42F\uE430\uE431\uE432\uE433\uE434\uE435\uE436\uE437\uE438\uE439\uE43A"
    u"\uE43B\uE43C\uE43D\uE43E\uE43F\uE440\uE441\uE442\uE443\uE444\uE445\uE446\uE447\uE448\uE449\uE44A"
    u"\uE44B\uE44C\uE44D\uE44E\uE44F\uE450\uE451\uE452\uE453\uE454\uE455\uE456\uE457\uE458\uE459\uE45A"
    u"\uE45B\uE45C\uE45D\uE45E\uE45F\uE460\uE461\uE462\uE463\uE464\uE465\uE466\uE467",
    // 0xF6
    u"\uE468\uE469\uE46A\uE46B\uE46C\uE46D\uE46E\uE46F\uE470\uE471\uE472\uE473\uE474\uE475\uE476\uE477"
    u"\uE478\uE479\uE47A\uE47B\uE47C\uE47D\uE47E\uE47F\uE480\uE481\uE482\uE483\uE484\uE485\uE486\uE487"
    u"\uE488\uE489\uE48A\uE48B\uE48C\uE48D\uE48E\uE48F\uE490\uE491\uE492\uE493\uE494\uE495\uE496\uE497"
    u"\uE498\uE499\uE49A\uE49B\uE49C\uE49D\uE49E\uE49F\uE4A0\uE4A1\uE4A2\uE4A3\uE4A4\uE4A5\uE4A6\uFFFD"
    u"\uE4A7\uE4A8\uE4A9\uE4AA\uE4AB\uE4AC\uE4AD\uE4AE\uE4AF\uE4B0\uE4B1\uE4B2\uE4B3\uE4B4\uE4B5\uE4B6"
    u"\uE4B7\uE4B8\uE4B9\uE4BA\uE4BB\uE4BC\uE4BD\uE4BE\uE4BF\uE4C0\uE4C1\uE4C2\uE4C3\uE4C4\uE4C5\uE4C6"
    u"\uE4C7\uE4C8\uE4C9\uE4CA\uE4CB\uE4CC\uE4CD\uE4CE\uE4CF\uE4D0\uE4D1\uE4D2\uE4D3\uE4D4\uE4D5\uE4D6"
    u"\uE4D7\uE4D8\uE4D9\uE4DA\uE4DB\uE4DC\uE4DD\uE4DE\uE4DF\uE4E0\uE4E1\uE4E2\uE4E3\uE4E4\uE4E5\uE4E6"
    u"\uE4E7\uE4E8\uE4E9\uE4EA\uE4EB\uE4EC\uE4ED\uE4EE\uE4EF\uE4F0\uE4F1\uE4F2\uE4F3\uE4F4\uE4F5\uE4F6"
    u"\uE4F7\uE4F8\uE4F9\uE4FA\uE4FB\uE4FC\uE4FD\uE4FE\uE4FF\uE500\uE501\uE502\uE503\uE504\uE505\uE506"
    u"\uE507\uE508\uE509\uE50A\uE50B\uE50C\uE50D\uE50E\uE50F\uE510\uE511\uE512\uE513\uE514\uE515\uE516"
    u"\uE517\uE518\uE519\uE51A\uE51B\uE51C\uE51D\uE51E\uE51F\uE520\uE521\uE522\uE523",
    // 0xF7
    u"\uE524\uE525\uE526\uE527\uE528\uE529\uE52A\uE52B\uE52C\uE52D\uE52E\uE52F\uE530\uE531\uE532\uE533"
    u"\uE534\uE535\uE536\uE537\uE538\uE539\uE53A\uE53B\uE53C\uE53D\uE53E\uE53F\uE540\uE541\uE542\uE543"
    u"\uE544\uE545\uE546\uE547\uE548\uE549\uE54A\uE54B\uE54C\uE54D\uE54E\uE54F\uE550\uE551\uE552\uE553"
    u"\uE554\uE555\uE556\uE557\uE558\uE559\uE55A\uE55B\uE55C\uE55D\uE55E\uE55F\uE560\uE561\uE562\uFFFD"
    u"\uE563\uE564\uE565\uE566\uE567\uE568\uE569\uE56A\uE56B\uE56C\uE56D\uE56E\uE56F\uE570\uE571\uE572"
    u"\uE573\uE574\uE575\uE576\uE577\uE578\uE579\uE57A\uE57B\uE57C\uE57D\uE57E\uE57F\uE580\uE581\uE582"
    u"\uE583\uE584\uE585\uE586\uE587\uE588\uE589\uE58A\uE58B\uE58C\uE58D\uE58E\uE58F\uE590\uE591\uE592"
    u"\uE593\uE594\uE595\uE596\uE597\uE598\uE599\uE59A\uE59B\uE59C\uE59D\uE59E\uE59F\uE5A0\uE5A1\uE5A2"
    u"\uE5A3\uE5A4\uE5A5\uE5A6\uE5A7\uE5A8\uE5A9\uE5AA\uE5AB\uE5AC\uE5AD\uE5AE\uE5AF\uE5B0\uE5B1\uE5B2"
    u"\uE5B3\uE5B4\uE5B5\uE5B6\uE5B7\uE5B8\uE5B9\uE5BA\uE5BB\uE5BC\uE5BD\uE5BE\uE5BF\uE5C0\uE5C1\uE5C2"
    u"\uE5C3\uE5C4\uE5C5\uE5C6\uE5C7\uE5C8\uE5C9\uE5CA\uE5CB\uE5CC\uE5CD\uE5CE\uE5CF\uE5D0\uE5D1\uE5D2"
    u"\uE5D3\uE5D4\uE5D5\uE5D6\uE5D7\uE5D8\uE5D9\uE5DA\uE5DB\uE5DC\uE5DD\uE5DE\uE5DF",
    // 0xF8
    u"\uE5E0\uE5E1\uE5E2\uE5E3\uE5E4\uE5E5\uE5E6\uE5E7\uE5E8\uE5E9\uE5EA\uE5EB\uE5EC\uE5ED\uE5EE\uE5EF"
    u"\uE5F0\uE5F1\uE5F2\uE5F3\uE5F4\uE5F5\uE5F6\uE5F7\uE5F8\uE5F9\uE5FA\uE5FB\uE5FC\uE5FD\uE5FE\uE5FF"
    u"\uE600\uE601\uE602\uE603\uE604\uE605\uE606\uE607\uE608\uE609\uE60A\uE60B\uE60C\uE60D\uE60E\uE60F"
    u"\uE610\uE611\uE612\uE613\uE614\uE615\uE616\uE617\uE618\uE619\uE61A\uE61B\uE61C\uE61D\uE61E\uFFFD"
    u"\uE61F\uE620\uE621\uE622\uE623\uE624\uE625\uE626\uE627\uE628\uE629\uE62A\uE62B\uE62C\uE62D\uE62E"
    u"\uE62F\uE630\uE631\uE632\uE633\uE634\uE635\uE636\uE637\uE638\uE639\uE63A\uE63B\uE63C\uE63D\uE63E"
    u"\uE63F\uE640\uE641\uE642\uE643\uE644\uE645\uE646\uE647\uE648\uE649\uE64A\uE64B\uE64C\uE64D\uE64E"
    u"\uE64F\uE650\uE651\uE652\uE653\uE654\uE655\uE656\uE657\uE658\uE659\uE65A\uE65B\uE65C\uE65D\uE65E"
    u"\uE65F\uE660\uE661\uE662\uE663\uE664\uE665\uE666\uE667\uE668\uE669\uE66A\uE66B\uE66C\uE66D\uE66E"
    u"\uE66F\uE670\uE671\uE672\uE673\uE674\uE675\uE676\uE677\uE678\uE679\uE67A\uE67B\uE67C\uE67D\uE67E"
    u"\uE67F\uE680\uE681\uE682\uE683\uE684\uE685\uE686\uE687\uE688\uE689\uE68A\uE68B\uE68C\uE68D\uE68E"
    u"\uE68F\uE690\uE691\uE692\uE693\uE694\uE695\uE696\uE697\uE698\uE699\uE69A\uE69B",
    // 0xF9
    u"\uE69C\uE69D\uE69E\uE69F\uE6A0\uE6A1\uE6A2\uE6A3\uE6A4\uE6A5\uE6A6\uE6A7\uE6A8\uE6A9\uE6AA\uE6AB"
    u"\uE6AC\uE6AD\uE6AE\uE6AF\uE6B0\uE6B1\uE6B2\uE6B3\uE6B4\uE6B5\uE6B6\uE6B7\uE6B8\uE6B9\uE6BA\uE6BB"
    u"\uE6BC\uE6BD\uE6BE\uE6BF\uE6C0\uE6C1\uE6C2\uE6C3\uE6C4\uE6C5\uE6C6\uE6C7\uE6C8\uE6C9\uE6CA\uE6CB"
    u"\uE6CC\uE6CD\uE6CE\uE6CF\uE6D0\uE6D1\uE6D2\uE6D3\uE6D4\uE6D5\uE6D6\uE6D7\uE6D8\uE6D9\uE6DA\uFFFD"
    u"\uE6DB\uE6DC\uE6DD\uE6DE\uE6DF\uE6E0\uE6E1\uE6E2\uE6E3\uE6E4\uE6E5\uE6E6\uE6E7\uE6E8\uE6E9\uE6EA"
    u"\uE6EB\uE6EC\uE6ED\uE6EE\uE6EF\uE6F0\uE6F1\uE6F2\uE6F3\uE6F4\uE6F5\uE6F6\uE6F7\uE6F8\uE6F9\uE6FA"
    u"\uE6FB\uE6FC\uE6FD\uE6FE\uE6FF\uE700\uE701\uE702\uE703\uE704\uE705\uE706\uE707\uE708\uE709\uE70A"
    u"\uE70B\uE70C\uE70D\uE70E\uE70F\uE710\uE711\uE712\uE713\uE714\uE715\uE716\uE717\uE718\uE719\uE71A"
    u"\uE71B\uE71C\uE71D\uE71E\uE71F\uE720\uE721\uE722\uE723\uE724\uE725\uE726\uE727\uE728\uE729\uE72A"
    u"\uE72B\uE72C\uE72D\uE72E\uE72F\uE730\uE731\uE732\uE733\uE734\uE735\uE736\uE737\uE738\uE739\uE73A"
    u"\uE73B\uE73C\uE73D\uE73E\uE73F\uE740\uE741\uE742\uE743\uE744\uE745\uE746\uE747\uE748\uE749\uE74A"
    u"\uE74B\uE74C\uE74D\uE74E\uE74F\uE750\uE751\uE752\uE753\uE754\uE755\uE756\uE757",
    // 0xFA
    u"ⅰⅱⅲⅳⅴⅵⅶⅷⅸⅹⅠⅡⅢⅣⅤⅥ"
    u"ⅦⅧⅨⅩ￢￤＇＂㈱№℡∵纊褜鍈銈"
    u"蓜俉炻昱棈鋹曻彅丨仡仼伀伃伹佖侒"
    u"侊侚侔俍偀倢俿倞偆偰偂傔僴僘兊\uFFFD"
    u"兤冝冾凬刕劜劦勀勛匀匇匤卲厓厲叝"
    u"﨎咜咊咩哿喆坙坥垬埈埇﨏塚增墲夋"
    u"奓奛奝奣妤妺孖寀甯寘寬尞岦岺峵崧"
    u"嵓﨑嵂嵭嶸嶹巐弡弴彧德忞恝悅悊惞"
    u"惕愠惲愑愷愰憘戓抦揵摠撝擎敎昀昕"
    u"昻昉昮昞昤晥晗晙晴晳暙暠暲暿曺朎"
    u"朗杦枻桒柀栁桄棏﨓楨﨔榘槢樰橫橆"
    u"橳橾櫢櫤毖氿汜沆汯泚洄涇浯",
    // 0xFB
    u"涖涬淏淸淲淼渹湜渧渼溿澈澵濵瀅瀇"
    u"瀨炅炫焏焄煜煆煇凞燁燾犱犾猤猪獷"
    u"玽珉珖珣珒琇珵琦琪琩琮瑢璉璟甁畯"
    u"皂皜皞皛皦益睆劯砡硎硤硺礰礼神\uFFFD"
    u"祥禔福禛竑竧靖竫箞精絈絜綷綠緖繒"
    u"罇羡羽茁荢荿菇菶葈蒴蕓蕙蕫﨟薰蘒"
    u"﨡蠇裵訒訷詹誧誾諟諸諶譓譿賰賴贒"
    u"赶﨣軏﨤逸遧郞都鄕鄧釚釗釞釭釮釤"
    u"釥鈆鈐鈊鈺鉀鈼鉎鉙鉑鈹鉧銧鉷鉸鋧"
    u"鋗鋙鋐﨧鋕鋠鋓錥錡鋻﨨錞鋿錝錂鍰"
    u"鍗鎤鏆鏞鏸鐱鑅鑈閒隆﨩隝隯霳霻靃"
    u"靍靏靑靕顗顥飯飼餧館馞驎髙",
    // 0xFC
    u"髜魵魲鮏鮱鮻鰀鵰鵫鶴鸙黑\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"};

// Characters glibc writes in CP932 that no code decodes to, with the code it writes;
// only the encoder of the tests and the tables' generator reads them.
struct Cp932OneWay {
    char16_t character;
    char16_t code;
};
inline constexpr Cp932OneWay kCp932OneWay[] = {
    {0x00A2, 0x8191}, // ¢
    {0x00A3, 0x8192}, // £
    {0x00A5, 0x005C}, // ¥
    {0x00AC, 0x81CA}, // ¬
    {0x2014, 0x815C}, // —
    {0x2016, 0x8161}, // ‖
    {0x203E, 0x007E}, // ‾
    {0x2212, 0x817C}, // −
    {0x301C, 0x8160}, // 〜
};

} // namespace core
