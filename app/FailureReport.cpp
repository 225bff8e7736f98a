// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/FailureReport.h"

#include "ui/Failure.h"

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <clocale>
#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <string>
#include <unistd.h>

namespace app {

namespace {

// Descriptors the message box needs at once for its fonts and icons, and to spare.
constexpr int kDescriptorsToShow = 8;

std::string g_environmentCodeset = "UTF-8";

// `utf8` in the environment's code set; what it cannot hold comes out as "?".
std::string inEnvironmentCodeset(const QByteArray& utf8)
{
    const std::string& codeset = g_environmentCodeset;
    if (codeset == "UTF-8" || codeset == "utf8")
        return utf8.toStdString();
    const iconv_t converter = iconv_open(codeset.c_str(), "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return utf8.toStdString();
    std::string out;
    char buffer[256];
    auto* in = const_cast<char*>(utf8.constData());
    auto inLeft = static_cast<std::size_t>(utf8.size());
    while (inLeft > 0) {
        char* to = buffer;
        std::size_t toLeft = sizeof buffer;
        const std::size_t done = iconv(converter, &in, &inLeft, &to, &toLeft);
        out.append(buffer, static_cast<std::size_t>(to - buffer));
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // A character the code set lacks, or a broken one: skip it whole.
            out += '?';
            do {
                ++in;
                --inLeft;
            } while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
        }
    }
    iconv_close(converter);
    return out;
}

void writeAll(const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(STDERR_FILENO, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

bool descriptorsLeft(int count)
{
    std::array<int, kDescriptorsToShow> fds{};
    bool all = true;
    for (int i = 0; i < count; ++i) {
        fds[static_cast<std::size_t>(i)] = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        all = all && fds[static_cast<std::size_t>(i)] >= 0;
    }
    for (int i = 0; i < count; ++i)
        if (fds[static_cast<std::size_t>(i)] >= 0)
            ::close(fds[static_cast<std::size_t>(i)]);
    return all;
}

} // namespace

void noteEnvironmentCodeset()
{
    if (std::setlocale(LC_ALL, "") != nullptr)
        g_environmentCodeset = nl_langinfo(CODESET);
}

DescriptorReserve::DescriptorReserve()
{
    for (int& fd : m_fds)
        fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

DescriptorReserve::~DescriptorReserve()
{
    release();
}

void DescriptorReserve::release()
{
    for (int& fd : m_fds) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void reportFailure(const std::exception* failure, DescriptorReserve& reserve)
{
    // First of all, as converting the text may load a converter from a file too.
    reserve.release();
    QString text = ui::failureText(failure);
    text.replace(QStringLiteral("\n\n"), QStringLiteral(" "));
    writeAll(inEnvironmentCodeset((QStringLiteral("valmoren-table: ") + text + QLatin1Char('\n')).toUtf8()));
    if (descriptorsLeft(kDescriptorsToShow))
        ui::showFailure(failure);
}

} // namespace app
