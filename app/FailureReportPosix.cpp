// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/FailureReport.h"

#include "core/Error.h"
#include "ui/Failure.h"

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace app {

namespace {

// Descriptors the message box needs at once for its fonts and icons, and to spare.
constexpr int kDescriptorsToShow = 8;
// Descriptors Qt holds at once while it starts and builds the window (measured: 6, the
// image plugins the last; with fewer it tries every installed font for minutes), and
// two to spare.
constexpr int kDescriptorsToStart = 8;
constexpr int kMostDescriptorsLookedFor = 64;
// The stack Qt and fontconfig need (measured: 104 KiB to start, the deepest being
// fontconfig's parse of its configuration; 128 KiB through a click and the failure
// message), twice over. With less, fontconfig overruns it and the program dies silently.
constexpr rlim_t kStackToRun = rlim_t{256} * 1024;
// The address space the program maps (measured: 308 MiB at start, 315 MiB with the
// failure message up, on a system of 2,651 fonts, most of it fontconfig's caches and
// Qt's libraries), with room for more fonts. With less, Qt uses an allocation that failed
// while it lays out the window's text and the program dies silently.
constexpr rlim_t kAddressSpaceToRun = rlim_t{512} * 1024 * 1024;
constexpr int kFailureStatus = 1;

std::string g_environmentCodeset = "UTF-8";

// `utf8` in `codeset`; what it cannot hold comes out as "?". False when no character
// failed to convert.
bool convert(const iconv_t converter, const QByteArray& utf8, std::string& out)
{
    char buffer[256];
    auto* in = const_cast<char*>(utf8.constData());
    auto inLeft = static_cast<std::size_t>(utf8.size());
    bool lost = false;
    while (inLeft > 0) {
        char* to = buffer;
        std::size_t toLeft = sizeof buffer;
        const std::size_t done = iconv(converter, &in, &inLeft, &to, &toLeft);
        out.append(buffer, static_cast<std::size_t>(to - buffer));
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // A character the code set lacks, or a broken one: skip it whole.
            out += '?';
            lost = true;
            do {
                ++in;
                --inLeft;
            } while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
        }
    }
    return lost;
}

// `utf8` in the environment's code set. A code set that holds no Japanese (the ASCII of
// the C and POSIX locales) gets the line in UTF-8 as it is, which a terminal of today
// reads, rather than a line of "?".
std::string inEnvironmentCodeset(const QByteArray& utf8)
{
    const std::string& codeset = g_environmentCodeset;
    if (codeset == "UTF-8" || codeset == "utf8")
        return utf8.toStdString();
    const iconv_t converter = iconv_open(codeset.c_str(), "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return utf8.toStdString();
    std::string sentence;
    const bool holdsJapanese = !convert(converter, QByteArrayLiteral("プログラムを終了します。"), sentence);
    std::string converted;
    if (holdsJapanese) {
        iconv(converter, nullptr, nullptr, nullptr, nullptr); // back to the initial shift state
        convert(converter, utf8, converted);
    }
    iconv_close(converter);
    return holdsJapanese ? converted : utf8.toStdString();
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
    std::array<int, kMostDescriptorsLookedFor> fds{};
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

void writeFailureLine(const std::exception* failure)
{
    QString text = ui::failureText(failure);
    text.replace(QStringLiteral("\n\n"), QStringLiteral(" "));
    writeAll(inEnvironmentCodeset((QStringLiteral("valmoren-table: ") + text + QLatin1Char('\n')).toUtf8()));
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

void endUnlessResourcesSuffice()
{
    static_assert(kDescriptorsToStart + DescriptorReserve::kSize <= kMostDescriptorsLookedFor);
    std::string reason;
    rlimit limit = {};
    if (getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < kStackToRun)
        reason = "スタックの上限 " + std::to_string(limit.rlim_cur / 1024) + " KiB では足りません。"
                 + std::to_string(kStackToRun / 1024) + " KiB 以上が要ります";
    else if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
             && limit.rlim_cur < kAddressSpaceToRun)
        reason = core::systemReason(ENOMEM) + "。アドレス空間の上限 " + std::to_string(limit.rlim_cur / 1024)
                 + " KiB では足りません。" + std::to_string(kAddressSpaceToRun / 1024) + " KiB 以上が要ります";
    else if (!descriptorsLeft(kDescriptorsToStart + DescriptorReserve::kSize))
        reason = core::systemReason(EMFILE);
    if (reason.empty())
        return;
    const core::Error failure("ウィンドウを開けません（" + reason + "）");
    writeFailureLine(&failure);
    std::_Exit(kFailureStatus);
}

void reportFailure(const std::exception* failure, DescriptorReserve& reserve)
{
    // First of all, as converting the text may load a converter from a file too.
    reserve.release();
    writeFailureLine(failure);
    if (descriptorsLeft(kDescriptorsToShow))
        ui::showFailure(failure);
}

} // namespace app
