#include "TempDir.h"

#include "core/DataFile.h"
#include "core/Error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

Lines readAll(const std::filesystem::path& path)
{
    core::DataFile file;
    file.open(path.string());
    Lines lines;
    while (!file.atEnd())
        lines.push_back(file.readLine());
    file.close();
    return lines;
}

std::string errorOf(const std::filesystem::path& path)
{
    try {
        readAll(path);
    } catch (const core::Error& error) {
        return error.what();
    }
    return "(no error)";
}

struct ReadCase {
    const char* name;
    std::string bytes;
    Lines expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }


class DataFileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(DataFileRead, GivesEachLineDecodedWithoutItsTerminator)
{
    fixture::TempDir dir;
    const auto path = dir.write("table", GetParam().bytes);
    EXPECT_EQ(readAll(path), GetParam().expected);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Cases, DataFileRead,
    testing::Values(
        ReadCase {"EmptyFileIsAtEndAtOnce", "", {}},
        ReadCase {"CrLfLines", "a\r\nb\r\n", {"a", "b"}},
        ReadCase {"LoneLfLines", "a\nb\n", {"a", "b"}},
        ReadCase {"LoneCrLines", "a\rb\r", {"a", "b"}},
        ReadCase {"MixedTerminators", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        ReadCase {"LastLineWithoutTerminator", "a\r\nlast", {"a", "last"}},
        ReadCase {"TerminatorAtEndGivesNoExtraLine", "only\r\n", {"only"}},
        ReadCase {"BlankLinesAreKept", "\r\n\r\nx\r\n\r\n", {"", "", "x", ""}},
        ReadCase {"CrCrIsTwoLines", "a\r\rb", {"a", "", "b"}},
        ReadCase {"LfCrIsTwoLineEnds", "a\n\rb", {"a", "", "b"}},
        ReadCase {"SpacesAreKept", "      \r\n  1  \r\n", {"      ", "  1  "}},
        ReadCase {"ShiftJisKanjiAndKana", "\x90\x85\x91\x66 H \x82\xD0\x82\xE7\x83\x4A\x83\x5E\r\n",
                  {"水素 H ひらカタ"}},
        ReadCase {"HalfWidthKatakana", "\xB1\xB2\xDF\xA1\r\n", {"ｱｲﾟ｡"}},
        ReadCase {"NecSpecialCharacters", "\x87\x40\x87\x54\x87\x8A", {"①Ⅰ㈱"}},
        ReadCase {"NecSelectedIbmExtension", "\xED\x40\xEE\xEC", {"纊黑"}},
        ReadCase {"IbmExtension", "\xFA\x40\xFA\x55\xFB\x40", {"ⅰ￤涖"}},
        ReadCase {"BackslashAndTildeStayAscii", "\\~", {"\\~"}},
        ReadCase {"TrailByteThatLooksLikeBackslash", "\x95\x5C\x8E\x5C", {"表蚕"}},
        ReadCase {"InvalidSingleBytesBecomeReplacement", "a\xFD" "b\xFF" "c", {"a\uFFFDb\uFFFDc"}},
        ReadCase {"UnmappedPairIsOneReplacement", "\x85\x40x", {"\uFFFDx"}},
        ReadCase {"LeadByteBeforeNonTrailByte", "\x82 z", {"\uFFFD z"}},
        ReadCase {"LeadByteAtLineEnd", "\x82\r\nnext", {"\uFFFD", "next"}},
        ReadCase {"LeadByteAtFileEnd", "x\x82", {"x\uFFFD"}},
        ReadCase {"NulEndsNeitherLineNorFile", "a\0b\r\n\0"s, {"a\0b"s, "\0"s}},
        ReadCase {"Utf8WithByteOrderMark", "\xEF\xBB\xBF水素\r\nウラン", {"水素", "ウラン"}},
        ReadCase {"OnlyAByteOrderMark", "\xEF\xBB\xBF", {}},
        ReadCase {"InvalidUtf8AfterByteOrderMark", "\xEF\xBB\xBF" "a\xC0\xAF" "b\xED\xA0\x80", {"a\uFFFD\uFFFDb\uFFFD\uFFFD\uFFFD"}},
        ReadCase {"ByteOrderMarkLaterIsNotSpecial", "a\r\n\xEF\xBB\xBF", {"a", "\uFFFDｿ"}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

constexpr std::size_t kBuffer = 64 * 1024; // the reader's buffer size

TEST(DataFile, CrLfSplitAcrossBufferRefillIsOneTerminator)
{
    fixture::TempDir dir;
    const std::string first(kBuffer - 1, 'x');
    const auto path = dir.write("table", first + "\r\n" + "second\r\n");
    EXPECT_EQ(readAll(path), (Lines {first, "second"}));
}

TEST(DataFile, ShiftJisCharacterSplitAcrossBufferRefill)
{
    fixture::TempDir dir;
    const std::string first(kBuffer - 1, ' ');
    const auto path = dir.write("table", first + "\x93\x53" + "\r\n");
    EXPECT_EQ(readAll(path), (Lines {first + "鉄"}));
}

TEST(DataFile, LineLongerThanManyBuffersIsReturnedWhole)
{
    fixture::TempDir dir;
    std::string longLine;
    for (int i = 0; i < 300000; ++i)
        longLine += "\x8E\x8E" "1 "; // 試
    const auto path = dir.write("table", longLine + "\r\nend");
    const Lines lines = readAll(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 300000u * 5);
    EXPECT_EQ(lines[0].substr(0, 10), "試1 試1 ");
    EXPECT_EQ(lines[1], "end");
}

TEST(DataFile, ManyLinesAreAllRead)
{
    fixture::TempDir dir;
    std::string bytes;
    for (int i = 0; i < 100000; ++i)
        bytes += std::to_string(i) + "\r\n";
    const Lines lines = readAll(dir.write("table", bytes));
    ASSERT_EQ(lines.size(), 100000u);
    EXPECT_EQ(lines.front(), "0");
    EXPECT_EQ(lines.back(), "99999");
}

TEST(DataFileErrors, MissingFileNamesPathAndReason)
{
    fixture::TempDir dir;
    const std::string message = errorOf(dir.path() / "26-鉄");
    EXPECT_NE(message.find("データファイル「"), std::string::npos) << message;
    EXPECT_NE(message.find("26-鉄」を開けません"), std::string::npos) << message;
    EXPECT_NE(message.find("No such file or directory"), std::string::npos) << message;
}

TEST(DataFileErrors, FolderIsRefused)
{
    fixture::TempDir dir;
    std::filesystem::create_directory(dir.path() / "sub");
    const std::string message = errorOf(dir.path() / "sub");
    EXPECT_NE(message.find("sub」を開けません（Is a directory）"), std::string::npos) << message;
}

TEST(DataFileErrors, FifoIsRefusedWithoutBlocking)
{
    fixture::TempDir dir;
    const auto fifo = dir.path() / "1-水素";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    // No writer ever opens it: a blocking open would hang this test.
    const std::string message = errorOf(fifo);
    EXPECT_NE(message.find("1-水素」を開けません（通常のファイルではありません）"), std::string::npos) << message;
}

TEST(DataFileErrors, DeviceIsRefused)
{
    EXPECT_NE(errorOf("/dev/zero").find("通常のファイルではありません"), std::string::npos);
}

TEST(DataFileErrors, SocketIsRefused)
{
    fixture::TempDir dir;
    const auto path = dir.path() / "s";
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string message = errorOf(path);
    close(fd);
    EXPECT_NE(message.find("を開けません（"), std::string::npos) << message;
}

TEST(DataFileErrors, UnreadableFileIsRefused)
{
    fixture::TempDir dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    const auto path = dir.write("secret", "x\r\n");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    const int result = fixture::runUnprivileged([&] {
        const std::string message = errorOf(path);
        return message.find("secret」を開けません（Permission denied）") != std::string::npos ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
}

TEST(DataFileErrors, ReadErrorNamesFileAndReason)
{
    // Reading this process's memory from its start fails with EIO, after a successful open.
    fixture::TempDir dir;
    const auto link = dir.path() / "broken-disk";
    std::filesystem::create_symlink("/proc/self/mem", link);
    const std::string message = errorOf(link);
    EXPECT_NE(message.find("broken-disk」を読み込めません（Input/output error）"), std::string::npos) << message;
}

TEST(DataFileErrors, ShiftJisPathIsShownDecoded)
{
    fixture::TempDir dir;
    const std::string message = errorOf(dir.path().string() + "/\x8B\xE0"); // 金
    EXPECT_NE(message.find("/金」を開けません"), std::string::npos) << message;
}

TEST(DataFile, OpensAgainAfterClose)
{
    fixture::TempDir dir;
    const auto first = dir.write("a", "one\r\n");
    const auto second = dir.write("b", "two");
    core::DataFile file;
    file.open(first.string());
    EXPECT_EQ(file.readLine(), "one");
    EXPECT_TRUE(file.atEnd());
    file.close();
    file.open(second.string());
    EXPECT_FALSE(file.atEnd());
    EXPECT_EQ(file.readLine(), "two");
    EXPECT_TRUE(file.atEnd());
}

} // namespace
