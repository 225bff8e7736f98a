// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/cp932/Cp932.h"

#include <cerrno>
#include <iconv.h>

namespace cp932 {

namespace {

class Converter {
public:
    Converter()
        : m_cd(iconv_open("CP932", "UTF-8"))
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw Error("iconv cannot convert from UTF-8 to CP932");
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    std::string convert(std::string_view utf8) const
    {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        std::string out(utf8.size() + 1, '\0'); // CP932 never takes more bytes than UTF-8
        char* in = const_cast<char*>(utf8.data());
        std::size_t inLeft = utf8.size();
        char* outPtr = out.data();
        std::size_t outLeft = out.size();
        if (iconv(m_cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
            const auto at = utf8.size() - inLeft;
            throw Error("\"" + std::string(utf8) + "\" cannot be written in CP932 (from byte " + std::to_string(at)
                        + (errno == EILSEQ ? ")" : ", incomplete)"));
        }
        out.resize(out.size() - outLeft);
        return out;
    }

private:
    iconv_t m_cd = reinterpret_cast<iconv_t>(-1);
};

} // namespace

std::string encode(std::string_view utf8)
{
    static const Converter converter;
    return converter.convert(utf8);
}

int cellWidth(std::string_view utf8)
{
    return static_cast<int>(encode(utf8).size());
}

} // namespace cp932
