// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Error.h"

#include "core/TextDecoding.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>

namespace core {

namespace {

// The reasons a user of this program meets most, in the program's own language.
const char* japaneseReason(int errnum)
{
    switch (errnum) {
    case ENOENT:
        return "ファイルまたはフォルダがありません";
    case EACCES:
    case EPERM:
        return "アクセスする権限がありません";
    case ENOTDIR:
        return "フォルダではありません";
    case EISDIR:
        return "フォルダです";
    case EIO:
        return "入出力エラーが起きました";
    case ELOOP:
        return "シンボリックリンクが多すぎるか、循環しています";
    case ENAMETOOLONG:
        return "名前が長すぎます";
    case ENOMEM:
        return "メモリが足りません";
    case EMFILE:
    case ENFILE:
        return "開いているファイルが多すぎます";
    }
    return nullptr;
}

// `text` from the locale's character set (EUC-JP, Shift_JIS, ...) to UTF-8; bytes that
// do not convert become U+FFFD.
std::string fromLocaleCharset(std::string_view text)
{
    std::string utf8;
    const char* charset = nl_langinfo(CODESET);
    auto cd = reinterpret_cast<iconv_t>(-1);
    if (charset && *charset && std::strcmp(charset, "UTF-8") != 0)
        cd = iconv_open("UTF-8", charset);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        appendValidUtf8(text, utf8);
        return utf8;
    }
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    std::string out(4 * text.size() + 16, '\0');
    while (inLeft > 0) {
        char* outPtr = out.data();
        std::size_t outLeft = out.size();
        const std::size_t done = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        utf8.append(out.data(), out.size() - outLeft);
        if (done != static_cast<std::size_t>(-1))
            break;
        if (errno == E2BIG)
            continue;
        // An invalid or cut sequence: one replacement, and on past the byte.
        utf8 += "\uFFFD";
        ++in;
        --inLeft;
    }
    iconv_close(cd);
    std::string valid;
    appendValidUtf8(utf8, valid);
    return valid;
}

} // namespace

std::string systemReason(int errnum)
{
    if (const char* japanese = japaneseReason(errnum))
        return japanese;
    char buffer[256] = {};
    // The GNU strerror_r: it may return a static string instead of filling the buffer.
    return fromLocaleCharset(strerror_r(errnum, buffer, sizeof buffer));
}

} // namespace core
